// The resulting-hydrograph window HYDRO_G: the flood of the net rain, the rain hanging from the top, partial hydrographs.
#pragma once

#include "ui/platform/child_window.h"

#include <QString>

#include <cstdint>

class QCheckBox;
class QLabel;

namespace kalven {

class DrawingArea;

class FloodHydrographWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit FloodHydrographWindow(AppContext& context);

    // Notification box and its codes; the empty code is ignored.
    static constexpr const char* kRedraw = "1";
    static constexpr const char* kConvolve = "2";
    // The unit hydrographs are resampled to the hydrograph step first.
    static constexpr const char* kResampleAndConvolve = "3";
    // Blanks while characteristics are pending, and does nothing otherwise ("0" or "x").
    static constexpr const char* kBlankWhilePending = "0";
    void REF(const QString& code);

    // The hydrograph step in seconds (PAS_HYD), 0 until the first computation.
    int32_t hydrographStep() const { return PAS_HYD; }

    // Controls, reachable by the tests as a student reaches them on screen.
    DrawingArea& plane() const { return *HR; }
    QCheckBox* partialsBox() const { return C_CONV; }
    QLabel* readout() const { return ETT0; }

protected:
    void framed(QMdiSubWindow& frame) override;
    void unloadHandler() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void DESSIN_HG();
    void drawNetRain(double q, double steps_per_rain_step);
    void drawAxis(double x_max, double q, double steps_per_rain_step);
    void drawPartials();
    void onMouseMoved(double x, double y);

    DrawingArea* HR = nullptr;
    QCheckBox* C_CONV = nullptr;
    QLabel* ETT0 = nullptr;
    int32_t PAS_HYD = 0;  // seconds
    bool firstResizePending_ = true;
};

}  // namespace kalven
