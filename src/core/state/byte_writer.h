// Little-endian writing of fixed-width fields into a growing byte buffer.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kalven {

using Bytes = std::vector<unsigned char>;

// Appends fields to the caller's buffer, least significant byte first, in the order they are
// called. It never clears the buffer or moves back in it.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& out) : out_(out) {}

    void i16(int16_t v) { unsigned_field(static_cast<uint16_t>(v), 2); }
    void i32(int32_t v) { unsigned_field(static_cast<uint32_t>(v), 4); }
    void f32(float v) { unsigned_field(std::bit_cast<uint32_t>(v), 4); }
    void f64(double v) { unsigned_field(std::bit_cast<uint64_t>(v), 8); }
    // The bytes go out raw with no length before them, so write_header writes the length itself
    // first.
    void text(std::string_view s) { out_.insert(out_.end(), s.begin(), s.end()); }

private:
    void unsigned_field(uint64_t v, std::size_t n) {
        // Example: v = 0x1234 with n = 2 pushes 0x34, then 0x12.
        for (std::size_t i = 0; i < n; ++i) out_.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }

    // This is a reference, so the buffer must outlive the writer.
    Bytes& out_;
};

}  // namespace kalven
