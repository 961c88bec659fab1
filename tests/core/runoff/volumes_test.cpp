/*
 * Checks rain_volumes, which turns the stored integer rain sums into millimetres using the rain
 * scale and time step and derives the runoff coefficient. It also checks the readout that the SCS
 * input boxes show while a value is being typed.
 */
#include "core/runoff/volumes.h"

#include <gtest/gtest.h>

#include "core/runoff/rain_fixture.h"
#include "core/runoff/scs_runoff.h"

namespace kalven {
namespace {

// Each row pairs the scale and step codes with the raw and net sums. It then gives the expected
// depths and the coefficient, which is net over raw: 75 / 150 gives 0.5.
TEST(Volumes, DepthsAndCoefficient) {
    const struct {
        int16_t scale, step, raw, net;
        float raw_mm, net_mm, coefficient;
    } cases[] = {
        {2, 7, 150, 75, 150.0f, 75.0f, 0.5f},  // 1 h steps on 0-100 mm/h: units are mm
        {2, 6, 199, 0, 99.5f, 0.0f, 0.0f},      // half-hour steps
        {1, 7, 150, 75, 15.0f, 7.5f, 0.5f},     // a scale ten times smaller
        {2, 3, 0, 0, 0.0f, 0.0f, 0.0f},         // no rain: no coefficient
    };
    for (const auto& c : cases) {
        ProjectState s = test::rain_state();
        s.ECH_PLUIE = c.scale;
        s.PAS_PLUIE = c.step;
        s.SOM_P_BRUTE = c.raw;
        s.SOM_P_NETTE = c.net;
        const RainVolumes v = rain_volumes(s);
        EXPECT_FLOAT_EQ(v.raw_mm, c.raw_mm);
        EXPECT_FLOAT_EQ(v.net_mm, c.net_mm);
        // With no rain the coefficient must come out as 0 rather than the result of dividing by a
        // zero depth.
        EXPECT_FLOAT_EQ(v.runoff_coefficient, c.coefficient);
    }
}

TEST(ScsBoxes, RetentionShownWhileTyping) {
    const ScsBoxReadout fifty = scs_box_readout(50.0, 127.0);
    ASSERT_TRUE(fifty.retention_mm.has_value());
    // A retention of 254 mm with a typed initial loss of 127 mm gives a ratio of 0.5.
    EXPECT_DOUBLE_EQ(*fifty.retention_mm, 254.0);
    EXPECT_DOUBLE_EQ(fifty.initial_loss_in_s, 0.5);
    const ScsBoxReadout zero = scs_box_readout(0.0, 5.0);
    // A zero value has no retention, yet the initial-loss ratio stays a finite number instead of
    // failing.
    EXPECT_FALSE(zero.retention_mm.has_value());
    EXPECT_DOUBLE_EQ(zero.initial_loss_in_s, 5e-11);
    EXPECT_GT(*scs_box_readout(100.0, 1.0).retention_mm, 0.0);
}

}  // namespace
}  // namespace kalven
