/*
 * Checks conversion between Windows-1252 bytes and UTF-8 in both directions. The strict direction
 * gives no value for a character outside the code page or a cut sequence, while the lossy one puts
 * a question mark in its place.
 */
#include "core/text/cp1252.h"

#include <gtest/gtest.h>

namespace kalven {

TEST(Cp1252, RoundTripsEveryDefinedByte) {
    for (int b = 1; b < 256; ++b) {
        // These five bytes have no character in Windows-1252, so they cannot round-trip.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
        const std::string byte(1, static_cast<char>(b));
        EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(byte)), byte) << "byte " << b;
    }
}

TEST(Cp1252, MarksAndAccents) {
    EXPECT_EQ(cp1252_to_utf8("\xA3\xA2\xAC\xE9\x80"), "£¢¬é€");
    EXPECT_EQ(utf8_to_cp1252("Géométrie"), "G\xE9om\xE9trie");
}

TEST(Cp1252, RefusesWhatItLacks) {
    EXPECT_FALSE(utf8_to_cp1252("\xE2\x88\x9A"));  // square root sign
    EXPECT_FALSE(utf8_to_cp1252("\xC3"));          // cut sequence
    EXPECT_EQ(utf8_to_cp1252_lossy("a\xE2\x88\x9A" "b"), "a?b");
}

}  // namespace kalven
