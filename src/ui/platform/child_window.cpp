/*
 * Maps Qt's close onto the QueryUnload and Unload pair: closeEvent asks queryUnload(), then sets
 * the unloaded flag, runs unloadHandler() once and closes the enclosing frame.
 */
#include "ui/platform/child_window.h"

#include <QCloseEvent>
#include <QMdiSubWindow>

namespace kalven {

ChildWindow::ChildWindow(AppContext& context, const char* describedName) : ctx(context) {
    setObjectName(describedName);
}

QMdiSubWindow* ChildWindow::frame() const {
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

bool ChildWindow::unload() {
    if (unloaded_) return true;
    if (QMdiSubWindow* f = frame()) return f->close();
    return close();
}

void ChildWindow::framed(QMdiSubWindow&) {}

void ChildWindow::closeEvent(QCloseEvent* event) {
    // Closing the frame below can send this window another close event; the flag accepts it
    // without asking or unloading again.
    if (unloaded_) {
        event->accept();
        return;
    }
    if (!queryUnload()) {
        event->ignore();
        return;
    }
    unloaded_ = true;
    unloadHandler();
    event->accept();
    // Closing the inner window alone would leave an empty frame behind.
    if (QMdiSubWindow* f = frame()) f->close();
}

}  // namespace kalven
