#pragma once
// A running animation of the tweening library.

#include <memory>

namespace Motion::Tweening {

class Tween : public std::enable_shared_from_this<Tween> { };

} // namespace Motion::Tweening
