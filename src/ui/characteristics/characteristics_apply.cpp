// Pending edits, Apply, the size labels and the shape indices of the characteristics window.
#include "ui/characteristics/characteristics_labels.h"
#include "ui/characteristics/characteristics_window.h"

#include "core/characteristics/shape_indices.h"
#include "core/characteristics/basin_area.h"
#include "core/characteristics/size_texts.h"
#include "core/runoff/unit_hydrograph.h"
#include "core/text/number_format.h"
#include "ui/characteristics/form_support.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/services.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/change_notifications.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace kalven {

namespace {

QString general(double v) { return QString::fromStdString(general_number(v)); }

}  // namespace

void AFF_CARAC(AppContext& ctx, int record) {
    if (record != 0 || ctx.state.OUV_BASSIN_C == FAUX) return;
    if (CharacteristicsWindow* w = ctx.windows.loaded<CharacteristicsWindow>()) w->showSizes();
}

void CharacteristicsWindow::showSizes() {
    const ProjectState& s = ctx.state;
    const BasinRecord& bv = s.BV[0];
    const auto str = [](const std::string& t) { return QString::fromStdString(t); };
    if (bv.NB_MAILLES < 1)
        ETR[0]->setText(text(71, 1) + text(71, 5) + text(71, 2));
    else
        ETR[0]->setText(text(71, 1) + str(FMT_SURF(ctx.texts, basin_area_m2(bv, s.UNITE))));
    if (s.PERIMETRE > 0.0f)
        ETR[1]->setText(text(71, 3) + str(FMT_LONG(ctx.texts, s.PERIMETRE * s.UNITE)));
    else
        ETR[1]->setText(text(71, 3) + text(71, 5) + text(71, 6));
    if (bv.LONG_RESEAU > 0.0f)
        ETR[2]->setText(text(71, 4) + str(FMT_LONG(ctx.texts, bv.LONG_RESEAU * s.UNITE)));
    else
        ETR[2]->setText(text(71, 4) + text(71, 5) + text(71, 6));
}

// Edits pending: Apply offered, labels red, result windows blank until Apply.
void CharacteristicsWindow::CAR_MODIF() {
    ProjectState& s = ctx.state;
    APPL->setEnabled(true);
    s.CARAC_MODIF = VRAI;
    setLabelColour("red");
    notify_characteristics_pending(ctx);
}

void CharacteristicsWindow::APPL_CAR() {
    ProjectState& s = ctx.state;
    const BasinRecord& bv = s.BV[0];
    warnIfRiverSteeper(ctx.texts, ctx.services, bv.PENTE_B, bv.PENTE_R);
    APPL->setEnabled(false);
    s.CARAC_MODIF = FAUX;
    showVelocities();
    showSizes();
    TK_UNIT->setText(plain(s.UNITE));
    T_JB->setText(plain(bv.PENTE_B));
    T_JR->setText(plain(bv.PENTE_R));
    setLabelColour("blue");
    ctx.tutorial.characteristicsApplied();
}

void CharacteristicsWindow::APPL_Click() {
    APPL_CAR();
    if (ctx.state.GEO_FINIE == VRAI) RECALC_HU();
}

// Both unit hydrographs again, from fresh travel times, and the result windows told.
void CharacteristicsWindow::RECALC_HU() {
    ProjectState& s = ctx.state;
    s.TC_BV = 0;
    s.TC_SB = 0;
    CALC_HU(s, true);
    CALC_HU(s, false);
    notify_unit_hydrographs_changed(ctx);
}

void CharacteristicsWindow::INDICES() {
    const ProjectState& s = ctx.state;
    if (s.GEO_FINIE != VRAI) {
        ctx.services.message(text(76, 1), text(76, 2), MessageIcon::Information);
        return;
    }
    const ShapeIndices indices = shape_indices(s);
    const QString message = text(73, 1) + general(indices.gravelius) + text(74, 1) + general(indices.horton) +
                            text(75, 1) + general(indices.miller);
    ctx.services.message(message, text(76, 2), MessageIcon::Information);
}

}  // namespace kalven
