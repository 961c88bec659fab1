// Small pieces shared by the catchment and sub-basin characteristics windows.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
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

// Warns, without refusing, when the watercourse is steeper than the basin surface (per cent).
void warnIfRiverSteeper(const TextTable& texts, Services& services, float penteB, float penteR);

}  // namespace kalven
