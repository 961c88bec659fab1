// The unit-hydrograph window HYDRO_U: both unit hydrographs, their legend and the pointer read-out.
#pragma once

#include "ui/platform/child_window.h"

#include <QString>

#include <vector>

class QLabel;
class QPushButton;

namespace kalven {

class DrawingArea;

// One time-area bar of the isochrone display: a travel-time band and the discharge its
// area gives for 1 mm of rain (l/s per mm), drawn over the graph in the band's colour.
struct TimeAreaBar {
    float start_s = 0.0f;
    float end_s = 0.0f;
    float discharge_l_s_mm = 0.0f;
    int colour = 0;  // 0x00BBGGRR
};

class UnitHydrographWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit UnitHydrographWindow(AppContext& context);

    // Notification box and its codes; the empty code is ignored.
    // The resulting hydrograph is computed again, then this window redraws.
    static constexpr const char* kRecompute = "X";
    static constexpr const char* kRedraw = "R";
    static constexpr const char* kBlankWhilePending = "C";
    void REF_X(const QString& code);

    // The isochrone display's bars, outlined two pixels wide with the scale of the last
    // drawing; they stay until the graph is drawn again.
    void drawTimeAreaBars(const std::vector<TimeAreaBar>& bars);

    // Controls, reachable by the tests as a student reaches them on screen.
    DrawingArea& plane() const { return *DS; }
    QLabel* readout() const { return ETT0; }
    QPushButton* redrawButton() const { return REGE; }

protected:
    void framed(QMdiSubWindow& frame) override;
    void unloadHandler() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void layoutControls();
    void DESSIN_HU();
    void drawAxes(double d, double top);
    void drawLegend(double d, double top);
    void drawTitle(double top);
    void onMouseMoved(double x, double y);

    DrawingArea* DS = nullptr;
    QLabel* TXT = nullptr;
    QLabel* ETT0 = nullptr;
    QPushButton* REGE = nullptr;
    bool firstResizePending_ = true;
};

}  // namespace kalven
