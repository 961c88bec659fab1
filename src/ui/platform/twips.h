// Twips (1/1440 inch) to device-independent pixels and back, at 15 twips per pixel.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace kalven {

// 15 twips per pixel is 1440 twips per inch at 96 pixels per inch.
constexpr int kTwipsPerPixel = 15;

inline int twips_to_px(double twips) {
    // Rounds to the nearest pixel, halves to even under the default rounding mode: 337.5 twips is
    // 22.5 px, which becomes 22.
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}

inline int px_to_twips(int pixels) { return pixels * kTwipsPerPixel; }

inline QSize twips_size(double width, double height) {
    return {twips_to_px(width), twips_to_px(height)};
}

inline QPoint twips_point(double left, double top) {
    return {twips_to_px(left), twips_to_px(top)};
}

inline QRect twips_rect(double left, double top, double width, double height) {
    return {twips_point(left, top), twips_size(width, height)};
}

}  // namespace kalven
