/*
 * Checks how areas, lengths and velocities are formatted against suffixes read from the English
 * table, and checks the overland and channel velocity formulas and the shape indices of the square
 * test catchment. The WithTexts fixture opens the table in SetUp before each test. t() reads one
 * field of a record, so each expected string is built from the same table the formatters read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/characteristics/shape_indices.h"
#include "core/characteristics/size_texts.h"
#include "core/characteristics/velocities.h"
#include "support/fixtures.h"

namespace kalven {
namespace {

struct WithTexts : ::testing::Test {
    TextTable texts;
    void SetUp() override {
        // ASSERT in SetUp ends the test when the table does not open, so no formatter is compared
        // against empty texts.
        ASSERT_EQ(texts.OUVRE_TEXTES(KALVEN_TABLE_DIR "/en/KALVEN.TBL"), TextTable::Opening::Opened);
    }
    std::string t(int16_t record, int16_t field) const { return texts.TEXTE(record, field); }
};

TEST_F(WithTexts, AreaTexts) {
    // 40 000 stays in the field-2 unit with a space between thousands, while 4 000 000 moves to
    // the field-8 unit as "4.00", one millionth of the value with two decimals; 999 999 is still
    // below the switch.
    EXPECT_EQ(FMT_SURF(texts, 4.0 * 100 * 10 * 10), "40 000" + t(71, 2));
    EXPECT_EQ(FMT_SURF(texts, 4.0 * 100 * 100 * 100), "4.00" + t(71, 8));
    EXPECT_EQ(FMT_SURF(texts, 999999.0), "999 999" + t(71, 2));
}

TEST_F(WithTexts, LengthTexts) {
    // 800 stays in the field-6 unit, while 1600 becomes "1.60" in the field-9 unit; 1 234 567
    // shows that the integer part still groups thousands after division.
    EXPECT_EQ(FMT_LONG(texts, 80.0f * 10.0f), "800" + t(71, 6));
    EXPECT_EQ(FMT_LONG(texts, 80.0f * 20.0f), "1.60" + t(71, 9));
    EXPECT_EQ(FMT_LONG(texts, 999.0), "999" + t(71, 6));
    EXPECT_EQ(FMT_LONG(texts, 1234567.0), "1 234.57" + t(71, 9));
}

TEST_F(WithTexts, VelocityLabels) {
    // Below 1 the value keeps two decimals and from 1 it keeps one; note that 12.25 gives "12.2".
    EXPECT_EQ(velocity_label(texts, 0.987f), t(72, 1) + "0.99" + t(72, 2));
    EXPECT_EQ(velocity_label(texts, 1.234f), t(72, 1) + "1.2" + t(72, 2));
    EXPECT_EQ(velocity_label(texts, 12.25f), t(72, 1) + "12.2" + t(72, 2));
}

TEST(Velocities, OverlandAndChannelFormulas) {
    ProjectState s = test::plane_state(100);
    s.COEF_COUV[3] = -1.0f;
    s.COEF_LIT[4] = 30.0f;
    s.BV[2].TYPE_COUV = 3;
    s.BV[2].TYPE_LIT = 4;
    s.BV[2].PENTE_B = 9.0f;
    s.BV[2].PENTE_R = 0.5f;
    // With PENTE_B at 9, the expected value e^-1 × 3 is exp of the cover coefficient times the
    // square root of the slope.
    EXPECT_FLOAT_EQ(V_BASSIN(s, 2), float(std::exp(-1.0) * 3.0));
    EXPECT_FLOAT_EQ(V_LIT(s, 2), 1.5f);  // 30 x sqrt(0.5 x 0.5 / 100)
    s.BV[2].TYPE_LIT = 99;               // a damaged type stays within the table
    EXPECT_TRUE(std::isfinite(V_LIT(s, 2)));
}

TEST(ShapeIndices, SquareCatchment) {
    const ProjectState s = test::square_catchment();
    const ShapeIndices i = shape_indices(s);
    EXPECT_NEAR(i.gravelius, 1.12, 1e-6);
    EXPECT_NEAR(i.miller, 0.7854, 1e-4);
    const double lmax = 14.142136 + 11.313708;
    EXPECT_NEAR(i.horton, 400.0 / (lmax * lmax), 1e-4);
    // general_number drops trailing zeros, giving "1.12", yet it keeps all nine decimals of
    // 0.785398125.
    EXPECT_EQ(general_number(i.gravelius), "1.12");
    EXPECT_EQ(general_number(0.785398125), "0.785398125");
}

}  // namespace
}  // namespace kalven
