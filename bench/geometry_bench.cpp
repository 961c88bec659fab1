// Benchmarks of the geometry steps the runoff rests on: raster, resampling, attachment, travel times.
#include <benchmark/benchmark.h>

#include <string>

#include "catchments.h"
#include "core/geometry/attachment.h"
#include "core/geometry/network.h"
#include "core/geometry/raster.h"
#include "core/geometry/travel_times.h"

namespace kalven::bench {
namespace {

// Always answers true, so the raster and the attachment run to their end.
bool go_on(int32_t) { return true; }

// Function statics: both catchments are drawn on the first call, whichever one is asked for, and
// are then shared by every benchmark. Each benchmark copies what it needs, so one run never alters
// another's input.
const DrawnCatchment& drawn(int which) {
    static const DrawnCatchment largest = largest_drawn();
    static const DrawnCatchment typical = typical_drawn();
    return which == 0 ? largest : typical;
}

void name_catchment(benchmark::State& bench, const ProjectState& s) {
    bench.SetLabel(std::string(bench.range(0) == 0 ? "largest" : "typical") + ", " +
                   std::to_string(s.BV[0].NB_MAILLES) + " cells, " + std::to_string(s.NB_CONTOUR) +
                   " outline edges, " + std::to_string(s.NB_DENSE) + " network points");
}

void Raster(benchmark::State& bench) {
    const DrawnCatchment& d = drawn(static_cast<int>(bench.range(0)));
    ProjectState s = d.state;
    GeometryEditState edit = d.edit;
    // BXY_IN runs again on the same copy at each iteration; its outcome goes to DoNotOptimize so
    // the call is kept.
    for (auto _ : bench) benchmark::DoNotOptimize(BXY_IN(s, edit, go_on));
    name_catchment(bench, s);
}
BENCHMARK(Raster)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Resampling(benchmark::State& bench) {
    // The attached state already has its nodes finished, so resampling has a complete network to
    // work on.
    ProjectState s = attached(drawn(static_cast<int>(bench.range(0))));
    for (auto _ : bench) {
        DENSIFIE_RESEAU(s);
        benchmark::DoNotOptimize(s.RESEAU_DENSE.data());
    }
    name_catchment(bench, s);
}
BENCHMARK(Resampling)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Attachment(benchmark::State& bench) {
    ProjectState s = attached(drawn(static_cast<int>(bench.range(0))));
    // The attachment is repeated on a state that is already attached.
    for (auto _ : bench) benchmark::DoNotOptimize(RATTACHE(s, go_on, [](int32_t) {}));
    name_catchment(bench, s);
}
BENCHMARK(Attachment)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void TravelTimes(benchmark::State& bench) {
    ProjectState s = attached(drawn(static_cast<int>(bench.range(0))));
    // The second argument gives 1 first and then 0. TC_BV is kept alive when it is 1 and TC_SB
    // when it is 0.
    const bool alone = bench.range(1) != 0;
    for (auto _ : bench) {
        TEMPS_CONC(s, alone);
        benchmark::DoNotOptimize(alone ? s.TC_BV : s.TC_SB);
    }
    name_catchment(bench, s);
}
// Four runs in all: each catchment with each value of alone.
BENCHMARK(TravelTimes)->ArgsProduct({{0, 1}, {1, 0}})->ArgNames({"catchment", "alone"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalven::bench
