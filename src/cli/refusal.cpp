/*
 * Turns an EditOutcome into words and builds the one-line message for a refused click, in the form
 * "point at position refused (outcome name): reason". Positions are printed in the shortest form
 * of their coordinates.
 */
#include "cli/refusal.h"

#include "cli/float_text.h"
#include "core/geometry/raster.h"

namespace kalven::cli {

std::string reason_text(EditOutcome outcome) {
    switch (outcome) {
    case EditOutcome::Accepted: return "accepted";
    case EditOutcome::OutsidePlane: return "the point lies outside the plane";
    case EditOutcome::Duplicate: return "the point repeats an earlier point";
    case EditOutcome::OutsideOutline: return "the node lies outside the outline";
    case EditOutcome::InsideOutline: return "the channel point lies inside the outline";
    case EditOutcome::Crossing: return "the new segment crosses an existing one";
    case EditOutcome::ClosingEdgeCrossing: return "the closing edge back to the outlet crosses the outline";
    case EditOutcome::TooFewPoints: return "closing needs the outlet and two more vertices";
    case EditOutcome::TooManyPoints: return "too many points";
    case EditOutcome::TooManyCells:
        // The limit in the text comes from kMaxRasterCells, so the message follows that constant.
        return "the outline holds more than " + std::to_string(kMaxRasterCells) + " cells";
    case EditOutcome::TooFarFromNetwork: return "the click is too far from the network";
    case EditOutcome::UpstreamOfSubBasin: return "its upstream part touches another sub-basin";
    }
    // Reached only by a value outside the listed enumerators.
    return "refused";
}

std::string refusal_message(const std::string& point, const std::string& position, EditOutcome outcome) {
    // outcome_name supplies the short name in parentheses, such as "outside-outline" in the
    // header's example.
    return point + " at " + position + " refused (" + outcome_name(outcome) + "): " + reason_text(outcome);
}

// double_text gives the shortest form, so whole values print without decimals, as in "(40, 40)".
std::string position_text(double x, double y) { return "(" + double_text(x) + ", " + double_text(y) + ")"; }

}  // namespace kalven::cli
