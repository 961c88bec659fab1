// AFF_SB: the cells of the sub-basins painted in their colours on the geometry plane.
#pragma once

namespace kalven {

struct AppContext;

// Which sub-basins AFF_SB paints.
constexpr int kActiveSubbasins = 0;  // the active ones
constexpr int kAllSubbasins = -1;    // every defined one; 1..4 paints that one only

// Opens the geometry window (restored when minimised), clears its plane and redraws the geometry,
// then sets a dot two pixels wide at the centre of every cell of the chosen sub-basins in its
// colour, yielding every 25 cells, and draws the geometry again over the dots. Stops cleanly when
// the window goes or the catchment is replaced during a yield.
void AFF_SB(AppContext& ctx, int n);

}  // namespace kalven
