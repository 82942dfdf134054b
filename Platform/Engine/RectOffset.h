#pragma once
// Offsets of a rectangle's four edges (layout padding and borders).

#include <memory>

namespace Engine {

class RectOffset : public std::enable_shared_from_this<RectOffset> { };

} // namespace Engine
