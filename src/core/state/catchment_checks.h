// The checks a parsed catchment file must pass before it may replace the catchment in memory.
#pragma once

#include <cstdint>
#include <vector>

#include "core/state/catchment_parse.h"
#include "core/state/file_status.h"

namespace kalven {

// Every number finite and within the range the windows keep it in, and every
// index inside its table: downstream indices point to a smaller index, cells
// to a resampled point, sub-basin outlets and points to defined sub-basins.
FileStatus check_catchment(const CatchmentData& d);

// Cells attach to a resampled point 0..nb_dense; the older layout checks this
// again once its network is resampled.
FileStatus check_cell_attachments(const std::vector<Maille>& mailles, int16_t nb_dense);

}  // namespace kalven
