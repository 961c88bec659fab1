// Menu commands that reach the geometry window in each of its modes: the mode, the Finish and
// Isochrones buttons and the instruction line they leave, during an animation and after it.
#include "support/pixel_count.h"
#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/drawing_area.h"

#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>

using namespace kalven;
using kalven::test::clickAll;
using kalven::test::clickAt;
using kalven::test::countPixels;
using kalven::test::WindowApp;

namespace {

// Pure green as 0xRRGGBB. Its pixel count shows whether the animation kept drawing on the plane.
constexpr int kGreen = 0x00FF00;

// How the mode shows on screen. A hidden Finish button has no caption: finish = {0, 0}.
struct Look {
    GeoMode mode;
    // Caption of the Finish button as record and field. A record of 0 means the button must be
    // hidden.
    TextRef finish;
    bool finishEnabled;
    bool isochronesShown;
    bool isochronesEnabled;
    // Record and field of the instruction line, which is compared with instructionEnd appended.
    TextRef instruction;
    // Text expected after the instruction, such as the letter of the sub-basin the prompt is for.
    QString instructionEnd;
};

// After a new catchment: only the outline prompt shows, with both buttons hidden.
const Look kFreshOutline{GeoMode::Outline, {0, 0}, false, false, false, {21, 1}, {}};
const Look kIdle{GeoMode::Complete, {22, 2}, true, true, true, {22, 1}, {}};
// A new channel shows its caption but keeps Finish disabled, and Isochrones stays shown but
// disabled.
const Look kNewChannel{GeoMode::Channel, {21, 5}, false, true, false, {22, 1}, {}};
// Once a channel point is placed, Finish is enabled for it.
const Look kChannelUnderWay{GeoMode::Channel, {21, 5}, true, true, false, {22, 1}, {}};
// While an animation runs, Finish carries the caption that stops it and Isochrones is disabled.
// The flow paths and the map differ only in their instruction.
const Look kPathsRunning{GeoMode::Animating, {22, 4}, true, true, false, {22, 3}, {}};
const Look kMapRunning{GeoMode::Animating, {22, 4}, true, true, false, {23, 2}, {}};
// Sub-basin 2 has been asked for, so the outlet prompt ends with "2".
const Look kOutletAwaited{GeoMode::PlacingOutlet, {22, 2}, true, true, true, {28, 2}, "2"};

// Where the student is when the command arrives; the animations receive it while they yield.
enum class Start { Outline, Network, Complete, FlowPaths, IsochroneMap, Channel, OutletAwaited };
enum class Command { DeleteSubbasin, Muskingum, NewCatchment, ToggleActive };

// The geometry window must already be loaded when this is called.
GeometryWindow& geometry(WindowApp& app) { return *app.main->windows().loaded<GeometryWindow>(); }

void pressFinish(GeometryWindow& g) { QTest::mouseClick(g.finishButton(), Qt::LeftButton); }

// The 10..30 square with the network (10, 10) -> (20, 20) -> (28, 12), finished.
void drawCatchment(GeometryWindow& g) {
    clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    pressFinish(g);
    clickAll(g.plane(), {{20, 20}, {28, 12}});
    pressFinish(g);
}

// Opens the sub-basin menu before triggering the item, in the order a student would.
void newSubbasin(WindowApp& app, int i) {
    app.main->SOUS_BASSIN_M_Click();
    app.main->menus().NEW_SB[std::size_t(i)]->trigger();
}

// The mode reached by clicks; the animations are only started by runAnimation.
void reach(WindowApp& app, Start start) {
    app.main->BAS_GEO_CLICK();
    GeometryWindow& g = geometry(app);
    QTest::qWait(1);
    // Three outline points leave the outline open, which is the Outline start.
    clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}});
    if (start == Start::Outline) return;
    clickAt(g.plane(), 10, 30);
    pressFinish(g);
    // One node leaves the network unfinished, which is the Network start.
    clickAt(g.plane(), 20, 20);
    if (start == Start::Network) return;
    // The second node and Finish complete the catchment. The animated starts stop after the
    // sub-basin below, and runAnimation starts them.
    clickAt(g.plane(), 28, 12);
    pressFinish(g);
    newSubbasin(app, 1);
    // Complete, the animated starts, Channel and OutletAwaited all have sub-basin 1 active. The
    // isochrone button needs that sub-basin to offer its panels.
    clickAt(g.plane(), 24, 16);  // on the network: sub-basin 1, active
    if (start == Start::Channel) {
        app.main->BASSIN_M_Click();
        app.main->menus().MUSKI->trigger();
        // Outside the square, which puts a channel under way (kChannelUnderWay).
        clickAt(g.plane(), 5, 5);
    }
    // Asks for sub-basin 2, which leaves the window waiting for its outlet.
    if (start == Start::OutletAwaited) newSubbasin(app, 2);
}

void send(WindowApp& app, Command command) {
    MainMenus& menus = app.main->menus();
    switch (command) {
    case Command::DeleteSubbasin:
        app.main->SOUS_BASSIN_M_Click();
        // Deletes sub-basin 1, the one reach placed.
        menus.SUP_SB[1]->trigger();
        break;
    case Command::Muskingum:
        app.main->BASSIN_M_Click();
        menus.MUSKI->trigger();
        break;
    case Command::NewCatchment:
        // A finished catchment was drawn: the student drops it without saving.
        if (app.state.catchmentChanged && app.state.GEO_FINIE == VRAI)
            app.services.saveChoices.push_back(SaveChoice::Discard);
        menus.BAS_NEW->trigger();
        break;
    case Command::ToggleActive:
        app.main->SOUS_BASSIN_M_Click();
        // Toggles whether sub-basin 1 is active.
        menus.ACT_SB[1]->trigger();
        break;
    }
}

bool animated(Start start) { return start == Start::FlowPaths || start == Start::IsochroneMap; }

// Starts the animation, which runs the queued command at its first yield.
void runAnimation(GeometryWindow& g, Start start) {
    // On a finished catchment, Finish starts the flow paths.
    if (start == Start::FlowPaths) {
        pressFinish(g);
        return;
    }
    QTest::mouseClick(g.isochroneButton(), Qt::LeftButton);  // an active sub-basin: the panels
    QTest::mouseClick(g.isochronePanel(0), Qt::LeftButton);
}

void compareLook(WindowApp& app, const Look& look) {
    GeometryWindow& g = geometry(app);
    QCOMPARE(app.state.ETAT_GEO, look.mode);
    // Caption and enabled state are only checked when the Finish button is shown, and the same
    // holds for Isochrones below.
    QCOMPARE(g.finishButton()->isHidden(), look.finish.record == 0);
    if (look.finish.record != 0) {
        QCOMPARE(g.finishButton()->text(), app.text(look.finish.record, look.finish.field));
        QCOMPARE(g.finishButton()->isEnabled(), look.finishEnabled);
    }
    QCOMPARE(!g.isochroneButton()->isHidden(), look.isochronesShown);
    if (look.isochronesShown) QCOMPARE(g.isochroneButton()->isEnabled(), look.isochronesEnabled);
    QCOMPARE(g.label(2)->text(), app.text(look.instruction.record, look.instruction.field) + look.instructionEnd);
}

}  // namespace

// Registers the row types so that addColumn and QFETCH can carry them.
Q_DECLARE_METATYPE(Look)
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Command)

class GeometryModesTest : public QObject {
    Q_OBJECT

private slots:
    // For starts without an animation, only "after" is compared, so "meanwhile" merely repeats it.
    // During an animation, Delete and Active leave the running look until it ends in kIdle, while
    // Muskingum and New take over at once.
    void commandInEachMode_data() {
        QTest::addColumn<Start>("start");
        QTest::addColumn<Command>("command");
        QTest::addColumn<Look>("meanwhile");  // right after the command, during an animation
        QTest::addColumn<Look>("after");
        const auto row = [](const char* name, Start start, Command command, const Look& meanwhile, const Look& after) {
            QTest::newRow(name) << start << command << meanwhile << after;
        };
        row("outline, new", Start::Outline, Command::NewCatchment, kFreshOutline, kFreshOutline);
        row("network, new", Start::Network, Command::NewCatchment, kFreshOutline, kFreshOutline);
        row("complete, delete", Start::Complete, Command::DeleteSubbasin, kIdle, kIdle);
        row("complete, muskingum", Start::Complete, Command::Muskingum, kNewChannel, kNewChannel);
        row("complete, new", Start::Complete, Command::NewCatchment, kFreshOutline, kFreshOutline);
        row("complete, active", Start::Complete, Command::ToggleActive, kIdle, kIdle);
        row("paths, delete", Start::FlowPaths, Command::DeleteSubbasin, kPathsRunning, kIdle);
        row("paths, muskingum", Start::FlowPaths, Command::Muskingum, kNewChannel, kNewChannel);
        row("paths, new", Start::FlowPaths, Command::NewCatchment, kFreshOutline, kFreshOutline);
        row("paths, active", Start::FlowPaths, Command::ToggleActive, kPathsRunning, kIdle);
        row("map, delete", Start::IsochroneMap, Command::DeleteSubbasin, kMapRunning, kIdle);
        row("map, muskingum", Start::IsochroneMap, Command::Muskingum, kNewChannel, kNewChannel);
        row("map, new", Start::IsochroneMap, Command::NewCatchment, kFreshOutline, kFreshOutline);
        row("map, active", Start::IsochroneMap, Command::ToggleActive, kMapRunning, kIdle);
        row("channel, delete", Start::Channel, Command::DeleteSubbasin, kChannelUnderWay, kChannelUnderWay);
        row("channel, muskingum", Start::Channel, Command::Muskingum, kNewChannel, kNewChannel);
        row("channel, new", Start::Channel, Command::NewCatchment, kFreshOutline, kFreshOutline);
        row("channel, active", Start::Channel, Command::ToggleActive, kChannelUnderWay, kChannelUnderWay);
        row("outlet awaited, delete", Start::OutletAwaited, Command::DeleteSubbasin, kOutletAwaited, kOutletAwaited);
        row("outlet awaited, muskingum", Start::OutletAwaited, Command::Muskingum, kNewChannel, kNewChannel);
        row("outlet awaited, new", Start::OutletAwaited, Command::NewCatchment, kFreshOutline, kFreshOutline);
        row("outlet awaited, active", Start::OutletAwaited, Command::ToggleActive, kOutletAwaited, kOutletAwaited);
    }

    void commandInEachMode() {
        QFETCH(Start, start);
        QFETCH(Command, command);
        QFETCH(Look, meanwhile);
        QFETCH(Look, after);
        WindowApp app;
        reach(app, start);
        // Starts without an animation take the command directly and are checked once.
        if (!animated(start)) {
            send(app, command);
            compareLook(app, after);
        } else {
            bool ran = false;
            int greenAtCommand = -1;
            // Queued on the main window, the lambda cannot run before runAnimation begins. It runs
            // at the first event processing, which is the animation's first yield.
            QMetaObject::invokeMethod(
                app.main.get(),
                [&] {
                    // Confirms that the command really arrives during the animation.
                    QCOMPARE(app.state.ETAT_GEO, GeoMode::Animating);
                    send(app, command);
                    ran = true;
                    // The green count at the command is the baseline that a channel started by
                    // Muskingum must keep.
                    greenAtCommand = countPixels(geometry(app).plane(), kGreen);
                    compareLook(app, meanwhile);
                },
                Qt::QueuedConnection);
            runAnimation(geometry(app), start);
            // The command ran, which shows that the animation yielded to the event loop.
            QVERIFY(ran);
            compareLook(app, after);
            // A channel started meanwhile gets no more of the animation on its plane.
            if (command == Command::Muskingum) QCOMPARE(countPixels(geometry(app).plane(), kGreen), greenAtCommand);
        }
        // Only a new catchment goes on to redraw and check the next one.
        if (command != Command::NewCatchment) return;
        // The next catchment offers both of its buttons again.
        drawCatchment(geometry(app));
        // The next catchment must show kIdle with both buttons, whatever mode the dropped one was
        // in.
        compareLook(app, kIdle);
    }
};

QTEST_MAIN(GeometryModesTest)
#include "geometry_modes_test.moc"
