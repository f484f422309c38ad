/*
 * Checks ellipse outlines, pointer gestures and canvas updates, each on objects made inside the
 * test. Gestures are played on a probe or trigger that appends an entry for the handlers it hears,
 * so one comparison covers both which events came and in what order. The canvas part queues
 * elements first and lets an engine step work through the queue, so the recorded calls are read
 * after Loop::Step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiTest.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/EllipseOutline.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Selectable.h"

namespace {

using ui::PointerEventData;

class PointerAndShapesTest : public UiTest {};

TEST_F(PointerAndShapesTest, OutlinePointsLieOnTheEllipse) {
    const engine::Vector2 sizes[] = {{350, 350}, {525, 325}, {810, 410}};
    for (engine::Vector2 size : sizes) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        ui::RectTransform* rect = MakeRect("Orbit", nullptr, size);
        rect->pivot = {0, 0};  // the points follow the rectangle, wherever its pivot is
        auto* ellipse = rect->gameObject()->AddComponent<ui::EllipseOutline>();
        EXPECT_EQ(ellipse->size(), size);
        std::vector<engine::Vector2> points = ellipse->OutlinePoints(64);
        ASSERT_EQ(points.size(), 64u);
        for (engine::Vector2 point : points) {
            // With the pivot at the corner the rectangle runs from 0 to size, so its centre is
            // size / 2. Taking that off and dividing by the half size turns the ellipse into the
            // unit circle: for 350 x 350 the point (350, 175) gives x = 1, y = 0 and a sum of 1.
            float x = (point.x - size.x / 2) / (size.x / 2);
            float y = (point.y - size.y / 2) / (size.y / 2);
            EXPECT_NEAR(x * x + y * y, 1.0f, 1e-5f);
        }
        // Here the tolerance is in units of the rectangle, not of the unit circle, so it is wider.
        // Index 16 of 64 points is a quarter of a turn.
        EXPECT_NEAR(points[0].x, size.x, 1e-3f) << "starts at the right";
        EXPECT_NEAR(points[16].y, size.y, 1e-3f) << "a quarter round is the top";
    }
}

TEST_F(PointerAndShapesTest, AnOutlineSwitchedOffOrTooCoarseGivesNoPoints) {
    auto* ellipse = MakeRect("Orbit")->gameObject()->AddComponent<ui::EllipseOutline>();
    // A count of 2 is an error and throws, checked while the outline is still on. An outline
    // switched off is no error and gives an empty vector.
    EXPECT_THROW(ellipse->OutlinePoints(2), std::invalid_argument);
    ellipse->outline = false;
    EXPECT_TRUE(ellipse->OutlinePoints(8).empty());
}

// Records the pointer events a drag delivers.
class DragProbe : public ui::Selectable {
public:
    // Read in OnInitializePotentialDrag, so it has to be set before the gesture is played.
    bool dropThreshold = false;
    std::vector<std::string> events;
    std::vector<float> dragX;

    void OnPointerDown(const PointerEventData& data) override {
        // An override replaces the base handler, so Selectable has to be called by hand or it
        // would not see the press.
        Selectable::OnPointerDown(data);
        events.push_back("down");
    }
    // Gets the event data writable, unlike the other handlers here: clearing useDragThreshold
    // changes how the rest of this gesture is judged. It records nothing, so the expected lists
    // have no entry for it.
    void OnInitializePotentialDrag(PointerEventData& data) override {
        if (dropThreshold) {
            data.useDragThreshold = false;
        }
    }
    void OnBeginDrag(const PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(const PointerEventData& data) override {
        events.push_back("drag");
        dragX.push_back(data.position.x);
    }
    void OnEndDrag(const PointerEventData&) override { events.push_back("end"); }
    void OnPointerUp(const PointerEventData& data) override {
        Selectable::OnPointerUp(data);
        events.push_back("up");
    }
};

TEST_F(PointerAndShapesTest, ADragWaitsForTheThresholdUnlessAHandlerTurnsItOff) {
    auto* waits = engine::GameObject::Create("Waits")->AddComponent<DragProbe>();
    waits->Drag({0, 0}, {20, 0}, 4);  // steps of 5 pixels: the drag begins at 10
    // The move to 5 is under the threshold and raises nothing. The move to 10 raises begin and
    // then a drag at the same position, and 15 and 20 add one drag each, which makes three.
    EXPECT_EQ(waits->events,
              (std::vector<std::string>{"down", "begin", "drag", "drag", "drag", "end", "up"}));
    EXPECT_EQ(waits->dragX, (std::vector<float>{10, 15, 20}));

    auto* eager = engine::GameObject::Create("Eager")->AddComponent<DragProbe>();
    eager->dropThreshold = true;
    eager->Drag({0, 0}, {20, 0}, 4);
    // With the threshold off, the first move of 5 pixels already begins the drag, so 5 is reported
    // too.
    EXPECT_EQ(eager->dragX, (std::vector<float>{5, 10, 15, 20}));

    auto* still = engine::GameObject::Create("Still")->AddComponent<DragProbe>();
    // Three steps of 1 pixel end at 3. No drag begins, so no end is raised either, just the press
    // and the release.
    still->Drag({0, 0}, {3, 0}, 3);
    EXPECT_EQ(still->events, (std::vector<std::string>{"down", "up"})) << "never past 10 pixels";
}

TEST_F(PointerAndShapesTest, AHoldStaysDownUntilItIsReleased) {
    auto* probe = engine::GameObject::Create("Held")->AddComponent<DragProbe>();
    probe->Hold({0, 0}, {20, 0}, 4);
    // The same path as the drag above, but end and up are held back until ReleaseHold.
    EXPECT_EQ(probe->events, (std::vector<std::string>{"down", "begin", "drag", "drag", "drag"}));
    EXPECT_TRUE(probe->IsHeld());
    EXPECT_TRUE(probe->isPointerDown());
    probe->ReleaseHold();
    EXPECT_EQ(probe->events.back(), "up");
    // The drag is ended before the pointer goes up, as in a plain drag.
    EXPECT_EQ(probe->events[probe->events.size() - 2], "end");
    EXPECT_FALSE(probe->IsHeld());
    const std::size_t count = probe->events.size();
    probe->ReleaseHold();
    EXPECT_EQ(probe->events.size(), count) << "nothing to release twice";
}

TEST_F(PointerAndShapesTest, AnEventTriggerRaisesItsPressAndReleaseOnceEach) {
    auto* trigger = engine::GameObject::Create("Roll")->AddComponent<ui::EventTrigger>();
    std::vector<std::string> events;
    trigger->onPointerDown.AddListener([&events] { events.push_back("down"); });
    trigger->onPointerUp.AddListener([&events] { events.push_back("up"); });
    // Start and end are the same point, so this is a press without movement. Tap below does press
    // and release in one call.
    trigger->Hold({0, 0}, {0, 0});
    trigger->ReleaseHold();
    trigger->Tap();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "down", "up"}));

    // Another button, or a widget that cannot be used, starts no hold.
    events.clear();
    trigger->Hold({0, 0}, {0, 0}, 1, PointerEventData::InputButton::Right);
    // Releasing after a refused hold must not raise an up that had no down before it.
    trigger->ReleaseHold();
    trigger->interactable = false;
    trigger->Tap();
    EXPECT_TRUE(events.empty());

    // Hidden while held, it lets go.
    trigger->interactable = true;
    trigger->Hold({0, 0}, {0, 0});
    trigger->gameObject()->SetActive(false);
    // ReleaseHold is not called here: the up comes from the deactivation, which keeps each down
    // paired with an up.
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
}

}  // namespace

namespace {

// A widget that records the canvas-update calls it gets.
class CanvasProbe : public engine::Component, public ui::ICanvasElement {
public:
    std::vector<std::string> calls;
    void Rebuild(ui::CanvasUpdate stage) override {
        // The stage is recorded as its enum number, so the expected list also pins the numeric
        // values of CanvasUpdate.
        calls.push_back("rebuild " + std::to_string(static_cast<int>(stage)));
    }
    engine::Transform* canvasTransform() const override { return transform(); }
    void LayoutComplete() override { calls.push_back("layout complete"); }
    void GraphicUpdateComplete() override { calls.push_back("graphic complete"); }
};

// Not a component, so it cannot be tracked across destruction.
class LooseElement : public ui::ICanvasElement {
public:
    void Rebuild(ui::CanvasUpdate) override {}
    engine::Transform* canvasTransform() const override { return nullptr; }
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
};

TEST_F(PointerAndShapesTest, CanvasUpdatesRunEachQueuedElementOncePerFrame) {
    using ui::CanvasUpdateRegistry;
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<CanvasProbe>();
    auto* gone = engine::GameObject::Create("Gone")->AddComponent<CanvasProbe>();
    EXPECT_TRUE(CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(probe));
    // Queued a second time for layout. If that counted twice, the layout stages would show up
    // twice in the calls.
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(probe);
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(probe);
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(gone);
    // Destroyed while still queued, so the update has to pass over this element instead of calling
    // into it.
    engine::DestroyImmediate(gone->gameObject());
    LooseElement loose;
    // The refusal matters for lifetime: the element is a local, and a queue entry for it would
    // outlast the test.
    EXPECT_FALSE(CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(&loose));

    engine::Loop::Step();
    // Layout runs stages 0 to 2 and is reported complete before the graphic stages 3 and 4 begin,
    // so graphics can build on finished layout.
    EXPECT_EQ(probe->calls,
              (std::vector<std::string>{"rebuild 0", "rebuild 1", "rebuild 2", "layout complete",
                                        "rebuild 3", "rebuild 4", "graphic complete"}));
    probe->calls.clear();
    engine::Loop::Step();
    EXPECT_TRUE(probe->calls.empty()) << "queued once, rebuilt once";
}

}  // namespace
