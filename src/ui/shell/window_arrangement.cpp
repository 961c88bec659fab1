#include "ui/shell/window_arrangement.h"

#include "ui/platform/frame_placement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace kalven {

namespace {

QList<QMdiSubWindow*> normal_windows(QMdiArea& area) {
    QList<QMdiSubWindow*> frames;
    for (QMdiSubWindow* frame : area.subWindowList(QMdiArea::CreationOrder)) {
        if (frame->isVisible() && !frame->isMinimized()) frames.append(frame);
    }
    return frames;
}

// Splits the frame into equal bands, rows or columns; the last band takes the remainder.
void tile(QMdiArea& area, bool rows) {
    const QList<QMdiSubWindow*> frames = normal_windows(area);
    if (frames.isEmpty()) return;
    const QSize size = area.viewport()->size();
    const int n = static_cast<int>(frames.size());
    const int band = (rows ? size.height() : size.width()) / n;
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* frame = frames[i];
        if (frame->isMaximized()) frame->showNormal();
        const int start = i * band;
        const int extent = i == n - 1 ? (rows ? size.height() : size.width()) - start : band;
        frame->setGeometry(rows ? QRect(0, start, size.width(), extent)
                                : QRect(start, 0, extent, size.height()));
        // A fixed-size window, or a band narrower than a window's minimum, leaves it larger than
        // its band: it then overlaps its neighbour rather than the edge of the frame.
        keep_inside(*frame, QRect(QPoint(0, 0), size));
    }
}

}  // namespace

void cascade(QMdiArea& area) {
    area.cascadeSubWindows();
    for (QMdiSubWindow* frame : normal_windows(area)) keep_inside(*frame, area.viewport()->rect());
}

void tile_horizontally(QMdiArea& area) { tile(area, true); }

void tile_vertically(QMdiArea& area) { tile(area, false); }

void arrange_icons(QMdiArea& area) {
    const QSize size = area.viewport()->size();
    int left = 0;
    int bottom = size.height();
    for (QMdiSubWindow* frame : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!frame->isVisible() || !frame->isMinimized()) continue;
        if (left > 0 && left + frame->width() > size.width()) {
            left = 0;
            bottom -= frame->height();
        }
        frame->move(left, bottom - frame->height());
        left += frame->width();
    }
}

}  // namespace kalven
