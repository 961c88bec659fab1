// Actions run when a control gets the focus or is pressed, for events Qt's signals do not carry.
#pragma once

#include <functional>

class QWidget;

namespace kalven {

// The action runs each time the control gets the keyboard focus, however it gets it.
void on_focus_in(QWidget& control, std::function<void()> action);

// The action runs at each press of a mouse button on the control, before the control handles it.
void on_mouse_press(QWidget& control, std::function<void()> action);

}  // namespace kalven
