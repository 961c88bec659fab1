/*
 * Clamps a frame's size and position to a rectangle, leaving minimised and maximised frames alone,
 * and doing nothing for an empty area.
 */
#include "ui/platform/frame_placement.h"

#include <QMdiSubWindow>

#include <algorithm>

namespace kalven {

void keep_inside(QMdiSubWindow& frame, const QRect& area) {
    if (frame.isMinimized() || frame.isMaximized() || area.isEmpty()) return;
    const QSize smallest = frame.minimumSize().expandedTo(frame.minimumSizeHint());
    const QSize size = frame.size().boundedTo(area.size()).expandedTo(smallest);
    if (size != frame.size()) frame.resize(size);
    // The minimum size wins over the area, so a frame that cannot shrink enough keeps its left and
    // top edges on the area's.
    const int x = std::max(area.left(), std::min(frame.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.y(), area.bottom() + 1 - frame.height()));
    if (QPoint(x, y) != frame.pos()) frame.move(x, y);
}

}  // namespace kalven
