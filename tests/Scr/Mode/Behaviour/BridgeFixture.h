#pragma once
// The main scene running on the fixture scripts, with the event calls of the bridges (every
// AppearEvent but the host's own tick) read back as "sender,code[,value]" lines.

#include "Scr/Control/MainSceneFixture.h"

#include "Engine/GameObject.h"
#include "Engine/RectTransform.h"

#include <memory>
#include <string>

struct BridgeTest : MainSceneTest {
    void SetUp() override
    {
        MainSceneTest::SetUp();
        StartMain();
        // Each value is written down when it arrives: a destroyed object reads as null later.
        Run(R"(
            known = {}
            local lines = {}
            function OnAppearEvent(...)
                local n = select("#", ...)
                local sender, code = ...
                if n == 2 and sender == nil and code == 6 then return end
                local parts = {}
                for k = 1, n do
                    local v = select(k, ...)
                    parts[k] = known[v] or tostring(v)
                end
                lines[#lines + 1] = table.concat(parts, ",")
            end
            function BridgeEvents()
                local text = table.concat(lines, ";")
                lines = {}
                return text
            end
        )");
    }

    // Names an object in the event lines.
    template <class T>
    void Name(const std::shared_ptr<T>& object, const std::string& label)
    {
        lua_State* L = State().L();
        lua_getglobal(L, "known");
        Lua::Push(L, object);
        lua_pushstring(L, label.c_str());
        lua_settable(L, -3);
        lua_pop(L, 1);
    }

    // The bridge events since the last call.
    std::string Events() { return State().GetFunction("BridgeEvents").Invoke<std::string>(); }

    // A UI element of 100 x 100 around (x, y) on the screen.
    static std::shared_ptr<Engine::GameObject> Element(const std::string& name, float x = 100, float y = 100)
    {
        auto object = Engine::GameObject::CreateUI(name);
        object->transform()->SetPosition({x, y, 0});
        return object;
    }
};
