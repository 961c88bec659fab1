// Keeping a child window's frame inside the visible part of the main window's frame.
#pragma once

#include <QRect>

class QMdiSubWindow;

namespace kalven {

// Moves the frame in so that no part of it lies beyond the area's right or bottom edge (nor left
// or top), shrinking it first, down to its minimum size, when it is larger than the area.
void keep_inside(QMdiSubWindow& frame, const QRect& area);

}  // namespace kalven
