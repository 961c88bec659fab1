// Pictures of a catchment with two coloured sub-basins, the sub-basin window and the hydrographs with them.
// Usage: subbasin_screenshots [folder]; French and English pictures go to docs/screenshots by default.
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/runoff/rain_editor.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <utility>
#include <vector>

using namespace kalven;

namespace {

using Points = std::vector<std::pair<int, int>>;

// A catchment of about 3 km2 on a plane of 100 units at 20 m per unit: a winding outline, a main
// river and two tributaries.
const Points kOutline = {{50, 8},  {66, 14}, {78, 28}, {88, 46}, {84, 66}, {74, 84}, {56, 92},
                         {38, 88}, {22, 76}, {14, 58}, {18, 38}, {30, 22}, {40, 14}};
// The river runs from (50, 24) near the top of the outline down to (58, 84); the two tributaries
// later start at its second and third points.
const Points kMainRiver = {{50, 24}, {54, 40}, {52, 56}, {56, 72}, {58, 84}};

// Five passes of the event loop let queued layout and paint events land before a grab.
void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void save(QWidget& window, const QString& path) {
    settle();
    // A window in the MDI area sits in a parent frame, and grabbing that frame keeps the title bar
    // in the picture; a window without a parent is grabbed itself.
    QWidget* frame = window.parentWidget() != nullptr ? window.parentWidget() : &window;
    // A failed write is only reported on stderr, and the run goes on to the next picture.
    if (!frame->grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// UNITE is set before Geometrie, so the plane opens at 20 m per unit.
GeometryWindow& drawCatchment(test::WindowApp& app) {
    app.state.UNITE = 20.0f;
    app.main->BAS_GEO_CLICK();
    GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
    g.frame()->setGeometry(0, 0, 560, 600);
    click(g.squareButton());
    settle();
    test::clickAll(g.plane(), kOutline);
    // Finish closes the outline; the clicks that follow draw the main river.
    click(g.finishButton());
    test::clickAll(g.plane(), kMainRiver);
    // A drag from a point of the river starts a tributary there, and the next click extends it;
    // the second drag and click do the same from (52, 56).
    test::dragTo(g.plane(), 54, 40, 70, 46);
    test::clickAt(g.plane(), 80, 56);
    test::dragTo(g.plane(), 52, 56, 34, 62);
    test::clickAt(g.plane(), 26, 70);
    // The second Finish ends the network, which must be finished before sub-basin outlets can be
    // placed.
    click(g.finishButton());
    return g;
}

void setSlope(QLineEdit* box, const char* value) {
    // Select all, so the typed value replaces the slope instead of adding to it.
    box->selectAll();
    QTest::keyClicks(box, value);
}

// Sub-basin n placed by a click at (x, y) through the menu, then given its colour and, when
// slow, gentler slopes, and applied in its window.
void placeSubbasin(test::WindowApp& app, GeometryWindow& g, int n, double x, double y, QColor colour, bool slow) {
    // Opening and closing the menu runs its enabling rules before NEW_SB[n] is triggered.
    MainMenus& menus = app.main->menus();
    menus.SOUS_BASSIN_M->popup(QPoint(0, 0));
    menus.SOUS_BASSIN_M->close();
    menus.NEW_SB[n]->trigger();
    test::clickAt(g.plane(), x, y);
    SubbasinWindow& w = *app.main->windows().loaded<SubbasinWindow>();
    // The answer is queued before the click, so the colour request is met with this colour.
    app.services.colourAnswers.push_back(colour);
    click(w.colourButton());
    if (slow) {
        setSlope(w.surfaceSlopeBox(), "1");
        setSlope(w.riverSlopeBox(), "0.2");
    }
    // Apply copies the window's edits into the sub-basin.
    click(w.applyButton());
}

void drawStorm(test::WindowApp& app) {
    RainEditor& rain = app.main->windows().show<RainEditor>();
    rain.frame()->setGeometry(560, 420, 560, 340);
    // The fixed clock is moved forward before the bars are drawn.
    app.services.fixedNow = app.services.fixedNow.addMSecs(1728);
    const int bars[] = {20, 45, 80, 100, 70, 40, 20, 10};
    // Each drag raises one bar, centred at i + 1.5, from 5 to its height plus half a unit: eight
    // bars rising to 100 on the fourth and falling back to 10.
    for (int i = 0; i < 8; ++i) test::dragTo(rain.plane(), i + 1.5, 5.0, i + 1.5, bars[i] + 0.5);
    settle();
}

void shoot(const QString& folder, const std::string& language) {
    // Each language gets a fresh app on a plane of 100 units, so the French and English runs share
    // no state.
    test::WindowApp app(100, language);
    app.main->resize(1220, 1000);
    const QString suffix = "-" + QString::fromStdString(language) + ".png";
    GeometryWindow& g = drawCatchment(app);
    placeSubbasin(app, g, 1, 66.0, 44.5, QColor(255, 128, 0), true);
    placeSubbasin(app, g, 2, 43.0, 59.0, QColor(255, 0, 255), false);
    // After both placements the loaded sub-basin window shows the last one, sub-basin 2; it is
    // moved beside the geometry window.
    SubbasinWindow& w = *app.main->windows().loaded<SubbasinWindow>();
    w.frame()->move(570, 0);
    // VOIR_SB[5] paints every defined sub-basin in its colour before the geometry picture is
    // taken.
    app.main->menus().VOIR_SB[5]->trigger();
    save(g, folder + "/subbasins-geometry" + suffix);
    // Back to the slow one, for its window.
    app.main->menus().CARA_SB[1]->trigger();
    save(w, folder + "/subbasin-window" + suffix);

    // The storm is drawn before both hydrograph windows are shown and saved.
    drawStorm(app);
    UnitHydrographWindow& unit = app.main->windows().show<UnitHydrographWindow>();
    unit.frame()->setGeometry(0, 600, 560, 380);
    save(unit, folder + "/subbasins-unit-hydrograph" + suffix);
    FloodHydrographWindow& flood = app.main->windows().show<FloodHydrographWindow>();
    flood.frame()->setGeometry(560, 600, 620, 380);
    save(flood, folder + "/subbasins-flood-hydrograph" + suffix);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Without an argument, the folder is the build-time KALVEN_SCREENSHOT_DIR; mkpath creates it
    // along with any missing parents.
    const QString folder = argc > 1 ? QString(argv[1]) : QString(KALVEN_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    shoot(folder, "fr");
    shoot(folder, "en");
    // Always returns 0; failed saves only show on stderr.
    return 0;
}
