#pragma once
// Objects and values of the first skeletal-animation runtime that its callbacks carry.

#include <memory>

namespace Skeleton {

// One animation playing on a track of an animation state.
class TrackEntry : public std::enable_shared_from_this<TrackEntry> { };
// A keyed event of an animation.
class Event : public std::enable_shared_from_this<Event> { };

} // namespace Skeleton

namespace Skeleton::Engine {

// A component that animates a skeleton.
class SkeletonAnimation : public std::enable_shared_from_this<SkeletonAnimation> { };
// The vertex and index buffers a mesh generator fills.
struct MeshGeneratorBuffers { };

} // namespace Skeleton::Engine
