#include "core/geometry/network.h"

#include <gtest/gtest.h>

namespace kalven {
namespace {

// Outlet (10,10) -> (20,20) -> (28,12), the lengths already summed.
ProjectState two_segment_network() {
    ProjectState s;
    s.NOEUDS = {Noeud{10, 10, 0, 0.0f}, Noeud{20, 20, 0, 0.0f}, Noeud{28, 12, 1, 0.0f}};
    s.NB_NOEUDS = 2;
    return s;
}

TEST(LongCumul, AccumulatesAlongTheBranch) {
    ProjectState s = two_segment_network();
    LONG_CUMUL(s);
    EXPECT_FLOAT_EQ(s.NOEUDS[0].long_cum, 0.0f);
    EXPECT_FLOAT_EQ(s.NOEUDS[1].long_cum, 14.142136f);
    EXPECT_FLOAT_EQ(s.NOEUDS[2].long_cum, 14.142136f + 11.313708f);
}

TEST(DensifieReseau, ResamplesTheExampleNetwork) {
    ProjectState s = two_segment_network();
    LONG_CUMUL(s);
    s.BV[0].LONG_RESEAU = 14.142136f + 11.313708f;
    DENSIFIE_RESEAU(s);
    EXPECT_NEAR(s.BV[0].LONG_RESEAU / 200.0f, 0.12728f, 1e-5f);
    ASSERT_EQ(s.NB_DENSE, 202);
    ASSERT_EQ(s.RESEAU_DENSE.size(), 203u);
    EXPECT_EQ(s.RESEAU_DENSE[202], PointDense{});
    EXPECT_EQ(s.RESEAU_DENSE[0], (PointDense{10.0f, 10.0f, 0.0f, 0, 0}));
    // 111 points on the first edge, then node 1 at index 112.
    EXPECT_EQ(s.RESEAU_DENSE[1].aval, 0);
    EXPECT_EQ(s.RESEAU_DENSE[112], (PointDense{20.0f, 20.0f, s.NOEUDS[1].long_cum, 111, 0}));
    EXPECT_EQ(s.RESEAU_DENSE[113].aval, 112);
    EXPECT_EQ(s.RESEAU_DENSE[201].x, 28.0f);
    EXPECT_EQ(s.RESEAU_DENSE[201].aval, 200);
    for (int i = 1; i < s.NB_DENSE; ++i) EXPECT_LT(s.RESEAU_DENSE[i].aval, i);
}

TEST(DensifieReseau, NetworkLengthOfZeroGivesNodesOnly) {
    ProjectState s = two_segment_network();
    LONG_CUMUL(s);
    s.BV[0].LONG_RESEAU = 0.0f;
    DENSIFIE_RESEAU(s);
    EXPECT_EQ(s.NB_DENSE, 3);
    EXPECT_EQ(s.RESEAU_DENSE[2].aval, 1);
}

TEST(DensifieReseau, UnderstatedNetworkLengthStaysBounded) {
    ProjectState s = two_segment_network();
    LONG_CUMUL(s);
    s.BV[0].LONG_RESEAU = 1e-6f;
    DENSIFIE_RESEAU(s);
    EXPECT_LE(s.NB_DENSE, s.NB_NOEUDS + 350);
    for (int i = 1; i < s.NB_DENSE; ++i) EXPECT_LT(s.RESEAU_DENSE[i].aval, i);
}

}  // namespace
}  // namespace kalven
