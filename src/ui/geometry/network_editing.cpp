// River-network editing of the geometry window and the finishing of the network.
#include "ui/geometry/geometry_window.h"

#include "core/geometry/attachment.h"
#include "core/geometry/network.h"
#include "core/runoff/unit_hydrograph.h"
#include "core/text/number_format.h"
#include "ui/characteristics/characteristics_labels.h"
#include "ui/geometry/geometry_drawing.h"
#include "ui/geometry/geometry_texts.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/frame_pacing.h"
#include "ui/platform/services.h"
#include "ui/platform/shell.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QLabel>
#include <QPushButton>

#include <string>

namespace kalven {

namespace {

constexpr TextRef kNetworkFinishedInstruction{21, 6};
constexpr TextRef kPathsLeaveOutlineMessage{15, 1};
constexpr TextRef kPathsLeaveOutlineTitle{15, 2};

// The attachment's progress before a run of cells: cells done out of all, except before the
// last, partial run, which shows its first cell.
std::string attachProgress(const ProjectState& s, int32_t first) {
    const int32_t cells = s.BV[0].NB_MAILLES;
    const int32_t fullRuns = s.DIM_SURF > 0 ? cells / s.DIM_SURF : 0;
    const bool lastPartial = first - 1 >= fullRuns * s.DIM_SURF;
    return plain_number(float(lastPartial ? first : first - 1)) + "/" + plain_number(float(cells));
}

}  // namespace

void GeometryWindow::addNetworkNode(int16_t x, int16_t y) {
    ProjectState& s = ctx.state;
    const EditResult result = kalven::AJ_NOEUD(s, edit, x, y);
    if (!result.accepted()) {
        beepTwice();
        return;
    }
    drawEdit(result);
    FINI->setEnabled(true);
    setCounter(s.NB_NOEUDS);
    AFF_CARAC(ctx, 0);
}

bool GeometryWindow::removeNetworkNode() {
    ProjectState& s = ctx.state;
    // Finish already asked for, the raster still running: the network it will end must keep a
    // reach, or the catchment would come out complete without a river.
    if (edit.FIN_DEMANDEE && s.NB_NOEUDS == 2) {
        ctx.services.beep();
        return false;
    }
    if (!kalven::SUP_NOEUD(s)) return false;
    AFF_CARAC(ctx, 0);
    if (s.NB_NOEUDS == 1) FINI->setEnabled(false);
    setCounter(s.NB_NOEUDS);
    return true;
}

// Finish in network mode. While the raster still runs only the request is noted; the raster
// calls this again when it ends.
void GeometryWindow::finishNetwork() {
    edit.FIN_DEMANDEE = true;
    ETT[0]->clear();
    FINI->hide();
    setInstruction(kNetworkFinishedInstruction);
    if (!edit.MAILLES_PRETES) return;
    finishing_ = true;
    if (!attachCells()) return;
    finishing_ = false;
    completeNetwork();
}

// Resampling and RATTACHE, with the attachment's progress (events run at most once a frame) and
// its paths that leave the outline; false when the window or its catchment went during a yield.
bool GeometryWindow::attachCells() {
    ProjectState& s = ctx.state;
    Services& services = ctx.services;
    const QPointer<GeometryWindow> self(this);
    const uint64_t generation = s.generation;
    finish_network_nodes(s);
    FrameGate gate(services);
    const Yield yield = [&](int32_t first) {
        if (!stillThere(self, s, generation)) return false;
        self->ETT[0]->setText(QString::fromStdString(attachProgress(s, first)));
        if (!gate.due()) return true;
        services.processEvents();
        return stillThere(self, s, generation);
    };
    const LeavingCell leaving = [&](int32_t k) {
        if (!stillThere(self, s, generation)) return;
        const Maille& cell = s.MAILLES[k];
        const PointDense& p = s.RESEAU_DENSE[cell.pt_reseau];
        drawCellSquare(*self->IDB, cell, kGeoGreen);
        self->IDB->line(cell.x, cell.y, p.x, p.y, kGeoRed);
    };
    if (RATTACHE(s, yield, leaving) == AttachOutcome::Abandoned) return false;
    ETT[0]->clear();
    if (s.CHEM_OK != VRAI) {
        services.beep();
        services.message(text(kPathsLeaveOutlineMessage), text(kPathsLeaveOutlineTitle), MessageIcon::Exclamation);
        if (!stillThere(self, s, generation)) return false;
    }
    return true;
}

void GeometryWindow::completeNetwork() {
    ProjectState& s = ctx.state;
    s.GEO_FINIE = VRAI;
    s.HTOT_SB.assign(1, 0.0f);
    CALC_HU(s, true);
    ctx.windows.show<UnitHydrographWindow>();
    setInstruction(kCompleteInstruction);
    FINI->setText(text(kFlowPathsCaption));
    FINI->setVisible(true);
    FINI->setEnabled(true);
    ISOC->setVisible(true);
    // A channel or an animation that a New catchment interrupted left it disabled.
    ISOC->setEnabled(true);
    s.ETAT_GEO = GeoMode::Complete;
    s.BSN_PRET = VRAI;
    ctx.shell.enableRouting(true);
    ctx.tutorial.networkFinished();
}

}  // namespace kalven
