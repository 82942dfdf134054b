#pragma once
// A routine that is made but not yet started, as a value the scripts can hold and hand back to be
// run (their IEnumerator). It can be started once.

#include "Engine/Routine.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine {

class Enumerator {
public:
    static constexpr const char* kAlreadyStarted = "the routine has already been started";

    explicit Enumerator(Routine routine)
        : routine_(std::move(routine))
    {
    }
    static std::shared_ptr<Enumerator> Of(Routine routine) { return std::make_shared<Enumerator>(std::move(routine)); }

    // The routine, to be started; fails the second time.
    Routine Take()
    {
        if (!routine_) throw std::runtime_error(kAlreadyStarted);
        Routine routine = std::move(*routine_);
        routine_.reset();
        return routine;
    }

private:
    std::optional<Routine> routine_;
};

} // namespace Engine
