// The curve-number table window: its header rows, one row per rain step, refilling and its size rules.
#include "support/plane_mouse.h"
#include "support/runoff_study.h"
#include "ui/platform/twips.h"
#include "ui/runoff/scs_table_window.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace kalven;
using namespace kalven::test;

namespace {

void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// The editor with one bar of 60 per cent on step 1 and the SCS method (Ia 0 mm, CN 80), its table open.
ScsTableWindow& openTable(WindowApp& app, RainEditor& rain) {
    dragTo(rain.plane(), 1.5, 10.0, 1.5, 60.5);
    click(rain.lossButton());
    click(rain.methodButton(3));
    rain.parameterBox(5)->selectAll();
    QTest::keyClicks(rain.parameterBox(5), "0");
    rain.parameterBox(6)->selectAll();
    QTest::keyClicks(rain.parameterBox(6), "80");
    click(rain.okButton());
    click(rain.scsTableButton());
    QTest::qWait(1);
    return *app.main->windows().loaded<ScsTableWindow>();
}

QString cell(ScsTableWindow& t, int row, int column) { return t.grid()->item(row, column)->text(); }

}  // namespace

class ScsTableWindowTest : public QObject {
    Q_OBJECT

private slots:
    void headersAndRows() {
        WindowApp app;
        RainEditor& rain = open_rain_editor(app);
        ScsTableWindow& t = openTable(app, rain);
        QCOMPARE(app.state.OUV_GR_SCS, VRAI);
        QCOMPARE(t.windowTitle(), app.text(111, 1));
        QCOMPARE(t.grid()->rowCount(), 23);
        QCOMPARE(t.grid()->columnCount(), 7);
        QCOMPARE(cell(t, 2, 0), app.text(112, 1));
        QCOMPARE(cell(t, 0, 1), app.text(112, 3));
        QCOMPARE(cell(t, 1, 3), app.text(112, 10));
        QCOMPARE(cell(t, 2, 6), app.text(113, 9));
        QVERIFY(t.grid()->item(0, 4)->font().bold());
        QCOMPARE(cell(t, 3, 0), QString("1"));
        QCOMPARE(cell(t, 22, 0), QString("20"));
        // 60 mm/h for 10 minutes: 10 mm of rain; S = 63.5 mm, Q = 100 / 73.5 mm.
        QCOMPARE(cell(t, 3, 1), QString("60.0 "));
        QCOMPARE(cell(t, 3, 2), QString("10.0 "));
        QCOMPARE(cell(t, 3, 3), QString("10.0 "));
        QCOMPARE(cell(t, 3, 4), QString("1.36 "));
        QCOMPARE(cell(t, 4, 3), QString("10.0 "));
        QCOMPARE(cell(t, 4, 5), QString("0.0 "));
    }

    void refilledWhenTheRainChanges() {
        WindowApp app;
        RainEditor& rain = open_rain_editor(app);
        ScsTableWindow& t = openTable(app, rain);
        click(rain.lossButton());  // the method frame locks the plane while it is shown
        dragTo(rain.plane(), 2.5, 10.0, 2.5, 30.5);
        QCOMPARE(cell(t, 4, 1), QString("30.0 "));
        QCOMPARE(cell(t, 4, 3), QString("15.0 "));
    }

    // The grid keeps its natural size and a larger window is brought back around it.
    void sizeRules() {
        WindowApp app;
        RainEditor& rain = open_rain_editor(app);
        ScsTableWindow& t = openTable(app, rain);
        QMdiSubWindow* frame = t.frame();
        const int w0 = t.naturalWidthTwips();
        const int h0 = t.naturalHeightTwips();
        QCOMPARE(frame->width(), twips_to_px(w0 + 140));
        QCOMPARE(frame->height(), twips_to_px(h0 + 490));
        frame->resize(frame->width() + 200, frame->height() + 150);
        QTest::qWait(1);
        QCOMPARE(frame->width(), twips_to_px(w0 + 140));
        QCOMPARE(frame->height(), twips_to_px(h0 + 490));
        QCOMPARE(t.grid()->height(), twips_to_px(h0 + 100));
        frame->resize(twips_to_px(w0 / 2), twips_to_px(h0 / 2));
        QTest::qWait(1);
        QCOMPARE(t.grid()->size(), t.size());
    }
};

QTEST_MAIN(ScsTableWindowTest)
#include "scs_table_window_test.moc"
