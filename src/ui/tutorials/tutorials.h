// The tutorials as the working windows meet them: the effects of their events while a tutorial runs.
#pragma once

#include "ui/tutorials/tutorial_hooks.h"

namespace kalven {

struct AppContext;

// The tutorial pages themselves are not built yet: only the effects that the working windows
// carry while a tutorial runs (HYDRO_U minimised, S_BAS_C placed, B_FUN and C_CONV hidden, the
// raw-rain editor held in place) live here; every other event is ignored.
class Tutorials final : public TutorialHooks {
public:
    explicit Tutorials(AppContext& context) : ctx_(context) {}

    void outlineClosed() override {}
    void networkFinished() override;
    void flowPathsStarted() override {}
    void isochronesClicked() override {}
    void geometryWindowFocused() override {}
    void channelFinished() override {}
    void subbasinWindowShown(SubbasinWindow& window) override;

    void scaleBoxClicked() override {}
    void slopeBoxClicked() override {}
    void coverListFocused() override {}
    void bedListFocused() override {}
    void indicesClicked() override {}
    void characteristicsApplied() override {}

    void rainEditorLoaded(RainEditor& editor) override;
    bool holdsRainEditorInPlace() override;
    void rainPlaneClicked() override {}
    void rainScaleFocused() override {}
    void rainStepFocused() override {}
    void parameterFrameClosed() override {}
    void lossMethodChosen(int) override {}
    void methodFrameClosed() override {}

    void floodWindowLoaded(FloodHydrographWindow& window) override;
    void partialHydrographsClicked() override {}

    void channelWindowFocused() override {}
    void channelShapeFocused() override {}
    void channelBoxFocused(int) override {}
    void channelBedFocused() override {}
    void channelShapeChosen(int) override {}
    void channelApplied() override {}

    void routingBoxFocused(RoutingBox) override {}
    void routingParametersShown() override {}
    void subbasinRoutingShown() override {}

private:
    AppContext& ctx_;
};

}  // namespace kalven
