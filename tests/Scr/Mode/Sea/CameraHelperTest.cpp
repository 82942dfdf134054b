/*
 * Checks the plane and matrix maths behind mirrored views against geometry worked out by hand.
 * CameraSpacePlane turns a world plane into camera space, and its result feeds
 * CalculateObliqueMatrix, which bends a projection so that this plane becomes the near plane. The
 * zero plane links the two: the first returns it for a vanishing normal, and the second leaves the
 * projection alone when given it. Values that must stay untouched are compared bit by bit,
 * computed ones with a tolerance.
 */
#include "Scr/Mode/Sea/CameraHelper.h"

#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/ManualClock.h"
#include "Engine/Player.h"
#include "Engine/Quat.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using Engine::Matrix4x4;
using Engine::Vector3;
using Engine::Vector4;

struct CameraHelperTest : ::testing::Test {
    std::shared_ptr<Engine::Camera> CameraAt(Vector3 position, Vector3 lookAt)
    {
        auto object = Engine::GameObject::Create("Camera");
        object->transform()->SetPosition(position);
        // LookAt aims from the current position, so the position has to be set first.
        object->transform()->LookAt(lookAt);
        return object->AddComponent<Engine::Camera>();
    }

    std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
    Engine::Player player {clock};
};

// Unlike ==, this tells 0.0 from -0.0 and accepts a NaN with identical bits, so it proves that a
// value was not written or recomputed.
bool SameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST_F(CameraHelperTest, SgnIsTheSignOrZero)
{
    EXPECT_EQ(CameraHelper::sgn(3.5f), 1.0f);
    EXPECT_EQ(CameraHelper::sgn(-0.001f), -1.0f);
    EXPECT_EQ(CameraHelper::sgn(0.0f), 0.0f);
    EXPECT_EQ(CameraHelper::sgn(-0.0f), 0.0f);
}

struct ObliqueCase {
    const char* name;
    Vector3 camera;
    Vector3 lookAt;
    Vector3 planePoint;
    float side;
};

// In each case the normal times side points to the camera's side of the plane. The camera stands
// 10, 6 and 4.5 units from it.
const ObliqueCase kOblique[] = {
    {"looking down at the sea", {0, 10, -20}, {0, 0, 0}, {0, 0, 0}, 1},
    {"under the sea, cut from below", {3, -6, -15}, {0, 0, 5}, {0, 0, 0}, -1},
    {"level with a raised plane", {-4, 7, 2}, {5, 1, 30}, {0, 2.5f, 0}, 1},
};

TEST_F(CameraHelperTest, ObliqueNearPlaneIsTheClipPlaneAndOtherRowsStay)
{
    for (const auto& c : kOblique) {
        SCOPED_TRACE(c.name);
        const auto cam = CameraAt(c.camera, c.lookAt);
        const Vector4 plane = CameraHelper::CameraSpacePlane(*cam, c.planePoint, {0, 1, 0}, c.side);
        const Matrix4x4 before = glm::perspective(glm::radians(60.0f), 1.5f, 0.3f, 1000.0f);
        Matrix4x4 p = before;
        CameraHelper::CalculateObliqueMatrix(p, plane);

        for (int column = 0; column < 4; ++column) {
            // Matrices are indexed by column, then row. Index 2, the row that produces clip z, is
            // left out because it is the one that may change.
            for (int row : {0, 1, 3})
                EXPECT_TRUE(SameBits(p[column][row], before[column][row]))
                    << "row " << row + 1 << " col " << column + 1;
        }
        // Camera-space points on the plane, in front of the camera, land on the near plane.
        const Vector3 n(plane);
        // The helper axis must not be nearly parallel to n, or the cross product would shrink
        // towards zero and normalising it would fail.
        const Vector3 u = glm::normalize(glm::cross(n, std::abs(n.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0)));
        const Vector3 v = glm::cross(n, u);
        // The plane point nearest the camera: with n of length 1, dot(n, -n * w) + w = 0.
        const Vector3 origin = -n * plane.w;
        for (float a : {-5.0f, 0.0f, 7.0f}) {
            for (float b : {-3.0f, 0.0f, 4.0f}) {
                const Vector3 point = origin + u * a + v * b;
                ASSERT_NEAR(glm::dot(n, point) + plane.w, 0.0f, 1e-4f);
                const Vector4 clip = p * Vector4(point, 1.0f);
                // Points behind the camera have no meaningful projected depth.
                if (clip.w <= 0.0f) continue;
                EXPECT_NEAR(clip.z / clip.w, -1.0f, 1e-3f) << a << ", " << b;
            }
        }
    }
}

// A zero, NaN or infinite plane must leave all 16 elements as they were, since one bad value would
// spoil the whole projection.
TEST_F(CameraHelperTest, DegeneratePlaneLeavesTheProjection)
{
    const Matrix4x4 before = glm::perspective(glm::radians(45.0f), 1.0f, 0.5f, 200.0f);
    for (const Vector4& plane : {Vector4(0.0f), Vector4(NAN, 0, 1, 0), Vector4(INFINITY, 1, 0, 1)}) {
        Matrix4x4 p = before;
        CameraHelper::CalculateObliqueMatrix(p, plane);
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row)
                EXPECT_TRUE(SameBits(p[column][row], before[column][row]));
        }
    }
}

TEST_F(CameraHelperTest, VanishingNormalGivesTheZeroPlane)
{
    const auto tilted = CameraAt({0, 10, -20}, {0, 0, 0});
    EXPECT_EQ(CameraHelper::CameraSpacePlane(*tilted, {0, 0, 0}, {0, 5e-6f, 0}, 1), Vector4(0.0f));
    EXPECT_EQ(CameraHelper::CameraSpacePlane(*tilted, {1, 2, 3}, {0, 0, 0}, -1), Vector4(0.0f));
    // Looking along world +z the view keeps lengths exactly: 1e-5 itself still vanishes.
    const auto level = CameraAt({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(CameraHelper::CameraSpacePlane(*level, {0, 0, 0}, {0, 1e-5f, 0}, 1), Vector4(0.0f));
    EXPECT_NE(CameraHelper::CameraSpacePlane(*level, {0, 0, 0}, {0, 2e-5f, 0}, 1), Vector4(0.0f));
}

TEST_F(CameraHelperTest, CameraSpacePlaneIsOffsetAlongTheNormal)
{
    // Camera at the origin looking along world +z: camera space is world space with z negated.
    const auto cam = CameraAt({0, 0, 0}, {0, 0, 1});
    const Vector4 plane = CameraHelper::CameraSpacePlane(*cam, {0, -3, 0}, {0, 1, 0}, 1);
    EXPECT_NEAR(plane.x, 0, 1e-6f);
    EXPECT_NEAR(plane.y, 1, 1e-6f);
    EXPECT_NEAR(plane.z, 0, 1e-6f);
    // The camera is 3 above the plane point. The offset lifts the plane along its normal, which
    // shortens that distance.
    EXPECT_NEAR(plane.w, 3 - CameraHelper::kClipPlaneOffset, 1e-6f);
    const Vector4 flipped = CameraHelper::CameraSpacePlane(*cam, {0, -3, 0}, {0, 1, 0}, -1);
    EXPECT_NEAR(flipped.y, -1, 1e-6f);
    // The side flips the finished plane, offset included. An offset taken along the flipped normal
    // would give -(3 + offset) instead.
    EXPECT_NEAR(flipped.w, -(3 - CameraHelper::kClipPlaneOffset), 1e-6f);
}

TEST_F(CameraHelperTest, ReflectionMatrixMirrorsAcrossThePlane)
{
    Matrix4x4 r;
    CameraHelper::CalculateReflectionMatrix(r, {0, 1, 0, -4});
    EXPECT_EQ(r, CameraHelper::HorizontalReflection(4));
    // The plane is y = 4, so height 10 maps to 2 * 4 - 10 = -2 while x and z stay.
    EXPECT_EQ(Vector3(r * Vector4(1, 10, -20, 1)), Vector3(1, -2, -20));

    const Vector3 n = glm::normalize(Vector3(1, 2, -2));
    const Vector4 plane(n, -1.5f);
    CameraHelper::CalculateReflectionMatrix(r, plane);
    const Vector3 point(3, -1, 7);
    const Vector3 mirrored(r * Vector4(point, 1));
    // Two conditions fix the mirror image: the midpoint lies on the plane, and the line between
    // the two points runs along the normal.
    const Vector3 middle = (point + mirrored) * 0.5f;
    EXPECT_NEAR(glm::dot(n, middle) + plane.w, 0, 1e-5f);
    EXPECT_NEAR(glm::length(glm::cross(point - mirrored, n)), 0, 1e-5f);
}

} // namespace
