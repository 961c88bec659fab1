/*
 * Times the computation chain stage by stage. stage_forms lists the stages in chain order.
 * profile_chain keeps a running copy of the input state; it times each stage on fresh copies of
 * that running state, then runs the stage once on it, so the next stage starts from what the chain
 * would leave. A final "whole" entry times the complete chain from the untouched input. The
 * caller's state then goes through unit hydrographs, net rain and the flood chain, and the sizes
 * are read from it.
 */
#include "cli/profile.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "core/geometry/attachment.h"
#include "core/geometry/edit_state.h"
#include "core/geometry/network.h"
#include "core/geometry/outline.h"
#include "core/geometry/raster.h"
#include "core/geometry/subbasins.h"
#include "core/geometry/travel_times.h"
#include "core/runoff/convolution.h"
#include "core/runoff/flood_chain.h"
#include "core/runoff/losses.h"
#include "core/runoff/resampling.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"

namespace kalven::cli {

namespace {

using Stage = std::function<void(ProjectState&)>;

void raster(ProjectState& s) {
    GeometryEditState box;
    rebuild_outline_box(s, box);
    // BXY_IN gets a callback that returns true for every int32_t it is given.
    BXY_IN(s, box, [](int32_t) { return true; });
}

void attachment(ProjectState& s) {
    // The first callback always returns true and the second does nothing.
    RATTACHE(s, [](int32_t) { return true; }, [](int32_t) {});
}

void travel_times(ProjectState& s) {
    TEMPS_CONC(s, true);
    // The second call, with false, runs only when any_subbasin_active reports an active sub-basin.
    if (any_subbasin_active(s)) TEMPS_CONC(s, false);
}

void unit_hydrographs(ProjectState& s) {
    CALC_HU(s, true);
    CALC_HU(s, false);
}

// The step comes from CALC_PAS_HYD here and again in convolution, so each stage computes its own
// step from the state it receives.
void step_and_kernels(ProjectState& s) { HU_PAS_HYD(s, CALC_PAS_HYD(s)); }

void convolution(ProjectState& s) { CONVOL(s, CALC_PAS_HYD(s)); }

// The chain from the geometry on, as a catchment built then studied goes through it.
void whole(ProjectState& s) {
    // Runs the first six stages in stage_forms order, then ends with run_flood_chain from
    // FloodStart::Resample in place of the two last stages.
    raster(s);
    finish_network_nodes(s);
    attachment(s);
    travel_times(s);
    unit_hydrographs(s);
    PLUIE_NETTE(s);
    run_flood_chain(s, FloodStart::Resample);
}

struct StageForm {
    const char* name;
    Stage run;
};

// In the chain's order: each stage starts from the state its predecessors leave.
const std::vector<StageForm>& stage_forms() {
    // Built once on first call; the order matters, because profile_chain feeds each stage's result
    // to the next.
    static const std::vector<StageForm> forms = {
        {"raster", raster},
        {"network_resampling", finish_network_nodes},
        {"attachment", attachment},
        {"travel_times", travel_times},
        {"unit_hydrographs", unit_hydrographs},
        {"net_rain", PLUIE_NETTE},
        {"hydrograph_step_and_kernels", step_and_kernels},
        {"convolution", convolution},
    };
    return forms;
}

double milliseconds_of(const Stage& stage, const ProjectState& start) {
    // The copy is made before the clock starts, so copying the state is not part of the time.
    ProjectState copy = start;
    const auto begin = std::chrono::steady_clock::now();
    stage(copy);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - begin).count();
}

StageTime time_stage(const StageForm& form, const ProjectState& start, int32_t runs) {
    std::vector<double> times;
    for (int32_t i = 0; i < runs; ++i) times.push_back(milliseconds_of(form.run, start));
    std::sort(times.begin(), times.end());
    const std::size_t n = times.size();
    // For 4 sorted runs of 3, 5, 7 and 9 ms the median is (5 + 7) / 2 = 6; for 5 runs it is the
    // element at index 2.
    const double median = n % 2 == 1 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2.0;
    // best is the first element after sorting; runs must be at least 1, since an empty times has
    // no front.
    return {form.name, times.front(), median};
}

}  // namespace

ChainProfile profile_chain(ProjectState& s, int32_t runs) {
    ChainProfile profile;
    profile.runs = runs;
    // Only this copy moves through the stages; s stays as given until "whole" has been timed.
    ProjectState start = s;
    for (const StageForm& form : stage_forms()) {
        profile.stages.push_back(time_stage(form, start, runs));
        form.run(start);
    }
    // whole is timed from s, the state before any stage ran.
    profile.stages.push_back(time_stage({"whole", whole}, s, runs));
    // s does not go through raster to travel_times here, only unit hydrographs onward; pas_hyd is
    // the flood chain's return value.
    unit_hydrographs(s);
    PLUIE_NETTE(s);
    profile.pas_hyd = run_flood_chain(s, FloodStart::Resample);
    profile.cells = s.BV[0].NB_MAILLES;
    profile.network_points = s.NB_DENSE;
    profile.steps = int32_t(s.HTOT_BV.size());
    return profile;
}

nlohmann::ordered_json profile_json(const ChainProfile& profile) {
    nlohmann::ordered_json json;
    json["runs"] = profile.runs;
    json["sizes"] = {{"cells", profile.cells},
                     {"network_points", profile.network_points},
                     {"hydrograph_steps", profile.steps},
                     {"PAS_HYD_s", profile.pas_hyd}};
    // Starts as an empty object so stages_ms is always an object; its keys keep the stage order
    // because ordered_json keeps insertion order.
    nlohmann::ordered_json stages = nlohmann::ordered_json::object();
    for (const StageTime& t : profile.stages) stages[t.name] = {{"best_ms", t.best_ms}, {"median_ms", t.median_ms}};
    json["stages_ms"] = stages;
    return json;
}

}  // namespace kalven::cli
