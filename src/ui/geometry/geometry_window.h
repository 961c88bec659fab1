// The geometry window BASSIN_G: the plane where outline, network and channel are drawn and flow paths shown.
#pragma once

#include "core/geometry/edit_result.h"
#include "core/geometry/edit_state.h"
#include "core/state/project_state.h"
#include "core/text/text_table.h"
#include "ui/platform/child_window.h"

#include <QPointer>

#include <QString>

#include <array>
#include <cstdint>

class QFrame;
class QLabel;
class QPushButton;

namespace kalven {

class DrawingArea;

// Its handlers are spread over files by what they edit: geometry_window.cpp (controls, layout,
// pointer and keyboard dispatch), outline_editing.cpp, network_editing.cpp, channel_editing.cpp,
// subbasin_placing.cpp and flow_paths.cpp. Every handler looks at ETAT_GEO first.
class GeometryWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit GeometryWindow(AppContext& context);

    // The plane, in grid units: (0, DIM_SURF) top-left to (DIM_SURF, 0) bottom-right.
    DrawingArea& plane() const { return *IDB; }

    // Notification boxes: REF starts over on a replaced catchment; a sub-basin number written
    // to REF_SB asks for its outlet (subbasin_placing.cpp).
    static constexpr const char* kStartOver = "X";
    void REF(const QString& code);
    void REF_SB(const QString& code);

    // Enables FINI and ISOC (the tutorials call it when they end).
    void FINI_VISIB();
    // The Click handler of FINI, dispatched on ETAT_GEO.
    void FINI_CLICK();
    // Channel mode entered by the main window's Muskingum command: FINI says "finish",
    // disabled until a point is accepted; ISOC disabled; the instruction of the idle catchment.
    void enterChannelMode();

    // Controls, reachable by the tests as a student reaches them on screen.
    QPushButton* finishButton() const { return FINI; }
    QPushButton* isochroneButton() const { return ISOC; }
    QPushButton* squareButton() const { return CARRE; }
    QLabel* label(int i) const { return ETT[i]; }
    QFrame* isochroneChoice() const { return CD_ISO; }
    QPushButton* isochronePanel(int i) const { return BOP_ISO[i]; }

protected:
    bool queryUnload() override;
    void unloadHandler() override;
    void framed(QMdiSubWindow& frame) override;
    void activated() override;
    QSize sizeHint() const override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // geometry_window.cpp: controls, set-up, layout, dispatch.
    void createControls();
    void setCaptions();
    void loadSetup();
    void layoutControls(int innerWidthTwips);
    void redrawPlane();
    void keepModeUnderWay(const QString& instruction);
    void clickSquare();
    void onMouseDown(Qt::MouseButton button, bool shift, double x, double y);
    void onMouseMoved(Qt::MouseButtons buttons, bool shift, double x, double y);
    void onMouseUp(Qt::MouseButton button, bool shift, double x, double y);
    void pickTributaryStart(double x, double y);
    void installEraseKeys();
    void onPlaneKey(int key);
    void drawRubberBand(double x, double y, bool press);
    int16_t snap(double v) const;
    QString text(TextRef ref) const;
    void setInstruction(TextRef ref);
    void setCounter(int value);
    void beepTwice();
    // True while this window and the catchment it started on are still there after a yield.
    static bool stillThere(const QPointer<GeometryWindow>& self, const ProjectState& state, uint64_t generation);

    // outline_editing.cpp
    void addOutlinePoint(int16_t x, int16_t y);
    bool removeOutlinePoint();
    void closeOutline();
    bool runRaster();
    void drawEdit(const EditResult& result);

    // network_editing.cpp
    void addNetworkNode(int16_t x, int16_t y);
    bool removeNetworkNode();
    void finishNetwork();
    bool attachCells();
    void completeNetwork();

    // channel_editing.cpp
    void addChannelPoint(int16_t x, int16_t y);
    bool removeChannelPoint();
    void finishChannel();

    // subbasin_placing.cpp
    void placeSubbasinOutlet(double x, double y);
    void finishSubbasinPlacing(int16_t n);

    // flow_paths.cpp
    void runFlowPaths(bool atOnce);
    void CHEMINS(bool atOnce);
    void isochroneReleased(bool shift);
    void panelReleased(int panel, bool shift);
    void ISOCHRO(int r, bool atOnce);
    void endAnimation();

    DrawingArea* IDB = nullptr;
    QPushButton* FINI = nullptr;
    QPushButton* ISOC = nullptr;
    QPushButton* CARRE = nullptr;
    std::array<QLabel*, 3> ETT{};
    QFrame* CD_ISO = nullptr;
    std::array<QPushButton*, 2> BOP_ISO{};

    // FIN_DEMANDEE, MAILLES_PRETES, XMIN..YMAX, NUM_SB, ISO_RAPIDE.
    GeometryEditState edit;
    bool SAUT_RESIZE = false;
    // The second half of finishing the network (resampling, attachment) is running; clicks and
    // Backspace would edit the nodes under it, so they are ignored until it ends.
    bool finishing_ = false;
};

}  // namespace kalven
