#pragma once
// Small identity numbers for threads (1, 2, ... in order of first use; 0 is no thread), and which one is
// the main thread: the one that runs the frame loop.

#include <cstdint>

namespace Engine {

class Thread {
public:
    static int32_t CurrentId()
    {
        thread_local const int32_t id = NextId();
        return id;
    }
    // 0 until a player (or a test) names the main thread.
    static int32_t MainId();
    static bool IsMainThread();
    static void SetMainThread();

private:
    static int32_t NextId();
};

} // namespace Engine
