// AFF_CARAC: the area, perimeter and network-length labels of a characteristics window, when it is open.
#pragma once

namespace kalven {

struct AppContext;

// Record 0 writes the labels of the catchment characteristics window; the sub-basin records
// belong to the sub-basin window. Nothing happens while the window is closed.
void AFF_CARAC(AppContext& ctx, int record);

}  // namespace kalven
