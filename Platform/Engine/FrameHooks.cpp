/*
 * Buffers work for the frame loop in two stores: a locked queue of one-shot input actions and an
 * unlocked list of render callbacks that stay until removed. Both runners loop over a list taken
 * beforehand, so hooks may add or remove others while running.
 */
#include "Engine/FrameHooks.h"

#include "Engine/Guarded.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine {

namespace {

using RenderCallback = std::pair<int32_t, std::shared_ptr<const std::function<void()>>>;

struct InputQueue {
    // Producers on any thread; the main thread drains it.
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

InputQueue& input()
{
    static InputQueue queue;
    return queue;
}

struct RenderState {
    std::vector<RenderCallback> callbacks;
    int32_t nextId = 1;
};

RenderState& render()
{
    static RenderState state;
    return state;
}

bool HasRenderCallback(int32_t id)
{
    const auto& callbacks = render().callbacks;
    return std::any_of(callbacks.begin(), callbacks.end(), [id](const auto& c) { return c.first == id; });
}

} // namespace

void FrameHooks::QueueInput(std::function<void()> action)
{
    std::lock_guard lock(input().mutex);
    input().actions.push_back(std::move(action));
}

int32_t FrameHooks::AddRenderCallback(std::function<void()> callback)
{
    const int32_t id = render().nextId++;
    // Held through a shared pointer, so RunRender's copy of the list copies no functions and keeps
    // a callback that removes itself alive while it runs.
    render().callbacks.emplace_back(id, std::make_shared<const std::function<void()>>(std::move(callback)));
    return id;
}

void FrameHooks::RemoveRenderCallback(int32_t id)
{
    std::erase_if(render().callbacks, [id](const auto& c) { return c.first == id; });
}

void FrameHooks::RunInput()
{
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(input().mutex);
        // Swapping under the lock and running outside it lets an action queue another without
        // deadlock; that one waits for the next RunInput.
        actions.swap(input().actions);
    }
    for (const auto& action : actions)
        Guarded(action);
}

void FrameHooks::RunRender()
{
    const auto callbacks = render().callbacks;
    for (const auto& [id, callback] : callbacks) {
        // The copy may still hold callbacks removed earlier in this pass.
        if (HasRenderCallback(id)) Guarded(*callback);
    }
}

void FrameHooks::Reset()
{
    {
        std::lock_guard lock(input().mutex);
        input().actions.clear();
    }
    render().callbacks.clear();
}

} // namespace Engine
