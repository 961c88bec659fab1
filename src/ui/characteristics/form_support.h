// Small pieces shared by the catchment and sub-basin characteristics windows.
#pragma once

#include <QString>

#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kalven {

class Services;
class TextTable;

// The number typed in a box, read by the decimal reader.
float boxValue(const QLineEdit* box);

// A value as the boxes show it: its plain number text.
QString plain(float v);

// A bold label heading a group of controls.
QLabel* heading(QWidget* parent);

// Enter or keypad Enter in one of the boxes clicks Apply while it is offered, as the default
// button of a dialog would; a window inside the workspace has no default button of its own.
void applyOnEnter(std::initializer_list<QLineEdit*> boxes, QPushButton* apply);

// Warns, without refusing, when the watercourse is steeper than the basin surface (per cent).
void warnIfRiverSteeper(const TextTable& texts, Services& services, float penteB, float penteR);

}  // namespace kalven
