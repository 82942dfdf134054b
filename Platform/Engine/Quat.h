#pragma once
// Named ways to build and read rotations, in degrees and the engine's Euler order (z, then x, then y),
// so no caller has to remember that glm's quaternion constructor takes w first.

#include "Engine/ValueTypes.h"

namespace Engine::Quat {

inline Quaternion Identity()
{
    return {1.0f, 0.0f, 0.0f, 0.0f};
}
inline Quaternion XYZW(float x, float y, float z, float w)
{
    return {w, x, y, z};
}

Quaternion AngleAxis(float degrees, Vector3 axis);
// Rotates z degrees about z, then x about x, then y about y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z)
{
    return Euler(Vector3 {x, y, z});
}
// Each angle in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);
// The rotation that turns +z to `forward` and +y as close to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = {0.0f, 1.0f, 0.0f});
Quaternion FromToRotation(Vector3 from, Vector3 to);

} // namespace Engine::Quat
