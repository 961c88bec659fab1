// Screenshots of the four runoff windows on a whole study (valley, SCS storm, flood), in French and English.
// Usage: runoff_screenshots [folder]; the pictures go to docs/screenshots by default.
#include "core/geometry/attachment.h"
#include "core/geometry/edit_state.h"
#include "core/geometry/network.h"
#include "core/geometry/outline.h"
#include "core/geometry/raster.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/runoff/scs_table_window.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/runoff/rain_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

using namespace kalven;
using namespace kalven::test;

namespace {

// A valley of about 1.7 km2 drawn at 20 m per grid unit, with two tributaries.
void drawValley(ProjectState& s) {
    // 20 m per grid unit; the outline points below are given in grid units.
    s.UNITE = 20.0f;
    GeometryEditState edit;
    prepare_geometry_edit(s, edit);
    const int outline[][2] = {{50, 8},  {70, 12}, {85, 30}, {88, 55}, {78, 80}, {60, 92},
                              {40, 90}, {22, 78}, {12, 55}, {18, 30}, {32, 14}};
    for (const auto& p : outline) {
        // Each refused step throws, so a broken geometry stops the run before any window is shot.
        if (!AJ_CONTOUR(s, edit, p[0], p[1]).accepted()) throw std::logic_error("outline point refused");
    }
    if (!close_outline(s).accepted()) throw std::logic_error("outline not closed");
    if (BXY_IN(s, edit, [](int32_t) { return true; }) != RasterOutcome::Done) throw std::logic_error("raster");
    auto node = [&](int x, int y) {
        if (!AJ_NOEUD(s, edit, x, y).accepted()) throw std::logic_error("node refused");
    };
    // Three nodes form the main stream; each pick_tributary_start selects an existing node, and
    // the next node starts a tributary there: (50,30) to (70,45) and (52,55) to (30,70).
    node(50, 30);
    node(52, 55);
    node(55, 80);
    pick_tributary_start(s, 50, 30);
    node(70, 45);
    pick_tributary_start(s, 52, 55);
    node(30, 70);
    finish_network_nodes(s);
    if (RATTACHE(s, [](int32_t) { return true; }, [](int32_t) {}) != AttachOutcome::Done) {
        throw std::logic_error("not attached");
    }
    // The geometry is flagged complete and both times of concentration are zeroed before CALC_HU
    // runs with each flag value.
    s.GEO_FINIE = VRAI;
    s.ETAT_GEO = GeoMode::Complete;
    s.TC_BV = 0;
    s.TC_SB = 0;
    CALC_HU(s, true);
    CALC_HU(s, false);
}

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// A convective storm of two hours drawn bar by bar, with SCS losses (Ia 5 mm, CN 75).
void drawStorm(RainEditor& rain) {
    const int bars[] = {10, 25, 45, 80, 100, 70, 50, 35, 20, 12, 6, 3};
    // Each drag starts low on step i + 1 and ends at bar + 0.5, which stores the bar itself, as a
    // release at 40.5 stores 40.
    for (int i = 0; i < 12; ++i) dragTo(rain.plane(), i + 1.5, 5.0, i + 1.5, bars[i] + 0.5);
    click(rain.lossButton());
    click(rain.methodButton(3));
    rain.parameterBox(5)->selectAll();
    QTest::keyClicks(rain.parameterBox(5), "5");
    rain.parameterBox(6)->selectAll();
    QTest::keyClicks(rain.parameterBox(6), "75");
    // The SCS values are typed without OK, so the first picture shows the open method frame.
    QApplication::processEvents();
}

void save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    // The MDI frame is grabbed when the window has one, so the title bar is in the picture; a
    // failed write is only reported on stderr.
    QWidget* frame = window.parentWidget() != nullptr ? window.parentWidget() : &window;
    if (!frame->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void place(QWidget& window, int x, int y, int w, int h) {
    // Without a parent frame nothing is moved.
    if (QWidget* frame = window.parentWidget()) frame->setGeometry(x, y, w, h);
    QApplication::processEvents();
}

void shootStudy(const QString& folder, const std::string& language) {
    WindowApp app(100, language);
    app.main->resize(1400, 1000);
    drawValley(app.state);
    const QString suffix = "-" + QString::fromStdString(language) + ".png";

    RainEditor& rain = app.main->windows().show<RainEditor>();
    place(rain, 0, 0, 640, 420);
    // The clock moves on 2 s so the editor's short mouse delay after loading is over before the
    // storm is drawn.
    app.services.fixedNow = app.services.fixedNow.addSecs(2);
    drawStorm(rain);
    save(rain, folder + "/runoff-rain-editor-scs" + suffix);
    // OK confirms SCS for the next shot; the table is then opened, the loss panel closed, and the
    // pointer placed over step 5 to show the read-out.
    click(rain.okButton());
    save(rain, folder + "/runoff-rain-editor-methods" + suffix);
    click(rain.scsTableButton());
    click(rain.lossButton());
    moveAt(rain.plane(), 5.5, 60.0);
    save(rain, folder + "/runoff-rain-editor" + suffix);
    click(rain.parametersButton());
    save(rain, folder + "/runoff-rain-editor-scale" + suffix);
    click(rain.parametersButton());
    click(rain.lossButton());
    // The modified-W frame is only shown for its picture, then cancelled and the loss panel
    // closed.
    click(rain.methodButton(2));
    save(rain, folder + "/runoff-rain-editor-modified-w" + suffix);
    click(rain.cancelButton());
    click(rain.lossButton());

    // The table window was opened by the click on the SCS table button above.
    ScsTableWindow& table = *app.main->windows().loaded<ScsTableWindow>();
    save(table, folder + "/runoff-scs-table" + suffix);

    UnitHydrographWindow& unit = app.main->windows().show<UnitHydrographWindow>();
    place(unit, 640, 0, 600, 420);
    const ProjectState& s = app.state;
    const auto unit_peak = std::max_element(s.HU_BV.begin(), s.HU_BV.end());
    // On the unit hydrograph x is the ordinate index times PAS_ROND(TC_BV), while the flood plane
    // below uses the index itself.
    moveAt(unit.plane(), double(unit_peak - s.HU_BV.begin()) * PAS_ROND(s.TC_BV), *unit_peak);
    save(unit, folder + "/runoff-unit-hydrograph" + suffix);

    FloodHydrographWindow& flood = app.main->windows().show<FloodHydrographWindow>();
    place(flood, 0, 420, 700, 420);
    click(flood.partialsBox());
    const auto flood_peak = std::max_element(s.HTOT_BV.begin(), s.HTOT_BV.end());
    moveAt(flood.plane(), double(flood_peak - s.HTOT_BV.begin()), *flood_peak);
    save(flood, folder + "/runoff-flood-hydrograph" + suffix);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The folder comes from the first argument or the built-in default and is created when
    // missing; the program returns 0 even when a picture could not be written.
    const QString folder = argc > 1 ? QString(argv[1]) : QString(KALVEN_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    // Each language builds its own WindowApp, so both sets start from the same study.
    shootStudy(folder, "fr");
    shootStudy(folder, "en");
    return 0;
}
