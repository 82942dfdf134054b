-- The sample game's main script: it answers every entry point the shell calls in the main
-- scene and reports what reaches it.

local frames = 0

local function say(text) print("[sample] " .. text) end

function dumpstack(err)
    return debug.traceback(tostring(err), 2)
end

function AppearEvent(sender, code, ...)
    if code == 6 then
        frames = frames + 1
        if frames == 1 then say("first frame tick: AppearEvent(nil, 6)") end
        if frames % 30 == 0 then say(frames .. " frames") end
    elseif code == 18 then
        say("main host destroyed after " .. frames .. " frames: AppearEvent(nil, 18)")
    else
        say("event " .. tostring(code) .. " from " .. tostring(sender))
    end
end

function ErrorLog(text, extra)
    say("ErrorLog: " .. text)
end

function OnApplicationPause() say("paused or resumed") end
function OnApplicationFocus() say("focus changed") end
function OnApplicationQuit() say("OnApplicationQuit") end

UseIpV6 = false

say("LuaScript.start loaded (Config.VersionCode " .. tostring(Config and Config.VersionCode) .. ")")
coroutine.start(function()
    coroutine.wait(1)
    say("one second of game time has passed")
end)
