#pragma once
// Contact reports of a physics step, handed to contact callbacks as array views.

namespace Engine {

// Contact pairs whose contacts a callback may change before the solver runs.
struct ModifiableContactPairArray { };
// Headers of the contact pairs of a finished step, read-only.
struct ContactPairHeaderArray { };

} // namespace Engine
