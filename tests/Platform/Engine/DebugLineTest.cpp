// Debug lines: kept for the frame they were drawn in.

#include "Platform/Engine/EngineTest.h"

#include "Engine/Debug.h"

namespace {

using namespace Engine;

using DebugLines = EngineTest;

TEST_F(DebugLines, AreKeptForTheirFrameOnly)
{
    Debug::DrawLine({0, 0, 0}, {1, 2, 3}, Color(1, 0, 0, 1));
    ASSERT_EQ(Debug::linesThisFrame().size(), 1u);
    EXPECT_EQ(Debug::linesThisFrame()[0].end, Vector3(1, 2, 3));
    EXPECT_EQ(Debug::linesThisFrame()[0].color, Color(1, 0, 0, 1));
    Frame();
    EXPECT_TRUE(Debug::linesThisFrame().empty());
}

} // namespace
