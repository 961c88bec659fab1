// Notifications between windows: a short code written to a receiver's hidden one-line box.
#pragma once

#include "ui/platform/child_windows.h"

#include <QString>

#include <cstdint>

namespace kalven {

// Each receiving window offers its hidden box as a public method (REF, REF_X, REF_SB)
// that acts on a non-empty code and ignores an empty one; every call is one write, so it
// acts exactly once, with the codes it names beside the box. Commands do not write codes
// themselves: they call the one function of ui/shell/change_notifications.h for their kind of
// change, which goes through notify_if_open, testing the open-marker first.
template <class W>
using NotificationBox = void (W::*)(const QString& code);

// Writes code to the box when the marker says the window is loaded (markers are -1/0,
// or a sub-basin number for OUV_S_BAS_C). True when the code was delivered.
template <class W>
bool notify_if_open(ChildWindows& windows, int16_t marker, NotificationBox<W> box,
                    const QString& code) {
    if (marker == 0) return false;
    W* w = windows.loaded<W>();
    if (w == nullptr) return false;
    (w->*box)(code);
    return true;
}

}  // namespace kalven
