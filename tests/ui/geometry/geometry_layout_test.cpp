// The geometry window's strip shows every instruction whole, and a thin tile never takes the captions of its buttons.
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace kalven;
using kalven::test::WindowApp;

namespace {

// Every instruction the window shows, as record and field; the sub-basin prompt is followed by
// the sub-basin's letter.
const std::pair<int, int> kInstructions[] = {{21, 1}, {21, 6}, {22, 1}, {22, 3},
                                             {23, 1}, {23, 2}, {28, 2}, {830, 1}};

bool fits(const QLabel& label) {
    return label.heightForWidth(label.width()) <= label.height();
}

bool captionFits(const QPushButton& button) {
    return button.fontMetrics().horizontalAdvance(button.text()) < button.width();
}

}  // namespace

class GeometryLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyInstructionShowsWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("fr") << "fr";
        QTest::newRow("en") << "en";
    }

    void everyInstructionShowsWhole() {
        QFETCH(QString, language);
        WindowApp app(50, language.toStdString());
        app.main->BAS_GEO_CLICK();
        GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
        QTest::qWait(1);
        QLabel& instruction = *g.label(2);
        for (const auto& [record, field] : kInstructions) {
            instruction.setText(app.text(record, field) + " D");
            QVERIFY2(fits(instruction), qPrintable(instruction.text()));
        }
    }

    // Tiled in rows among five other windows, the geometry window squares its plane without
    // shrinking below its buttons, and stays inside the frame.
    void thinTileKeepsTheButtons_data() {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("1600 x 1000") << QSize(1600, 1000);
    }

    void thinTileKeepsTheButtons() {
        QFETCH(QSize, screen);
        WindowApp app;
        app.main->resize(screen);
        app.main->BAS_GEO_CLICK();
        MainMenus& m = app.main->menus();
        for (QAction* item : {m.PLU_DEF, m.AIDE_M}) item->trigger();
        QTest::qWait(1);
        m.ORD_HOR->trigger();
        QTest::qWait(1);
        GeometryWindow& g = *app.main->windows().loaded<GeometryWindow>();
        for (QPushButton* button : {g.finishButton(), g.squareButton()}) {
            QVERIFY2(button->isHidden() || captionFits(*button), qPrintable(button->text()));
        }
        QVERIFY(app.main->area().viewport()->rect().contains(g.frame()->geometry()));
        QCOMPARE(g.plane().width(), g.plane().height());
    }
};

QTEST_MAIN(GeometryLayoutTest)
#include "geometry_layout_test.moc"
