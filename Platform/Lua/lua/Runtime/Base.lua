-- The runtime's base script library, loaded into every state before any game script:
-- the per-frame beats the looper drives, the engine value types, and waiting across frames.

require "Runtime.Event"
require "Runtime.ValueTypes"
require "Runtime.Coroutine"

-- Frame times as the looper last reported them.
Time = Time or { deltaTime = 0, unscaledDeltaTime = 0, time = 0, frameCount = 0 }

UpdateBeat = Event.New("UpdateBeat")
LateUpdateBeat = Event.New("LateUpdateBeat")
FixedUpdateBeat = Event.New("FixedUpdateBeat")

-- The looper calls UpdateBeat(deltaTime, unscaledDeltaTime) and FixedUpdateBeat(fixedDeltaTime).
UpdateBeat:Add(function(dt, unscaled)
    Time.deltaTime, Time.unscaledDeltaTime = dt, unscaled
    Time.time = Time.time + dt
    Time.frameCount = Time.frameCount + 1
end)
UpdateBeat:Add(CoroutineTick)
