// DESSIN_PLUIE: the 20 raw-rain bars hanging from the top, split into their losses and net rain.
#pragma once

namespace kalven {

class DrawingArea;
struct ProjectState;

// Colours of the decomposition, 0x00BBGGRR.
constexpr int kInitialLossColour = 0x008000;       // dark green
constexpr int kInfiltrationColour = 0x80FF80;      // light green
constexpr int kProportionalLossColour = 0x00FF00;  // green
constexpr int kNetRainColour = 0xFFFF00;           // cyan
constexpr int kProvisionalBarColour = 0xFF0000;    // blue: the bar being drawn

// Clears the plane and draws every step (step i spans i..i+1, 0 per cent at the top,
// 100 at the bottom), the dotted step limits and, for the Phi index, its level.
void DESSIN_PLUIE(const ProjectState& state, DrawingArea& plane);

}  // namespace kalven
