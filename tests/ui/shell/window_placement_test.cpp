// Every window opens inside the main window's frame on a small and a large screen, and the window
// menu's arrangements keep every window inside it, the geometry plane square.
#include "support/runoff_study.h"
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"
#include "ui/shell/about_window.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>

#include <functional>

using namespace kalven;
using namespace kalven::test;

namespace {

using Opening = std::function<void(WindowApp&)>;

void trigger(QAction* item) {
    item->trigger();
    QTest::qWait(1);
}

void onScreen(WindowApp& app, QSize screen) {
    app.services.screen = screen;
    app.main->resize(screen);
    QTest::qWait(1);
}

// Each visible frame inside the visible part of the main window's frame, and no scroll bar.
void verifyInside(WindowApp& app) {
    QMdiArea& area = app.main->area();
    const QRect visible = area.viewport()->rect();
    int shown = 0;
    for (QMdiSubWindow* frame : area.subWindowList()) {
        if (!frame->isVisible()) continue;
        ++shown;
        QVERIFY2(visible.contains(frame->geometry()),
                 qPrintable(QString("%1 at %2,%3 %4x%5 outside %6x%7")
                                .arg(frame->windowTitle())
                                .arg(frame->x())
                                .arg(frame->y())
                                .arg(frame->width())
                                .arg(frame->height())
                                .arg(visible.width())
                                .arg(visible.height())));
    }
    QVERIFY(shown > 0);
    QVERIFY(!area.horizontalScrollBar()->isVisible());
    QVERIFY(!area.verticalScrollBar()->isVisible());
}

struct Window {
    const char* name;
    Opening open;
};

// Each window by its menu item (the geometry item brings the characteristics window along); the
// about window as the start-up shows it; then all of them together.
const Window kWindows[] = {
    {"geometry", [](WindowApp& a) { trigger(a.main->menus().BAS_GEO); }},
    {"characteristics", [](WindowApp& a) { trigger(a.main->menus().BAS_CAR); }},
    {"rain", [](WindowApp& a) { trigger(a.main->menus().PLU_DEF); }},
    {"unit hydrograph", [](WindowApp& a) { trigger(a.main->menus().HYD_UNIT); }},
    {"resulting hydrograph", [](WindowApp& a) { trigger(a.main->menus().HYD_TOT); }},
    {"help", [](WindowApp& a) { trigger(a.main->menus().AIDE_M); }},
    {"about", [](WindowApp& a) { a.main->windows().show<AboutWindow>(); }},
    {"all", [](WindowApp& a) {
         const MainMenus& m = a.main->menus();
         for (QAction* item : {m.AIDE_M, m.PLU_DEF, m.HYD_UNIT, m.HYD_TOT, m.BAS_GEO}) trigger(item);
     }},
};

const QSize kScreens[] = {{1280, 800}, {1600, 1000}};

void screenAndLanguageRows(const char* what) {
    for (QSize screen : kScreens)
        for (const char* language : {"fr", "en"})
            QTest::newRow(qPrintable(QString("%1 %2x%3 %4").arg(what).arg(screen.width()).arg(screen.height()).arg(language)))
                << screen << QString(language);
}

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowOpensInsideTheFrame_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("window");
        for (QSize screen : kScreens)
            for (int w = 0; w < int(std::size(kWindows)); ++w)
                QTest::newRow(qPrintable(QString("%1 %2x%3").arg(kWindows[w].name).arg(screen.width()).arg(screen.height())))
                    << screen << w;
    }

    void everyWindowOpensInsideTheFrame() {
        QFETCH(QSize, screen);
        QFETCH(int, window);
        WindowApp app(100);
        onScreen(app, screen);
        load_square_catchment(app.state);
        kWindows[window].open(app);
        verifyInside(app);
    }

    void arrangementsKeepEveryWindowInside_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("language");
        screenAndLanguageRows("arranged");
    }

    // Cascade, rows and columns in turn, then the icons of the minimised windows; after a tiling
    // the geometry window shrinks to a square plane within its tile.
    void arrangementsKeepEveryWindowInside() {
        QFETCH(QSize, screen);
        QFETCH(QString, language);
        WindowApp app(100, language.toStdString());
        onScreen(app, screen);
        load_square_catchment(app.state);
        kWindows[std::size(kWindows) - 1].open(app);
        const MainMenus& m = app.main->menus();
        GeometryWindow* geometry = app.main->windows().loaded<GeometryWindow>();
        QVERIFY(geometry != nullptr);
        struct Arrangement {
            QAction* item;
            bool tiles;
        };
        for (const Arrangement& a : {Arrangement{m.ORD_CAS, false}, Arrangement{m.ORD_HOR, true},
                                     Arrangement{m.ORD_VER, true}}) {
            trigger(a.item);
            verifyInside(app);
            if (!a.tiles) continue;
            const QSize plane = geometry->plane().size();
            QVERIFY2(std::abs(plane.width() - plane.height()) <= 1,
                     qPrintable(QString("%1x%2").arg(plane.width()).arg(plane.height())));
        }
        for (QMdiSubWindow* frame : app.main->area().subWindowList()) frame->showMinimized();
        trigger(m.ORD_ICO);
        verifyInside(app);
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
