/*
 * Loads a catchment and computes its unit hydrographs, then loads a rain and computes the net rain
 * and flood chain. The return value is run_flood_chain's result. A file that fails to load becomes
 * a Failure naming it.
 */
#include "cli/study.h"

#include "cli/failure.h"
#include "core/runoff/flood_chain.h"
#include "core/runoff/losses.h"
#include "core/runoff/unit_hydrograph.h"
#include "core/state/catchment_file.h"
#include "core/state/rain_file.h"

namespace kalven::cli {

int32_t compute_study(ProjectState& s, const std::string& catchment, const std::string& rain, const Warn& warn) {
    if (const FileStatus status = load_catchment(catchment, s); !status.ok())
        throw Failure(catchment + ": " + status.description);
    // Only a warning: the study goes on with the catchment as loaded.
    if (s.CHEM_OK != VRAI) warn("warning: " + catchment + ": straight paths of some cells to the network leave the outline");
    CALC_HU(s, true);
    CALC_HU(s, false);
    if (const FileStatus status = load_rain(rain, s); !status.ok()) throw Failure(rain + ": " + status.description);
    PLUIE_NETTE(s);
    // The same value the profile command reports as PAS_HYD_s.
    return run_flood_chain(s, FloodStart::Resample);
}

}  // namespace kalven::cli
