// CENTRE_FEN: a window centred on the screen (a child window: the same offsets inside the main window).
#pragma once

class QWidget;

namespace kalven {

class Services;

// Top at (screen height - window height) / 2, left at (screen width - window width) / 2.
// For a child window pass its frame; the offsets then apply inside the main window.
void CENTRE_FEN(QWidget& window, const Services& services);

}  // namespace kalven
