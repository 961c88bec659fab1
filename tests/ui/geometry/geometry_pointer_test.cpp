// The pointer and the erase keys on the geometry plane: what stays on screen after a gesture,
// where a tributary starts, which focus the keys need, and a removal refused while finishing.
#include "support/geometry_steps.h"
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using namespace kalven;
using kalven::test::drawSquare;
using kalven::test::openGeometry;
using kalven::test::pressFinish;
using kalven::test::clickAll;
using kalven::test::clickAt;
using kalven::test::WindowApp;

namespace {

// What the plane shows on screen, and what it keeps, in one pixel format.
QImage shownImage(DrawingArea& plane) { return plane.grab().toImage().convertToFormat(QImage::Format_RGB32); }
QImage keptImage(const DrawingArea& plane) { return plane.persistentImage().convertToFormat(QImage::Format_RGB32); }

// A gesture: press at one point, drag to another (off the grid) and release there.
struct Gesture {
    double x1, y1, x2, y2;
};

void perform(DrawingArea& plane, const Gesture& g) {
    test::pressAt(plane, g.x1, g.y1);
    test::moveAt(plane, g.x1, g.y1, Qt::LeftButton);
    test::moveAt(plane, (g.x1 + g.x2) / 2, (g.y1 + g.y2) / 2, Qt::LeftButton);
    test::moveAt(plane, g.x2, g.y2, Qt::LeftButton);
    test::releaseAt(plane, g.x2, g.y2);
}

}  // namespace

Q_DECLARE_METATYPE(Gesture)

class GeometryPointerTest : public QObject {
    Q_OBJECT

private slots:
    // After the release the plane shows exactly what it keeps: no rubber band is left over.
    void noRubberBandLeftAfterTheRelease_data() {
        QTest::addColumn<bool>("network");
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("beeps");
        QTest::newRow("vertex refused on the outlet") << false << Gesture{35, 35, 10.2, 9.8} << 2;
        QTest::newRow("vertex accepted off the grid") << false << Gesture{20, 40, 35.3, 34.6} << 0;
        QTest::newRow("node refused outside") << true << Gesture{20, 20, 44.4, 41.7} << 2;
        QTest::newRow("node accepted off the grid") << true << Gesture{15, 25, 22.4, 17.7} << 0;
    }

    void noRubberBandLeftAfterTheRelease() {
        QFETCH(bool, network);
        QFETCH(Gesture, gesture);
        QFETCH(int, beeps);
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        if (network) {
            drawSquare(g);
        } else {
            clickAll(g.plane(), {{10, 10}, {30, 10}});
        }
        const int before = app.services.beeps;
        perform(g.plane(), gesture);
        QCOMPARE(app.services.beeps - before, beeps);
        QVERIFY(shownImage(g.plane()) == keptImage(g.plane()));
    }

    void tributaryStartsFromThePressEvenWhenTheFirstMoveIsAway() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquare(g);
        QCOMPARE(g.label(2)->text(), app.text(830, 1));
        clickAll(g.plane(), {{20, 20}, {28, 12}});
        test::pressAt(g.plane(), 20, 20);
        QCOMPARE(g.plane().pointer(), PointerShape::FourWay);
        test::moveAt(g.plane(), 14, 26, Qt::LeftButton);
        test::releaseAt(g.plane(), 14, 26);
        QCOMPARE(app.state.NB_NOEUDS, int16_t(4));
        QCOMPARE(app.state.NOEUDS[3].aval, int16_t(1));
        QCOMPARE(app.services.beeps, 0);
    }

    // Backspace and Delete take the last outline point back whatever control has the focus.
    void eraseKeysWhateverHasTheFocus_data() {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("key");
        const char* controls[] = {"plane", "Finish", "square"};
        const std::pair<const char*, int> keys[] = {{"Backspace", Qt::Key_Backspace}, {"Delete", Qt::Key_Delete}};
        for (int c = 0; c < 3; ++c) {
            for (const auto& [name, key] : keys) {
                QTest::addRow("%s, %s", controls[c], name) << c << key;
            }
        }
    }

    void eraseKeysWhateverHasTheFocus() {
        QFETCH(int, control);
        QFETCH(int, key);
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}});
        QWidget* const focused[] = {&g.plane(), g.finishButton(), g.squareButton()};
        QWidget* target = focused[control];
        app.main->area().setActiveSubWindow(g.frame());
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        for (int left = 2; left >= 0; --left) {
            QTest::keyClick(target, Qt::Key(key));
            QCOMPARE(app.state.NB_CONTOUR, int16_t(left));
        }
        QCOMPARE(app.services.beeps, 0);
    }

    // Finish pressed while the raster runs, then Backspace on the only node: the network would
    // end without a reach, so the removal is refused and the catchment ends with its river.
    void onlyNodeKeptOnceFinishIsAskedFor() {
        WindowApp app(1001);
        GeometryWindow& g = openGeometry(app);
        clickAll(g.plane(), {{100, 100}, {300, 100}, {300, 300}, {100, 300}});
        int calls = 0;
        int beepsAfterRemoval = -1;
        app.services.onProcessEvents = [&] {
            ++calls;
            if (calls == 30) clickAt(g.plane(), 200, 200);
            if (calls == 31) pressFinish(g);
            if (calls == 32) {
                QTest::keyClick(&g.plane(), Qt::Key_Backspace);
                beepsAfterRemoval = app.services.beeps;
            }
        };
        pressFinish(g);
        app.services.onProcessEvents = nullptr;
        QCOMPARE(beepsAfterRemoval, 1);
        QCOMPARE(app.state.GEO_FINIE, VRAI);
        QCOMPARE(app.state.NB_NOEUDS, int16_t(1));
        QCOMPARE(app.state.NOEUDS[1].x, int16_t(200));
        QCOMPARE(app.state.NOEUDS[1].y, int16_t(200));
        QVERIFY(app.state.BV[0].LONG_RESEAU > 0.0f);
    }
};

QTEST_MAIN(GeometryPointerTest)
#include "geometry_pointer_test.moc"
