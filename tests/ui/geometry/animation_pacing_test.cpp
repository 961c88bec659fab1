// The flow paths and the isochrone map paced by the services' steady clock, and the raster and
// attachment yielding at most once a frame. The test clock moves only by the animations' sleeps.
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/frame_pacing.h"

#include <QImage>
#include <QPushButton>
#include <QTest>

using namespace kalven;
using kalven::test::clickAll;
using kalven::test::WindowApp;

namespace {

// Selects the button that starts the run: FlowPaths uses the Finish button of the finished
// catchment, and Isochrones uses the isochrone button.
enum class Animation { FlowPaths, Isochrones };

// Returns the window loaded by the geometry command. The one-millisecond wait lets pending events
// run before any click reaches the plane.
GeometryWindow& openGeometry(WindowApp& app) {
    app.main->BAS_GEO_CLICK();
    GeometryWindow* g = app.main->windows().loaded<GeometryWindow>();
    QTest::qWait(1);
    return *g;
}

void pressFinish(GeometryWindow& g) { QTest::mouseClick(g.finishButton(), Qt::LeftButton); }

// A square from lo to hi with its outlet at (lo, lo) and a network of two reaches, finished.
void drawCatchment(GeometryWindow& g, double lo, double hi) {
    // The network's first node sits in the middle of the square and its second near the outlet's
    // corner. For example, with lo 10 and hi 30 the nodes are (20, 20) and (28, 12).
    const double mid = (lo + hi) / 2;
    clickAll(g.plane(), {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}});
    // The first Finish closes the outline, and the second one finishes the network.
    pressFinish(g);
    clickAll(g.plane(), {{mid, mid}, {hi - 2, lo + 2}});
    pressFinish(g);
}

void start(GeometryWindow& g, Animation animation, Qt::KeyboardModifiers modifiers) {
    QPushButton* button = animation == Animation::FlowPaths ? g.finishButton() : g.isochroneButton();
    QTest::mouseClick(button, Qt::LeftButton, modifiers);
}

// Each row pairs a plane size with the square's upper corner. Both sizes run both animations, so
// the timing checks must hold regardless of the cell count.
void addCases() {
    QTest::addColumn<int>("dim");
    QTest::addColumn<double>("hi");
    QTest::addColumn<Animation>("animation");
    QTest::newRow("flow paths, 100 cells") << 50 << 30.0 << Animation::FlowPaths;
    QTest::newRow("flow paths, 1600 cells") << 101 << 90.0 << Animation::FlowPaths;
    QTest::newRow("isochrones, 100 cells") << 50 << 30.0 << Animation::Isochrones;
    QTest::newRow("isochrones, 1600 cells") << 101 << 90.0 << Animation::Isochrones;
}

}  // namespace

// Registers Animation so that addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Animation)

class AnimationPacingTest : public QObject {
    Q_OBJECT

private slots:
    void pacedEndsAsDrawnAtOnce_data() { addCases(); }
    void pacedEndsAsDrawnAtOnce() {
        QFETCH(int, dim);
        QFETCH(double, hi);
        QFETCH(Animation, animation);
        WindowApp app{int16_t(dim)};
        GeometryWindow& g = openGeometry(app);
        drawCatchment(g, 10, hi);
        // With no step per read, the clock moves only by the animation's sleeps, so slept measures
        // the pacing exactly.
        app.services.clockStepPerRead = std::chrono::milliseconds(0);

        int before = app.services.processEventsCalls;
        // With Shift the run draws everything at once: one yield and no sleep. The picture it
        // leaves is the reference for the paced run.
        start(g, animation, Qt::ShiftModifier);
        QCOMPARE(app.services.processEventsCalls - before, 1);
        QCOMPARE(app.services.slept.count(), 0);
        const QImage atOnce = g.plane().persistentImage();

        before = app.services.processEventsCalls;
        start(g, animation, Qt::NoModifier);
        const int yields = app.services.processEventsCalls - before;
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QVERIFY(yields > 1);
        // The paced run lasts at most 3000 ms of the test clock, so it may yield at most once for
        // each kFrameTime in that span, plus one.
        QVERIFY2(yields <= 3000 / kFrameTime.count() + 1, "one yield a frame at most");
        // About two to three seconds of the test clock, whatever the number of cells.
        QVERIFY(app.services.slept >= std::chrono::milliseconds(1900));
        QVERIFY(app.services.slept <= std::chrono::milliseconds(3000));
        // The paced run must end on the same picture as the immediate one.
        QVERIFY(g.plane().persistentImage() == atOnce);
    }

    void finishStopsAtTheNextFrame_data() { addCases(); }
    void finishStopsAtTheNextFrame() {
        QFETCH(int, dim);
        QFETCH(double, hi);
        QFETCH(Animation, animation);
        WindowApp app{int16_t(dim)};
        GeometryWindow& g = openGeometry(app);
        drawCatchment(g, 10, hi);
        start(g, animation, Qt::ShiftModifier);
        // This is the complete picture of an immediate run, taken before the counters are reset,
        // so slept covers only the paced run below.
        const QImage whole = g.plane().persistentImage();
        app.services.clockStepPerRead = std::chrono::milliseconds(0);
        app.services.slept = std::chrono::milliseconds(0);
        int calls = 0;
        // Runs at every yield. The third yield presses Finish from inside the running animation.
        app.services.onProcessEvents = [&] {
            if (++calls == 3) pressFinish(g);
        };
        start(g, animation, Qt::NoModifier);
        // The hook captures locals by reference, so it is cleared before they go out of scope.
        app.services.onProcessEvents = nullptr;
        // Exactly three calls show that the animation stopped at the yield after the press and
        // never yielded again.
        QCOMPARE(calls, 3);
        QVERIFY(app.services.slept.count() > 0);
        // At most three frames of 30 ms of sleep, one before each yield.
        QVERIFY(app.services.slept <= 3 * std::chrono::milliseconds(3000 / 100));
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QCOMPARE(g.finishButton()->text(), app.text(22, 2));
        QVERIFY(g.isochroneButton()->isEnabled());
        // The picture left is not the complete one, because the run stopped part way.
        QVERIFY(g.plane().persistentImage() != whole);
    }

    void newCatchmentDuringAPacedAnimation_data() { addCases(); }
    void newCatchmentDuringAPacedAnimation() {
        QFETCH(int, dim);
        QFETCH(double, hi);
        QFETCH(Animation, animation);
        WindowApp app{int16_t(dim)};
        GeometryWindow& g = openGeometry(app);
        drawCatchment(g, 10, hi);
        app.services.clockStepPerRead = std::chrono::milliseconds(0);
        int calls = 0;
        app.services.onProcessEvents = [&] {
            // Starts a new catchment from inside the animation's third yield.
            if (++calls == 3) app.main->NEW_BASSIN();
        };
        start(g, animation, Qt::NoModifier);
        app.services.onProcessEvents = nullptr;
        QVERIFY(app.services.slept.count() > 0);  // paced up to the command
        // The window is looked up again because the command may have replaced it.
        GeometryWindow* now = app.main->windows().loaded<GeometryWindow>();
        QVERIFY(now != nullptr);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Outline);
        QCOMPARE(app.state.NB_CONTOUR, int16_t(0));
        QCOMPARE(app.state.GEO_FINIE, FAUX);
        QVERIFY(now->finishButton()->isHidden());
    }

    // Finishing an outline from 10 to 90 on a plane of 101 makes 1600 cells. Both that raster and
    // the network's attachment must yield exactly once.
    void rasterAndAttachmentYieldOnceAFrame() {
        WindowApp app(101);
        GeometryWindow& g = openGeometry(app);
        app.services.clockStepPerRead = std::chrono::milliseconds(0);
        clickAll(g.plane(), {{10, 10}, {90, 10}, {90, 90}, {10, 90}});
        int before = app.services.processEventsCalls;
        pressFinish(g);
        QCOMPARE(app.state.BV[0].NB_MAILLES, int16_t(1600));
        QCOMPARE(app.services.processEventsCalls - before, 1);
        clickAll(g.plane(), {{50, 50}, {88, 12}});
        before = app.services.processEventsCalls;
        pressFinish(g);
        QCOMPARE(app.state.GEO_FINIE, VRAI);
        QCOMPARE(app.services.processEventsCalls - before, 1);
    }
};

QTEST_MAIN(AnimationPacingTest)
#include "animation_pacing_test.moc"
