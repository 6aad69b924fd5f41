#pragma once
/// Sums that stop at the ends of their range instead of wrapping round: gold, counts, scores and instants.
///
///     SaveDBKey(keys::gold, saturatingAdd(GetDBKey(keys::gold, 0), amount));  // never past 2,147,483,647
#include <cstdint>
#include <limits>

namespace foundation {

/// A 64-bit value brought into the range of `int`.
constexpr int saturatedInt(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    return int(value < low ? low : value > high ? high : value);
}

/// a + b, held within `int`.
constexpr int saturatingAdd(int a, std::int64_t b) {
    // b itself is brought in first, so the 64-bit sum cannot overflow either.
    return saturatedInt(std::int64_t(a) + std::int64_t(saturatedInt(b)));
}

/// a + b, held within 64 bits.
constexpr std::int64_t saturatingAdd64(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// a × b, held within 64 bits.
constexpr std::int64_t saturatingMultiply64(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

}  // namespace foundation
