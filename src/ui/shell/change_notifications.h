// One call per kind of change, each telling every open window that depends on it.
#pragma once

namespace kalven {

struct AppContext;

// The catchment was replaced (New catchment, Load): BASSIN_C reloads and applies, S_BAS_C goes,
// BASSIN_G starts over, and the result windows compute everything again.
void notify_catchment_replaced(AppContext& ctx);

// The unit hydrographs were computed again (characteristics applied, a sub-basin placed,
// activated or applied): HYDRO_U recomputes downstream and redraws, HYDRO_G resamples and convolves.
void notify_unit_hydrographs_changed(AppContext& ctx);

// A sub-basin was deleted: as for changed unit hydrographs, and BASSIN_G redraws without it.
void notify_subbasin_deleted(AppContext& ctx);

// Characteristics edits are pending (CARAC_MODIF): the result windows blank their graphs.
void notify_characteristics_pending(AppContext& ctx);

// The rain changed: its values (the flood is convolved again) or its step or scale (the unit
// hydrograph is resampled first); GR_SCS fills its table again.
enum class RainChange { Values, StepOrScale };
void notify_rain_changed(AppContext& ctx, RainChange change);

}  // namespace kalven
