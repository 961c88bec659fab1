/*
 * Checks CONVOL against hand-worked floods: kernel_state selects the 60 s rain step and a
 * five-ordinate kernel, each net rain step adds the kernel scaled by its depth in millimetres and
 * shifted by its start time in hydrograph steps, and QMAX_HTOT is the highest ordinate of either
 * flood. Scale 2 has factor 1, so 50 units over 60 s give 50 × 60 / 3600 ≈ 0.83 mm.
 */
#include "core/runoff/convolution.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/runoff/rain_fixture.h"

namespace kalven {
namespace {

ProjectState kernel_state() {
    ProjectState s = test::rain_state();
    s.PAS_PLUIE = 0;  // 60 s
    s.TC_BV = 180;
    s.CONV_BV = {0.0f, 1.0f, 2.0f, 1.0f, 0.0f};
    return s;
}

TEST(Convol, SingleStepGivesTheShiftedScaledKernel) {
    ProjectState s = kernel_state();
    s.P_NETTE[3] = 50;
    s.SOM_P_NETTE = 50;
    for (const int32_t dg : {60, 20}) {
        CONVOL(s, dg);
        const float depth_mm = 50.0f * 60.0f / 3600.0f;
        // Step 3 starts after two rain steps, 120 s: 2 steps at dg 60 and 6 at dg 20. The flood is
        // then that shift plus the five kernel ordinates long.
        const std::size_t shift = static_cast<std::size_t>(2 * 60 / dg);
        ASSERT_EQ(s.HTOT_BV.size(), shift + 5) << dg;
        for (std::size_t j = 0; j < s.HTOT_BV.size(); ++j) {
            const float expected = j < shift ? 0.0f : depth_mm * s.CONV_BV[j - shift];
            EXPECT_EQ(s.HTOT_BV[j], expected) << "dg " << dg << " j " << j;
        }
        EXPECT_EQ(s.QMAX_HTOT, 2.0f * depth_mm);
    }
}

// With no net rain the floods shrink to one zero ordinate instead of keeping the kernel's length.
TEST(Convol, NoNetRainGivesTheSingleElementZero) {
    ProjectState s = kernel_state();
    CONVOL(s, 60);
    EXPECT_EQ(s.HTOT_BV, std::vector<float>(1, 0.0f));
    EXPECT_EQ(s.HTOT_SB, std::vector<float>(1, 0.0f));
    EXPECT_EQ(s.QMAX_HTOT, 0.0f);
}

TEST(Convol, StepsAddUpAndTheLargerPeakCounts) {
    ProjectState s = kernel_state();
    s.TC_SB = 240;
    s.CONV_SB = {0.0f, 1.0f, 1.0f, 3.0f, 1.0f, 0.0f};
    // 36 units over 60 s are 36 × 60 / 3600 = 0.6 mm, and 72 units are 1.2 mm; step 2 is shifted
    // one ordinate.
    s.P_NETTE[1] = 36;  // 0.6 mm
    s.P_NETTE[2] = 72;  // 1.2 mm
    CONVOL(s, 60);
    const std::vector<float> expected_bv = {0.0f, 0.6f, 2.4f, 3.0f, 1.2f, 0.0f};
    ASSERT_EQ(s.HTOT_BV.size(), expected_bv.size());
    for (std::size_t j = 0; j < expected_bv.size(); ++j) EXPECT_FLOAT_EQ(s.HTOT_BV[j], expected_bv[j]) << j;
    // Traced at index 4: 0.6 × 1 from step 1 plus 1.2 × 3 from step 2 gives 4.2, which beats the
    // catchment's 3.0 as the peak.
    const std::vector<float> expected_sb = {0.0f, 0.6f, 1.8f, 3.0f, 4.2f, 1.2f, 0.0f};
    ASSERT_EQ(s.HTOT_SB.size(), expected_sb.size());
    for (std::size_t j = 0; j < expected_sb.size(); ++j) EXPECT_FLOAT_EQ(s.HTOT_SB[j], expected_sb[j]) << j;
    EXPECT_FLOAT_EQ(s.QMAX_HTOT, 4.2f);
}

}  // namespace
}  // namespace kalven
