#pragma once
// Something a routine can wait on: polled once per frame at the routine step until it stops waiting.

namespace Engine {

class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    virtual bool keepWaiting() = 0;
};

} // namespace Engine
