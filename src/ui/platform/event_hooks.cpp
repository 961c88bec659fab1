/*
 * Each hook is an event filter parented to its control, so it is deleted with the control. It runs
 * its action for one event type and passes every event on.
 */
#include "ui/platform/event_hooks.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace kalven {

namespace {

// Owned by the control it watches, so it goes with it.
class EventHook : public QObject {
public:
    EventHook(QWidget& control, QEvent::Type type, std::function<void()> action)
        : QObject(&control), type_(type), action_(std::move(action)) {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == type_) action_();
        // Returning the base result never swallows the event, so the control still handles its
        // focus or press after the action.
        return QObject::eventFilter(watched, event);
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

}  // namespace

void on_focus_in(QWidget& control, std::function<void()> action) {
    new EventHook(control, QEvent::FocusIn, std::move(action));
}

void on_mouse_press(QWidget& control, std::function<void()> action) {
    new EventHook(control, QEvent::MouseButtonPress, std::move(action));
}

}  // namespace kalven
