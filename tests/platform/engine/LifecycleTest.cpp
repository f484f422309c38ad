/*
 * Pins down the order in which components receive their callbacks, and what creating, switching,
 * copying and destroying objects does to that order. Small test components write "label:Callback"
 * strings to one shared list or count their updates; a test builds objects, steps the loop, and
 * compares the list or the count. Changes made from inside a frame get their own cases, since the
 * result depends on where the pass stands at that moment. Tests that care about a later frame
 * clear the list first, so that the expected strings cover that frame alone.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::GameObject;

// The list is a function-local static, so it is built on first use and shared by the components
// and tests here. It lives until the program ends, which is why the fixture empties it before a
// test.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Writes its label and the callback's name on each lifecycle call. Tests give different labels to
// tell instances apart in the shared list, and the copy test relies on the label being carried
// over to the clone.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::string label = "r") : label(std::move(label)) {}
    void Awake() override { Events().push_back(label + ":Awake"); }
    void OnEnable() override { Events().push_back(label + ":OnEnable"); }
    void Start() override { Events().push_back(label + ":Start"); }
    void Update() override { Events().push_back(label + ":Update"); }
    void LateUpdate() override { Events().push_back(label + ":LateUpdate"); }
    void OnDisable() override { Events().push_back(label + ":OnDisable"); }
    void OnDestroy() override { Events().push_back(label + ":OnDestroy"); }
    std::string label;
};

// Throws from every Update, to show that one failing component doesn't end the pass for those
// after it.
class Thrower : public engine::Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

// Counts its updates without touching the shared list, so it can stand beside recorders without
// changing the expected strings.
class Counter : public engine::Component {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// Adds a recorder from its Start and another from its first Update.
class Spawner : public engine::Component {
public:
    // Runs before the frame's updates, so the new recorder can still start and update in the same
    // frame.
    void Start() override { GameObject::Create("FromStart")->AddComponent<Recorder>("s"); }
    void Update() override {
        // Without the flag, another object would be created on every frame and the later frames'
        // expected lists would not hold.
        if (!spawned) {
            spawned = true;
            GameObject::Create("FromUpdate")->AddComponent<Recorder>("u");
        }
    }
    bool spawned = false;
};

// From its Update, does one thing to another component: the cases below say what.
class Switcher : public engine::Component {
public:
    enum class Act { Enable, Disable, DestroyNow };
    void Update() override {
        // With no target set, as in the setup step of the test, the update does nothing.
        if (target == nullptr) {
            return;
        }
        switch (act) {
            case Act::Enable:
                target->SetEnabled(true);
                break;
            case Act::Disable:
                target->SetEnabled(false);
                break;
            case Act::DestroyNow:
                engine::DestroyImmediate(target);
                break;
        }
        // Makes the action happen once, and after DestroyNow keeps the next Update from using a
        // pointer to a destroyed component.
        target = nullptr;
    }
    engine::Component* target = nullptr;
    Act act = Act::Enable;
};

// Keeps the base frame callbacks except the ones named; records everything else it is told.
class PartlyIdle : public engine::Component {
public:
    explicit PartlyIdle(std::string label, bool late = false)
        : label(std::move(label)), late(late) {}
    // With late false the call goes on to the base version and records nothing, so one class can
    // stand both for a component with a LateUpdate of its own and for one without.
    void LateUpdate() override {
        if (late) {
            Events().push_back(label + ":LateUpdate");
        } else {
            Component::LateUpdate();
        }
    }
    void OnEnable() override { Events().push_back(label + ":OnEnable"); }
    void OnDisable() override { Events().push_back(label + ":OnDisable"); }
    void OnApplicationPause(bool paused) override {
        Events().push_back(label + (paused ? ":Paused" : ":Resumed"));
    }
    std::string label;
    bool late = false;
};

class LifecycleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base SetUp, so that nothing recorded up to this point counts towards
        // the test.
        Events().clear();
    }
};

// Follows one component through its whole life. Awake and OnEnable come before the first step, and
// Start comes once, ahead of the first Update. Switching the object off and on gives OnDisable and
// OnEnable but no second Awake or Start. The destroyed object still gets a full third frame before
// OnDisable and OnDestroy.
TEST_F(LifecycleTest, CallbacksRunInEngineOrder) {
    GameObject* object = GameObject::Create("A");
    object->AddComponent<Recorder>("a");
    engine::Loop::Step();
    engine::Loop::Step();
    object->SetActive(false);
    object->SetActive(true);
    engine::Destroy(object);
    EXPECT_TRUE(engine::IsAlive(object)) << "destroy waits for the end of the frame";
    engine::Loop::Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update",
                                                  "a:LateUpdate", "a:Update", "a:LateUpdate",
                                                  "a:OnDisable", "a:OnEnable", "a:Update",
                                                  "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

TEST_F(LifecycleTest, SceneIsWholeBeforeAnyAwake) {
    engine::SceneManager::RegisterScene("Two", [](engine::Scene&) {
        GameObject::Create("First")->AddComponent<Recorder>("1");
        // Lands ahead of "1:Awake" in the list, which proves that adding a component inside a
        // scene builder doesn't wake it yet. Outside a builder, on an active object, it wakes at
        // once.
        Events().push_back("built first");
        GameObject::Create("Second")->AddComponent<Recorder>("2");
    });
    engine::SceneManager::LoadSceneNow("Two");
    EXPECT_EQ(Events(), (std::vector<std::string>{"built first", "1:Awake", "1:OnEnable", "2:Awake",
                                                  "2:OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* object = GameObject::Create("Sleeper");
    // Has to come before AddComponent: on an active object the recorder would wake as soon as it
    // was added.
    object->SetActive(false);
    object->AddComponent<Recorder>("s");
    engine::Loop::Step();
    EXPECT_TRUE(Events().empty());
    object->SetActive(true);
    engine::Loop::Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"s:Awake", "s:OnEnable", "s:Start", "s:Update",
                                                  "s:LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotStart) {
    GameObject* object = GameObject::Create("Off");
    auto* counter = object->AddComponent<Counter>();
    // Switched off before the first step, so the three frames that follow give it no update. After
    // the switch back on, two frames give exactly two.
    counter->SetEnabled(false);
    engine::Loop::Run(3);
    EXPECT_EQ(counter->updates, 0);
    counter->SetEnabled(true);
    engine::Loop::Run(2);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(LifecycleTest, AComponentAddedDisabledWakesAndIsEnabledOnlyWhenAsked) {
    // Unlike adding a component and then disabling it, this gives no OnEnable and so no OnDisable
    // either: Awake is the sole event until SetEnabled(true).
    auto* recorder = GameObject::Create("Rig")->AddDisabledComponent<Recorder>("d");
    engine::Loop::Run(2);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d:Awake"}));
    EXPECT_FALSE(recorder->enabled());
    recorder->SetEnabled(true);
    engine::Loop::Run(1);
    EXPECT_EQ(Events(), (std::vector<std::string>{"d:Awake", "d:OnEnable", "d:Start", "d:Update",
                                                  "d:LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartWhenTheirTurnComes) {
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    engine::Loop::Step();
    // Added by a Start: starts in the same frame. Added by an Update: wakes at once, is not
    // stepped by the pass that added it, and starts next frame.
    EXPECT_EQ(Events(), (std::vector<std::string>{"s:Awake", "s:OnEnable", "s:Start", "u:Awake",
                                                  "u:OnEnable", "s:Update", "s:LateUpdate"}));
    Events().clear();
    engine::Loop::Step();
    // The start of "u" comes before the first update of the frame, although "s" was created
    // earlier: starts are done before the update pass begins.
    EXPECT_EQ(Events(), (std::vector<std::string>{"u:Start", "s:Update", "u:Update", "s:LateUpdate",
                                                  "u:LateUpdate"}));
    Events().clear();
    engine::Loop::Step();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"s:Update", "u:Update", "s:LateUpdate", "u:LateUpdate"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    auto* counter = child->AddComponent<Counter>();
    engine::Loop::Step();
    parent->SetActive(false);
    // The child's own flag stays true when its parent is switched off; the state in the hierarchy
    // is what stops its updates.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    engine::Loop::Run(3);
    // The one update comes from the step taken before the parent was switched off.
    EXPECT_EQ(counter->updates, 1);
}

TEST_F(LifecycleTest, ThrowingUpdateIsLoggedAndFrameGoesOn) {
    // Created before the counter, so the exception is thrown while the counter's update is still
    // to come in the same pass.
    GameObject::Create("Bad")->AddComponent<Thrower>();
    auto* counter = GameObject::Create("Good")->AddComponent<Counter>();
    engine::Loop::Run(2);
    EXPECT_EQ(counter->updates, 2);
    // Two frames give two entries, so a component that throws is not switched off and is called
    // again next frame.
    EXPECT_EQ(log.Count("Exception in Thrower.Update: boom"), 2u);
}

TEST_F(LifecycleTest, HandlesReadNullAfterDestroy) {
    GameObject* object = GameObject::Create("Target");
    auto* counter = object->AddComponent<Counter>();
    engine::Ref<GameObject> objectRef(object);
    engine::Ref<Counter> counterRef(counter);
    engine::Destroy(object);
    // Destroy waits for the end of the frame, so the handle still reads as alive here and turns
    // null after the step.
    EXPECT_TRUE(objectRef);
    engine::Loop::Step();
    EXPECT_FALSE(objectRef);
    // Destroying the object also empties handles to its components, not just those to the object
    // itself.
    EXPECT_FALSE(counterRef);
    EXPECT_EQ(counterRef.get(), nullptr);

    GameObject* other = GameObject::Create("Other");
    engine::Ref<GameObject> otherRef(other);
    // DestroyImmediate needs no step: the handle reads null on the very next line.
    engine::DestroyImmediate(other);
    EXPECT_FALSE(otherRef);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Recorder>("c");
    engine::Ref<GameObject> childRef(child);
    engine::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    // The child was never destroyed by name; its recorder's last event shows that destroying the
    // parent runs the callbacks of the components below it.
    EXPECT_EQ(Events().back(), "c:OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("Keep");
    auto* counter = object->AddComponent<Counter>();
    engine::Ref<Counter> ref(counter);
    engine::Destroy(counter);
    engine::Loop::Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(object->GetComponent<Counter>(), nullptr);
    // The transform is still there, so destroying one component touches neither the object nor its
    // other components.
    EXPECT_NE(object->transform(), nullptr);
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTime) {
    GameObject* object = GameObject::Create("Later");
    engine::Ref<GameObject> ref(object);
    engine::Destroy(object, 0.3f);
    // The delay of 0.3 seconds is longer than two frame steps but not longer than three, so the
    // object outlives this Run and is gone after the next one.
    engine::Loop::Run(2);
    EXPECT_TRUE(ref);
    engine::Loop::Run(1);
    EXPECT_FALSE(ref);
}

// Builds Root, Middle and Leaf in a chain, with Middle switched off. That makes Leaf inactive in
// the hierarchy too, so its counter is found from Root only when the argument asks for inactive
// objects as well.
TEST_F(LifecycleTest, GetComponentSearchesChildrenAndParents) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = GameObject::Create("Middle", root->transform());
    GameObject* leaf = GameObject::Create("Leaf", middle->transform());
    auto* hidden = leaf->AddComponent<Counter>();
    middle->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Counter>(true), hidden);
    auto* top = root->AddComponent<Counter>();
    // The search starts at the object itself, so Leaf finds its own counter before the one on
    // Root. Middle has none and goes on up to Root.
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(true), hidden);
    EXPECT_EQ(middle->GetComponentInParent<Counter>(true), top);
    EXPECT_EQ(root->GetComponentsInChildren<Counter>(true).size(), 2u);
}

TEST_F(LifecycleTest, InstantiateCopiesTemplateAndWakesCopy) {
    GameObject* prefab = GameObject::CreateTemplate("Popup");
    prefab->AddComponent<Recorder>("p");
    GameObject::Create("Label", prefab->transform());
    EXPECT_TRUE(Events().empty()) << "templates never wake";
    // A type search passes templates by as well, so a prefab is never mistaken for a live object.
    EXPECT_EQ(engine::FindFirstObjectByType<Recorder>(), nullptr);

    GameObject* first = GameObject::Instantiate(prefab);
    GameObject* second = GameObject::Instantiate(prefab);
    EXPECT_EQ(first->name, "Popup(Clone)");
    // The copy is deep: the "Label" child comes along and, unlike the root, keeps its name without
    // "(Clone)".
    EXPECT_EQ(first->transform()->childCount(), 1);
    EXPECT_EQ(first->transform()->GetChild(0)->gameObject()->name, "Label");
    // Changing one clone's field must leave the other clone as the template had it, so the clones
    // can't share state.
    first->GetComponent<Recorder>()->label = "changed";
    EXPECT_EQ(second->GetComponent<Recorder>()->label, "p");
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Awake", "p:OnEnable"}));
}

TEST_F(LifecycleTest, FindFirstObjectByTypeSkipsInactiveObjects) {
    // Created first on purpose: a search that ignored activity would return this object's counter
    // instead of the wanted one.
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Counter>();
    off->SetActive(false);
    GameObject* on = GameObject::Create("On");
    auto* wanted = on->AddComponent<Counter>();
    EXPECT_EQ(engine::FindFirstObjectByType<Counter>(), wanted);
    EXPECT_EQ(GameObject::Find("On"), on);
    EXPECT_EQ(GameObject::Find("Off"), nullptr);
}

// Switching a component off and on again keeps its place among the others.
TEST_F(LifecycleTest, AComponentSwitchedBackOnKeepsItsCreationOrder) {
    auto* a = GameObject::Create("A")->AddComponent<Recorder>("a");
    GameObject::Create("B")->AddComponent<Recorder>("b");
    GameObject* c = GameObject::Create("C");
    c->AddComponent<Recorder>("c");
    engine::Loop::Step();
    // One is switched off through its component and the other through its object, so both ways are
    // covered. They come back in the reverse order, "c" before "a", yet the next frame still runs
    // a, b, c.
    a->SetEnabled(false);
    c->SetActive(false);
    engine::Loop::Step();
    c->SetActive(true);
    a->SetEnabled(true);
    Events().clear();
    engine::Loop::Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"a:Update", "b:Update", "c:Update",
                                                  "a:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));
}

// A component switched during an update pass by one created before or after it: the pass runs
// it when the switch leaves it on and the pass has not gone by it yet.
TEST_F(LifecycleTest, ComponentsSwitchedDuringAPassRunByTheirPlace) {
    struct Case {
        const char* what;
        bool targetFirst;
        Switcher::Act act;
        int updatesThatFrame;
        int updatesNextFrame;
    };
    // In the first row the target stands after the switcher and is off; turned on during the pass,
    // it is still reached, so it updates once that frame and once the next. In the second row the
    // pass has already gone by, so the counts are 0 and 1.
    const Case cases[] = {
        {"turned on ahead of the pass", false, Switcher::Act::Enable, 1, 1},
        {"turned on behind the pass", true, Switcher::Act::Enable, 0, 1},
        {"turned off ahead of the pass", false, Switcher::Act::Disable, 0, 0},
        {"turned off behind the pass, after its update", true, Switcher::Act::Disable, 1, 0},
        {"destroyed ahead of the pass", false, Switcher::Act::DestroyNow, 0, 0},
        {"destroyed behind the pass", true, Switcher::Act::DestroyNow, 1, 0},
    };
    const auto targetUpdates = [] {
        return std::count(Events().begin(), Events().end(), std::string("t:Update"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the objects of the case before; a target left over from it would add its own
        // "t:Update" entries to the counts.
        engine::ResetEngine();
        Recorder* target = nullptr;
        // Creation order sets the place in the pass, so creating the target before or after the
        // switcher is what puts it behind or ahead.
        if (c.targetFirst) {
            target = GameObject::Create("Target")->AddComponent<Recorder>("t");
        }
        auto* switcher = GameObject::Create("Switcher")->AddComponent<Switcher>();
        if (!c.targetFirst) {
            target = GameObject::Create("Target")->AddComponent<Recorder>("t");
        }
        auto* witness = GameObject::Create("Witness")->AddComponent<Counter>();
        // Started once, so that a switch back on finds it ready to update.
        engine::Loop::Step();
        if (c.act == Switcher::Act::Enable) {
            target->SetEnabled(false);
        }
        // Set after the setup step, so that the switch happens in the first measured frame and not
        // earlier.
        switcher->target = target;
        switcher->act = c.act;
        Events().clear();
        engine::Loop::Step();
        EXPECT_EQ(targetUpdates(), c.updatesThatFrame);
        Events().clear();
        engine::Loop::Step();
        EXPECT_EQ(targetUpdates(), c.updatesNextFrame);
        // One update from the setup step and one from each of the two measured steps make three.
        EXPECT_EQ(witness->updates, 3) << "a component after them all still runs each frame";
    }
}

// The nearest component up the parents; inactive objects count only when asked for.
TEST_F(LifecycleTest, GetComponentInParentSkipsInactiveParentsUnlessAsked) {
    // Counters sit on Top and on the inactive Middle, and Leaf has none, so the answer depends on
    // whether Middle is passed by.
    GameObject* top = GameObject::Create("Top");
    auto* wanted = top->AddComponent<Counter>();
    GameObject* middle = GameObject::Create("Middle", top->transform());
    auto* hidden = middle->AddComponent<Counter>();
    middle->SetActive(false);
    GameObject* leaf = GameObject::Create("Leaf", middle->transform());
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(), wanted) << "the inactive branch is passed by";
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(true), hidden);
    middle->SetActive(true);
    // Activity of the object and enabling of the component are separate here: a disabled component
    // on an active object is still found.
    hidden->SetEnabled(false);
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(), hidden) << "a disabled component still counts";
    engine::DestroyImmediate(hidden);
    EXPECT_EQ(leaf->GetComponentInParent<Counter>(), wanted);
}

}  // namespace

namespace {

// Components with no frame callback of their own drop out of the frame's passes after their
// first frame; what they do override still reaches them, in creation order.
TEST_F(LifecycleTest, ComponentsWithoutFrameCallbacksStillGetEverythingElse) {
    auto* idle = GameObject::Create("Idle")->AddComponent<PartlyIdle>("i");
    GameObject::Create("Late")->AddComponent<PartlyIdle>("l", true);
    GameObject::Create("Both")->AddComponent<Recorder>("r");
    // Several frames go by first, because components without frame callbacks are dropped from the
    // passes only after their first frame.
    engine::Loop::Run(3);
    Events().clear();

    engine::Loop::Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"r:Update", "l:LateUpdate", "r:LateUpdate"}));

    Events().clear();
    engine::Application::SetPaused(true);
    // The recorder has no OnApplicationPause, so "r" adds nothing. The events arrive inside
    // SetPaused, with no step needed.
    EXPECT_EQ(Events(), (std::vector<std::string>{"i:Paused", "l:Paused"}));

    // Switched off and on again, it is told so, and its passes stay left out.
    Events().clear();
    idle->SetEnabled(false);
    idle->SetEnabled(true);
    engine::Loop::Step();
    EXPECT_EQ(Events(), (std::vector<std::string>{"i:OnDisable", "i:OnEnable", "r:Update",
                                                  "l:LateUpdate", "r:LateUpdate"}));

    // Once off, it hears no application event.
    Events().clear();
    idle->SetEnabled(false);
    engine::Application::SetPaused(false);
    EXPECT_EQ(Events(), (std::vector<std::string>{"i:OnDisable", "l:Resumed"}));
}

}  // namespace
