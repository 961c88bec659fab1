// The scale and time step of the rain, and the volumes and runoff coefficient they give.
#include "ui/runoff/rain_editor.h"

#include "core/runoff/losses.h"
#include "core/runoff/volumes.h"
#include "core/text/number_format.h"
#include "ui/platform/app_context.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/rain_bars.h"
#include "ui/runoff/scs_table_window.h"
#include "ui/shell/change_notifications.h"

#include <QLabel>
#include <QRadioButton>

namespace kalven {

namespace {

// A volume in mm: two decimals, none above 100 mm.
std::string volume_text(float mm) { return format_number(mm, mm > 100.0f ? "0" : "0.00"); }

}  // namespace

// Only the SCS method works in millimetres; the others keep their per-cent units.
void RainEditor::ECH_Click(int index) {
    ProjectState& s = ctx.state;
    // Selecting the stored scale as the window loads is no edit.
    if (s.ECH_PLUIE != index) s.rainChanged = true;
    s.ECH_PLUIE = static_cast<int16_t>(index);
    showScaleRange();
    if (LossMethod(s.METH_PERTE) == LossMethod::Scs) {
        PLUIE_NETTE(s);
        DESSIN_PLUIE(s, *PB);
    }
    AFF_VOLUMES(true);
}

void RainEditor::L_PAS_Click(int index) {
    ProjectState& s = ctx.state;
    if (s.PAS_PLUIE != index) s.rainChanged = true;
    s.PAS_PLUIE = static_cast<int16_t>(index);
    if (LossMethod(s.METH_PERTE) == LossMethod::Scs) {
        PLUIE_NETTE(s);
        DESSIN_PLUIE(s, *PB);
    }
    AFF_VOLUMES(true);
}

// The range of the scale beside the two Phi boxes.
void RainEditor::showScaleRange() {
    const int e = ctx.state.ECH_PLUIE;
    const QString range = e >= 0 && e < 4 ? "( " + ECH[e]->text() + " )" : QString();
    ETT[24]->setText(range);
    ETT[17]->setText(range);
}

// resample: the step or the scale changed, so the unit hydrograph is resampled too.
void RainEditor::AFF_VOLUMES(bool resample) {
    const ProjectState& s = ctx.state;
    const RainVolumes v = rain_volumes(s);
    ETT[8]->setText(QString::fromStdString(volume_text(v.net_mm) + " / " + volume_text(v.raw_mm)));
    ETT[21]->setText(QString::fromStdString(format_number(v.runoff_coefficient, "0.00")));
    notify_rain_changed(ctx, resample ? RainChange::StepOrScale : RainChange::Values);
}

}  // namespace kalven
