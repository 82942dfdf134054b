#include "EngineTest.h"
#include "Recorder.h"

#include "Engine/Application.h"
#include "Engine/AsyncOperation.h"
#include "Engine/GameObject.h"
#include "Engine/SceneManager.h"

#include <algorithm>

using namespace Engine;

namespace {

struct Scenes : EngineTest {
    void SetUp() override
    {
        SceneManager::Register(0, "privacy", [] { GameObject::Create("Privacy"); });
        SceneManager::Register(1, "login", [] { GameObject::Create("Login"); });
        SceneManager::Register(2, "main", [] { GameObject::Create("Main"); });
    }
};

TEST_F(Scenes, KeptObjectsSurviveLoadsAndTheRestIsDestroyed)
{
    std::vector<std::string> log;
    SceneManager::LoadScene(0);
    Frame();
    auto singleton = GameObject::Create("Singleton");
    auto kept = singleton->AddComponent<Recorder>(log, "kept");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(singleton->transform());
    Object::DontDestroyOnLoad(kept); // a component stands for its object
    auto privacy = GameObject::Find("Privacy");

    SceneManager::LoadScene(1);
    Frame();
    SceneManager::LoadScene(2);
    Frame();

    EXPECT_TRUE(Alive(singleton));
    EXPECT_TRUE(Alive(child));
    EXPECT_EQ(singleton->scene().name, "DontDestroyOnLoad");
    EXPECT_EQ(child->scene().name, "DontDestroyOnLoad");
    EXPECT_FALSE(Alive(privacy));
    EXPECT_EQ(GameObject::Find("Login"), nullptr);
    ASSERT_NE(GameObject::Find("Main"), nullptr);
    EXPECT_EQ(GameObject::Find("Main")->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "main");
    EXPECT_TRUE(
        std::none_of(log.begin(), log.end(), [](const std::string& line) { return line.ends_with("kept.OnDestroy"); }));
}

TEST_F(Scenes, OnlyRootObjectsCanBeKept)
{
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    Object::DontDestroyOnLoad(child);
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_FALSE(Alive(child));
    EXPECT_EQ(heard[LogType::Warning],
        std::vector<std::string> {
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects."});
}

TEST_F(Scenes, AnObjectParentedUnderAKeptOneIsKeptWithIt)
{
    auto singleton = GameObject::Create("Singleton");
    Object::DontDestroyOnLoad(singleton);
    auto child = GameObject::Create("Child");
    child->transform()->SetParent(singleton->transform());
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_TRUE(Alive(child));
}

TEST_F(Scenes, AnAsynchronousLoadCompletesAtTheNextFrame)
{
    auto operation = SceneManager::LoadSceneAsync(2);
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(GameObject::Find("Main"), nullptr);
    Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_FLOAT_EQ(operation->progress(), 1.0f);
    EXPECT_NE(GameObject::Find("Main"), nullptr);
}

TEST_F(Scenes, TheLastLoadOfAFrameWins)
{
    auto first = SceneManager::LoadSceneAsync(0);
    auto second = SceneManager::LoadSceneAsync(1);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(GameObject::Find("Privacy"), nullptr);
    EXPECT_TRUE(first->isDone());
    EXPECT_TRUE(second->isDone());
}

TEST_F(Scenes, AnUnknownIndexIsAnErrorAndChangesNothing)
{
    SceneManager::LoadScene(0);
    Frame();
    EXPECT_EQ(SceneManager::LoadSceneAsync(7), nullptr);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_NE(GameObject::Find("Privacy"), nullptr);
    EXPECT_EQ(heard[LogType::Error],
        std::vector<std::string> {"Scene with build index 7 couldn't be loaded because it has not been registered."});
}

} // namespace
