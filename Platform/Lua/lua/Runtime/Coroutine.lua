-- Script routines that wait across frames, driven by the per-frame beats: wait a number of
-- seconds of game time, a number of frames, or until an operation reports it is done.

local create, resume, running, yield, status = coroutine.create, coroutine.resume, coroutine.running, coroutine.yield,
    coroutine.status
local traceback = debug.traceback

local waiting = {}  -- routine -> its wake-up test

local function step(co, ...)
    local ok, err = resume(co, ...)
    if not ok then Runtime.LogError(traceback(co, tostring(err))) end
end

local function tick()
    local due = {}
    for co, ready in pairs(waiting) do
        if ready() then due[#due + 1] = co end
    end
    for _, co in ipairs(due) do
        waiting[co] = nil
        if status(co) == "suspended" then step(co) end
    end
end

local function await(ready)
    local co = running()
    assert(co, "not inside a routine")
    waiting[co] = ready
    return yield()
end

function coroutine.start(f, ...)
    local co = create(f)
    step(co, ...)
    return co
end

function coroutine.wait(seconds)
    local left = seconds
    return await(function()
        left = left - Time.deltaTime
        return left <= 0
    end)
end

function coroutine.step(frames)
    local left = frames or 1
    return await(function()
        left = left - 1
        return left <= 0
    end)
end

-- Waits until `op.isDone` (engine operations and web requests).
function coroutine.www(op)
    return await(function() return op.isDone end)
end

function coroutine.stop(co)
    waiting[co] = nil
end

CoroutineTick = tick
