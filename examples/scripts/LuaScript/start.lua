-- The sample game's main script: it answers every entry point the shell calls in the main
-- scene, connects to the sample game server, takes the session key, exchanges frames and quits.

require "LuaScript.Net"

local frames = 0

local function say(text) print("[sample] " .. text) end

function dumpstack(err)
    return debug.traceback(tostring(err), 2)
end

function AppearEvent(sender, code, ...)
    if code == 6 then
        frames = frames + 1
        if frames == 1 then say("first frame tick: AppearEvent(nil, 6)") end
    elseif code == 18 then
        say("main host destroyed after " .. frames .. " frames: AppearEvent(nil, 18)")
    elseif Net.Handles(sender) then
        Net.OnEvent(code, ...)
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

say("LuaScript.start loaded (Config.VersionCode " .. tostring(Config.VersionCode) .. ")")
coroutine.start(function()
    coroutine.wait(1)
    say("one second of game time has passed")
end)

-- The main job writes the sample server's address into the data folder.
local file = io.open(Config.DataPath .. "server.txt")
if file then
    local host, port = file:read("*l"):match("^(.+):(%d+)$")
    file:close()
    Net.Start(host, tonumber(port), say, function() Application.Quit() end)
else
    say("no server.txt in " .. Config.DataPath .. ": playing offline for a few seconds")
    coroutine.start(function()
        coroutine.wait(2.5)
        Application.Quit()
    end)
end
