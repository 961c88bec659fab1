// Texts that the catchment and sub-basin characteristics windows share: labels, label pieces and lists.
#pragma once

#include "core/text/text_table.h"

namespace kalven {

inline constexpr TextRef kMeanSlopeLabel{31, 3};
inline constexpr TextRef kLandCoverLabel{32, 3};
inline constexpr TextRef kWatercourseHeading{50, 1};
inline constexpr TextRef kWatercourseSlopeLabel{50, 2};
inline constexpr TextRef kBedTypeLabel{51, 2};
inline constexpr TextRef kApplyCaption{72, 4};

// The size labels are put together from these pieces.
inline constexpr TextRef kAreaPrefix{71, 1};
inline constexpr TextRef kSquareMetreUnit{71, 2};
inline constexpr TextRef kPerimeterPrefix{71, 3};
inline constexpr TextRef kLengthPrefix{71, 4};
inline constexpr TextRef kUnknownValue{71, 5};
inline constexpr TextRef kMetreUnit{71, 6};

// The names of the land-cover and bed types, one record per type from these on.
inline constexpr TextRef kFirstCoverType{33, 1};
inline constexpr TextRef kFirstBedType{52, 1};

}  // namespace kalven
