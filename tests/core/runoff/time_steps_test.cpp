#include "core/runoff/time_steps.h"

#include <gtest/gtest.h>

#include "core/runoff/rain_fixture.h"

namespace kalven {
namespace {

TEST(PasRond, ThresholdsAreStrict) {
    const struct {
        int32_t duration_s;
        int32_t step_s;
    } cases[] = {
        {-100, 1}, {0, 1}, {59, 1}, {60, 2}, {119, 2}, {120, 3}, {3599, 60}, {3600, 120},
        {17999, 300}, {18000, 600}, {2591999, 43200}, {2592000, 86400}, {2147483647, 86400},
    };
    for (const auto& c : cases) EXPECT_EQ(PAS_ROND(c.duration_s), c.step_s) << "T = " << c.duration_s;
}

TEST(PasRond, EveryDurationFromAMinuteSpansThirtyToSixtySteps) {
    for (int32_t t = 60; t < 2592000; t += 997) {
        const int32_t steps = t / PAS_ROND(t);
        EXPECT_GE(steps, 30) << t;
        EXPECT_LE(steps, 60) << t;
    }
}

TEST(CalcPasHyd, WorkedExamples) {
    const struct {
        int32_t tc_bv, tc_sb;
        int16_t rain_step;  // index into the fixture's steps
        int32_t expected_s;
    } cases[] = {
        {0, 0, 3, 24},           // dt 600: c = 24, d = 25 divides 600
        {100000, 0, 0, 60},      // dt 60: c = 202, d rounds to 0, taken as 1
        {0, 100000, 0, 60},      // the larger of the two travel times counts
        {10800, 0, 7, 180},      // dt 3600: c = 166, d = 22; 22, 21, 23 fail, 20 divides
        {-5, -5, 3, 24},
    };
    for (const auto& c : cases) {
        ProjectState s = test::rain_state();
        s.TC_BV = c.tc_bv;
        s.TC_SB = c.tc_sb;
        s.PAS_PLUIE = c.rain_step;
        EXPECT_EQ(CALC_PAS_HYD(s), c.expected_s) << c.tc_bv << " " << c.tc_sb;
    }
}

TEST(CalcPasHyd, AlwaysDividesTheRainStep) {
    ProjectState s = test::rain_state();
    for (int16_t step = 0; step < 13; ++step) {
        for (int32_t tc = 0; tc < 3000000; tc += 12345) {
            s.PAS_PLUIE = step;
            s.TC_BV = tc;
            const int32_t dg = CALC_PAS_HYD(s);
            ASSERT_GT(dg, 0);
            EXPECT_EQ(s.PAS_PLUIE_S[step] % dg, 0) << "dt " << s.PAS_PLUIE_S[step] << " tc " << tc;
        }
    }
}

TEST(CalcPasHyd, NoRainStepGivesOneSecond) {
    ProjectState s;  // no text table: every step length is 0
    EXPECT_EQ(CALC_PAS_HYD(s), 1);
    s.PAS_PLUIE = 40;  // out of range
    EXPECT_EQ(CALC_PAS_HYD(s), 1);
}

}  // namespace
}  // namespace kalven
