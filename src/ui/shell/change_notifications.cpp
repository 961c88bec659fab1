/*
 * Passes each kind of change to the windows that depend on it, in the order that change needs.
 * notify_if_open delivers a message only when the window's OUV_ flag is set. A replaced catchment
 * reloads the characteristics, closes the sub-basin window, restarts the geometry and recomputes
 * the hydrographs. A rain change asks for a convolve or a resample-and-convolve and refills the
 * SCS table.
 */
#include "ui/shell/change_notifications.h"

#include "ui/characteristics/characteristics_window.h"
#include "ui/characteristics/subbasin_window.h"
#include "ui/geometry/geometry_window.h"
#include "ui/platform/app_context.h"
#include "ui/platform/notifications.h"
#include "ui/runoff/flood_hydrograph_window.h"
#include "ui/runoff/scs_table_window.h"
#include "ui/runoff/unit_hydrograph_window.h"

namespace kalven {

void notify_catchment_replaced(AppContext& ctx) {
    ProjectState& s = ctx.state;
    notify_if_open(ctx.windows, s.OUV_BASSIN_C, &CharacteristicsWindow::REF, CharacteristicsWindow::kReload);
    // The sub-basin window is unloaded with no flag test.
    ctx.windows.unload<SubbasinWindow>();
    notify_if_open(ctx.windows, s.OUV_BASSIN_G, &GeometryWindow::REF, GeometryWindow::kStartOver);
    notify_unit_hydrographs_changed(ctx);
}

// HYDRO_U passes its own request on to HYDRO_G; HYDRO_G is told as well, for when HYDRO_U
// is closed or has no catchment to draw.
void notify_unit_hydrographs_changed(AppContext& ctx) {
    ProjectState& s = ctx.state;
    notify_if_open(ctx.windows, s.OUV_HYDRO_U, &UnitHydrographWindow::REF_X,
                   UnitHydrographWindow::kRecompute);
    notify_if_open(ctx.windows, s.OUV_HYDRO_G, &FloodHydrographWindow::REF,
                   FloodHydrographWindow::kResampleAndConvolve);
}

void notify_subbasin_deleted(AppContext& ctx) {
    notify_unit_hydrographs_changed(ctx);
    notify_if_open(ctx.windows, ctx.state.OUV_BASSIN_G, &GeometryWindow::REF, GeometryWindow::kStartOver);
}

// HYDRO_U blanks and passes the blank on to HYDRO_G; without HYDRO_U, HYDRO_G is told directly.
void notify_characteristics_pending(AppContext& ctx) {
    ProjectState& s = ctx.state;
    // When HYDRO_U was open and took the blank, it has already passed the blank on to HYDRO_G.
    if (notify_if_open(ctx.windows, s.OUV_HYDRO_U, &UnitHydrographWindow::REF_X,
                       UnitHydrographWindow::kBlankWhilePending)) {
        return;
    }
    notify_if_open(ctx.windows, s.OUV_HYDRO_G, &FloodHydrographWindow::REF,
                   FloodHydrographWindow::kBlankWhilePending);
}

void notify_rain_changed(AppContext& ctx, RainChange change) {
    ProjectState& s = ctx.state;
    notify_if_open(ctx.windows, s.OUV_HYDRO_G, &FloodHydrographWindow::REF,
                   change == RainChange::Values ? FloodHydrographWindow::kConvolve
                                                : FloodHydrographWindow::kResampleAndConvolve);
    // The SCS table is refilled on every rain change.
    notify_if_open(ctx.windows, s.OUV_GR_SCS, &ScsTableWindow::REF, ScsTableWindow::kRefill);
}

}  // namespace kalven
