// Mouse presses, moves and releases on a drawing plane given in its user coordinates.
#pragma once

#include "ui/platform/drawing_area.h"

#include <QApplication>
#include <QMouseEvent>

#include <utility>
#include <vector>

namespace kalven::test {

// Sends one mouse event at the widget pixel of a user point, as the desktop would.
inline void sendPlaneEvent(DrawingArea& plane, QEvent::Type type, double x, double y,
                           Qt::MouseButton button, Qt::MouseButtons buttons,
                           Qt::KeyboardModifiers modifiers) {
    const QPointF local = plane.toPixel(x, y);
    const QPointF global = plane.mapToGlobal(local);
    QMouseEvent event(type, local, global, button, buttons, modifiers);
    QApplication::sendEvent(&plane, &event);
}

inline void pressAt(DrawingArea& plane, double x, double y, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendPlaneEvent(plane, QEvent::MouseButtonPress, x, y, button, button, modifiers);
}

// A move with the given buttons held (none for a plain hover).
inline void moveAt(DrawingArea& plane, double x, double y, Qt::MouseButtons held = Qt::NoButton,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendPlaneEvent(plane, QEvent::MouseMove, x, y, Qt::NoButton, held, modifiers);
}

inline void releaseAt(DrawingArea& plane, double x, double y, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    sendPlaneEvent(plane, QEvent::MouseButtonRelease, x, y, button, Qt::NoButton, modifiers);
}

// Press, a short drag to the same point and release: what a student's click sends.
inline void clickAt(DrawingArea& plane, double x, double y, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    pressAt(plane, x, y, button, modifiers);
    moveAt(plane, x, y, button, modifiers);
    releaseAt(plane, x, y, button, modifiers);
}

// A click at each grid point in turn.
inline void clickAll(DrawingArea& plane, const std::vector<std::pair<int, int>>& points) {
    for (const auto& [x, y] : points) clickAt(plane, x, y);
}

// Press at one point, drag to another and release there.
inline void dragTo(DrawingArea& plane, double x1, double y1, double x2, double y2) {
    pressAt(plane, x1, y1);
    moveAt(plane, x1, y1, Qt::LeftButton);
    moveAt(plane, x2, y2, Qt::LeftButton);
    releaseAt(plane, x2, y2);
}

}  // namespace kalven::test
