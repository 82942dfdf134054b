/*
 * Declares callback signatures only; nothing here stores or calls them. Animation objects, track
 * entries and events arrive as shared pointers, but GraphicDelegate passes a raw pointer that
 * gives its receiver no ownership.
 */
#pragma once
// The first skeletal-animation runtime's callback types.

#include "Engine/Delegate.h"
#include "Engine/MonoBehaviour.h"
#include "SDK/Skeleton/SkeletonTypes.h"

#include <memory>

namespace Skeleton::Engine {

// A skeleton drawn by the UI.
class SkeletonGraphic : public ::Engine::MonoBehaviour {
public:
    using GraphicDelegate =
        ::Engine::Delegate<"Skeleton.Engine.SkeletonGraphic.GraphicDelegate", void(SkeletonGraphic*)>;
};

using UpdateBonesDelegate =
    ::Engine::Delegate<"Skeleton.Engine.UpdateBonesDelegate", void(std::shared_ptr<SkeletonAnimation>)>;
using MeshGeneratorDelegate = ::Engine::Delegate<"Skeleton.Engine.MeshGeneratorDelegate", void(MeshGeneratorBuffers)>;

} // namespace Skeleton::Engine

namespace Skeleton {

// The leading :: is needed: inside Skeleton, a plain Engine would name Skeleton::Engine, declared
// above, instead of the global namespace that holds Delegate.
class AnimationState {
public:
    using TrackEntryDelegate =
        ::Engine::Delegate<"Skeleton.AnimationState.TrackEntryDelegate", void(std::shared_ptr<TrackEntry>)>;
    using TrackEntryEventDelegate = ::Engine::Delegate<"Skeleton.AnimationState.TrackEntryEventDelegate",
        void(std::shared_ptr<TrackEntry>, std::shared_ptr<Event>)>;
};

} // namespace Skeleton
