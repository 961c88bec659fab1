// Menu captions that other files of the main window read besides the menus themselves.
#pragma once

#include "core/text/text_table.h"

namespace kalven {

// Its text also tells the language of the table: "Catchment" in the English one.
inline constexpr TextRef kCatchmentMenu{2, 1};
// The bare Save captions, which the short name of the saved file follows.
inline constexpr TextRef kCatchmentSaveItem{3, 1};
inline constexpr TextRef kRainSaveItem{5, 1};

}  // namespace kalven
