/*
 * Scans every pixel of the plane's persistent image and counts those whose colour, converted by
 * bgrFromColour, equals bgr; the cost grows with width times height.
 */
#include "support/pixel_count.h"

#include <QImage>

namespace kalven::test {

int countPixels(const DrawingArea& plane, int bgr) {
    const QImage& image = plane.persistentImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (bgrFromColour(image.pixelColor(x, y)) == bgr) ++n;
    return n;
}

}  // namespace kalven::test
