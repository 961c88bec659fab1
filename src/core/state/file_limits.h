// Bounds that every catchment and rain file must respect, so that a file can never set up a state the windows cannot handle.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kalven {

// The largest bound of a table counted in int16: indices 0..bound must all be
// int16 values, and a loop running one past the bound must not wrap.
constexpr int kMaxTableBound = 32766;

// The raster counts cells in int16 and stops at this many.
constexpr int kMaxCells = 32700;

// Resampling adds up to 350 points to the nodes (with rounding slack over the
// nominal 200), which must still fit below kMaxTableBound.
constexpr int kResamplingExtraPoints = 351;

// Comments longer than this (Windows-1252 bytes) are neither written nor read:
// far beyond any note a student types, and it keeps a file's size bounded.
constexpr std::size_t kMaxCommentBytes = std::size_t(1) << 20;

// Whole grid coordinates lie on the largest plane, 0..1001 grid units.
constexpr int kPlaneMax = 1001;

// Resampled points lie between nodes; a grid unit of slack covers rounding.
constexpr float kPlaneMinCoordinate = -1.0f;
constexpr float kPlaneMaxCoordinate = 1002.0f;

// Longest possible network or perimeter: every edge of a full table as long
// as the plane's diagonal, in grid units.
constexpr float kMaxLength = 5.0e7f;

constexpr int kTypeCount = 15;  // land-cover and bed types 0..14
constexpr int kSubbasinCount = 4;

}  // namespace kalven
