/*
 * Walks a transform's subtree with an explicit stack instead of recursion, and sets a rectangle's
 * size or anchors. Both DoAllChildren overloads end in one loop: the plain one wraps its action to
 * drop the progress value, the other gathers FindAllChildren's sequence before calling anything.
 */
#include "Scr/Extend/RectTransformExtend.h"

#include <algorithm>
#include <cmath>

// The root goes on the stack but never becomes current; the first advance moves to its first
// accepted child. A null root leaves the stack empty, so the iterator equals end() at once.
RectTransformExtend::ChildSequence::iterator::iterator(std::shared_ptr<Engine::Transform> root, const Match* match)
    : match_(match)
{
    if (root) open_.emplace_back(std::move(root), 0);
    ++*this;
}

RectTransformExtend::ChildSequence::iterator& RectTransformExtend::ChildSequence::iterator::operator++()
{
    current_ = nullptr;
    while (!open_.empty()) {
        auto& [parent, next] = open_.back();
        if (next >= parent->childCount()) {
            open_.pop_back();
            continue;
        }
        // The index must advance before the push below: emplace_back may reallocate open_ and
        // leave `parent` and `next` dangling. It also keeps a refused child from being read again.
        auto child = parent->GetChild(next++);
        if (!child || (*match_ && !(*match_)(child))) continue;
        open_.emplace_back(child, 0);
        current_ = std::move(child);
        break;
    }
    return *this;
}

RectTransformExtend::ChildSequence RectTransformExtend::FindAllChildren(
    std::shared_ptr<Engine::Transform> transform, Match match)
{
    return ChildSequence(std::move(transform), std::move(match));
}

void RectTransformExtend::DoAllChildren(
    const std::shared_ptr<Engine::Transform>& transform, const Action& action, const Match& match)
{
    DoAllChildren(
        transform, [&action](const std::shared_ptr<Engine::Transform>& child, float) { action(child); }, match);
}

void RectTransformExtend::DoAllChildren(
    const std::shared_ptr<Engine::Transform>& transform, const ProgressAction& action, const Match& match)
{
    std::vector<std::shared_ptr<Engine::Transform>> children;
    for (const auto& child : FindAllChildren(transform, match))
        children.push_back(child);
    const float count = static_cast<float>(children.size());
    // Four children get 0, 0.25, 0.5 and 0.75; with none the loop body, and so the division by
    // zero, is never reached.
    for (size_t i = 0; i < children.size(); ++i)
        action(children[i], static_cast<float>(i) / count);
}

void RectTransformExtend::SetRectTransformSize(Engine::RectTransform& trans, Engine::Vector2 newSize)
{
    trans.SetSizeDelta(newSize);
}

void RectTransformExtend::SetRectTransformAnchor(Engine::RectTransform& rect, const Engine::Bounds& bounds)
{
    auto parent = std::dynamic_pointer_cast<Engine::RectTransform>(rect.parent());
    if (!parent) return;
    const Engine::Rect outer = parent->rect();
    if (outer.width == 0 || outer.height == 0) return;
    const Engine::Vector3 a = parent->InverseTransformPoint(bounds.min());
    const Engine::Vector3 b = parent->InverseTransformPoint(bounds.max());
    // A rotated or mirrored parent can swap the corners' order in local space, so each axis is
    // sorted again.
    const Engine::Vector2 lo {std::min(a.x, b.x), std::min(a.y, b.y)};
    const Engine::Vector2 hi {std::max(a.x, b.x), std::max(a.y, b.y)};
    const Engine::Vector2 size = outer.size();
    // Anchors are fractions of the parent's rectangle: with its left edge at -50 and a width of
    // 100, a box from -25 to 25 gives 0.25 and 0.75.
    const Engine::Vector2 anchorMin = (lo - outer.position()) / size;
    const Engine::Vector2 anchorMax = (hi - outer.position()) / size;
    // A parent scaled to nothing has no local space to measure in.
    if (!std::isfinite(anchorMin.x + anchorMin.y + anchorMax.x + anchorMax.y)) return;
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
}
