// The corrections the loss-parameter boxes make as the student types.
#pragma once

#include <QString>

#include <optional>

namespace kalven {

// The text that replaces what box (0..6) holds, or nothing when it may stand: a negative
// value becomes "0"; a Phi level (boxes 0 and 3) above the scale's top (mm/h) becomes that
// top; a share (boxes 1 and 4) above 100 becomes "100"; a curve number (box 6) of 100 or
// more becomes "99.99".
std::optional<QString> corrected_box_text(int box, const QString& text, float scale_top_mm_h);

}  // namespace kalven
