#include "Scr/Extend/ResourcesExtend.h"

#include "Engine/AudioClip.h"
#include "Engine/AudioSource.h"
#include "Engine/GameObject.h"
#include "Engine/Player.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::shared_ptr<Engine::AudioClip> Clip(const char* name)
{
    auto clip = std::make_shared<Engine::AudioClip>();
    clip->SetName(name);
    return clip;
}

TEST(ResourcesExtend, FindAssetSearchesLoadedObjectsInCreationOrder)
{
    Engine::Player player;
    auto first = Clip("sea");
    auto second = Clip("sea");
    auto gone = Clip("storm");
    auto later = Clip("storm");
    Engine::Object::DestroyImmediate(gone);
    auto source = Engine::GameObject::Create("speaker")->AddComponent<Engine::AudioSource>();
    auto named = [](const char* name) {
        return [name](const std::shared_ptr<Engine::AudioClip>& clip) { return clip->name() == name; };
    };
    EXPECT_EQ(ResourcesExtend::FindAsset<Engine::AudioClip>(named("sea")), first);
    EXPECT_EQ(ResourcesExtend::FindAsset<Engine::AudioClip>(named("storm")), later);
    EXPECT_EQ(ResourcesExtend::FindAsset<Engine::AudioClip>(named("calm")), nullptr);
    // Scene objects are loaded objects too.
    EXPECT_EQ(ResourcesExtend::FindAsset<Engine::AudioSource>([](const auto&) { return true; }), source);
    first.reset();
    EXPECT_EQ(ResourcesExtend::FindAsset<Engine::AudioClip>(named("sea")), second);
}

} // namespace
