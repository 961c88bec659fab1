// The arrangement commands of the window menu: cascade, tile in rows, tile in columns, line up the icons.
#pragma once

class QMdiArea;

namespace kalven {

// The platform's cascade, with every window then kept inside the frame.
void cascade(QMdiArea& area);

// Visible, not minimised windows stacked top to bottom, each as wide as the frame.
void tile_horizontally(QMdiArea& area);

// Visible, not minimised windows side by side, each as high as the frame.
void tile_vertically(QMdiArea& area);

// Minimised windows in rows along the bottom of the frame, left to right.
void arrange_icons(QMdiArea& area);

}  // namespace kalven
