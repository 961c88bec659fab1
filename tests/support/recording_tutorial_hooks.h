// A tutorial that writes down the name of every hook the working windows call, for tests.
#pragma once

#include "ui/tutorials/tutorial_hooks.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kalven::test {

// Every override appends a fixed string to fired and does nothing else. The one exception is
// holdsRainEditorInPlace, which returns holdsEditor and records nothing. A test therefore checks
// which hooks ran, and in what order, by comparing strings.
class RecordingTutorialHooks final : public TutorialHooks {
public:
    // The hooks called so far, oldest first; a hook with an argument is written "name(arg)".
    std::vector<std::string> fired;
    // What holdsRainEditorInPlace answers.
    bool holdsEditor = false;

    // The match is exact, so a hook that takes an argument must be looked up with it, e.g.
    // "lossMethodChosen(2)". The plain name "lossMethodChosen" never matches a recorded call.
    bool firedHook(const std::string& name) const {
        return std::find(fired.begin(), fired.end(), name) != fired.end();
    }

    void outlineClosed() override { fired.push_back("outlineClosed"); }
    void networkFinished() override { fired.push_back("networkFinished"); }
    void flowPathsStarted() override { fired.push_back("flowPathsStarted"); }
    void isochronesClicked() override { fired.push_back("isochronesClicked"); }
    void geometryWindowFocused() override { fired.push_back("geometryWindowFocused"); }
    void channelFinished() override { fired.push_back("channelFinished"); }
    // The window reference is ignored and only the name is recorded; rainEditorLoaded and
    // floodWindowLoaded below do the same.
    void subbasinWindowShown(SubbasinWindow&) override { fired.push_back("subbasinWindowShown"); }

    void scaleBoxClicked() override { fired.push_back("scaleBoxClicked"); }
    void slopeBoxClicked() override { fired.push_back("slopeBoxClicked"); }
    void coverListFocused() override { fired.push_back("coverListFocused"); }
    void bedListFocused() override { fired.push_back("bedListFocused"); }
    void indicesClicked() override { fired.push_back("indicesClicked"); }
    void characteristicsApplied() override { fired.push_back("characteristicsApplied"); }

    void rainEditorLoaded(RainEditor&) override { fired.push_back("rainEditorLoaded"); }
    // Nothing is written to fired here, so fired cannot show whether this question was asked.
    bool holdsRainEditorInPlace() override { return holdsEditor; }
    void rainPlaneClicked() override { fired.push_back("rainPlaneClicked"); }
    void rainScaleFocused() override { fired.push_back("rainScaleFocused"); }
    void rainStepFocused() override { fired.push_back("rainStepFocused"); }
    void parameterFrameClosed() override { fired.push_back("parameterFrameClosed"); }
    // The method number goes into the string, so calls with 1 and then 3 are recorded as
    // "lossMethodChosen(1)" and "lossMethodChosen(3)".
    void lossMethodChosen(int method) override { fired.push_back(withArg("lossMethodChosen", method)); }
    void methodFrameClosed() override { fired.push_back("methodFrameClosed"); }

    void floodWindowLoaded(FloodHydrographWindow&) override { fired.push_back("floodWindowLoaded"); }
    void partialHydrographsClicked() override { fired.push_back("partialHydrographsClicked"); }

    void channelWindowFocused() override { fired.push_back("channelWindowFocused"); }
    void channelShapeFocused() override { fired.push_back("channelShapeFocused"); }
    void channelBoxFocused(int box) override { fired.push_back(withArg("channelBoxFocused", box)); }
    void channelBedFocused() override { fired.push_back("channelBedFocused"); }
    void channelShapeChosen(int shape) override { fired.push_back(withArg("channelShapeChosen", shape)); }
    void channelApplied() override { fired.push_back("channelApplied"); }

    // The box is written as its underlying integer, so a test must compare against the numeric
    // value of the RoutingBox it expects.
    void routingBoxFocused(RoutingBox box) override {
        fired.push_back(withArg("routingBoxFocused", static_cast<int>(box)));
    }
    void routingParametersShown() override { fired.push_back("routingParametersShown"); }
    void subbasinRoutingShown() override { fired.push_back("subbasinRoutingShown"); }

private:
    // For example, withArg("channelBoxFocused", 4) gives "channelBoxFocused(4)".
    static std::string withArg(const char* name, int arg) {
        return std::string(name) + "(" + std::to_string(arg) + ")";
    }
};

}  // namespace kalven::test
