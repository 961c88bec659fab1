// The window menu: general help, the four arrangement commands and the list of open windows.
#include "ui/shell/main_window.h"

#include "ui/geometry/geometry_window.h"
#include "ui/platform/frame_placement.h"
#include "ui/shell/help.h"
#include "ui/shell/window_arrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace kalven {

void MainWindow::connectWindowMenu() {
    QMenu* top = menus_.FENE;
    connect(top, &QMenu::aboutToShow, this, &MainWindow::FENE_Click);
    onItem(menus_.AIDE_M, top, &MainWindow::AIDE_M_Click);
    connect(menus_.ORD_CAS, &QAction::triggered, this, [this] { cascade(*area_); });
    connect(menus_.ORD_HOR, &QAction::triggered, this, [this] {
        tile_horizontally(*area_);
        squareGeometryPlane();
    });
    connect(menus_.ORD_VER, &QAction::triggered, this, [this] {
        tile_vertically(*area_);
        squareGeometryPlane();
    });
    connect(menus_.ORD_ICO, &QAction::triggered, this, [this] { arrange_icons(*area_); });
}

void MainWindow::AIDE_M_Click() { AIDE_FENETRE(ctx_, 0); }

// A tile is seldom square, and a stretched plane distorts the catchment: the geometry window
// shrinks to a square plane inside its tile, as its square button would make it. A tile too thin
// for the buttons leaves the window larger than its tile, moved in where it would cross an edge.
void MainWindow::squareGeometryPlane() {
    GeometryWindow* geometry = windows_.loaded<GeometryWindow>();
    if (geometry == nullptr || !geometry->isVisible() || geometry->frame()->isMinimized()) return;
    geometry->squareButton()->click();
    keep_inside(*geometry->frame(), area_->viewport()->rect());
}

// The list of visible child windows after the fixed items; the active one is checked.
void MainWindow::FENE_Click() {
    for (QAction* a : windowList_) {
        menus_.FENE->removeAction(a);
        a->deleteLater();
    }
    windowList_.clear();
    const QList<QMdiSubWindow*> frames = area_->subWindowList(QMdiArea::CreationOrder);
    int n = 0;
    for (QMdiSubWindow* frame : frames) {
        if (!frame->isVisible()) continue;
        if (n == 0) windowList_.append(menus_.FENE->addSeparator());
        ++n;
        QAction* a = menus_.FENE->addAction(QString("&%1 %2").arg(n).arg(frame->windowTitle()));
        a->setCheckable(true);
        a->setChecked(frame == area_->activeSubWindow());
        QPointer<QMdiSubWindow> target(frame);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) area_->setActiveSubWindow(target);
        });
        windowList_.append(a);
    }
}

}  // namespace kalven
