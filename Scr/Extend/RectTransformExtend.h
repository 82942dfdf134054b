#pragma once
// Walks over a transform's descendants, and placing UI rectangles.

#include "Engine/GameObject.h"
#include "Engine/RectTransform.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class RectTransformExtend {
public:
    using Match = std::function<bool(const std::shared_ptr<Engine::Transform>&)>;
    using Action = std::function<void(const std::shared_ptr<Engine::Transform>&)>;
    using ProgressAction = std::function<void(const std::shared_ptr<Engine::Transform>&, float)>;

    // The descendants, depth first, each before its children, read from the hierarchy as the walk
    // goes; a child `match` refuses is left out with everything below it.
    class ChildSequence {
    public:
        class iterator {
        public:
            using value_type = std::shared_ptr<Engine::Transform>;
            using difference_type = std::ptrdiff_t;
            const value_type& operator*() const { return current_; }
            iterator& operator++();
            bool operator==(const iterator& other) const { return current_ == other.current_; }

        private:
            friend class ChildSequence;
            iterator() = default;
            iterator(std::shared_ptr<Engine::Transform> root, const Match* match);

            const Match* match_ = nullptr;
            std::vector<std::pair<std::shared_ptr<Engine::Transform>, int32_t>> open_; // parent, next child
            value_type current_;
        };

        iterator begin() const { return iterator(root_, &match_); }
        iterator end() const { return {}; }

    private:
        friend class RectTransformExtend;
        ChildSequence(std::shared_ptr<Engine::Transform> root, Match match)
            : root_(std::move(root))
            , match_(std::move(match))
        {
        }
        std::shared_ptr<Engine::Transform> root_;
        Match match_;
    };

    // Without `match` every descendant is taken; the transform itself never is.
    static ChildSequence FindAllChildren(std::shared_ptr<Engine::Transform> transform, Match match = nullptr);
    // Collects the whole sequence first, so the actions may change the hierarchy.
    static void DoAllChildren(
        const std::shared_ptr<Engine::Transform>& transform, const Action& action, const Match& match = nullptr);
    // The same, also passing index / count: 0 for the first, (count - 1) / count for the last.
    static void DoAllChildren(const std::shared_ptr<Engine::Transform>& transform, const ProgressAction& action,
        const Match& match = nullptr);

    static void SetRectTransformSize(Engine::RectTransform& trans, Engine::Vector2 newSize);
    // Anchors `rect` so that it spans the world-space box `bounds` inside its parent's rectangle,
    // worked out in the parent's local space. Without a parent rectangle of some width and height
    // the anchors stay as they are.
    static void SetRectTransformAnchor(Engine::RectTransform& rect, const Engine::Bounds& bounds);

    // The object's component of type T, added when it has none.
    template <class T>
    static std::shared_ptr<T> AddComponentT(Engine::GameObject& gameObject)
    {
        bool create = false;
        return AddComponentT<T>(gameObject, create);
    }
    template <class T>
    static std::shared_ptr<T> AddComponentT(Engine::GameObject& gameObject, bool& create)
    {
        auto component = gameObject.GetComponent<T>();
        create = component == nullptr;
        return create ? gameObject.AddComponent<T>() : component;
    }
};
