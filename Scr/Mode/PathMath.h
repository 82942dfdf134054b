#pragma once
// Integer helpers of the path finders: distances are worked out in 64 bits and narrowed to the
// 32-bit fields and results at the end.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>

inline int64_t Abs64(int64_t v)
{
    return v < 0 ? -v : v;
}

// The nearest 32-bit value.
inline int32_t Saturate32(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// dx² + dy², held at the 64-bit maximum when it does not fit (differences of 32-bit values).
inline int64_t SquaredLength(int64_t dx, int64_t dy)
{
    uint64_t ax = static_cast<uint64_t>(Abs64(dx));
    uint64_t ay = static_cast<uint64_t>(Abs64(dy));
    // Both below 2^31: the sum is below 2^63 and cannot overflow.
    if ((ax | ay) < (uint64_t {1} << 31)) return static_cast<int64_t>(ax * ax + ay * ay);
    uint64_t sum = ax * ax + ay * ay;
    constexpr uint64_t kMax = std::numeric_limits<int64_t>::max();
    if (ax > 0xFFFFFFFFu || ay > 0xFFFFFFFFu || sum < ax * ax || sum > kMax) return static_cast<int64_t>(kMax);
    return static_cast<int64_t>(sum);
}
