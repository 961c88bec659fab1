/*
 * Turns lengths, areas and velocities into display text: format_number with a picture chosen by
 * magnitude, then a unit text from the table. For example, 1500 m is divided to 1.5 and formatted
 * with "### ##0.00" and text 71/9, while exactly 1 m/s already takes "##0.0".
 */
#include "core/characteristics/size_texts.h"

#include "core/text/number_format.h"

namespace kalven {

std::string FMT_LONG(const TextTable& texts, double metres) {
    if (metres >= 1000.0) return format_number(metres / 1000.0, "### ##0.00") + texts.TEXTE(71, 9);
    return format_number(metres, "# ##0") + texts.TEXTE(71, 6);
}

std::string FMT_SURF(const TextTable& texts, double square_metres) {
    if (square_metres >= 1000000.0) {
        return format_number(square_metres / 1000000.0, "### ##0.00") + texts.TEXTE(71, 8);
    }
    return format_number(square_metres, "### ##0") + texts.TEXTE(71, 2);
}

std::string velocity_label(const TextTable& texts, float metres_per_second) {
    const char* picture = metres_per_second >= 1.0f ? "##0.0" : "0.00";
    return texts.TEXTE(72, 1) + format_number(metres_per_second, picture) + texts.TEXTE(72, 2);
}

}  // namespace kalven
