// The geometry window as a student opens it, finishes a step and draws the fixtures' square.
#pragma once

#include "support/plane_mouse.h"
#include "support/window_app.h"
#include "ui/geometry/geometry_window.h"

#include <QPushButton>
#include <QTest>

namespace kalven::test {

// "Geometrie ..." from the main window: the characteristics window, then the geometry window.
inline GeometryWindow& openGeometry(WindowApp& app) {
    app.main->BAS_GEO_CLICK();
    GeometryWindow* g = app.main->windows().loaded<GeometryWindow>();
    QTest::qWait(1);
    return *g;
}

inline void pressFinish(GeometryWindow& g) { QTest::mouseClick(g.finishButton(), Qt::LeftButton); }

// The 10..30 square with its outlet at (10, 10), closed and rasterised: network mode.
inline void drawSquare(GeometryWindow& g) {
    clickAll(g.plane(), {{10, 10}, {30, 10}, {30, 30}, {10, 30}});
    pressFinish(g);
}

}  // namespace kalven::test
