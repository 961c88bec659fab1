// Benchmarks of the runoff computations: unit hydrographs, losses, resampling, convolution.
#include <benchmark/benchmark.h>

#include <string>

#include "catchments.h"
#include "core/runoff/convolution.h"
#include "core/runoff/flood_chain.h"
#include "core/runoff/losses.h"
#include "core/runoff/resampling.h"
#include "core/runoff/time_steps.h"
#include "core/runoff/unit_hydrograph.h"

namespace kalven::bench {
namespace {

// Both studies are rained on during the first call and are shared read-only afterwards; each
// benchmark copies its own state.
const ProjectState& rained(int which) {
    static const ProjectState largest = rained_on(largest_drawn());
    static const ProjectState typical = rained_on(typical_drawn());
    return which == 0 ? largest : typical;
}

// The label shows TC_BV next to its value rounded by PAS_ROND.
std::string catchment_label(benchmark::State& bench, const ProjectState& s) {
    return std::string(bench.range(0) == 0 ? "largest" : "typical") + ", " + std::to_string(s.BV[0].NB_MAILLES) +
           " cells, TC " + std::to_string(s.TC_BV) + " s, du " + std::to_string(PAS_ROND(s.TC_BV)) + " s";
}

void name_study(benchmark::State& bench, const ProjectState& s, int32_t dg) {
    bench.SetLabel(catchment_label(bench, s) + ", dg " + std::to_string(dg) + " s, kernel " +
                   std::to_string(s.CONV_BV.size()) + ", flood " + std::to_string(s.HTOT_BV.size()));
}

// The unit hydrograph with its longest travel time already known, as after Apply.
void UnitHydrograph(benchmark::State& bench) {
    // A local copy, so that recomputing the hydrograph leaves the shared study untouched.
    ProjectState s = rained(static_cast<int>(bench.range(0)));
    const bool alone = bench.range(1) != 0;
    for (auto _ : bench) {
        CALC_HU(s, alone);
        benchmark::DoNotOptimize((alone ? s.HU_BV : s.HU_SB).data());
    }
    bench.SetLabel(catchment_label(bench, s) + ", " + std::to_string(s.HU_BV.size()) + " ordinates");
}
BENCHMARK(UnitHydrograph)->ArgsProduct({{0, 1}, {1, 0}})->ArgNames({"catchment", "alone"})->Unit(benchmark::kMicrosecond);

void NetRain(benchmark::State& bench) {
    ProjectState s = rained(static_cast<int>(bench.range(0)));
    // Only the largest catchment is used, with methods 0 to 3. All four methods are given the same
    // seven parameters.
    s.METH_PERTE = static_cast<int16_t>(bench.range(1));
    s.PARAM_PERTE = {20.0f, 40.0f, 30.0f, 10.0f, 30.0f, 6.0f, 75.0f};
    for (auto _ : bench) {
        PLUIE_NETTE(s);
        benchmark::DoNotOptimize(s.SOM_P_NETTE);
    }
}
// No unit is given here, so the timings are reported in the library's default unit.
BENCHMARK(NetRain)->ArgsProduct({{0}, {0, 1, 2, 3}})->ArgNames({"catchment", "method"});

void KernelsAtHydrographStep(benchmark::State& bench) {
    ProjectState s = rained(static_cast<int>(bench.range(0)));
    s.PAS_PLUIE = static_cast<int16_t>(bench.range(1));
    // The rain step must be set before CALC_PAS_HYD, since the hydrograph step dg is derived with
    // it in place.
    const int32_t dg = CALC_PAS_HYD(s);
    for (auto _ : bench) {
        HU_PAS_HYD(s, dg);
        benchmark::DoNotOptimize(s.CONV_BV.data());
    }
    // The convolution runs once outside the timed loop, only so the label can report the flood
    // length.
    CONVOL(s, dg);
    name_study(bench, s, dg);
}
BENCHMARK(KernelsAtHydrographStep)->ArgsProduct({{0, 1}, {0, 3, 7}})->ArgNames({"catchment", "rain_step"})->Unit(benchmark::kMicrosecond);

void Convolution(benchmark::State& bench) {
    ProjectState s = rained(static_cast<int>(bench.range(0)));
    s.PAS_PLUIE = static_cast<int16_t>(bench.range(1));
    // The flood chain from Resample prepares the kernels and returns dg, so only the convolution
    // itself is timed.
    const int32_t dg = run_flood_chain(s, FloodStart::Resample);
    for (auto _ : bench) {
        CONVOL(s, dg);
        benchmark::DoNotOptimize(s.HTOT_BV.data());
    }
    name_study(bench, s, dg);
}
BENCHMARK(Convolution)->ArgsProduct({{0, 1}, {0, 3, 7}})->ArgNames({"catchment", "rain_step"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalven::bench
