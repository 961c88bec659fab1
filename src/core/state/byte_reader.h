// Little-endian reading of fixed-width fields from a byte buffer, failing softly past its end.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kalven {

// A read past the end yields zeros and marks the reader as failed, so that a
// run of header fields can be read first and checked once.
class ByteReader {
public:
    explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t offset() const { return pos_; }
    std::size_t size() const { return bytes_.size(); }
    bool has(std::size_t n) const { return n <= bytes_.size() - pos_; }

    int16_t i16() { return static_cast<int16_t>(unsigned_field(2)); }
    int32_t i32() { return static_cast<int32_t>(unsigned_field(4)); }
    float f32() { return std::bit_cast<float>(static_cast<uint32_t>(unsigned_field(4))); }
    double f64() { return std::bit_cast<double>(unsigned_field(8)); }

    std::string text(std::size_t n) {
        if (!take(n)) return {};
        return std::string(reinterpret_cast<const char*>(bytes_.data() + pos_ - n), n);
    }

    void skip(std::size_t n) { take(n); }

private:
    bool take(std::size_t n) {
        if (!ok_ || !has(n)) {
            ok_ = false;
            return false;
        }
        pos_ += n;
        return true;
    }

    uint64_t unsigned_field(std::size_t n) {
        if (!take(n)) return 0;
        uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i) v |= uint64_t(bytes_[pos_ - n + i]) << (8 * i);
        return v;
    }

    std::span<const unsigned char> bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace kalven
