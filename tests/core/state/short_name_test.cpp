/*
 * NOM_COURT keeps a path of at most 30 characters as it is. A longer one becomes its first 8
 * characters, the given ellipsis and its last 12 characters, counted as UTF-8 characters rather
 * than bytes. For the 31-character path that is "/home/el", the ellipsis and "/CARRE12.BSN".
 */
#include "core/state/short_name.h"

#include <gtest/gtest.h>

namespace kalven {
namespace {

TEST(NomCourt, KeepsPathsOfUpTo30Characters) {
    const std::string thirty = "/home/eleve/bassins/CARRE1.BSN";
    ASSERT_EQ(thirty.size(), 30u);
    EXPECT_EQ(NOM_COURT(thirty, "..."), thirty);
    EXPECT_EQ(NOM_COURT("", "..."), "");
}

TEST(NomCourt, ShortensLongerPathsToHeadEllipsisTail) {
    const std::string thirty_one = "/home/eleve/bassins/CARRE12.BSN";
    ASSERT_EQ(thirty_one.size(), 31u);
    EXPECT_EQ(NOM_COURT(thirty_one, "..."), "/home/el.../CARRE12.BSN");
    EXPECT_EQ(NOM_COURT(thirty_one, " \xE2\x80\xA6 "), "/home/el \xE2\x80\xA6 /CARRE12.BSN");
}

TEST(NomCourt, CountsCharactersNotBytes) {
    // 30 characters, 33 bytes: three of them take two bytes.
    const std::string accented = "/home/\xC3\xA9l\xC3\xA8ve/bassins/VALL\xC3\x89""E.BSN";
    EXPECT_EQ(NOM_COURT(accented, "..."), accented);
    const std::string longer = "/home/\xC3\xA9l\xC3\xA8ve/bassins/VALL\xC3\x89""EE.BSN";
    EXPECT_EQ(NOM_COURT(longer, "..."), "/home/\xC3\xA9l.../VALL\xC3\x89""EE.BSN");
}

}  // namespace
}  // namespace kalven
