// Flow-path animation and isochrone map of the geometry window, with their stop hand-shake.
#include "ui/geometry/geometry_window.h"

#include "core/geometry/animation_pace.h"
#include "core/geometry/isochrones.h"
#include "core/geometry/subbasins.h"
#include "core/geometry/travel_times.h"
#include "ui/geometry/geometry_drawing.h"
#include "ui/geometry/geometry_texts.h"
#include "ui/platform/app_context.h"
#include "ui/platform/child_windows.h"
#include "ui/platform/drawing_area.h"
#include "ui/platform/frame_pacing.h"
#include "ui/platform/services.h"
#include "ui/runoff/unit_hydrograph_window.h"
#include "ui/tutorials/tutorial_hooks.h"

#include <QFrame>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>
#include <chrono>
#include <vector>

namespace kalven {

namespace {

constexpr TextRef kFlowPathsRunningInstruction{22, 3};
constexpr TextRef kIsochronesRunningInstruction{23, 2};
// Long enough to follow the water from the cells to the network; the map only needs to be seen filling.
constexpr std::chrono::milliseconds kFlowPathsDuration{3000};
constexpr std::chrono::milliseconds kIsochronesDuration{2000};

// Shift draws everything in one step, still yielding once so that Finish and the menus answer.
AnimationPace paceFor(int32_t cells, std::chrono::milliseconds duration, bool atOnce) {
    if (atOnce) return {std::max<int32_t>(cells, 1), std::chrono::milliseconds(0)};
    return animation_pace(cells, duration, kFrameTime);
}

// The ten bars of the time-area diagram (band 10 has none), one tenth of T wide each.
std::vector<TimeAreaBar> timeAreaBars(const ProjectState& s, const BandCounts& counts, int32_t T) {
    std::vector<TimeAreaBar> bars;
    const float dt = float(T) / 10.0f;
    for (int b = 0; b <= 9; ++b)
        bars.push_back({float(b) * dt, float(b) * dt + dt, float(time_area_discharge(counts[b], s.UNITE, T)),
                        s.COUL_ISO[b]});
    return bars;
}

}  // namespace

// Finish when the geometry is complete: the flow paths, a few cells a frame, until Finish stops
// them; with Shift, all at once.
void GeometryWindow::runFlowPaths(bool atOnce) {
    ProjectState& s = ctx.state;
    const QPointer<GeometryWindow> self(this);
    const uint64_t generation = s.generation;
    ctx.tutorial.flowPathsStarted();
    setInstruction(kFlowPathsRunningInstruction);
    s.ETAT_GEO = GeoMode::Animating;
    FINI->setText(text(kStopCaption));
    ISOC->setEnabled(false);
    CHEMINS(atOnce);
    if (!stillThere(self, s, generation)) {
        // The window went with the animation; nothing is left to stop.
        if (s.generation == generation &&
            (s.ETAT_GEO == GeoMode::Animating || s.ETAT_GEO == GeoMode::StopRequested))
            s.ETAT_GEO = GeoMode::Complete;
        return;
    }
    endAnimation();
}

void GeometryWindow::CHEMINS(bool atOnce) {
    ProjectState& s = ctx.state;
    const QPointer<GeometryWindow> self(this);
    const uint64_t generation = s.generation;
    IDB->clear();
    DESS_GEO(s, *IDB);
    const int count = s.BV[0].NB_MAILLES;
    const AnimationPace pace = paceFor(count, kFlowPathsDuration, atOnce);
    StepPacer pacer(ctx.services, pace.stepTime);
    for (int first = 1; first <= count; first += pace.cellsPerStep) {
        pacer.yield();
        if (!stillThere(self, s, generation)) return;
        // Stopped by Finish, or by a command that took the window into another mode.
        if (s.ETAT_GEO != GeoMode::Animating) break;
        for (int k = first; k <= std::min(count, first + pace.cellsPerStep - 1); ++k) {
            const Maille& cell = s.MAILLES[k];
            const PointDense& p = s.RESEAU_DENSE[cell.pt_reseau];
            drawCellSquare(*IDB, cell, kGeoGreen);
            IDB->line(cell.x, cell.y, p.x, p.y, kGeoRed);
        }
    }
    DESS_GEO(s, *IDB);
}

// After an animation: back to idle when it ended or was stopped; the channel drawing that
// stopped it has set its own buttons; after any other command that changed the mode meanwhile,
// the captions of a new outline.
void GeometryWindow::endAnimation() {
    ProjectState& s = ctx.state;
    if (s.ETAT_GEO == GeoMode::Channel) return;
    if (s.ETAT_GEO == GeoMode::Animating || s.ETAT_GEO == GeoMode::StopRequested) {
        setInstruction(kCompleteInstruction);
        FINI->setText(text(kFlowPathsCaption));
        ISOC->setEnabled(true);
        s.ETAT_GEO = GeoMode::Complete;
    } else {
        setInstruction(kClickOutletInstruction);
        FINI->setText(text(kCloseOutlineCaption));
    }
}

// ISOC: the whole-catchment map at once when no sub-basin is active, else the choice of panels.
void GeometryWindow::isochroneReleased(bool shift) {
    ctx.tutorial.isochronesClicked();
    if (!CD_ISO->isVisible() && !any_subbasin_active(ctx.state)) {
        panelReleased(0, shift);
    } else {
        CD_ISO->setVisible(!CD_ISO->isVisible());
    }
}

// A panel: 0 the catchment alone, 1 with sub-basins; Shift keeps the window minimised meanwhile.
void GeometryWindow::panelReleased(int panel, bool shift) {
    ProjectState& s = ctx.state;
    const QPointer<GeometryWindow> self(this);
    const uint64_t generation = s.generation;
    CD_ISO->hide();
    setInstruction(kIsochronesRunningInstruction);
    s.ETAT_GEO = GeoMode::Animating;
    FINI->setText(text(kStopCaption));
    ISOC->setEnabled(false);
    if (shift && frame() != nullptr) frame()->showMinimized();
    ISOCHRO(panel - 1, shift);
    if (!stillThere(self, s, generation)) {
        if (s.generation == generation &&
            (s.ETAT_GEO == GeoMode::Animating || s.ETAT_GEO == GeoMode::StopRequested))
            s.ETAT_GEO = GeoMode::Complete;
        return;
    }
    if (shift && frame() != nullptr) frame()->showNormal();
    endAnimation();
}

// The isochrone map: every cell filled with the colour of its tenth of the longest travel time
// T, then the time-area bars in the unit-hydrograph window. r = -1 the catchment alone (paced
// unless ISO_RAPIDE, in one step with Shift), r = 0 with the active sub-basins, never yielding.
void GeometryWindow::ISOCHRO(int r, bool atOnce) {
    ProjectState& s = ctx.state;
    Services& services = ctx.services;
    const QPointer<GeometryWindow> self(this);
    const uint64_t generation = s.generation;
    const bool alone = r == -1;
    BandCounts counts{};
    IDB->clear();
    DESS_GEO(s, *IDB);
    if ((alone ? s.TC_BV : s.TC_SB) == 0) TEMPS_CONC(s, alone);
    const int32_t T = alone ? s.TC_BV : s.TC_SB;
    const VelocityTables tables = velocity_tables(s);
    const bool paced = alone && !edit.ISO_RAPIDE;
    bool reported = false;
    const int count = s.BV[0].NB_MAILLES;
    const AnimationPace pace = paceFor(count, kIsochronesDuration, atOnce);
    StepPacer pacer(services, pace.stepTime);
    for (int k = 1; k <= count; ++k) {
        if (paced && (k - 1) % pace.cellsPerStep == 0) {
            pacer.yield();
            if (!stillThere(self, s, generation)) return;
            if (s.ETAT_GEO != GeoMode::Animating) return;
        }
        if (!alone && s.ETAT_GEO != GeoMode::Animating) break;
        const float t = alone ? travel_time_alone(s, tables, k) : travel_time_with_subbasins(s, tables, k);
        const int band = isochrone_band(t, s.UNITE, T);
        if (band < 0) {
            // A stale T (characteristics not applied) puts cells out of the ten bands: said once.
            if (!reported) {
                const QString why = T == 0 ? "Division by zero" : "Subscript out of range";
                services.message("PROBLEME DANS <<ISOCHRO>> !!! ... " + why, QString(), MessageIcon::None);
            }
            reported = true;
            if (!stillThere(self, s, generation)) return;
            continue;
        }
        fillCellSquare(*IDB, s.MAILLES[k], s.COUL_ISO[band]);
        ++counts[band];
    }
    if (alone) edit.ISO_RAPIDE = false;
    if (s.OUV_HYDRO_U == VRAI) {
        if (UnitHydrographWindow* unitWindow = ctx.windows.loaded<UnitHydrographWindow>())
            unitWindow->drawTimeAreaBars(timeAreaBars(s, counts, T));
    }
    DESS_GEO(s, *IDB);
}

}  // namespace kalven
