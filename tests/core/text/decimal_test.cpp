/*
 * decimal_value reads the number at the start of a text and gives 0 when none starts it. It skips
 * leading blanks and tabs and blanks between digits, takes only a point as decimal separator, and
 * takes an exponent only when digits follow it. The rounding helpers send halves to the even
 * integer. round_int16 and round_int32 saturate and map NaN to 0, while checked_int16 and
 * checked_int32 give no value when the rounded result does not fit.
 */
#include "core/text/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace kalven {
namespace {

struct ReadCase {
    std::string text;
    double expected;
};

TEST(DecimalValue, ReadsTheNumberThatStartsTheText) {
    const ReadCase cases[] = {
        {"12.5", 12.5},       {"  300.5", 300.5},    {"-3", -3.0},        {"+4", 4.0},
        {".5", 0.5},          {"-.25", -0.25},       {"7.", 7.0},         {"2.5 m/s", 2.5},
        {"3,5", 3.0},         {"1e3", 1000.0},       {"1.5E-2", 0.015},   {"4e", 4.0},
        {"4e+", 4.0},         {"6 km", 6.0},         {"1 234", 1234.0},   {"\t 8", 8.0},
        {"-?-", 0.0},         {"???", 0.0},          {"", 0.0},           {"abc12", 0.0},
        {"-", 0.0},           {".", 0.0},            {"--5", 0.0},        {"0.1", 0.1},
    };
    for (const auto& c : cases) EXPECT_EQ(decimal_value(c.text), c.expected) << "text \"" << c.text << '"';
}

TEST(DecimalValue, BeyondDoubleGivesInfinityOrZero) {
    // Values beyond double range come back as infinity with their sign, and too small ones as 0,
    // rather than failing.
    EXPECT_EQ(decimal_value("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(decimal_value("-1e400"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(decimal_value("1e-400"), 0.0);
    EXPECT_EQ(decimal_value("1e99999999999999999999"), std::numeric_limits<double>::infinity());
}

TEST(Rounding, HalvesGoToTheEvenInteger) {
    const std::pair<double, int> cases[] = {{300.5, 300}, {301.5, 302}, {-0.5, 0}, {-1.5, -2},
                                            {2.4999, 2},  {2.5001, 3},  {0.5, 0},  {1.5, 2}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(round_int16(value), expected) << value;
        EXPECT_EQ(round_int32(value), expected) << value;
        EXPECT_EQ(checked_int16(value), expected) << value;
    }
}

TEST(Rounding, SaturatedAndCheckedAtTheLimits) {
    EXPECT_EQ(round_int16(40000.0), 32767);
    EXPECT_EQ(round_int16(-40000.0), -32768);
    EXPECT_EQ(round_int16(std::nan("")), 0);
    EXPECT_EQ(round_int32(1e30), std::numeric_limits<int32_t>::max());

    // Rounding happens before the range check: 32767.4 rounds to 32767 and fits, 32767.5 rounds to
    // the even 32768 and overflows, and -32768.5 rounds to the even -32768 and fits.
    EXPECT_EQ(checked_int16(32767.4), 32767);
    EXPECT_FALSE(checked_int16(32767.5));
    EXPECT_EQ(checked_int16(-32768.5), -32768);
    EXPECT_FALSE(checked_int16(99999.0));
    EXPECT_FALSE(checked_int16(1e30));
    EXPECT_FALSE(checked_int16(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(checked_int16(std::nan("")));
    EXPECT_EQ(checked_int32(86400.0), 86400);
    EXPECT_FALSE(checked_int32(3e9));
}

}  // namespace
}  // namespace kalven
