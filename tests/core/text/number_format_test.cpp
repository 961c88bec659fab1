/*
 * format_number lays a value out by a picture: 0 is a digit always shown, # a digit shown only
 * when needed, and a point the decimal point. A blank between digit places separates thousands,
 * other blanks are literal, and a picture with e gives a scientific form with a fixed count of
 * mantissa digits. Rounding goes by the value the double actually holds, with exact halves to the
 * even digit, and a result that rounds to zero loses its minus sign. plain_number gives the
 * shortest text that reads back as the same float, with a blank before non-negative values.
 */
#include "core/text/number_format.h"

#include "core/text/decimal.h"

#include <gtest/gtest.h>

#include <string>

namespace kalven {
namespace {

struct FormatCase {
    double value;
    std::string picture;
    std::string expected;
};

TEST(FormatNumber, DigitPictures) {
    // 0.35 is held a little below 0.35 and gives 0.3, while 0.375 is an exact half and goes to the
    // even 0.38; 0.125 goes to 0.12 the same way.
    const FormatCase cases[] = {
        {12.0, "0", "12"},           {2.5, "0", "2"},             {3.5, "0", "4"},
        {-2.5, "0", "-2"},           {-0.4, "0", "0"},            {0.0, "0", "0"},
        {7.0, "00", "07"},           {123.0, "00", "123"},        {0.0, "00", "00"},
        {0.25, "0.0", "0.2"},        {0.35, "0.0", "0.3"},        {12.0, "0.0", "12.0"},
        {0.125, "0.00", "0.12"},     {0.375, "0.00", "0.38"},     {-0.004, "0.00", "0.00"},
        {-1.256, "0.00", "-1.26"},   {0.0625, "0.000", "0.062"},  {0.0015, "0.000", "0.002"},
        {12.3456, "0.0000", "12.3456"},
        {0.7, "##0", "1"},           {0.4, "##0", "0"},           {1234.0, "##0", "1234"},
        {0.44, "##0.0", "0.4"},      {123.45, "##0.0", "123.5"},  {-5.0, "##0.0", "-5.0"},
        {0.5, "###.0", ".5"},        {21.0, "###.0", "21.0"},     {0.0, "###.0", ".0"},
        {0.617, "##0.000", "0.617"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value, c.picture), c.expected) << c.value << " with \"" << c.picture << '"';
}

// The blank of the thousands pictures separates groups of three digits and only
// stands between digits.
TEST(FormatNumber, ThousandsBlank) {
    // 999.5 is a half and goes to the even 1000, which then takes a separator and gives "1 000".
    const FormatCase cases[] = {
        {523.0, "# ##0", "523"},          {1234.0, "# ##0", "1 234"},        {0.0, "# ##0", "0"},
        {1234567.0, "# ##0", "1 234 567"}, {-4321.0, "# ##0", "-4 321"},     {999.5, "# ##0", "1 000"},
        {45.0, "### ##0", "45"},          {999999.0, "### ##0", "999 999"},  {1000.0, "### ##0", "1 000"},
        {1.5, "### ##0.00", "1.50"},      {1234.5678, "### ##0.00", "1 234.57"},
        {0.0, "### ##0.00", "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value, c.picture), c.expected) << c.value << " with \"" << c.picture << '"';
}

// Blanks outside the digits are literal and stay where the picture puts them; the
// sign goes right before the digits.
TEST(FormatNumber, LiteralBlanks) {
    const FormatCase cases[] = {
        {5.0, " 0", " 5"},        {-5.0, " 0", " -5"},      {12.345, " 0.00", " 12.35"},
        {2.0, "0.0 ", "2.0 "},    {1.234, "0.00 ", "1.23 "}, {-1.0, "0.0 ", "-1.0 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value, c.picture), c.expected) << c.value << " with \"" << c.picture << '"';
}

// "0000e-00": a mantissa of four integer digits, no point, then "e", a minus sign
// for a negative exponent only and at least two exponent digits. 12345 is
// 1234.5e01; the half goes to the even 1234.
TEST(FormatNumber, ScientificPicture) {
    // 99995 is 9999.5e01, which rounds to the even 10000; five digits do not fit the four-digit
    // mantissa, so it becomes 1000e02.
    const FormatCase cases[] = {
        {12345.0, "0000e-00", "1234e01"},     {12355.0, "0000e-00", "1236e01"},
        {20000.0, "0000e-00", "2000e01"},     {1000.0, "0000e-00", "1000e00"},
        {1.0, "0000e-00", "1000e-03"},        {0.00012, "0000e-00", "1200e-07"},
        {99995.0, "0000e-00", "1000e02"},     {-500000.0, "0000e-00", "-5000e02"},
        {0.0, "0000e-00", "0000e00"},         {1.5e-30, "0000e-00", "1500e-33"},
        {123.0, "0.00e+00", "1.23e+02"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(format_number(c.value, c.picture), c.expected) << c.value << " with \"" << c.picture << '"';
}

TEST(FormatNumber, NonFiniteValuesNeverFail) {
    // Infinity and NaN ignore the picture, and 1e300 with "0" is written out in full, 301 digits,
    // without switching to an exponent.
    EXPECT_EQ(format_number(1.0 / 0.0, "0.00"), "inf");
    EXPECT_EQ(format_number(-1.0 / 0.0, "0000e-00"), "-inf");
    EXPECT_EQ(format_number(0.0 / 0.0, "# ##0"), "nan");
    EXPECT_EQ(format_number(1e300, "0").size(), 301u);
}

TEST(PlainNumber, ShortestFormWithBlankBeforeNonNegative) {
    // -0.0f is written like 0, with the blank; very small or large values switch to an exponent of
    // at least two digits.
    const std::pair<float, std::string> cases[] = {
        {0.5f, " 0.5"},     {10.0f, " 10"},      {0.1f, " 0.1"},        {-2.75f, "-2.75"},
        {0.0f, " 0"},       {-0.0f, " 0"},       {300.5f, " 300.5"},    {1.0f / 3.0f, " 0.33333334"},
        {0.00001f, " 0.00001"}, {100000.0f, " 100000"}, {1e-7f, " 1e-07"}, {1e20f, " 1e+20"},
        {-16777216.0f, "-16777216"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(plain_number(value), expected) << value;
}

TEST(PlainNumber, ReadsBackToTheSameFloat) {
    for (const float v : {0.1f, 1.0f / 3.0f, 123.456f, -7.77f, 3.4e38f, 1.2e-38f, 1e-7f, 999999.9f})
        EXPECT_EQ(static_cast<float>(decimal_value(plain_number(v))), v) << plain_number(v);
}

}  // namespace
}  // namespace kalven
