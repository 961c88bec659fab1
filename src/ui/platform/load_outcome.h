// How a catchment or rain load command ended, for the tutorials that go on only after a choice.
#pragma once

namespace kalven {

// Refused covers a file of another kind and a read error; the state is then unchanged.
enum class LoadOutcome { Loaded, Cancelled, Refused };

}  // namespace kalven
