/*
 * Flies tagged seagulls on ellipses around given centres, shifted by the hero's position. The
 * first SetSeagull call collects the birds into parallel lists, where one index, the id, stands
 * for the same bird in all of them. Each call then stores a bird's orbit, sets its starting
 * heading and parks it far away. Update computes each position afresh from the time elapsed since
 * mStartTime, so positions gather no error from frame to frame.
 */
#include "Scr/Mode/SeagullList.h"

#include "Engine/Animation.h"
#include "Engine/Time.h"
#include "Scr/Mode/Support/StackArguments.h"

#include <cmath>
#include <stdexcept>

namespace {

constexpr const char* kSeagullTag = "tag3";
constexpr const char* kIndexOutOfRange = "Index was outside the bounds of the array.";
constexpr const char* kBadRotateTime = "SeagullList: a seagull with a rotateTime of 0 is left parked";
constexpr const char* kNoAnimationState = "SeagullList: a seagull has no animation state of that name";
constexpr float kPi = 3.1415927f;
const Engine::Vector3 kParked {-2000.0f, 0.0f, 0.0f};
const Engine::Vector3 kUp {0.0f, 1.0f, 0.0f};

// Degrees turned per second of orbit; a rotateTime that gives none (0) cannot fly.
bool Flies(float rotateTime)
{
    // Dividing by 0 gives infinity, or NaN for a NaN input, and both fail this test.
    return std::isfinite(180.0f / rotateTime);
}

} // namespace

void SeagullList::Collect()
{
    auto self = gameObject();
    // The tag search finds only active objects, so birds below this object would be missed while
    // it is off. It is left inactive afterwards, and Update does not run until it is activated
    // again.
    self->SetActive(true);
    for (const auto& seagull : Engine::GameObject::FindGameObjectsWithTag(kSeagullTag)) {
        seagullList.push_back(seagull);
        transformList.push_back(seagull->transform());
    }
    // Zeroed rows have a rotateTime of 0, so Update skips a bird until SetSeagull gives it an
    // orbit.
    dataList.assign(seagullList.size(), Row {});
    self->SetActive(false);
}

void SeagullList::SetSeagull(int32_t id, float rotateTime, float radius, float flyCenterX, float flyCenterY,
    float flyCenterZ, float flyScaleX, float flyScaleY, float time)
{
    if (!IsInit) {
        Collect();
        IsInit = true;
    }
    // One start time serves all birds, so each call restarts the clock for every orbit.
    mStartTime = Engine::Time::time();
    if (id < 0 || static_cast<size_t>(id) >= dataList.size()) throw std::out_of_range(kIndexOutOfRange);
    dataList[static_cast<size_t>(id)] =
        Row {rotateTime, radius, flyCenterX, flyCenterY, flyCenterZ, flyScaleX, flyScaleY, time};

    auto bird = transformList[static_cast<size_t>(id)].lock();
    auto seagull = seagullList[static_cast<size_t>(id)].lock();
    if (!bird || !bird->IsAlive() || !seagull) return;
    if (Flies(rotateTime)) {
        const Engine::Vector3 euler = bird->localEulerAngles();
        // The old yaw is undone first, so that repeated calls do not add up. With rotateTime 10
        // and time 5 the bird then turns by 18 * 5 + 180 = 270 degrees.
        bird->Rotate(kUp, -euler.y);
        bird->Rotate(kUp, 180.0f / rotateTime * time + 180.0f);
    } else {
        badRotateTime_.Log(kBadRotateTime);
    }
    auto animation = seagull->GetComponent<Engine::Animation>();
    auto state = animation ? animation->GetState(animationName) : nullptr;
    // Starting the clip at the bird's own time offset keeps birds with different offsets from
    // flapping in step.
    if (state)
        state->SetTime(time);
    else
        missingState_.Log(kNoAnimationState);
    mVector3 = kParked;
    bird->SetPosition(mVector3);
}

void SeagullList::SetHeroPosition(int32_t x, int32_t y)
{
    mHeroX = x;
    mHeroY = y;
}

int SeagullList::LuaSetSeagull(lua_State* L)
{
    using StackArguments::Number;
    auto list = StackArguments::Target<SeagullList>(L, 1);
    const int32_t id = Lua::Check<int32_t>(L, 2);
    const float rotateTime = Number(L, 3), radius = Number(L, 4), flyCenterX = Number(L, 5), flyCenterY = Number(L, 6),
                flyCenterZ = Number(L, 7), flyScaleX = Number(L, 8), flyScaleY = Number(L, 9), time = Number(L, 10);
    // Popping comes after all arguments are copied into locals, since their stack positions are
    // gone afterwards.
    StackArguments::PopArguments(L, 10);
    list->SetSeagull(id, rotateTime, radius, flyCenterX, flyCenterY, flyCenterZ, flyScaleX, flyScaleY, time);
    return 0;
}

int SeagullList::LuaSetHeroPosition(lua_State* L)
{
    auto list = StackArguments::Target<SeagullList>(L, 1);
    const int32_t x = Lua::Check<int32_t>(L, 2), y = Lua::Check<int32_t>(L, 3);
    StackArguments::PopArguments(L, 3);
    list->SetHeroPosition(x, y);
    return 0;
}

void SeagullList::Update()
{
    if (!IsInit || transformList.empty()) return;
    const float now = Engine::Time::time();
    const float frame = Engine::Time::deltaTime();
    for (size_t i = 0; i < transformList.size(); ++i) {
        auto bird = transformList[i].lock();
        const Row& row = dataList[i];
        if (!bird || !bird->IsAlive() || !Flies(row[RotateTime])) continue;
        // Half a turn takes rotateTime seconds. With rotateTime 10, radius 4, flyScaleX 2 and 5 s
        // elapsed, theta is pi / 2: the bird is 8 from the centre along x, 0 along z and 5 above
        // it, before the hero offset.
        const float theta = (now - mStartTime + row[Time]) * kPi / row[RotateTime];
        mVector3 = Engine::Vector3 {row[FlyCenterX] + (row[FlyScaleX] * row[Radius] * std::sin(theta) - mHeroX),
            row[FlyCenterY] + 5.0f * std::sin(theta),
            row[FlyCenterZ] + (row[FlyScaleY] * row[Radius] * std::cos(theta) - mHeroY)};
        bird->SetPosition(mVector3);
        // Turns at the orbit's own rate, 18 degrees per second for rotateTime 10, so the heading
        // follows the path through a full lap of 20 s.
        bird->Rotate(kUp, 180.0f / row[RotateTime] * frame);
    }
}
