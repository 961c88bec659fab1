// Floats leave the tool in their shortest form and read back as the same float32.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

#include "cli/float_text.h"

namespace kalven::cli {
namespace {

// float_text writes the fewest digits that read back to the float, with no ".0" for 80 and a
// two-digit exponent in 1e-05. float_json's dump writes 80.0.
TEST(FloatText, ShortestForms) {
    EXPECT_EQ(float_text(0.1f), "0.1");
    EXPECT_EQ(float_text(25.455845f), "25.455845");
    EXPECT_EQ(float_text(80.0f), "80");
    EXPECT_EQ(float_text(1e-5f), "1e-05");
    EXPECT_EQ(float_json(0.1f).dump(), "0.1");
    EXPECT_EQ(float_json(80.0f).dump(), "80.0");
}

// A fixed seed gives the same 20000 bit patterns on every run. Non-finite values are skipped, and
// infinity becomes JSON null.
TEST(FloatText, JsonNumbersReadBackAsTheSameFloat) {
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 20000; ++i) {
        const float f = std::bit_cast<float>(bits(random));
        if (!std::isfinite(f)) continue;
        const std::string text = float_json(f).dump();
        double read = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), read);
        ASSERT_EQ(static_cast<float>(read), f) << text;
    }
    EXPECT_TRUE(float_json(INFINITY).is_null());
}

}  // namespace
}  // namespace kalven::cli
