// The redraw of the catchment geometry on the geometry plane, its markers and the reference dots.
#pragma once

#include "core/state/project_state.h"

namespace kalven {

class DrawingArea;
class Services;

// Colours of the geometry plane, 0x00BBGGRR.
constexpr int kGeoBlack = 0x000000;     // foreground: outline edges and vertices
constexpr int kGeoBlue = 0xFF0000;      // outlet marker, river network
constexpr int kGeoRed = 0x0000FF;       // rubber band, centroid, paths leaving the outline
constexpr int kGeoGreen = 0x00FF00;     // routing channel, cells of the flow-path animation
constexpr int kGeoDarkGrey = 0x404040;  // reference dots

// DESS_GEO: outlet, outline, centroid, network, sub-basin outlets and channel, over what the
// plane already shows (it neither clears nor draws the reference dots).
void DESS_GEO(const ProjectState& s, DrawingArea& plane);

// DESS_GRILLE: one dark-grey pixel every 10 grid units inside the plane, under an hourglass.
void DESS_GRILLE(int16_t dimSurf, DrawingArea& plane, Services& services);

// The two blue circles around the outlet (radii 1.25 and 0.6 grid units).
void drawOutletMarker(DrawingArea& plane, double x, double y);
// The red cross and circles of the centroid.
void drawCentroidMarker(DrawingArea& plane, float cgX, float cgY);
// A square of half-side 0.5 grid units around a vertex.
void drawVertexSquare(DrawingArea& plane, double x, double y, int bgr);
// A cell's 2 x 2 square, outlined or filled.
void drawCellSquare(DrawingArea& plane, const Maille& cell, int bgr);
void fillCellSquare(DrawingArea& plane, const Maille& cell, int bgr);

}  // namespace kalven
