/*
 * Checks how a singleton component comes by its instance: made on first access, taken from the
 * first component created, replaced after a scene change, or looked up by type. The registration
 * is static, so it would carry over from one test to the next unless cleared.
 */
#include "model/Singleton.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::GameObject;
using engine::SceneManager;

class Scene3Globals : public Singleton<Scene3Globals> {
public:
    int id = 0;
};

class SingletonTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Runs after the base set-up, so each test begins with no instance registered.
        Scene3Globals::ResetStatics();
    }
};

TEST_F(SingletonTest, AccessorCreatesOneNamedObject) {
    Scene3Globals* first = Scene3Globals::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "Scene3Globals");
    EXPECT_EQ(Scene3Globals::Instance(), first);
    EXPECT_EQ(SceneManager::GetActiveScene()->rootCount(), 1);
}

TEST_F(SingletonTest, FirstCreatedWinsAndSecondKeepsRunning) {
    auto* first = GameObject::Create("One")->AddComponent<Scene3Globals>();
    auto* second = GameObject::Create("Two")->AddComponent<Scene3Globals>();
    EXPECT_EQ(Scene3Globals::Instance(), first);
    EXPECT_TRUE(engine::IsAlive(second));
    engine::Loop::Step();
    EXPECT_EQ(Scene3Globals::Instance(), first);
}

TEST_F(SingletonTest, NextSceneComponentReplacesTheDestroyedOne) {
    for (int id : {1, 2}) {
        // The id tells the two scenes' components apart, which a pointer comparison could not do
        // reliably once the first is destroyed.
        SceneManager::RegisterScene("Scene" + std::to_string(id), [id](engine::Scene&) {
            GameObject::Create("Globals")->AddComponent<Scene3Globals>()->id = id;
        });
    }
    SceneManager::LoadSceneNow("Scene1");
    EXPECT_EQ(Scene3Globals::Instance()->id, 1);
    SceneManager::LoadSceneNow("Scene2");
    EXPECT_EQ(Scene3Globals::Instance()->id, 2);
}

TEST_F(SingletonTest, FoundByTypeWhenNotYetRegistered) {
    auto* object = GameObject::Create("Late");
    object->SetActive(false);
    auto* sleeping = object->AddComponent<Scene3Globals>();
    EXPECT_NE(Scene3Globals::Instance(), sleeping) << "inactive components are not found";
    // Forgets the instance the accessor settled on above; otherwise it would still be returned
    // after the sleeping component becomes active.
    Scene3Globals::ResetStatics();
    object->SetActive(true);
    EXPECT_EQ(Scene3Globals::Instance(), sleeping);
}

}  // namespace
