// Builds catchment and rain files by hand, field by field, little-endian, for fixtures.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace kalven::test {

class FileBytes {
public:
    // Only the low 8 bits of each value are kept, so 0x1FF is stored as 0xFF.
    FileBytes& raw(std::initializer_list<unsigned> bytes) {
        for (unsigned b : bytes) bytes_.push_back(static_cast<unsigned char>(b));
        return *this;
    }
    // The cast keeps the two's-complement bits of the low 16, so -2 is written as FE FF.
    FileBytes& i16(int v) { return little(static_cast<uint16_t>(v), 2); }
    FileBytes& i32(int32_t v) { return little(static_cast<uint32_t>(v), 4); }
    // The float's IEEE bit pattern is written as is, so 1.0f becomes 00 00 80 3F.
    FileBytes& f32(float v) { return little(std::bit_cast<uint32_t>(v), 4); }
    FileBytes& text(std::string_view s) {
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    FileBytes& repeat(unsigned char b, std::size_t n) {
        bytes_.insert(bytes_.end(), n, b);
        return *this;
    }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

private:
    // Writes the n low bytes of v, least significant first; bits above byte n are dropped.
    FileBytes& little(uint64_t v, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) bytes_.push_back(static_cast<unsigned char>(v >> (8 * i)));
        return *this;
    }

    std::vector<unsigned char> bytes_;
};

// Overwrites a little-endian int16 or float32 inside an existing buffer.
inline void patch_i16(std::vector<unsigned char>& b, std::size_t at, int v) {
    // Overwrites two bytes in place; at + 1 must already lie inside the buffer, because nothing
    // grows it.
    b[at] = static_cast<unsigned char>(v & 0xFF);
    b[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
}

inline void patch_i32(std::vector<unsigned char>& b, std::size_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(u >> (8 * i));
}

inline void patch_f32(std::vector<unsigned char>& b, std::size_t at, float v) {
    // The float's bits go through patch_i32, so the bytes match what f32 would append.
    patch_i32(b, at, std::bit_cast<int32_t>(v));
}

}  // namespace kalven::test
