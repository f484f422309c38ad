/*
 * Checks a component that ties a category and name to an action and runs it for matching signals
 * sent through Signals. Listen adds it with an action that writes the object's name and the
 * payload, so the results show who reacted and to what. The vector is captured by reference and
 * has to outlive the deliveries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"
#include "platform/ui/SignalListener.h"
#include "platform/ui/Signals.h"

namespace {

using SignalListenerTest = UiTest;

// Records the object it ran on and the payload.
ui::SignalListener* Listen(engine::GameObject* object, std::vector<std::string>& calls) {
    // The action uses the self it is handed, not a captured pointer, so a copy reports its own
    // object.
    return object->AddComponent<ui::SignalListener>(
        "Scene", "ShowBillboard", [&calls](ui::SignalListener& self, const std::string& payload) {
            calls.push_back(self.gameObject()->name + ":" + payload);
        });
}

TEST_F(SignalListenerTest, RunsItsActionOnlyWhileEnabled) {
    std::vector<std::string> calls;
    auto* listener = Listen(engine::GameObject::Create("Body"), calls);
    EXPECT_TRUE(listener->bound());

    ui::Signals::Send("Scene", "ShowBillboard", "a");
    // Same category but another name: both parts have to match.
    ui::Signals::Send("Scene", "HideBillboard", "other pair");
    listener->SetEnabled(false);
    ui::Signals::Send("Scene", "ShowBillboard", "b");
    listener->SetEnabled(true);
    ui::Signals::Send("Scene", "ShowBillboard", "c");
    // Unlike a receiver bound directly with Signals::Bind, a listener goes quiet when its object
    // is inactive.
    listener->gameObject()->SetActive(false);
    ui::Signals::Send("Scene", "ShowBillboard", "d");

    EXPECT_EQ(calls, (std::vector<std::string>{"Body:a", "Body:c"}));
}

TEST_F(SignalListenerTest, StopsWhenDestroyed) {
    std::vector<std::string> calls;
    auto* listener = Listen(engine::GameObject::Create("Body"), calls);
    engine::Destroy(listener->gameObject());
    engine::Loop::Step();

    ui::Signals::Send("Scene", "ShowBillboard", "late");

    EXPECT_TRUE(calls.empty());
    // The binding itself is removed, not just silenced.
    EXPECT_EQ(ui::Signals::BindingCount(), 0u);
}

TEST_F(SignalListenerTest, CopyOfATemplateBindsOnItsOwnAndActsOnTheCopy) {
    std::vector<std::string> calls;
    engine::GameObject* original = engine::GameObject::CreateTemplate("Body");
    Listen(original, calls);
    ui::Signals::Send("Scene", "ShowBillboard", "template");

    engine::GameObject* first = engine::GameObject::Instantiate(original);
    engine::GameObject* second = engine::GameObject::Instantiate(original);
    // Both copies start as "Body(Clone)", so one is renamed to tell them apart.
    second->name = "Other";
    ui::Signals::Send("Scene", "ShowBillboard", "x");

    EXPECT_EQ(calls, (std::vector<std::string>{"Body(Clone):x", "Other:x"}));
    EXPECT_TRUE(first->GetComponent<ui::SignalListener>()->bound());
}

}  // namespace
