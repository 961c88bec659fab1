// Every label of every working window shows its whole text, in both languages, at the windows' opening sizes.
#include "support/plane_mouse.h"
#include "support/runoff_study.h"
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace kalven;
using kalven::test::clickAll;
using kalven::test::WindowApp;

namespace {

// A catchment, a rain with net rain and every window a study opens.
void openEveryWindow(WindowApp& app) {
    // BAS_GEO_CLICK opens the geometry window. The one-millisecond wait lets it lay out before its
    // plane takes clicks.
    app.main->BAS_GEO_CLICK();
    GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
    QTest::qWait(1);
    // The four corner clicks trace a 20 by 20 square, and the finish button closes that outline.
    clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    // A second two-point stroke inside the square, ended with the same finish button.
    clickAll(g.plane(), {{20, 20}, {28, 28}});
    QTest::mouseClick(g.finishButton(), Qt::LeftButton);
    RainEditor& rain = test::open_rain_editor(app);
    // Steps 1 to 6 get bars of heights 15, 30, 45, 60, 75 and 90.
    for (int step = 1; step <= 6; ++step) test::drawBar(rain, step, 15 * step);
    MainMenus& m = app.main->menus();
    // Opening and closing the hydrograph menu runs its enabling rule, so HYD_TOT is enabled before
    // it is triggered below.
    m.HYDRO_M->popup(QPoint(0, 0));
    m.HYDRO_M->close();
    // The total hydrograph and the help window open, and the wait lets both lay out before labels
    // are measured.
    for (QAction* item : {m.HYD_TOT, m.AIDE_M}) item->trigger();
    QTest::qWait(1);
}

// The labels of the open windows whose text does not fit, named for the failure message.
QStringList clippedLabels(WindowApp& app, int& checked) {
    QStringList clipped;
    for (QMdiSubWindow* frame : app.main->area().subWindowList()) {
        // Hidden or minimised frames are skipped, because their labels carry no usable size.
        if (!frame->isVisible() || frame->isMinimized()) continue;
        for (QLabel* label : frame->widget()->findChildren<QLabel*>()) {
            // Labels that are hidden inside the frame, have empty text or have zero width have
            // nothing to measure.
            if (!label->isVisibleTo(frame) || label->text().isEmpty() || label->width() == 0) continue;
            // Counts every measured label, so the test can tell an empty scan from a real pass.
            ++checked;
            // A wrapped label fits when the height it needs at its current width is no more than
            // its height. An unwrapped label may be at most one pixel narrower than its hint: a
            // hint of 101 fits a width of 100, but 102 does not.
            const bool fits = label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                                : label->sizeHint().width() <= label->width() + 1;
            if (!fits) clipped << frame->windowTitle() + ": " + label->text();
        }
    }
    return clipped;
}

}  // namespace

class LabelsFitTest : public QObject {
    Q_OBJECT

private slots:
    // Two languages times three arrangements gives six rows, each run in a fresh application.
    void everyLabelShowsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("arrangement");  // 0 as opened, 1 tiled in rows, 2 in columns
        for (const char* language : {"fr", "en"}) {
            QTest::addRow("%s, as opened", language) << language << 0;
            QTest::addRow("%s, tiled in rows", language) << language << 1;
            QTest::addRow("%s, tiled in columns", language) << language << 2;
        }
    }

    void everyLabelShowsWhole() {
        QFETCH(QString, language);
        QFETCH(int, arrangement);
        WindowApp app(50, language.toStdString());
        // A fixed main-window size keeps the result independent of the screen.
        app.main->resize(1280, 800);
        openEveryWindow(app);
        if (arrangement == 1) app.main->menus().ORD_HOR->trigger();
        if (arrangement == 2) app.main->menus().ORD_VER->trigger();
        QTest::qWait(1);
        int checked = 0;
        const QStringList clipped = clippedLabels(app, checked);
        // More than 20 labels must have been measured, so an empty window set cannot pass.
        QVERIFY(checked > 20);
        // On failure, every clipped label is listed as "title: text", separated by " | ".
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(" | ")));
    }
};

QTEST_MAIN(LabelsFitTest)
#include "labels_fit_test.moc"
