#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

namespace platform {

/// Folds values into the 64 bits by which drawings and their bitmaps are told apart.
class Hash {
public:
    template <class... Values>
    static std::uint64_t of(const Values&... values) {
        Hash hash;
        (hash.add(values), ...);
        return hash.bits_;
    }

private:
    void add(std::uint64_t value) {
        bits_ = (bits_ ^ value) * 0x9E3779B97F4A7C15;
        bits_ = (bits_ ^ bits_ >> 32) * 0xBF58476D1CE4E5B9;
        bits_ ^= bits_ >> 29;
    }
    // Adding zero makes -0 and 0 one value.
    void add(double value) { add(std::bit_cast<std::uint64_t>(value + 0.0)); }
    void add(int value) { add(static_cast<std::uint64_t>(value)); }
    void add(unsigned value) { add(static_cast<std::uint64_t>(value)); }
    void add(std::string_view text) { add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text))); }

    std::uint64_t bits_ = 0x243F6A8885A308D3;
};

} // namespace platform
