// Outline and outlet editing of the geometry window, and the raster that follows the closing.
#include "ui/geometry/geometry_window.h"

#include "core/geometry/outline.h"
#include "core/geometry/raster.h"
#include "core/text/number_format.h"
#include "ui/characteristics/characteristics_labels.h"
#include "ui/geometry/geometry_drawing.h"
#include "ui/geometry/geometry_texts.h"
#include "ui/platform/app_context.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/frame_pacing.h"
#include "ui/platform/services.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QLabel>
#include <QPushButton>

namespace kalven {

namespace {

// Names the tributary gesture too: clicks alone only ever continue the last branch.
constexpr TextRef kDrawNetworkInstruction{830, 1};
constexpr TextRef kAddVerticesInstruction{23, 1};
// The too-many-cells message comes in three records.
constexpr TextRef kTooManyCellsMessage{25, 1};
constexpr TextRef kTooManyCellsMessageMiddle{26, 1};
constexpr TextRef kTooManyCellsMessageEnd{27, 1};
constexpr TextRef kTooManyCellsTitle{25, 2};

}  // namespace

// AJ_CONTOUR decides whether the point is accepted and what to redraw; a refused point beeps twice
// and leaves the screen and counter untouched.
void GeometryWindow::addOutlinePoint(int16_t x, int16_t y) {
    ProjectState& s = ctx.state;
    const EditResult result = kalven::AJ_CONTOUR(s, edit, x, y);
    if (!result.accepted()) {
        beepTwice();
        return;
    }
    drawEdit(result);
    // The first accepted point is the outlet, PTS_CONTOUR[0]; it shows FINI with the close
    // caption, while later vertices enable FINI only once outline_can_close allows it.
    if (result.redraw == Redraw::Outlet) {
        FINI->setText(text(kCloseOutlineCaption));
        FINI->setVisible(true);
        setInstruction(kAddVerticesInstruction);
    } else {
        if (outline_can_close(s)) FINI->setEnabled(true);
        AFF_CARAC(ctx, 0);
    }
    setCounter(s.NB_CONTOUR);
}

bool GeometryWindow::removeOutlinePoint() {
    ProjectState& s = ctx.state;
    if (!kalven::SUP_CONTOUR(s)) return false;
    // Removing the last point returns to waiting for an outlet, so FINI is hidden again; with
    // fewer than three points it is also disabled.
    if (s.NB_CONTOUR == 0) {
        setInstruction(kClickOutletInstruction);
        FINI->hide();
    } else {
        setInstruction(kAddVerticesInstruction);
    }
    if (s.NB_CONTOUR < 3) FINI->setEnabled(false);
    setCounter(s.NB_CONTOUR);
    AFF_CARAC(ctx, 0);
    return true;
}

// Finish while the outline is drawn: close it, start the network, run the raster; a Finish
// pressed in network mode during the raster finishes the network as soon as it ends.
void GeometryWindow::closeOutline() {
    ProjectState& s = ctx.state;
    TutorialHooks& tutorial = ctx.tutorial;  // this window may be gone after the yields below
    const EditResult result = close_outline(s);
    if (!result.accepted()) {
        ctx.services.beep();
        return;
    }
    drawEdit(result);
    // In network mode FINI stays disabled under its Finish caption until addNetworkNode accepts a
    // node.
    ETT[0]->clear();
    setInstruction(kDrawNetworkInstruction);
    AFF_CARAC(ctx, 0);
    FINI->setEnabled(false);
    FINI->setText(text(kFinishCaption));
    if (!runRaster()) return;
    // A Finish pressed in network mode during the raster only set FIN_DEMANDEE; it is replayed now
    // that the cells are ready. Its own yields may close this window, which is why the tutorial
    // reference was taken before.
    if (edit.FIN_DEMANDEE) FINI_CLICK();
    tutorial.outlineClosed();
}

// BXY_IN yielding at most once per frame; false when the window or its catchment went meanwhile.
bool GeometryWindow::runRaster() {
    ProjectState& s = ctx.state;
    Services& services = ctx.services;
    const QPointer<GeometryWindow> self(this);
    const uint64_t generation = s.generation;
    // This is the largest odd coordinate not above DIM_SURF, shown as the raster's end: DIM_SURF
    // 40 gives 39, and 41 gives 41.
    const int lastOdd = s.DIM_SURF % 2 == 1 ? s.DIM_SURF : s.DIM_SURF - 1;
    ETT[0]->show();
    FrameGate gate(services);
    const Yield yield = [&](int32_t x) {
        // Events run only when the frame gate is due, so most steps go on without yielding. After
        // a yield, the window and the catchment generation are checked before any member is used.
        if (!gate.due()) return true;
        services.processEvents();
        if (!stillThere(self, s, generation)) return false;
        // Progress is written only after Finish was asked, since until then ETT[0] keeps the
        // counter.
        if (self->edit.FIN_DEMANDEE)
            self->ETT[0]->setText(QString::fromStdString(plain_number(float(x)) + plain_number(float(lastOdd))));
        return true;
    };
    const RasterOutcome outcome = BXY_IN(s, edit, yield);
    if (outcome == RasterOutcome::Abandoned) return false;
    // Only a finished raster draws the centroid and refreshes the characteristics; every other
    // outcome only reports.
    if (outcome == RasterOutcome::Done) {
        drawCentroidMarker(*IDB, s.CG_X, s.CG_Y);
        AFF_CARAC(ctx, 0);
        ETT[0]->clear();
    } else if (outcome == RasterOutcome::TooManyCells) {
        services.message(text(kTooManyCellsMessage) + text(kTooManyCellsMessageMiddle) + text(kTooManyCellsMessageEnd),
                         text(kTooManyCellsTitle), MessageIcon::Critical);
    } else {
        services.message("PROBLEME AVEC << BXY_IN >> !!! ...  Division by zero", QString(), MessageIcon::None);
    }
    // The window and generation are checked again after the messages, as attachCells does, so
    // callers never touch a window that went away.
    return stillThere(self, s, generation);
}

// Draws only what the edit changed, using result.index. An outline edge joins points i-1 and i,
// and a network or channel edge joins node i to its downstream node (aval) or previous point
// (prec).
void GeometryWindow::drawEdit(const EditResult& result) {
    const ProjectState& s = ctx.state;
    const int i = result.index;
    switch (result.redraw) {
    case Redraw::Outlet:
        drawOutletMarker(*IDB, s.PTS_CONTOUR[0].x, s.PTS_CONTOUR[0].y);
        break;
    case Redraw::OutlineEdge:
        drawVertexSquare(*IDB, s.PTS_CONTOUR[i].x, s.PTS_CONTOUR[i].y, kGeoBlack);
        // OutlineEdge adds the vertex square, then shares the edge line with ClosingEdge, which
        // draws no square.
        [[fallthrough]];
    case Redraw::ClosingEdge:
        IDB->line(s.PTS_CONTOUR[i - 1].x, s.PTS_CONTOUR[i - 1].y, s.PTS_CONTOUR[i].x, s.PTS_CONTOUR[i].y,
                  kGeoBlack);
        break;
    case Redraw::NetworkEdge: {
        const Noeud& down = s.NOEUDS[s.NOEUDS[i].aval];
        IDB->circle(s.NOEUDS[i].x, s.NOEUDS[i].y, 0.6, kGeoBlue);
        IDB->line(down.x, down.y, s.NOEUDS[i].x, s.NOEUDS[i].y, kGeoBlue);
        break;
    }
    case Redraw::ChannelEdge: {
        const PointCanal& prev = s.PT_CANAL[s.PT_CANAL[i].prec];
        IDB->circle(s.PT_CANAL[i].x, s.PT_CANAL[i].y, 0.6, kGeoGreen);
        IDB->line(prev.x, prev.y, s.PT_CANAL[i].x, s.PT_CANAL[i].y, kGeoGreen);
        break;
    }
    case Redraw::Everything:
        redrawPlane();
        break;
    case Redraw::Nothing:
        break;
    }
}

}  // namespace kalven
