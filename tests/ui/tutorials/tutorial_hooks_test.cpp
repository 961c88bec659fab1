// The working windows tell the tutorial of each event it follows, driven by real mouse events on windows built on their own.
#include "support/plane_mouse.h"
#include "support/window_bench.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/rain_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

using namespace kalven;
using kalven::test::clickAll;
using kalven::test::WindowBench;

namespace {

// One user action, named for the failure message, and the hooks it must fire.
struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> expected;  // the hooks fired by this step alone, in order
};

// Runs the steps in turn; each must fire exactly its own hooks.
void runSteps(WindowBench& bench, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        // Cleared before each action, so hooks fired by earlier steps or by opening the window are
        // not counted.
        bench.tutorial.fired.clear();
        step.act();
        std::string got;
        // The fired hooks joined with spaces, so a failure shows what did fire.
        for (const std::string& hook : bench.tutorial.fired) got += " " + hook;
        QVERIFY2(bench.tutorial.fired == step.expected, (std::string(step.what) + ", fired:" + got).c_str());
    }
}

// A left click at the control's centre, as real mouse events.
void press(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void focus(QWidget* control) {
    // The window is activated first, since Qt delivers the focus-in a hook may listen to only in
    // the active window.
    control->activateWindow();
    control->setFocus(Qt::TabFocusReason);
}

}  // namespace

class TutorialHooksTest : public QObject {
    Q_OBJECT

private slots:
    // Drawing, finishing, flow paths, isochrones, focus and the channel of one catchment.
    void geometryWindowEvents() {
        WindowBench bench;
        GeometryWindow& g = bench.windows.show<GeometryWindow>();
        QTest::qWait(1);
        DrawingArea& plane = g.plane();
        // Drawing points fires nothing; only pressing finish or a button does.
        runSteps(bench, {
            {"outline drawn", [&] { clickAll(plane, {{10, 10}, {30, 10}, {30, 30}, {10, 30}}); }, {}},
            {"outline closed", [&] { press(g.finishButton()); }, {"outlineClosed"}},
            {"network drawn", [&] { clickAll(plane, {{20, 20}, {28, 28}}); }, {}},
            {"network finished", [&] { press(g.finishButton()); }, {"networkFinished"}},
            // The unit hydrograph window came in front: the press brings the geometry back first.
            {"flow paths", [&] { press(g.finishButton()); }, {"geometryWindowFocused", "flowPathsStarted"}},
            {"isochrones", [&] { press(g.isochroneButton()); }, {"isochronesClicked"}},
        });
        // The steps must also have asked the shell to enable routing.
        QVERIFY(std::find(bench.shell.calls.begin(), bench.shell.calls.end(), "enableRouting(1)") !=
                bench.shell.calls.end());

        // The characteristics window takes activation, so activating the geometry frame again must
        // report focus.
        bench.windows.show<CharacteristicsWindow>();
        bench.tutorial.fired.clear();
        bench.area.setActiveSubWindow(g.frame());
        QVERIFY(bench.tutorial.firedHook("geometryWindowFocused"));
    }

    void channelFinished() {
        WindowBench bench;
        GeometryWindow& g = bench.windows.show<GeometryWindow>();
        QTest::qWait(1);
        clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
        press(g.finishButton());
        clickAll(g.plane(), {{20, 20}});
        press(g.finishButton());
        // What the main window's Muskingum command does before the student draws.
        ProjectState& s = bench.state;
        s.ETAT_GEO = GeoMode::Channel;
        s.PT_CANAL.assign(31, PointCanal{});
        s.PT_CANAL[0] = PointCanal{s.PTS_CONTOUR[0].x, s.PTS_CONTOUR[0].y};
        s.NB_PT_CANAL = 1;
        // Entering channel mode after the state is set, so the window starts from that single
        // point.
        g.enterChannelMode();
        runSteps(bench, {
            {"channel point", [&] { clickAll(g.plane(), {{4, 4}}); }, {}},
            {"channel finished", [&] { press(g.finishButton()); },
             {"geometryWindowFocused", "channelFinished"}},
        });
    }

    void characteristicsWindowEvents() {
        WindowBench bench;
        CharacteristicsWindow& c = bench.windows.show<CharacteristicsWindow>();
        QTest::qWait(1);
        runSteps(bench, {
            {"scale box", [&] { press(c.unitBox()); }, {"scaleBoxClicked"}},
            {"catchment slope box", [&] { press(c.catchmentSlopeBox()); }, {"slopeBoxClicked"}},
            {"river slope box", [&] { press(c.riverSlopeBox()); }, {"slopeBoxClicked"}},
            {"cover list", [&] { focus(c.coverList()); }, {"coverListFocused"}},
            {"bed list", [&] { focus(c.bedList()); }, {"bedListFocused"}},
            {"indices", [&] { press(c.indicesButton()); }, {"indicesClicked"}},
            {"apply", [&] {
                 // The box is filled before pressing apply.
                 c.unitBox()->setText("20");
                 press(c.applyButton());
             }, {"characteristicsApplied"}},
        });
    }

    void rainEditorEvents() {
        WindowBench bench;
        // Cleared before showing the editor, so the load hook it fires is caught.
        bench.tutorial.fired.clear();
        RainEditor& r = bench.windows.show<RainEditor>();
        QTest::qWait(1);
        QVERIFY(bench.tutorial.firedHook("rainEditorLoaded"));
        bench.services.fixedNow = bench.services.fixedNow.addMSecs(1728);  // past the mouse guard
        // Opening a parameter or loss frame fires nothing; closing it does, and cancelling a
        // method fires nothing.
        runSteps(bench, {
            {"plane", [&] { test::clickAt(r.plane(), 3.5, 40.5); }, {"rainPlaneClicked"}},
            {"parameters opened", [&] { press(r.parametersButton()); }, {}},
            {"scale", [&] { focus(r.scaleOption(1)); }, {"rainScaleFocused"}},
            {"step", [&] { focus(r.stepList()); }, {"rainStepFocused"}},
            {"parameters closed", [&] { press(r.parametersButton()); }, {"parameterFrameClosed"}},
            {"losses opened", [&] { press(r.lossButton()); }, {}},
            {"method", [&] { press(r.methodButton(2)); }, {"lossMethodChosen(2)"}},
            {"method cancelled", [&] { press(r.cancelButton()); }, {}},
            {"losses closed", [&] { press(r.lossButton()); }, {"methodFrameClosed"}},
        });
    }

    void floodWindowEvents() {
        WindowBench bench;
        FloodHydrographWindow& f = bench.windows.show<FloodHydrographWindow>();
        QTest::qWait(1);
        // The flood window reports its load when first shown.
        QVERIFY(bench.tutorial.firedHook("floodWindowLoaded"));
        runSteps(bench, {{"partials", [&] { press(f.partialsBox()); }, {"partialHydrographsClicked"}}});
    }
};

QTEST_MAIN(TutorialHooksTest)
#include "tutorial_hooks_test.moc"
