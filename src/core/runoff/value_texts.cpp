/*
 * Formats a discharge or a duration as short text, with numbers from format_number and a pattern,
 * and unit labels from record 83 of the text table. Durations take their largest unit among days,
 * hours and minutes. They add one rounded secondary part only when that part is not zero.
 */
#include "core/runoff/value_texts.h"

#include <cmath>

#include "core/text/number_format.h"

namespace kalven {

namespace {

constexpr int16_t kUnitRecord = 83;
constexpr int16_t kCubicMetresPerSecond = 3;
constexpr int16_t kLitresPerSecond = 4;
constexpr int16_t kDays = 5;
constexpr int16_t kHours = 6;
constexpr int16_t kMinutes = 7;
constexpr int16_t kSeconds = 8;

// The main part (whole units) and the secondary part (rounded) of a duration.
std::string two_part_duration(double whole, int16_t unit, double secondary, int16_t secondary_unit,
                              const TextTable& texts) {
    std::string text = format_number(whole, "0") + texts.TEXTE(kUnitRecord, unit);
    const double rounded = std::nearbyint(secondary);
    // Example: 5400 s gives 1 h and 1800 / 60 = 30 min, so "1 h 30 min". 3600 s leaves 0 min and
    // shows "1 h" alone.
    if (rounded != 0.0) {
        text += format_number(rounded, " 0") + texts.TEXTE(kUnitRecord, secondary_unit);
    }
    return text;
}

}  // namespace

std::string TXT_DEBIT(float discharge_l_s, const TextTable& texts) {
    // Example: 1234 l/s is scaled to 1.234 before the "0.00" pattern is applied.
    if (discharge_l_s >= 1000.0f) {
        return format_number(static_cast<double>(discharge_l_s) * 0.001, "0.00") +
               texts.TEXTE(kUnitRecord, kCubicMetresPerSecond);
    }
    return format_number(discharge_l_s, "0") + texts.TEXTE(kUnitRecord, kLitresPerSecond);
}

std::string TXT_DUREE(float duration_s, const TextTable& texts) {
    const double t = duration_s;
    // Whole seconds, halves to even; fmod keeps huge durations free of integer overflow.
    const double seconds = std::nearbyint(t);
    // The main part comes from the unrounded time through floor. The secondary part comes from the
    // whole seconds.
    if (t >= 86400.0) {
        return two_part_duration(std::floor(t / 86400.0), kDays, std::fmod(seconds, 86400.0) / 3600.0, kHours,
                                 texts);
    }
    if (t >= 3600.0) {
        return two_part_duration(std::floor(t / 3600.0), kHours, std::fmod(seconds, 3600.0) / 60.0, kMinutes,
                                 texts);
    }
    if (t >= 60.0) {
        return two_part_duration(std::floor(t / 60.0), kMinutes, std::fmod(seconds, 60.0), kSeconds, texts);
    }
    return format_number(t, "0") + texts.TEXTE(kUnitRecord, kSeconds);
}

}  // namespace kalven
