/*
 * Checks how a PinText label follows a space target: its place on the canvas, its text, when it
 * takes touches and how its opacity changes. The fixture wires the label by hand to a camera, a
 * target and a canvas; tests then alter these and step the loop so that the label reacts. Expected
 * opacities build on Fade(), the share of the remaining way that one frame covers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "scenes/TextAboveTemplate.h"
#include "sector/PinText.h"
#include "sector/globals/SectorTest.h"

namespace {

using engine::GameObject;
using engine::Loop;
using space::FloatingPosition;

// A camera at the floating origin looking along +z, a target 100 m ahead with a warp distance
// of 50 m, and a label made from the screen-label template on a screen canvas.
class PinTextTest : public SectorTest {
protected:
    void SetUp() override {
        SectorTest::SetUp();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        floatingCamera = cameraObject->AddComponent<space::FloatingCamera>();
        camera = cameraObject->AddComponent<space::Camera>();

        GameObject* targetObject = GameObject::Create("Proxima");
        point = targetObject->AddComponent<space::FloatingPoint>();
        point->position = FloatingPosition(0.0, 0.0, 100.0);
        target = targetObject->AddComponent<space::FloatingTarget>();
        target->warpName = "Proxima Centauri";
        target->warpDistance = space::FloatingLength(50.0);

        GameObject* canvas = GameObject::Create("Canvas");
        canvasRect = canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        GameObject* holder = GameObject::Create("PinHolder", canvas->transform());
        holder->AddComponent<ui::RectTransform>();

        GameObject* label = GameObject::Instantiate(templateObject(), holder->transform());
        pin = label->GetComponent<PinText>();
        pin->currentTarget = target;
        pin->parent = canvasRect;
        pin->rect = label->GetComponent<ui::RectTransform>();
        pin->group = label->GetComponent<ui::CanvasGroup>();
        pin->title = label->GetComponentInChildren<ui::RichText>(true);
        pin->floatingCamera = floatingCamera;
        pin->worldCamera = camera;
    }
    GameObject* templateObject() {
        // GoogleTest makes a new fixture object for each test, so this pointer starts null again
        // and the template is built once per test.
        if (!template_) {
            template_ = scenes::BuildTextAboveTemplate();
        }
        return template_;
    }
    // The fade factor of one fixed frame.
    static float Fade() { return 1.0f - std::exp(-10.0f * static_cast<float>(kStep)); }

    space::FloatingCamera* floatingCamera = nullptr;
    space::Camera* camera = nullptr;
    space::FloatingPoint* point = nullptr;
    space::FloatingTarget* target = nullptr;
    ui::RectTransform* canvasRect = nullptr;
    PinText* pin = nullptr;
    GameObject* template_ = nullptr;
};

TEST_F(PinTextTest, FadesInAtTheProjectedPointWithTheTargetsName) {
    Loop::Step();
    float expected = Fade();
    EXPECT_NEAR(pin->alpha, expected, 1e-6);
    EXPECT_NEAR(pin->group->alpha, expected, 1e-6);
    EXPECT_TRUE(pin->group->blocksRaycasts);
    EXPECT_EQ(pin->title->text(), "Proxima Centauri");
    // Straight ahead projects to the middle of the screen, the canvas's centre.
    EXPECT_NEAR(pin->rect->anchoredPosition.x, 0.0f, 1e-3);
    EXPECT_NEAR(pin->rect->anchoredPosition.y, 0.0f, 1e-3);

    Loop::Step();
    // Each frame covers the same share f of what is left: alpha is f after one frame and f + (1 -
    // f) * f after two. If f were 0.5, that would be 0.5 and then 0.75.
    expected += (1.0f - expected) * Fade();
    EXPECT_NEAR(pin->alpha, expected, 1e-6);
    Loop::Run(30);
    EXPECT_NEAR(pin->alpha, 1.0f, 1e-4);

    target->warpName = "Alpha Centauri C";
    Loop::Step();
    EXPECT_EQ(pin->title->text(), "Alpha Centauri C") << "a renamed target renames its label";
}

TEST_F(PinTextTest, FollowsATargetOffCentre) {
    point->position = FloatingPosition(10.0, 0.0, 100.0);
    Loop::Step();
    // The camera sits at the floating origin, so the floating position has the same numbers as a
    // world position and can be projected directly. The check for x above 0 keeps the comparison
    // from passing with both sides at the centre.
    engine::Vector3 screen = camera->WorldToScreenPoint(engine::Vector3(10, 0, 100));
    engine::Vector2 expected;
    ASSERT_TRUE(ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        canvasRect, engine::Vector2(screen.x, screen.y), expected));
    EXPECT_GT(pin->rect->anchoredPosition.x, 0.0f);
    EXPECT_NEAR(pin->rect->anchoredPosition.x, expected.x, 1e-3);
}

TEST_F(PinTextTest, TargetExactlyAtTheWarpDistanceIsHidden) {
    // The target is 100 m away, so the two distances are equal and the limit itself counts as too
    // close. Alpha is still 0 after five frames, so the first frame without the rule gives exactly
    // one Fade().
    target->warpDistance = space::FloatingLength(100.0);
    Loop::Run(5);
    EXPECT_EQ(pin->alpha, 0.0f);
    EXPECT_FALSE(pin->group->blocksRaycasts);

    pin->hideIfTooClose = false;
    Loop::Step();
    EXPECT_NEAR(pin->alpha, Fade(), 1e-6) << "shown however close without the rule";
    EXPECT_TRUE(pin->group->blocksRaycasts);
}

TEST_F(PinTextTest, BehindTheCameraVanishesAtOnceAndFadesBackIn) {
    Loop::Run(30);
    ASSERT_GT(pin->alpha, 0.99f);
    // Being behind the camera skips the fade-out that being too close gets: one frame takes alpha
    // from nearly 1 to exactly 0. The return therefore starts from 0 and reaches one Fade().
    point->position = FloatingPosition(0.0, 0.0, -100.0);
    Loop::Step();
    EXPECT_EQ(pin->alpha, 0.0f);
    EXPECT_EQ(pin->group->alpha, 0.0f);
    EXPECT_FALSE(pin->group->blocksRaycasts);

    point->position = FloatingPosition(0.0, 0.0, 100.0);
    Loop::Step();
    EXPECT_NEAR(pin->alpha, Fade(), 1e-6);
}

TEST_F(PinTextTest, TouchesStopAtOnceWhileTheFadeOutRuns) {
    Loop::Run(30);
    // At 100 m the target is now inside the warp distance, so the fade-out begins. The tolerance
    // is 1e-4 because thirty frames leave alpha just short of 1.
    target->warpDistance = space::FloatingLength(200.0);
    Loop::Step();
    EXPECT_NEAR(pin->alpha, 1.0f - Fade(), 1e-4);
    EXPECT_GT(pin->group->alpha, 0.0f);
    EXPECT_FALSE(pin->group->blocksRaycasts);
}

TEST_F(PinTextTest, WithoutACameraOrTargetTheLabelOnlyFadesOut) {
    Loop::Run(30);
    engine::Vector2 placed = pin->rect->anchoredPosition;
    // Without a camera there is nothing to project with, so the label keeps its last place
    // although the target moves before the same frame.
    pin->worldCamera = nullptr;
    point->position = FloatingPosition(10.0, 0.0, 100.0);
    Loop::Step();
    EXPECT_NEAR(pin->alpha, 1.0f - Fade(), 1e-4);
    EXPECT_EQ(pin->rect->anchoredPosition, placed);

    pin->worldCamera = camera;
    // The camera is back before this, so the missing target alone drives the rest of the fade.
    pin->currentTarget = nullptr;
    Loop::Run(40);
    EXPECT_NEAR(pin->alpha, 0.0f, 1e-4);
}

TEST_F(PinTextTest, SwitchesItselfOffWithItsTarget) {
    Loop::Step();
    // One frame is enough to switch the label off; it does not wait for a fade.
    target->gameObject()->SetActive(false);
    Loop::Step();
    EXPECT_FALSE(pin->gameObject()->activeSelf());
}

}  // namespace
