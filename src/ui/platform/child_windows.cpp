#include "ui/platform/child_windows.h"

#include "ui/platform/frame_placement.h"

#include <QPointer>

namespace kalven {

ChildWindows::ChildWindows(QMdiArea& area) : area_(area) {}

ChildWindow* ChildWindows::find(const QMetaObject& windowClass) const {
    for (QMdiSubWindow* frame : area_.subWindowList()) {
        auto* w = qobject_cast<ChildWindow*>(frame->widget());
        if (w != nullptr && !w->isUnloaded() && w->metaObject() == &windowClass) return w;
    }
    return nullptr;
}

void ChildWindows::place(ChildWindow& window) {
    QMdiSubWindow* frame = area_.addSubWindow(&window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    // Explicitly hidden, so that it stays hidden when the frame window itself is shown.
    frame->hide();
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, &window,
                     [&window](Qt::WindowStates before, Qt::WindowStates now) {
                         if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
                             window.activated();
                     });
    window.framed(*frame);
}

void ChildWindows::present(ChildWindow& window) {
    QMdiSubWindow* frame = window.frame();
    if (frame == nullptr) return;
    window.show();
    frame->show();
    // The frame's own placement knows nothing of the window's size: on a small screen it would
    // leave the window cut off at an edge, behind scroll bars. Before the main window is shown
    // its frame has no size yet; keepAllInside() follows once it has.
    if (area_.isVisible()) keep_inside(*frame, area_.viewport()->rect());
    frame->raise();
    area_.setActiveSubWindow(frame);
}

void ChildWindows::keepAllInside() {
    for (QMdiSubWindow* frame : area_.subWindowList())
        if (frame->isVisible()) keep_inside(*frame, area_.viewport()->rect());
}

void ChildWindows::unloadAll() {
    for (QMdiSubWindow* frame : area_.subWindowList()) {
        QPointer<QMdiSubWindow> guard(frame);
        if (guard) guard->close();
    }
}

}  // namespace kalven
