#include "ui/platform/child_windows.h"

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
    frame->raise();
    area_.setActiveSubWindow(frame);
}

void ChildWindows::unloadAll() {
    for (QMdiSubWindow* frame : area_.subWindowList()) {
        QPointer<QMdiSubWindow> guard(frame);
        if (guard) guard->close();
    }
}

}  // namespace kalven
