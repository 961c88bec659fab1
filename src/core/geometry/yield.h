// The callback through which long geometry work lets the window process pending events.
#pragma once

#include <cstdint>
#include <functional>

namespace kalven {

// Called once per unit of work with a progress figure whose meaning each caller
// states; returns false when the work must stop at once (the catchment it works
// on was replaced or its window closed). The state may have changed during the call.
using Yield = std::function<bool(int32_t progress)>;

}  // namespace kalven
