// The message of a refused click: which point of the description, where it landed, and why.
#pragma once

#include <string>

#include "core/geometry/edit_result.h"

namespace kalven::cli {

// Why the geometry refused a step, in words ("the new segment crosses an existing one").
std::string reason_text(EditOutcome outcome);

// "desc.json: network[2] at (40, 40) refused (outside-outline): the point lies outside the outline";
// the position is the one the core received (snapped grid units, or the raw click of a sub-basin).
std::string refusal_message(const std::string& point, const std::string& position, EditOutcome outcome);

// "(40, 40)" from grid or plane coordinates in their shortest form.
std::string position_text(double x, double y);

}  // namespace kalven::cli
