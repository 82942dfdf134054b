#pragma once
// Flies the flock of seagulls (the active objects tagged "tag3") on ellipses around points given
// relative to the hero's map position. The flock is collected at the first SetSeagull; the birds
// fly while this component's object is active, which the scripts decide.

#include "Engine/GameObject.h"
#include "Engine/MonoBehaviour.h"
#include "Engine/Transform.h"
#include "Engine/ValueTypes.h"
#include "Scr/Mode/Support/OnceWarning.h"

#include <lua.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SeagullList : public Engine::MonoBehaviour {
public:
    // Sets up bird `id` (an index into the flock; outside it is an error) and restarts the phase of
    // the whole flock. rotateTime is seconds per half orbit; time the bird's phase offset.
    void SetSeagull(int32_t id, float rotateTime, float radius, float flyCenterX, float flyCenterY, float flyCenterZ,
        float flyScaleX, float flyScaleY, float time);
    void SetHeroPosition(int32_t x, int32_t y);

    // The same two on the raw stack (object first), each popping its values and returning 0.
    static int LuaSetSeagull(lua_State* L);
    static int LuaSetHeroPosition(lua_State* L);

    void Update() override;

    std::string animationName = "fly";
    bool IsInit = false;

private:
    // Columns of a dataList row.
    enum Column { RotateTime, Radius, FlyCenterX, FlyCenterY, FlyCenterZ, FlyScaleX, FlyScaleY, Time, Columns };
    using Row = std::array<float, Columns>;

    void Collect();

    std::vector<std::weak_ptr<Engine::Transform>> transformList;
    std::vector<std::weak_ptr<Engine::GameObject>> seagullList;
    std::vector<Row> dataList;
    float mStartTime = 0.0f;
    int32_t mHeroX = 0;
    int32_t mHeroY = 0;
    Engine::Vector3 mVector3 {0.0f};
    OnceWarning badRotateTime_;
    OnceWarning missingState_;
};
