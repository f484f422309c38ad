#include "platform/engine/StaticsResets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::StaticsLayer;

// What the resets registered below saw when they ran: their owner and how many scenes were
// still loaded. Registrations last for the whole program, so each test registers owners of
// its own and reads only their lines.
struct Ran {
    std::string owner;
    int scenes;
    bool operator==(const Ran&) const = default;
};
std::vector<Ran>& Trace() {
    static std::vector<Ran> trace;
    return trace;
}
void Record(const char* owner) {
    Trace().push_back({owner, engine::SceneManager::sceneCount()});
}

std::vector<std::string> OwnersStartingWith(const std::string& prefix) {
    std::vector<std::string> owners = engine::StaticsResetOwners();
    std::erase_if(owners, [&](const std::string& owner) { return !owner.starts_with(prefix); });
    return owners;
}

class StaticsResetsTest : public EngineTest {};

TEST_F(StaticsResetsTest, EngineGoesFirstThenThePlatformThenTheAppInTheOrderRegistered) {
    engine::RegisterStaticsReset(StaticsLayer::App, "order.app1", [] { Record("order.app1"); });
    engine::RegisterStaticsReset(StaticsLayer::Platform, "order.platform",
                                 [] { Record("order.platform"); });
    engine::RegisterStaticsReset(StaticsLayer::App, "order.app2", [] { Record("order.app2"); });
    EXPECT_EQ(OwnersStartingWith("order."),
              (std::vector<std::string>{"order.platform", "order.app1", "order.app2"}));

    engine::GameObject::Create("Leftover");
    ASSERT_EQ(engine::SceneManager::sceneCount(), 1);
    Trace().clear();
    engine::ResetAllStatics();
    // No registered reset sees a scene: their components' OnDestroy ran before.
    EXPECT_EQ(Trace(),
              (std::vector<Ran>{{"order.platform", 0}, {"order.app1", 0}, {"order.app2", 0}}));
}

TEST_F(StaticsResetsTest, AnOwnerRegisteredTwiceResetsOnce) {
    engine::RegisterStaticsReset(StaticsLayer::App, "twice", [] { Record("twice.first"); });
    engine::RegisterStaticsReset(StaticsLayer::Platform, "twice", [] { Record("twice.second"); });
    engine::RegisterStaticsReset(StaticsLayer::App, "twice.none", nullptr);
    EXPECT_EQ(OwnersStartingWith("twice"), std::vector<std::string>{"twice"});

    Trace().clear();
    engine::ResetAllStatics();
    EXPECT_EQ(Trace(), (std::vector<Ran>{{"twice.first", 0}}));
}

}  // namespace
