/*
 * Maps each edit outcome to a fixed lower-case identifier for machine-readable reports.
 */
#include "core/geometry/edit_result.h"

namespace kalven {

// The switch has a case for every enumerator, so any listed outcome returns its own name.
const char* outcome_name(EditOutcome outcome) {
    switch (outcome) {
        case EditOutcome::Accepted: return "accepted";
        case EditOutcome::OutsidePlane: return "outside-plane";
        case EditOutcome::Duplicate: return "duplicate";
        case EditOutcome::OutsideOutline: return "outside-outline";
        case EditOutcome::InsideOutline: return "inside-outline";
        case EditOutcome::Crossing: return "crossing";
        case EditOutcome::ClosingEdgeCrossing: return "closing-edge-crossing";
        case EditOutcome::TooFewPoints: return "too-few-points";
        case EditOutcome::TooManyPoints: return "too-many-points";
        case EditOutcome::TooManyCells: return "too-many-cells";
        case EditOutcome::TooFarFromNetwork: return "too-far-from-network";
        case EditOutcome::UpstreamOfSubBasin: return "upstream-of-sub-basin";
    }
    // Reached only for a value outside the listed enumerators, such as one cast from a stray byte.
    return "unknown";
}

}  // namespace kalven
