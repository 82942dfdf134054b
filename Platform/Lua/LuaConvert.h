#pragma once
// The one conversion from Lua numbers to C++ integers: NaN gives 0, otherwise truncate toward
// zero, clamp to the 64-bit range and keep the low bits of the target type. A plain cast of an
// out-of-range double is undefined behaviour, so nothing else converts numbers.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace Lua {

inline int64_t TruncateToInt64(double value)
{
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; anything at or above it clamps.
    constexpr double kTwo63 = 9223372036854775808.0;
    if (value >= kTwo63) return std::numeric_limits<int64_t>::max();
    if (value <= -kTwo63) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

template <class T>
T NumberToInteger(double value)
{
    static_assert(std::is_integral_v<T>);
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else if constexpr (std::is_same_v<T, uint64_t>) {
        // Values past the signed range still fit the unsigned one.
        if (value >= 9223372036854775808.0 && value < 18446744073709551616.0) return static_cast<uint64_t>(value);
        return static_cast<uint64_t>(TruncateToInt64(value));
    } else {
        return static_cast<T>(static_cast<uint64_t>(TruncateToInt64(value)));
    }
}

} // namespace Lua
