#include "core/runoff/losses.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/runoff/loss_parameters.h"
#include "core/runoff/rain_fixture.h"
#include "core/runoff/scs_table.h"

namespace kalven {
namespace {

struct StepSplit {
    int initial, infiltration, proportional, net;  // PERTE_3, PERTE_1, PERTE_2, P_NETTE
};

struct LossCase {
    const char* name;
    LossMethod method;
    std::vector<std::pair<int, float>> parameters;  // slot, stored value
    std::vector<int> rain;
    std::vector<StepSplit> expected;  // of the first steps
};

class LossExamples : public ::testing::TestWithParam<LossCase> {};

TEST_P(LossExamples, SplitEachStep) {
    const LossCase& c = GetParam();
    ProjectState s = test::rain_state();
    s.METH_PERTE = static_cast<int16_t>(c.method);
    for (const auto& [slot, value] : c.parameters) s.PARAM_PERTE[slot] = value;
    for (std::size_t k = 0; k < c.rain.size(); ++k) s.P_BRUTE[k + 1] = static_cast<int16_t>(c.rain[k]);
    PLUIE_NETTE(s);
    for (std::size_t k = 0; k < c.expected.size(); ++k) {
        const StepSplit& e = c.expected[k];
        const std::size_t i = k + 1;
        EXPECT_EQ(s.PERTE_3[i], e.initial) << "step " << i;
        EXPECT_EQ(s.PERTE_1[i], e.infiltration) << "step " << i;
        EXPECT_EQ(s.PERTE_2[i], e.proportional) << "step " << i;
        EXPECT_EQ(s.P_NETTE[i], e.net) << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Methods, LossExamples,
    ::testing::Values(
        // nint(2.5) = 2 both ways: loss plus net rain is 4, not 5; a step of 2 is all lost.
        LossCase{"PhiHalves", LossMethod::Phi, {{kPhiLevel, 2.5f}}, {5, 2}, {{0, 2, 0, 2}, {0, 2, 0, 0}}},
        // 70 % net on 15 units: the loss is nint(4.5) = 4.
        LossCase{"WShare", LossMethod::W, {{kWLostShare, 30.0f}}, {15}, {{0, 0, 4, 11}}},
        LossCase{"ModifiedWInitialOnly", LossMethod::ModifiedW, {{kMwInitialLoss, 7.0f}}, {5, 5, 5},
                 {{5, 0, 0, 0}, {2, 0, 0, 3}, {0, 0, 0, 5}}},
        LossCase{"ModifiedWAllThree", LossMethod::ModifiedW,
                 {{kMwInitialLoss, 7.0f}, {kMwPhiLevel, 1.0f}, {kMwLostShare, 50.0f}}, {5, 5, 5},
                 {{5, 0, 0, 0}, {2, 1, 1, 1}, {0, 1, 2, 2}}},
        // CN 99.99 and no initial loss: S is 0.0254 mm, nearly everything runs off.
        LossCase{"ScsNearlyImpervious", LossMethod::Scs, {{kScsCurveNumber, 99.99f}}, {50, 30, 80},
                 {{0, 0, 0, 50}, {0, 0, 0, 30}, {0, 0, 0, 80}}},
        // An unknown method leaves every loss and the net rain at 0.
        LossCase{"UnknownMethod", static_cast<LossMethod>(7), {}, {40}, {{0, 0, 0, 0}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(Losses, ScsStepRoundingIsNotCarriedOver) {
    // CN 30 (S = 592.7 mm), 1/6 mm per unit: each of the two steps runs off less
    // than half a unit, so both net rains are 0 while the cumulative runoff grows
    // to more than half a unit.
    ProjectState s = test::rain_state();
    s.METH_PERTE = static_cast<int16_t>(LossMethod::Scs);
    s.PARAM_PERTE[kScsCurveNumber] = 30.0f;
    test::set_raw_rain(s, {40, 15});
    PLUIE_NETTE(s);
    const auto rows = scs_table_rows(s);
    const float unit_mm = 600.0f / 3600.0f;
    EXPECT_GT(rows[0].cumulative_runoff_mm, 0.0f);
    EXPECT_GT(rows[1].cumulative_runoff_mm / unit_mm, 0.5f);
    EXPECT_EQ(s.P_NETTE[1], 0);
    EXPECT_EQ(s.P_NETTE[2], 0);
    EXPECT_EQ(s.PERTE_1[1], 40);
    EXPECT_EQ(s.PERTE_1[2], 15);
}

TEST(Losses, ScsTableFollowsTheMethod) {
    ProjectState s = test::rain_state();
    s.METH_PERTE = static_cast<int16_t>(LossMethod::Scs);
    s.PARAM_PERTE[kScsCurveNumber] = 70.0f;
    s.PARAM_PERTE[kScsInitialLoss] = 30.0f;  // 5 mm at 1/6 mm per unit
    test::set_raw_rain(s, {60, 100, 80, 20});
    PLUIE_NETTE(s);
    const auto rows = scs_table_rows(s);
    EXPECT_FLOAT_EQ(rows[0].raw_mm_h, 60.0f);
    EXPECT_FLOAT_EQ(rows[1].raw_mm, 100.0f / 6.0f);
    EXPECT_FLOAT_EQ(rows[3].cumulative_mm, 260.0f / 6.0f);
    const float retention = (25400.0f - 254.0f * 70.0f) / 70.0f;
    EXPECT_NEAR(rows[0].cumulative_runoff_mm, 25.0f / (5.0f + retention), 1e-5);  // 10 mm rain, Ia 5 mm
    EXPECT_NEAR(rows[1].cumulative_runoff_mm, std::pow(160.0f / 6 - 5, 2.0f) / (160.0f / 6 - 5 + retention), 1e-4);
    for (int k = 1; k <= NB_PAS_PLUIE; ++k) {
        const auto& row = rows[k - 1];
        EXPECT_EQ(row.step, k);
        EXPECT_EQ(s.P_NETTE[k], static_cast<int>(std::nearbyint(row.step_runoff_mm * 6.0f))) << k;
        EXPECT_FLOAT_EQ(row.net_mm_h, static_cast<float>(s.P_NETTE[k]));
    }
}

TEST(Losses, CurveNumberZeroGivesNoNetRain) {
    ProjectState s = test::rain_state();
    s.METH_PERTE = static_cast<int16_t>(LossMethod::Scs);
    test::set_raw_rain(s, {100, 100, 100, 100});
    PLUIE_NETTE(s);
    EXPECT_EQ(s.SOM_P_NETTE, 0);
    EXPECT_EQ(s.SOM_PERTE_1, 400);
}

TEST(Losses, ScaleChangeMattersOnlyForScs) {
    ProjectState s = test::rain_state();
    test::set_raw_rain(s, {50, 50, 50});
    s.METH_PERTE = static_cast<int16_t>(LossMethod::Phi);
    s.PARAM_PERTE[kPhiLevel] = 20.0f;
    PLUIE_NETTE(s);
    const int16_t phi_net = s.SOM_P_NETTE;
    s.ECH_PLUIE = 1;
    PLUIE_NETTE(s);
    EXPECT_EQ(s.SOM_P_NETTE, phi_net);

    s.METH_PERTE = static_cast<int16_t>(LossMethod::Scs);
    s.PARAM_PERTE[kScsCurveNumber] = 80.0f;
    s.ECH_PLUIE = 2;
    PLUIE_NETTE(s);
    const int16_t scs_net = s.SOM_P_NETTE;
    s.ECH_PLUIE = 1;  // ten times less rain in millimetres: far less runs off
    PLUIE_NETTE(s);
    EXPECT_LT(s.SOM_P_NETTE, scs_net);
}

TEST(LossParameters, StoredAndShownValues) {
    const struct {
        int slot;
        int16_t scale;
        int16_t step;  // index into the fixture's steps
        double shown;
        float stored;
    } cases[] = {
        {kPhiLevel, 2, 3, 50.0, 50.0f},  // mm/h on 0-100 mm/h: the same number of units
        {kPhiLevel, 1, 3, 5.0, 50.0f},   // 5 mm/h is half of the 0-10 mm/h scale
        {kMwPhiLevel, 3, 3, 250.0, 25.0f},
        {kWLostShare, 2, 3, 70.0, 30.0f},      // 70 % net is 30 % lost
        {kMwLostShare, 0, 0, 100.0, 0.0f},
        {kMwInitialLoss, 2, 3, 5.0, 30.0f},  // 5 mm over 600 s steps at 100 mm/h full scale
        {kScsInitialLoss, 2, 7, 5.0, 5.0f},  // 5 mm over 1 h steps
        {kScsInitialLoss, 1, 0, 0.5, 300.0f},
        {kScsCurveNumber, 0, 0, 75.5, 75.5f},
    };
    for (const auto& c : cases) {
        ProjectState s = test::rain_state();
        s.ECH_PLUIE = c.scale;
        s.PAS_PLUIE = c.step;
        const float stored = stored_loss_parameter(s, c.slot, c.shown);
        EXPECT_FLOAT_EQ(stored, c.stored) << "slot " << c.slot;
        EXPECT_NEAR(shown_loss_parameter(s, c.slot, stored), c.shown, 1e-5 * c.shown) << "slot " << c.slot;
    }
}

TEST(LossParameters, StoredValuesKeepTheirUnitsWhenTheScaleChanges) {
    ProjectState s = test::rain_state();
    const float phi = stored_loss_parameter(s, kPhiLevel, 40.0);
    const float initial = stored_loss_parameter(s, kScsInitialLoss, 3.0);
    s.ECH_PLUIE = 1;
    EXPECT_FLOAT_EQ(shown_loss_parameter(s, kPhiLevel, phi), 4.0f);
    s.PAS_PLUIE = 6;  // 1800 s instead of 600 s
    EXPECT_FLOAT_EQ(shown_loss_parameter(s, kScsInitialLoss, initial), 0.9f);
}

TEST(LossParameters, NoScaleOrStepStoresZero) {
    ProjectState s;  // no factors, no steps
    EXPECT_EQ(stored_loss_parameter(s, kPhiLevel, 10.0), 0.0f);
    EXPECT_EQ(stored_loss_parameter(s, kScsInitialLoss, 10.0), 0.0f);
}

}  // namespace
}  // namespace kalven
