// Pending edits, Apply, the size labels and the shape indices of the characteristics window.
#include "ui/characteristics/characteristics_labels.h"
#include "ui/characteristics/characteristics_window.h"

#include "core/characteristics/shape_indices.h"
#include "core/characteristics/basin_area.h"
#include "core/characteristics/size_texts.h"
#include "core/runoff/unit_hydrograph.h"
#include "core/text/number_format.h"
#include "ui/characteristics/characteristics_texts.h"
#include "ui/characteristics/form_support.h"
#include "ui/characteristics/subbasin_window.h"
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

constexpr TextRef kNoIndicesMessage{76, 1};
constexpr TextRef kShapeIndicesTitle{76, 2};
// The shape-indices message: each piece is followed by its index.
constexpr TextRef kGraveliusPiece{73, 1};
constexpr TextRef kHortonPiece{74, 1};
constexpr TextRef kMillerPiece{75, 1};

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
        ETR[0]->setText(text(kAreaPrefix) + text(kUnknownValue) + text(kSquareMetreUnit));
    else
        ETR[0]->setText(text(kAreaPrefix) + str(FMT_SURF(ctx.texts, basin_area_m2(bv, s.UNITE))));
    if (s.PERIMETRE > 0.0f)
        ETR[1]->setText(text(kPerimeterPrefix) + str(FMT_LONG(ctx.texts, s.PERIMETRE * s.UNITE)));
    else
        ETR[1]->setText(text(kPerimeterPrefix) + text(kUnknownValue) + text(kMetreUnit));
    if (bv.LONG_RESEAU > 0.0f)
        ETR[2]->setText(text(kLengthPrefix) + str(FMT_LONG(ctx.texts, bv.LONG_RESEAU * s.UNITE)));
    else
        ETR[2]->setText(text(kLengthPrefix) + text(kUnknownValue) + text(kMetreUnit));
}

// Edits pending: Apply offered, labels red, result windows blank until Apply. The edit is
// already in the state that Save writes, so it counts as a change even before Apply.
void CharacteristicsWindow::CAR_MODIF() {
    ProjectState& s = ctx.state;
    APPL->setEnabled(true);
    s.CARAC_MODIF = VRAI;
    s.catchmentChanged = true;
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

// Closing with edits pending: they are in the state already (and go with the catchment file),
// so the unit hydrographs follow them and the result windows draw again, unless the sub-basin
// window keeps edits of its own pending.
void CharacteristicsWindow::releasePendingEdits() {
    ProjectState& s = ctx.state;
    if (!APPL->isEnabled() || s.FIN_APPLI == VRAI) return;
    APPL->setEnabled(false);
    const SubbasinWindow* subbasin = ctx.windows.loaded<SubbasinWindow>();
    if (subbasin == nullptr || !subbasin->applyButton()->isEnabled()) s.CARAC_MODIF = FAUX;
    if (s.GEO_FINIE == VRAI) {
        RECALC_HU();
    } else {
        notify_unit_hydrographs_changed(ctx);
    }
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
        ctx.services.message(text(kNoIndicesMessage), text(kShapeIndicesTitle), MessageIcon::Information);
        return;
    }
    const ShapeIndices indices = shape_indices(s);
    const QString message = text(kGraveliusPiece) + general(indices.gravelius) + text(kHortonPiece) +
                            general(indices.horton) + text(kMillerPiece) + general(indices.miller);
    ctx.services.message(message, text(kShapeIndicesTitle), MessageIcon::Information);
}

}  // namespace kalven
