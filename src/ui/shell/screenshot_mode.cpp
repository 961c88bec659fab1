/*
 * Drives the start-up for pictures on two timers: after kSettleMs the visible top-level widget
 * named PRIMA2 is grabbed into splash.png and dismissed by a synthetic left click at its centre,
 * then after another kSettleMs the main window is grabbed into main.png and closed. The folder is
 * created first; program is captured by reference, so it must outlive both timers.
 */
#include "ui/shell/screenshot_mode.h"

#include "ui/shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace kalven {

namespace {

constexpr int kSettleMs = 1200;  // lets windows paint before they are grabbed

// Only a visible widget counts; nullptr when none matches.
QWidget* top_level(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

// The click goes where a user's would: to the control under the window's centre.
void click(QWidget& window) {
    const QPoint centre(window.width() / 2, window.height() / 2);
    QWidget* under = window.childAt(centre);
    // With no child under the centre, the window itself takes the click.
    QWidget& widget = under != nullptr ? *under : window;
    const QPointF at = widget.mapFrom(&window, centre);
    const QPointF global = window.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The release reports no buttons still held, as a real release would.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

void grab_main(Program& program, const QString& folder) {
    if (program.main) {
        program.main->grab().save(QDir(folder).filePath("main.png"));
        program.main->close();
    }
}

}  // namespace

void schedule_screenshots(Program& program, const QString& folder) {
    QDir().mkpath(folder);
    QTimer::singleShot(kSettleMs, [&program, folder] {
        QWidget* splash = top_level("PRIMA2");
        // Without a visible splash nothing is grabbed and main.png is never scheduled.
        if (splash == nullptr) return;
        splash->grab().save(QDir(folder).filePath("splash.png"));
        click(*splash);
        QTimer::singleShot(kSettleMs, [&program, folder] { grab_main(program, folder); });
    });
}

}  // namespace kalven
