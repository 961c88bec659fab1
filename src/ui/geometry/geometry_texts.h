// Texts of the geometry window that several of its files show: instructions and Finish captions.
#pragma once

#include "core/text/text_table.h"

namespace kalven {

inline constexpr TextRef kClickOutletInstruction{21, 1};
inline constexpr TextRef kCloseOutlineCaption{21, 3};
inline constexpr TextRef kFinishCaption{21, 5};
inline constexpr TextRef kCompleteInstruction{22, 1};
inline constexpr TextRef kFlowPathsCaption{22, 2};
inline constexpr TextRef kStopCaption{22, 4};

}  // namespace kalven
