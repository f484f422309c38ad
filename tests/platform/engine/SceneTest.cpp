/*
 * Checks how scenes are loaded, stacked and unloaded, and which objects go with them. The fixture
 * registers three scenes whose builders each create one root object named after the scene, so
 * finding that object tells whether the scene is there. LoadSceneNow acts at once, while
 * LoadScene, LoadSceneAsync and UnloadSceneAsync take effect at the end of the frame, so tests
 * check the state before and after a step.
 */
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;

// Has no behaviour of its own; it gives the root objects a component.
class Marker : public engine::Component {};

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"Menu", "Lists", "World"}) {
            // The lambda keeps just the pointer and runs long after this loop. That works because
            // the names are string literals, which last as long as the program.
            SceneManager::RegisterScene(name, [name](engine::Scene&) {
                GameObject::Create(std::string(name) + " Root")->AddComponent<Marker>();
            });
        }
    }
};

TEST_F(SceneTest, SingleLoadReplacesEveryScene) {
    SceneManager::LoadSceneNow("Menu");
    SceneManager::LoadSceneNow("Lists", LoadSceneMode::Additive);
    // The handle is taken before the load, to show afterwards that the old scene's object was
    // destroyed and not merely hidden from Find.
    engine::Ref<GameObject> menuRoot(GameObject::Find("Menu Root"));
    SceneManager::LoadScene("World");
    EXPECT_EQ(SceneManager::sceneCount(), 2) << "completes at the end of the frame";
    engine::Loop::Step();
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "World");
    EXPECT_FALSE(menuRoot);
}

TEST_F(SceneTest, AdditiveLoadKeepsActiveSceneAndSkipsLoadedOnes) {
    SceneManager::LoadSceneNow("Menu");
    SceneManager::LoadSceneAsync("Lists", LoadSceneMode::Additive);
    // Both requests are made before either has completed, so the second must be skipped when it is
    // carried out. A repeated build would show up as a third scene or a second root.
    SceneManager::LoadSceneAsync("Lists", LoadSceneMode::Additive);
    engine::Loop::Step();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_EQ(SceneManager::GetSceneByName("Lists")->rootCount(), 1);
    EXPECT_NE(GameObject::Find("Lists Root"), nullptr);
}

TEST_F(SceneTest, UnloadIsAsynchronous) {
    SceneManager::LoadSceneNow("Menu");
    SceneManager::LoadSceneNow("Lists", LoadSceneMode::Additive);
    engine::AsyncOperation unload = SceneManager::UnloadSceneAsync("Lists");
    // Asking for the unload changes nothing yet: the scene counts as loaded until the step, and
    // the operation turns done together with it.
    EXPECT_FALSE(unload.IsDone());
    EXPECT_TRUE(SceneManager::IsLoaded("Lists"));
    engine::Loop::Step();
    EXPECT_TRUE(unload.IsDone());
    EXPECT_FALSE(SceneManager::IsLoaded("Lists"));
    EXPECT_EQ(GameObject::Find("Lists Root"), nullptr);
    EXPECT_NE(GameObject::Find("Menu Root"), nullptr);
}

TEST_F(SceneTest, UnloadingASceneThatIsNotThereThrowsAndAskedForLoadsMayBeUnloaded) {
    SceneManager::LoadSceneNow("Menu");
    EXPECT_THROW(SceneManager::UnloadSceneAsync("Lists"), engine::SceneError);
    EXPECT_THROW(SceneManager::UnloadSceneAsync("Nowhere"), engine::SceneError);
    // A load on its way counts: the unload follows it at the end of the frame.
    SceneManager::LoadSceneAsync("Lists", LoadSceneMode::Additive);
    EXPECT_NO_THROW(SceneManager::UnloadSceneAsync("Lists"));
    engine::Loop::Step();
    EXPECT_FALSE(SceneManager::IsLoaded("Lists"));
    EXPECT_TRUE(SceneManager::IsLoaded("Menu"));
}

TEST_F(SceneTest, UnknownSceneIsLoggedNotLoaded) {
    // A load of an unknown name returns null and logs, whereas an unload of one throws SceneError.
    EXPECT_EQ(SceneManager::LoadSceneNow("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));
}

TEST_F(SceneTest, ObjectsMoveWithTheirNewParentsScene) {
    SceneManager::LoadSceneNow("Menu");
    SceneManager::LoadSceneNow("Lists", LoadSceneMode::Additive);
    GameObject* listRoot = GameObject::Find("Lists Root");
    GameObject* moved = GameObject::Create("Moved");
    // New objects go to the active scene, and an additive load doesn't change which one that is,
    // so the object starts in "Menu".
    EXPECT_EQ(moved->scene()->name(), "Menu");
    moved->transform()->SetParent(listRoot->transform());
    EXPECT_EQ(moved->scene()->name(), "Lists");
    engine::Ref<GameObject> ref(moved);
    // The object was created in "Menu", yet it goes when "Lists" is unloaded, because taking a
    // parent there moved it.
    SceneManager::UnloadSceneAsync("Lists");
    engine::Loop::Step();
    EXPECT_FALSE(ref);
}

}  // namespace
