-- The sample game's pre-game script, run by the login scene once the installed resources are
-- ready: it says what the start found and goes on to the main scene.

local frames = 0

local function say(text) print("[pre-game] " .. text) end

function Update()
    frames = frames + 1
    if frames == 1 then
        say("first Update; resources in " .. Config.ResPath)
    elseif frames == 2 then
        say("loading the main scene")
        Engine.SceneManagement.SceneManager.LoadSceneAsync(2)
    end
end

function AppearError()
    say("AppearError: the installed resources are suspect; loading the login scene again")
    Engine.SceneManagement.SceneManager.LoadSceneAsync(1)
end

function OnApplicationQuit() say("login state closed") end

say("LuaScript.BeforeGame.PreGamePanel loaded (Config.VersionCode " .. tostring(Config.VersionCode) .. ")")
