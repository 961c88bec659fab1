// Pending edits, Apply and the value labels of the sub-basin characteristics window.
#include "ui/characteristics/subbasin_window.h"

#include "core/characteristics/basin_area.h"
#include "core/characteristics/size_texts.h"
#include "core/characteristics/velocities.h"
#include "core/geometry/travel_times.h"
#include "core/runoff/unit_hydrograph.h"
#include "core/text/number_format.h"
#include "ui/characteristics/characteristics_texts.h"
#include "ui/characteristics/characteristics_window.h"
#include "ui/characteristics/form_support.h"
#include "ui/geometry/subbasin_display.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/services.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/shell/change_notifications.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cstddef>

namespace kalven {

namespace {

// The four labels that Apply brings up to date; the outlet coordinates never change.
constexpr std::size_t kDerivedLabels[] = {0, 2, 3, 4};

}  // namespace

// Edits pending: Apply offered, labels red, result windows blank until Apply.
void SubbasinWindow::SB_MODIF() {
    ProjectState& s = ctx.state;
    APPL->setEnabled(true);
    s.CARAC_MODIF = VRAI;
    setLabelColour("red");
    notify_characteristics_pending(ctx);
}

// Edits dropped with the working copy (another sub-basin shown, window closed) no longer keep the
// result windows blank, unless the catchment window has edits of its own pending.
void SubbasinWindow::discardPendingEdits() {
    if (!APPL->isEnabled()) return;
    APPL->setEnabled(false);
    ProjectState& s = ctx.state;
    const CharacteristicsWindow* catchment = ctx.windows.loaded<CharacteristicsWindow>();
    if (s.FIN_APPLI == VRAI || (catchment != nullptr && catchment->applyButton()->isEnabled())) return;
    s.CARAC_MODIF = FAUX;
    notify_unit_hydrographs_changed(ctx);
}

void SubbasinWindow::APPL_Click() {
    if (NUM_SBC < 1) return;
    ProjectState& s = ctx.state;
    warnIfRiverSteeper(ctx.texts, ctx.services, SB_LOCAL.PENTE_B, SB_LOCAL.PENTE_R);
    APPL->setEnabled(false);
    s.CARAC_MODIF = FAUX;
    if (refreshing_) {
        showSizes();
    } else {
        applyToRecord();
    }
    showVelocities();
    T_JB->setText(plain(SB_LOCAL.PENTE_B));
    T_JR->setText(plain(SB_LOCAL.PENTE_R));
    setLabelColour("blue");
    AFF_SB(ctx, NUM_SBC);
}

// The edited fields reach the record; the others (defined, active, outlet, cells, length) are
// the record's own and may have changed since the copy was taken (Active/Inactive), so the copy
// takes them back. Then the version with sub-basins is computed again and shown.
void SubbasinWindow::applyToRecord() {
    ProjectState& s = ctx.state;
    BasinRecord& bv = s.BV[std::size_t(NUM_SBC)];
    bv.PENTE_B = SB_LOCAL.PENTE_B;
    bv.PENTE_R = SB_LOCAL.PENTE_R;
    bv.TYPE_COUV = SB_LOCAL.TYPE_COUV;
    bv.TYPE_LIT = SB_LOCAL.TYPE_LIT;
    bv.COULEUR = SB_LOCAL.COULEUR;
    SB_LOCAL = bv;
    s.catchmentChanged = true;
    showSizes();
    TEMPS_CONC(s, false);
    CALC_HU(s, false);
    notify_unit_hydrographs_changed(ctx);
}

void SubbasinWindow::showSizes() {
    const ProjectState& s = ctx.state;
    const BasinRecord& bv = s.BV[std::size_t(NUM_SBC)];
    const auto str = [](const std::string& t) { return QString::fromStdString(t); };
    if (bv.NB_MAILLES < 1)
        ETR[0]->setText(text(kAreaPrefix) + text(kUnknownValue) + text(kSquareMetreUnit));
    else
        ETR[0]->setText(text(kAreaPrefix) + str(FMT_SURF(ctx.texts, basin_area_m2(bv, s.UNITE))));
    if (bv.LONG_RESEAU > 0.0f)
        ETR[2]->setText(text(kLengthPrefix) + str(FMT_LONG(ctx.texts, bv.LONG_RESEAU * s.UNITE)));
    else
        ETR[2]->setText(text(kLengthPrefix) + text(kUnknownValue) + text(kMetreUnit));
}

void SubbasinWindow::showVelocities() {
    ETR[3]->setText(QString::fromStdString(velocity_label(ctx.texts, V_BASSIN(ctx.state, NUM_SBC))));
    ETR[4]->setText(QString::fromStdString(velocity_label(ctx.texts, V_LIT(ctx.state, NUM_SBC))));
}

void SubbasinWindow::setLabelColour(const char* colour) {
    for (std::size_t i : kDerivedLabels) ETR[i]->setStyleSheet(QString("color: ") + colour);
}

}  // namespace kalven
