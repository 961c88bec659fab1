// What an editing step of the geometry did: accepted or refused with its reason, and what to draw.
#pragma once

#include <cstdint>

namespace kalven {

enum class EditOutcome : uint8_t {
    Accepted,
    OutsidePlane,         // a coordinate lies outside 0..DIM_SURF
    Duplicate,            // equal to an earlier point of the same polyline
    OutsideOutline,       // a network node must lie inside the catchment
    InsideOutline,        // a channel point must lie outside the catchment
    Crossing,             // the new segment crosses an existing one
    ClosingEdgeCrossing,  // the edge back to the outlet crosses the outline
    TooFewPoints,         // closing needs the outlet and two vertices
    TooManyPoints,        // the 16-bit index of a polyline is exhausted
    TooManyCells,         // more than 32700 raster cells
    TooFarFromNetwork,    // a sub-basin outlet click misses the network
    UpstreamOfSubBasin,   // a new sub-basin would contain another one
};

// What the plane must show after an accepted step; removals need a full redraw.
enum class Redraw : uint8_t {
    Nothing,
    Outlet,        // circles around outline vertex 0
    OutlineEdge,   // edge from vertex index - 1 to vertex index, square at the vertex
    ClosingEdge,   // edge from vertex index - 1 back to the outlet (vertex index)
    NetworkEdge,   // segment from node aval(index) to node index, circle at the node
    ChannelEdge,   // segment from point prec(index) to point index, circle at the point
    Everything,    // clear, reference dots, full redraw
};

struct EditResult {
    EditOutcome outcome = EditOutcome::Accepted;
    Redraw redraw = Redraw::Nothing;
    int16_t index = 0;  // the point the redraw refers to
    bool accepted() const { return outcome == EditOutcome::Accepted; }
};

inline EditResult refused(EditOutcome why) { return EditResult{why, Redraw::Nothing, 0}; }

// A stable lower-case identifier of an outcome ("accepted", "outside-plane", ...)
// for machine-readable reports; the windows show beeps instead.
const char* outcome_name(EditOutcome outcome);

}  // namespace kalven
