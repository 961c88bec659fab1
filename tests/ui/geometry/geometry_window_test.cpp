// The geometry window driven by mouse clicks on its plane: outline, network, tributary, animations.
#include "core/geometry/isochrones.h"
#include "core/geometry/travel_times.h"
#include "support/pixel_count.h"
#include "support/geometry_steps.h"
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <cmath>

using namespace kalven;
using kalven::test::drawSquare;
using kalven::test::openGeometry;
using kalven::test::pressFinish;
using kalven::test::clickAll;
using kalven::test::clickAt;
using kalven::test::countPixels;
using kalven::test::WindowApp;

namespace {

// Colours here are ints in 0xBBGGRR order, as the drawing-area test shows with its red 0x0000FF;
// pure green reads the same in either order.
constexpr int kGreen = 0x00FF00;

// The square and the network (10, 10) -> (20, 20) -> (28, 12), finished.
void drawSquareCatchment(GeometryWindow& g) {
    // Leaves a complete geometry whose Finish button, pressed again, replays the flow-path
    // animation; several tests below rely on that second press.
    drawSquare(g);
    clickAll(g.plane(), {{20, 20}, {28, 12}});
    pressFinish(g);
}

}  // namespace

// Every slot builds its own WindowApp and opens the window afresh, so no project state or beep
// count carries from one test to the next.
class GeometryWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensWaitingForTheOutlet() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        QCOMPARE(app.state.OUV_BASSIN_G, VRAI);
        QCOMPARE(g.windowTitle(), app.text(20, 1));
        QCOMPARE(g.label(2)->text(), app.text(21, 1));
        // Before any click only the outlet is asked for, so Finish and the isochrone button stay
        // hidden.
        QVERIFY(g.finishButton()->isHidden());
        QVERIFY(g.isochroneButton()->isHidden());
        // Reference dots every 10 units: (10, 10) .. (40, 40) on a plane of 50.
        QCOMPARE(g.plane().colourAt(40, 40), 0x404040);
        // (45, 45) falls between reference dots, so it keeps the white background.
        QCOMPARE(g.plane().colourAt(45, 45), 0xFFFFFF);
    }

    void squareDrawnByClicks() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        clickAt(g.plane(), 10, 10);
        // The first click places the outlet; Finish appears but stays disabled until the outline
        // could close.
        QVERIFY(g.finishButton()->isVisible());
        QVERIFY(!g.finishButton()->isEnabled());
        QCOMPARE(g.finishButton()->text(), app.text(21, 3));
        QCOMPARE(g.label(2)->text(), app.text(23, 1));
        clickAt(g.plane(), 30, 10);
        QVERIFY(!g.finishButton()->isEnabled());
        clickAt(g.plane(), 30, 30);
        // Three vertices are the first that can close, so Finish turns enabled only here.
        QVERIFY(g.finishButton()->isEnabled());
        clickAt(g.plane(), 10, 30);
        // The counter shows two digits: four vertices read "04".
        QCOMPARE(g.label(0)->text(), QString("04"));
        pressFinish(g);
        // Worked numbers for the 20 by 20 square: perimeter 4 × 20 = 80, centroid at its middle
        // (20, 20), and 400 square units split into 100 cells of 4 units each.
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Network);
        QCOMPARE(app.state.BV[0].NB_MAILLES, int16_t(100));
        QCOMPARE(app.state.PERIMETRE, 80.0f);
        QCOMPARE(app.state.CG_X, 20.0f);
        QCOMPARE(app.state.CG_Y, 20.0f);
        QCOMPARE(g.label(2)->text(), app.text(830, 1));
        QCOMPARE(g.finishButton()->text(), app.text(21, 5));
        QVERIFY(!g.finishButton()->isEnabled());
        // (21, 20) is one unit right of the centroid, on the cross's horizontal arm; 0x0000FF is
        // red in 0xBBGGRR order.
        QCOMPARE(g.plane().colourAt(21, 20), 0x0000FF);  // the centroid's red cross
        QCOMPARE(app.services.beeps, 0);
    }

    void releaseOutsideThePlaneIsClamped() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        clickAt(g.plane(), 10, 10);
        test::pressAt(g.plane(), 20, 20);
        // The vertex is taken at the release, not the press, and each coordinate is clamped to the
        // plane's 0 to 50 range: 60 becomes 50 and -5 becomes 0.
        test::releaseAt(g.plane(), 60, -5);
        QCOMPARE(app.state.PTS_CONTOUR[1], (PointContour{50, 0}));
    }

    void refusedVerticesBeepTwice() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        clickAll(g.plane(), {{10, 10}, {30, 10}});
        clickAt(g.plane(), 10, 10);  // on the outlet
        // Each refused vertex beeps twice, so the count rises by two per refusal.
        QCOMPARE(app.services.beeps, 2);
        clickAt(g.plane(), 30, 10);  // on a vertex
        QCOMPARE(app.services.beeps, 4);
        clickAll(g.plane(), {{30, 30}, {10, 30}});
        clickAt(g.plane(), 20, 5);  // its edge crosses the first edge
        // The edge from (10, 30) to (20, 5) meets y = 10 at x = 18, between 10 and 30, so it would
        // cross the first edge.
        QCOMPARE(app.services.beeps, 6);
        QCOMPARE(app.state.NB_CONTOUR, int16_t(4));
        // The refused points change nothing: three open edges of 20 give 60, with no closing edge
        // counted yet.
        QCOMPARE(app.state.PERIMETRE, 60.0f);
    }

    void refusedClosingBeepsOnceAndBackspaceMends() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        clickAll(g.plane(), {{20, 20}, {30, 20}, {30, 30}, {10, 30}, {10, 10}, {40, 10}, {40, 25}});
        QCOMPARE(app.services.beeps, 0);
        // The closing edge from (40, 25) back to (20, 20) passes x = 30 at y = 22.5, across the
        // edge (30, 20)-(30, 30), so closing is refused with a single beep.
        pressFinish(g);
        QCOMPARE(app.services.beeps, 1);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Outline);
        // Removing (40, 25) makes the closing edge run from (40, 10) to (20, 20), which meets x =
        // 30 at y = 15, below that edge, so the second Finish is accepted without a beep.
        QTest::keyClick(&g.plane(), Qt::Key_Backspace);
        QCOMPARE(app.state.NB_CONTOUR, int16_t(6));
        QCOMPARE(g.label(0)->text(), QString("06"));
        pressFinish(g);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Network);
        QCOMPARE(app.services.beeps, 1);
    }

    void backspaceOnTheOutletStartsOver() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        clickAt(g.plane(), 10, 10);
        // Delete removes the last point; with only the outlet placed, the window returns to its
        // opening state.
        QTest::keyClick(&g.plane(), Qt::Key_Delete);
        QCOMPARE(app.state.NB_CONTOUR, int16_t(0));
        QVERIFY(g.finishButton()->isHidden());
        QCOMPARE(g.label(2)->text(), app.text(21, 1));
        QCOMPARE(countPixels(g.plane(), 0xFF0000), 0);  // no outlet marker left
    }

    void networkExample() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquare(g);
        clickAt(g.plane(), 20, 20);
        QVERIFY(g.finishButton()->isEnabled());
        // Network nodes must lie inside the outline and not repeat a node; each of these two
        // refusals adds two beeps, 4 in all.
        clickAt(g.plane(), 40, 40);  // outside the catchment
        clickAt(g.plane(), 20, 20);  // on a node
        QCOMPARE(app.services.beeps, 4);
        clickAt(g.plane(), 28, 12);
        QCOMPARE(g.label(0)->text(), QString("03"));
        pressFinish(g);
        QCOMPARE(app.state.NB_NOEUDS, int16_t(2));
        // Network length: (10, 10) to (20, 20) is √200 ≈ 14.142 and (20, 20) to (28, 12) is √128 ≈
        // 11.314, 25.456 in all.
        QVERIFY(std::fabs(app.state.BV[0].LONG_RESEAU - 25.456f) < 0.001f);
        QCOMPARE(app.state.NB_DENSE, int16_t(202));
        QCOMPARE(app.state.GEO_FINIE, VRAI);
        QCOMPARE(app.state.BSN_PRET, VRAI);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        // Finishing the network enables the MUSKI menu entry.
        QVERIFY(app.main->menus().MUSKI->isEnabled());
        QCOMPARE(g.finishButton()->text(), app.text(22, 2));
        QVERIFY(g.isochroneButton()->isVisible());
        QCOMPARE(g.label(2)->text(), app.text(22, 1));
    }

    void tributaryStartsFromThePressedNode() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquare(g);
        clickAll(g.plane(), {{20, 20}, {28, 12}});
        // Dragging from node (20, 20) adds a node at (15, 25) whose downstream node is index 1,
        // the pressed node rather than the last one added.
        test::dragTo(g.plane(), 20, 20, 15, 25);
        QCOMPARE(app.state.NOEUDS[3].aval, int16_t(1));
        // A plain click then continues from the node just added, index 3.
        clickAt(g.plane(), 12, 28);
        QCOMPARE(app.state.NOEUDS[4].aval, int16_t(3));
        QCOMPARE(app.services.beeps, 0);
    }

    void finishDuringTheRasterFinishesWhenItEnds() {
        WindowApp app(1001);
        GeometryWindow& g = openGeometry(app);
        clickAll(g.plane(), {{100, 100}, {300, 100}, {300, 300}, {100, 300}});
        int calls = 0;
        // The hook runs at each event-processing call the raster makes, so counting calls picks a
        // moment inside the raster.
        app.services.onProcessEvents = [&] {
            // While the raster runs: a node, then Finish; the raster ends the network itself.
            if (++calls == 30) clickAt(g.plane(), 200, 200);
            if (calls == 31) pressFinish(g);
        };
        // The 200 by 200 square covers 40000 square units, 10000 cells at 4 units each.
        pressFinish(g);
        // Cleared so no later event processing runs the hook again.
        app.services.onProcessEvents = nullptr;
        QCOMPARE(app.state.GEO_FINIE, VRAI);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QCOMPARE(app.state.BV[0].NB_MAILLES, int16_t(10000));
    }

    void tooManyCellsLeaveTheNetworkUnfinished() {
        WindowApp app(1001);
        GeometryWindow& g = openGeometry(app);
        // 980 by 980 units is 960400 square units, 240100 cells at 4 units each, beyond the
        // int16_t range of NB_MAILLES; one critical message is shown.
        clickAll(g.plane(), {{10, 10}, {990, 10}, {990, 990}, {10, 990}});
        pressFinish(g);
        QCOMPARE(int(app.services.messages.size()), 1);
        const test::RecordedMessage& m = app.services.messages.front();
        QCOMPARE(m.text, app.text(25, 1) + app.text(26, 1) + app.text(27, 1));
        QCOMPARE(m.title, app.text(25, 2));
        QCOMPARE(m.icon, MessageIcon::Critical);
        // Even with a node placed, Finish then hides itself and the network stays unfinished.
        clickAt(g.plane(), 500, 500);
        pressFinish(g);
        QVERIFY(g.finishButton()->isHidden());
        QCOMPARE(g.label(2)->text(), app.text(21, 6));
        QCOMPARE(app.state.GEO_FINIE, FAUX);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Network);
    }

    void flowPathsStoppedHalfway() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquareCatchment(g);
        pressFinish(g);  // the whole animation
        // The full animation's green count is the yardstick for the stopped run below.
        const int fullGreen = countPixels(g.plane(), kGreen);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        int calls = 0;
        app.services.onProcessEvents = [&] {
            // At the 50th event-processing call the animation is running; pressing Finish then
            // only requests a stop.
            if (++calls == 50) {
                QCOMPARE(app.state.ETAT_GEO, GeoMode::Animating);
                QCOMPARE(g.finishButton()->text(), app.text(22, 4));
                pressFinish(g);
                QCOMPARE(app.state.ETAT_GEO, GeoMode::StopRequested);
            }
        };
        pressFinish(g);
        app.services.onProcessEvents = nullptr;
        // A stopped run draws some, but not all, of the green paths.
        const int halfGreen = countPixels(g.plane(), kGreen);
        QVERIFY(halfGreen > 0);
        QVERIFY(halfGreen < fullGreen);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QCOMPARE(g.finishButton()->text(), app.text(22, 2));
        QVERIFY(g.isochroneButton()->isEnabled());
        QCOMPARE(g.plane().colourAt(20, 20), 0xFF0000);  // the network drawn over the paths
    }

    void minimiseAndRestoreKeepThePaths() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquareCatchment(g);
        pressFinish(g);
        const int green = countPixels(g.plane(), kGreen);
        QVERIFY(green > 0);
        // Minimising and restoring repaint from the kept image, so the green count must not
        // change; the short waits let the window-state events run.
        g.frame()->showMinimized();
        QTest::qWait(1);
        g.frame()->showNormal();
        QTest::qWait(1);
        QCOMPARE(countPixels(g.plane(), kGreen), green);
    }

    void newCatchmentDuringAnAnimation() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquareCatchment(g);
        int calls = 0;
        app.services.onProcessEvents = [&] {
            // The 20th call starts a new catchment while the animation runs.
            if (++calls == 20) app.main->NEW_BASSIN();
        };
        pressFinish(g);
        app.services.onProcessEvents = nullptr;
        // The window is fetched again rather than using g, since a new catchment may leave a
        // different GeometryWindow loaded.
        GeometryWindow* now = app.main->windows().loaded<GeometryWindow>();
        QVERIFY(now != nullptr);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Outline);
        QCOMPARE(app.state.NB_CONTOUR, int16_t(0));
        QCOMPARE(app.state.GEO_FINIE, FAUX);
        QVERIFY(now->finishButton()->isHidden());
        QCOMPARE(now->label(2)->text(), app.text(21, 1));
        // The new catchment draws as the first did.
        drawSquare(*now);
        QCOMPARE(app.state.BV[0].NB_MAILLES, int16_t(100));
    }

    void closingTheWindowDuringAnAnimation() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquareCatchment(g);
        // QPointer turns null if the window is deleted, so the hook never unloads it through a
        // dangling reference.
        QPointer<GeometryWindow> window(&g);
        int calls = 0;
        app.services.onProcessEvents = [&] {
            if (++calls == 20 && window) window->unload();
        };
        pressFinish(g);
        app.services.onProcessEvents = nullptr;
        // Lets the deferred deletion of the window happen before it is looked up.
        QTest::qWait(1);
        QVERIFY(app.main->windows().loaded<GeometryWindow>() == nullptr);
        QCOMPARE(app.state.OUV_BASSIN_G, FAUX);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);  // the menu may open it again
        // The completed geometry survives the close, so the menu command loads the window again.
        app.main->BAS_GEO_CLICK();
        QVERIFY(app.main->windows().loaded<GeometryWindow>() != nullptr);
    }

    void isochroneBandsOnThePlane() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquareCatchment(g);
        QTest::mouseClick(g.isochroneButton(), Qt::LeftButton);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QCOMPARE(g.label(2)->text(), app.text(22, 1));
        const VelocityTables tables = velocity_tables(app.state);
        int matching = 0;
        const int cells = app.state.BV[0].NB_MAILLES;
        // Cells are numbered from 1 to NB_MAILLES; each is sampled at (x + 0.6, y + 0.6), off its
        // corner, and compared with the colour of the band its own travel time falls in.
        for (int k = 1; k <= cells; ++k) {
            const Maille& c = app.state.MAILLES[k];
            const int band = isochrone_band(travel_time_alone(app.state, tables, k), app.state.UNITE, app.state.TC_BV);
            QVERIFY(band >= 0);
            if (g.plane().colourAt(c.x + 0.6, c.y + 0.6) == app.state.COUL_ISO[band]) ++matching;
        }
        // A few cells lie under the network drawn over the map.
        QVERIFY2(matching >= cells * 9 / 10, qPrintable(QString::number(matching)));
        QCOMPARE(g.plane().colourAt(11.7, 10.5), app.state.COUL_ISO[0]);  // next to the outlet: yellow
    }

    void shiftKeepsTheWindowMinimisedDuringTheMap() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquareCatchment(g);
        bool minimisedMeanwhile = false;
        // Samples the frame at every event-processing call and records whether it was minimised at
        // any point while the map was drawn.
        app.services.onProcessEvents = [&] { minimisedMeanwhile = minimisedMeanwhile || g.frame()->isMinimized(); };
        QTest::mouseClick(g.isochroneButton(), Qt::LeftButton, Qt::ShiftModifier);
        app.services.onProcessEvents = nullptr;
        QVERIFY(minimisedMeanwhile);
        // Once the map is done the window is restored, with the map on its plane.
        QVERIFY(!g.frame()->isMinimized());
        QCOMPARE(g.plane().colourAt(11.7, 10.5), app.state.COUL_ISO[0]);
    }

    void newCatchmentDuringTheRaster() {
        WindowApp app(301);
        GeometryWindow& g = openGeometry(app);
        clickAll(g.plane(), {{10, 10}, {290, 10}, {290, 290}, {10, 290}});
        int calls = 0;
        app.services.onProcessEvents = [&] {
            // The 10th call starts a new catchment during the raster of the 280 by 280 square; the
            // same window object is then reused.
            if (++calls == 10) app.main->NEW_BASSIN();
        };
        pressFinish(g);
        app.services.onProcessEvents = nullptr;
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Outline);
        QCOMPARE(app.state.BV[0].NB_MAILLES, int16_t(0));
        QVERIFY(g.finishButton()->isHidden());
        drawSquare(g);
        QCOMPARE(app.state.BV[0].NB_MAILLES, int16_t(100));
    }

    void clicksAnywhereNeverBreakTheState() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        // Clicks along the diagonal, some off the plane, are clamped: -10 becomes 0 and 70 becomes
        // 50, repeating points already clicked, and only three vertices are kept.
        for (double v : {-10.0, 0.0, 0.4, 25.0, 49.6, 50.0, 70.0}) clickAt(g.plane(), v, v);
        QCOMPARE(app.state.NB_CONTOUR, int16_t(3));
        // Five removals on three vertices: the extra two act on an empty outline and leave the
        // count at 0.
        for (int i = 0; i < 5; ++i) QTest::keyClick(&g.plane(), Qt::Key_Backspace);
        QCOMPARE(app.state.NB_CONTOUR, int16_t(0));
        drawSquareCatchment(g);
        // A full copy of the state, to compare counts after stray input.
        const ProjectState before = app.state;
        // Clicks along the anti-diagonal, mostly outside the square, followed by one Backspace,
        // must leave node and vertex counts as they were.
        for (double v : {-10.0, 0.0, 20.0, 50.0, 70.0}) clickAt(g.plane(), v, 50 - v);
        QTest::keyClick(&g.plane(), Qt::Key_Backspace);
        QCOMPARE(app.state.NB_NOEUDS, before.NB_NOEUDS);
        QCOMPARE(app.state.NB_CONTOUR, before.NB_CONTOUR);
        int calls = 0;
        app.services.onProcessEvents = [&] {
            // Every 7th event-processing call clicks inside the catchment during the animation and
            // the isochrone map; none of these clicks may add a node.
            if (++calls % 7 == 0) clickAt(g.plane(), 15, 25);
        };
        pressFinish(g);
        QTest::mouseClick(g.isochroneButton(), Qt::LeftButton);
        app.services.onProcessEvents = nullptr;
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        QCOMPARE(app.state.NB_NOEUDS, before.NB_NOEUDS);
    }

    void channelDrawnAfterTheMuskingumCommand() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquareCatchment(g);
        // MUSK_START switches the window to channel drawing: Finish is disabled until a channel
        // point is accepted, and isochrones are blocked.
        app.main->MUSK_START();
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Channel);
        QCOMPARE(g.finishButton()->text(), app.text(21, 5));
        QVERIFY(!g.finishButton()->isEnabled());
        QVERIFY(!g.isochroneButton()->isEnabled());
        clickAt(g.plane(), 20, 15);  // inside the catchment
        // Channel points must lie outside the catchment; the refusal beeps twice.
        QCOMPARE(app.services.beeps, 2);
        QVERIFY(!g.finishButton()->isEnabled());
        clickAt(g.plane(), 5, 5);
        QVERIFY(g.finishButton()->isEnabled());
        clickAt(g.plane(), 5, 5);  // the same point again
        QCOMPARE(app.services.beeps, 4);
        QVERIFY(g.finishButton()->isEnabled());
        clickAt(g.plane(), 5, 40);
        // Two accepted clicks yield three points, so the channel holds one point before any click.
        QCOMPARE(app.state.NB_PT_CANAL, int16_t(3));
        QTest::keyClick(&g.plane(), Qt::Key_Backspace);
        QCOMPARE(app.state.NB_PT_CANAL, int16_t(2));
        const float network = app.state.BV[0].LONG_RESEAU;
        pressFinish(g);
        QCOMPARE(app.state.CANAL_FINI, VRAI);
        QCOMPARE(app.state.ETAT_GEO, GeoMode::Complete);
        // The channel adds nothing to the network length.
        QCOMPARE(app.state.BV[0].LONG_RESEAU, network);
        QVERIFY(g.isochroneButton()->isEnabled());
        QVERIFY(countPixels(g.plane(), 0x00FF00) > 0);  // the channel from the outlet
    }

    void loadedCatchmentKeepsItsInsideTest() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        drawSquareCatchment(g);
        const ProjectState finished = app.state;
        app.main->NEW_BASSIN();
        // What a catchment load leaves: the geometry back, complete and idle, then "X".
        const int16_t open = app.state.OUV_BASSIN_G;
        // The generation is bumped as a load would, and the running window's open marker is kept,
        // before the state is replaced by the finished copy.
        const uint64_t generation = app.state.generation + 1;
        app.state = finished;
        app.state.OUV_BASSIN_G = open;
        app.state.generation = generation;
        // "X" makes the window take up the replaced state; Finish then shows the complete-geometry
        // text.
        g.REF("X");
        QCOMPARE(g.finishButton()->text(), app.text(22, 2));
        app.main->MUSK_START();
        clickAt(g.plane(), 20, 15);  // inside the loaded catchment
        // The inside test works on the loaded outline: the click is refused and only the channel's
        // starting point remains.
        QCOMPARE(app.services.beeps, 2);
        QCOMPARE(app.state.NB_PT_CANAL, int16_t(1));
    }

    void f1OpensTheGeometryHelp() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        QTest::keyClick(&g.plane(), Qt::Key_F1);
        QCOMPARE(app.state.OUV_INFORM, VRAI);
    }

    void closingMinimisesUntilComplete() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        clickAll(g.plane(), {{10, 10}, {30, 10}});
        // While the outline is incomplete, unloading is refused: the window minimises instead and
        // keeps its vertices and open marker.
        QVERIFY(!g.unload());
        QVERIFY(g.frame()->isMinimized());
        QCOMPARE(app.state.OUV_BASSIN_G, VRAI);
        QCOMPARE(app.state.NB_CONTOUR, int16_t(2));
    }

    void squareButtonMakesThePlaneSquare() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        // A 500 by 350 frame gives a non-square plane before the button is pressed.
        g.frame()->resize(500, 350);
        QTest::mouseClick(g.squareButton(), Qt::LeftButton);
        QCOMPARE(g.plane().width(), g.plane().height());
    }

    void emptyNotificationDoesNothing() {
        WindowApp app;
        GeometryWindow& g = openGeometry(app);
        clickAll(g.plane(), {{10, 10}, {30, 10}});
        // An empty code is ignored; "X" resets the outline to no vertices.
        g.REF("");
        QCOMPARE(app.state.NB_CONTOUR, int16_t(2));
        g.REF("X");
        QCOMPARE(app.state.NB_CONTOUR, int16_t(0));
    }
};

QTEST_MAIN(GeometryWindowTest)
#include "geometry_window_test.moc"
