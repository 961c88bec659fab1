// Counts the pixels of one colour in a drawing area's persistent image.
#pragma once

#include "ui/platform/drawing_area.h"

namespace kalven::test {

// bgr is a colour as the windows store it (0x00BBGGRR).
int countPixels(const DrawingArea& plane, int bgr);

}  // namespace kalven::test
