// The scripts' pointer record: class-wide fields, and deltas that read 0 while the pointer is up.

#include "Scr/Mode/MouseState.h"

#include "Source/Generate/LuaBinder.h"
#include "Support/ScriptState.h"

#include <gtest/gtest.h>

namespace {

TEST(MouseState, DeltasReadZeroWhileThePointerIsUp)
{
    ScriptState s {ScriptState::Bound {&LuaBinder::Bind}};
    ASSERT_EQ(s.Run("MouseState.down = false; MouseState.deltaX = 5; MouseState.deltaY = -3"), "");
    EXPECT_TRUE(s.True("MouseState.deltaX == 0 and MouseState.deltaY == 0 and MouseState.touchCount == 0"));
    ASSERT_EQ(s.Run("MouseState.down = true"), "");
    EXPECT_TRUE(s.True("MouseState.deltaX == 5 and MouseState.deltaY == -3 and MouseState.touchCount == 1"));
    ASSERT_EQ(s.Run("MouseState.x = 12.5; MouseState.y = 7"), "");
    EXPECT_EQ(MouseState::x, 12.5f);
    // Shared by every instance.
    EXPECT_TRUE(s.True("MouseState.New() ~= nil and tostring(MouseState.New()) ~= nil"));
    EXPECT_NE(s.Run("MouseState.touchCount = 2"), "");
    MouseState::down = false;
}

} // namespace
