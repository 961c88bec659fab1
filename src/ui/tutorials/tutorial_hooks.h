// The events of the working windows that the tutorials follow, one method per event.
#pragma once

namespace kalven {

class FloodHydrographWindow;
class RainEditor;
class SubbasinWindow;

// Working windows call every hook unconditionally, at the moment the event happens; only the
// tutorial behind this interface looks at the tutorial flags and steps (TUT_ACTIF, ETAPE_BSB...).
class TutorialHooks {
public:
    virtual ~TutorialHooks() = default;

    // Geometry window BASSIN_G.
    virtual void outlineClosed() = 0;
    // After the unit hydrograph window was shown and FINI and ISOC set for a complete catchment.
    virtual void networkFinished() = 0;
    virtual void flowPathsStarted() = 0;
    virtual void isochronesClicked() = 0;
    virtual void geometryWindowFocused() = 0;
    virtual void channelFinished() = 0;
    // The sub-basin window shown for a new outlet, before it loads the sub-basin.
    virtual void subbasinWindowShown(SubbasinWindow& window) = 0;

    // Catchment characteristics window BASSIN_C.
    virtual void scaleBoxClicked() = 0;
    virtual void slopeBoxClicked() = 0;
    virtual void coverListFocused() = 0;
    virtual void bedListFocused() = 0;
    virtual void indicesClicked() = 0;
    virtual void characteristicsApplied() = 0;

    // Raw-rain editor PLUIE_B.
    virtual void rainEditorLoaded(RainEditor& editor) = 0;
    // True while a tutorial holds the editor at its own place and size.
    virtual bool holdsRainEditorInPlace() = 0;
    virtual void rainPlaneClicked() = 0;
    virtual void rainScaleFocused() = 0;
    virtual void rainStepFocused() = 0;
    virtual void parameterFrameClosed() = 0;
    // method: 0 Phi, 1 W, 2 modified W, 3 SCS.
    virtual void lossMethodChosen(int method) = 0;
    virtual void methodFrameClosed() = 0;

    // Resulting hydrograph window HYDRO_G.
    virtual void floodWindowLoaded(FloodHydrographWindow& window) = 0;
    virtual void partialHydrographsClicked() = 0;

    // Channel window MUSKING.
    virtual void channelWindowFocused() = 0;
    virtual void channelShapeFocused() = 0;
    // box: 0 the slope, 1..3 the dimensions of the cross-section.
    virtual void channelBoxFocused(int box) = 0;
    virtual void channelBedFocused() = 0;
    // shape: 0..2, the index of the chosen cross-section shape.
    virtual void channelShapeChosen(int shape) = 0;
    virtual void channelApplied() = 0;

    // Routed hydrograph window HYDRO_ACH.
    enum class RoutingBox { X, K, Step };
    virtual void routingBoxFocused(RoutingBox box) = 0;
    virtual void routingParametersShown() = 0;
    virtual void subbasinRoutingShown() = 0;
};

}  // namespace kalven
