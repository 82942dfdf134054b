#include "Engine/Thread.h"

#include <atomic>

namespace Engine {

namespace {

std::atomic<int32_t> nextId {1};
// Written by the thread that starts a player, read by every thread that logs.
std::atomic<int32_t> mainId {0};

} // namespace

int32_t Thread::NextId()
{
    return nextId.fetch_add(1);
}

int32_t Thread::MainId()
{
    return mainId.load();
}

bool Thread::IsMainThread()
{
    const int32_t main = mainId.load();
    return main != 0 && main == CurrentId();
}

void Thread::SetMainThread()
{
    mainId.store(CurrentId());
}

} // namespace Engine
