#include "Engine/Quat.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace Engine::Quat {

namespace {

constexpr float kEpsilon = 1e-6f;

float WrapDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Rounding can leave 360 itself after the shift of a tiny negative angle.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

Quaternion AngleAxis(float degrees, Vector3 axis)
{
    const float length = glm::length(axis);
    if (length < kEpsilon) return Identity();
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quaternion Euler(Vector3 degrees)
{
    const Quaternion x = glm::angleAxis(glm::radians(degrees.x), Vector3 {1, 0, 0});
    const Quaternion y = glm::angleAxis(glm::radians(degrees.y), Vector3 {0, 1, 0});
    const Quaternion z = glm::angleAxis(glm::radians(degrees.z), Vector3 {0, 0, 1});
    return y * x * z;
}

Vector3 EulerAngles(const Quaternion& rotation)
{
    // With R = Ry * Rx * Rz: R[1][2] = -sin x, R[0][2] / R[2][2] give y, R[1][0] / R[1][1] give z.
    // glm matrices are indexed [column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX), y, z;
    if (std::abs(sinX) < 1.0f - 1e-6f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so all of it goes to y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up)
{
    if (glm::length(forward) < kEpsilon) return Identity();
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    if (glm::length(x) < kEpsilon) {
        // `up` is parallel to `forward`: any perpendicular up will do, so turn +z straight onto forward.
        return FromToRotation(Vector3 {0, 0, 1}, z);
    }
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to)
{
    if (glm::length(from) < kEpsilon || glm::length(to) < kEpsilon) return Identity();
    const Vector3 a = glm::normalize(from), b = glm::normalize(to);
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + kEpsilon) {
        Vector3 axis = glm::cross(Vector3 {1, 0, 0}, a);
        if (glm::length(axis) < kEpsilon) axis = glm::cross(Vector3 {0, 1, 0}, a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(a, b);
    return glm::normalize(XYZW(axis.x, axis.y, axis.z, 1.0f + cosine));
}

} // namespace Engine::Quat
