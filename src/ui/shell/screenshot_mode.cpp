#include "ui/shell/screenshot_mode.h"

#include "ui/shell/startup.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace kalven {

namespace {

constexpr int SETTLE_MS = 1200;  // lets windows paint before they are grabbed

QWidget* top_level(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) return w;
    }
    return nullptr;
}

void click(QWidget& widget) {
    const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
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
    QTimer::singleShot(SETTLE_MS, [&program, folder] {
        QWidget* splash = top_level("PRIMA2");
        if (splash == nullptr) return;
        splash->grab().save(QDir(folder).filePath("splash.png"));
        click(*splash);
        QTimer::singleShot(SETTLE_MS, [&program, folder] { grab_main(program, folder); });
    });
}

}  // namespace kalven
