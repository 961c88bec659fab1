// Benchmark of the whole chain from a closed outline with its network drawn to the flood hydrograph.
#include <benchmark/benchmark.h>

#include <string>

#include "catchments.h"
#include "core/geometry/attachment.h"
#include "core/geometry/network.h"
#include "core/geometry/raster.h"
#include "core/runoff/flood_chain.h"
#include "core/runoff/losses.h"
#include "core/runoff/unit_hydrograph.h"

namespace kalven::bench {
namespace {

bool go_on(int32_t) { return true; }

// Raster, network resampling, attachment, both unit hydrographs (with their
// longest travel times), net rain, hydrograph step, kernels and convolution.
void whole_chain(ProjectState& s, GeometryEditState& edit) {
    BXY_IN(s, edit, go_on);
    finish_network_nodes(s);
    RATTACHE(s, go_on, [](int32_t) {});
    CALC_HU(s, true);
    CALC_HU(s, false);
    PLUIE_NETTE(s);
    run_flood_chain(s, FloodStart::Resample);
}

void WholeChain(benchmark::State& bench) {
    const DrawnCatchment drawn = bench.range(0) == 0 ? largest_drawn() : typical_drawn();
    ProjectState s;
    for (auto _ : bench) {
        s = drawn.state;
        GeometryEditState edit = drawn.edit;
        whole_chain(s, edit);
        benchmark::DoNotOptimize(s.HTOT_BV.data());
    }
    bench.SetLabel(std::string(bench.range(0) == 0 ? "largest" : "typical") + ", " +
                   std::to_string(s.BV[0].NB_MAILLES) + " cells, " + std::to_string(s.NB_NOEUDS) + " nodes, " +
                   std::to_string(s.NB_DENSE) + " points, flood of " + std::to_string(s.HTOT_BV.size()) +
                   " steps");
}
BENCHMARK(WholeChain)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kalven::bench
