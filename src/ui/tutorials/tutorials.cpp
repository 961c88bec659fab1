#include "ui/tutorials/tutorials.h"

#include "ui/characteristics/subbasin_window.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/twips.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/rain_editor.h"
#include "ui/runoff/unit_hydrograph_window.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPushButton>

namespace kalven {

namespace {

// Where the sub-basin window stands during a tutorial, under the tutorial page (twips).
constexpr int kSubbasinTop = 6340;

bool running(int16_t flag) { return flag != FAUX; }

}  // namespace

// The unit hydrograph appears minimised, out of the way of the tutorial page.
void Tutorials::networkFinished() {
    if (!running(ctx_.state.TUT_ACTIF)) return;
    UnitHydrographWindow* unit = ctx_.windows.loaded<UnitHydrographWindow>();
    if (unit != nullptr && unit->frame() != nullptr) unit->frame()->showMinimized();
}

void Tutorials::subbasinWindowShown(SubbasinWindow& window) {
    if (running(ctx_.state.TUT_ACTIF) && window.frame() != nullptr)
        window.frame()->move(twips_point(0, kSubbasinTop));
}

// The rain tutorial shows the loss-method button itself, on its second page.
void Tutorials::rainEditorLoaded(RainEditor& editor) {
    if (running(ctx_.state.TUT_PLU)) editor.lossButton()->hide();
}

bool Tutorials::holdsRainEditorInPlace() { return running(ctx_.state.TUT_ACTIF); }

// The rain tutorial shows the partial-hydrograph box itself, on its third page.
void Tutorials::floodWindowLoaded(FloodHydrographWindow& window) {
    if (running(ctx_.state.TUT_PLU)) window.partialsBox()->hide();
}

}  // namespace kalven
