// Draws a catchment with the mouse as a student would and saves pictures of the windows.
// Usage: geometry_screenshots OUTPUT_FOLDER [fr|en]
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <utility>
#include <vector>

using namespace kalven;

namespace {

using Points = std::vector<std::pair<int, int>>;

// A catchment of about 3 km² on a plane of 100 units: a winding outline, a main river and
// two tributaries.
const Points kOutline = {{50, 8},  {66, 14}, {78, 28}, {88, 46}, {84, 66}, {74, 84}, {56, 92},
                         {38, 88}, {22, 76}, {14, 58}, {18, 38}, {30, 22}, {40, 14}};
const Points kMainRiver = {{50, 24}, {54, 40}, {52, 56}, {56, 72}, {58, 84}};

void settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void save(QWidget& widget, const QString& folder, const QString& name) {
    settle();
    widget.grab().save(QDir(folder).filePath(name));
}

// Both catchment windows side by side, the geometry one square, and the catchment drawn.
GeometryWindow& drawCatchment(test::WindowApp& app) {
    app.main->BAS_GEO_CLICK();
    CharacteristicsWindow& c = *app.main->windows().loaded<CharacteristicsWindow>();
    GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
    c.frame()->move(0, 0);
    g.frame()->setGeometry(c.frame()->width() + 4, 0, 560, 600);
    QTest::mouseClick(g.squareButton(), Qt::LeftButton);
    settle();
    test::clickAll(g.plane(), kOutline);
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    test::clickAll(g.plane(), kMainRiver);
    test::dragTo(g.plane(), 54, 40, 70, 46);  // a tributary from the second node
    test::clickAt(g.plane(), 80, 56);
    test::dragTo(g.plane(), 52, 56, 34, 62);  // and one from the third
    test::clickAt(g.plane(), 26, 70);
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    return g;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString(argv[1]) : QString(".");
    const std::string language = argc > 2 ? argv[2] : "en";
    QDir().mkpath(folder);
    const QString suffix = "-" + QString::fromStdString(language) + ".png";

    test::WindowApp app(100, language);
    app.main->resize(1200, 760);
    GeometryWindow& g = drawCatchment(app);
    CharacteristicsWindow& c = *app.main->windows().loaded<CharacteristicsWindow>();
    // The unit hydrograph opens by itself when the network is finished; keep it out of the way.
    if (QMdiSubWindow* unit = app.main->area().activeSubWindow(); unit != g.frame() && unit != c.frame())
        unit->setGeometry(0, c.frame()->height() + 4, c.frame()->width(), 260);
    app.main->area().setActiveSubWindow(g.frame());
    save(*app.main, folder, "geometry-catchment" + suffix);
    save(*c.frame(), folder, "characteristics" + suffix);

    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    save(*g.frame(), folder, "geometry-flow-paths" + suffix);

    QTest::mouseClick(g.isochroneButton(), Qt::LeftButton);
    save(*app.main, folder, "geometry-isochrones" + suffix);
    return 0;
}
