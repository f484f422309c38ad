/*
 * Checks how a tap becomes a selected target and how the pin then places, fades and names itself.
 * Targets come from AddTarget, a loop step lets the scene settle, and Tap or a direct call drives
 * the pin; Picked() turns the current selection into a name, or "none". Tests that loop over a
 * table write the pin's state by hand before each row, because the same pin serves the whole test.
 * Global state such as the signal history and the touch hook is reset where a later check depends
 * on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "flight/WarpPinFixture.h"
#include "model/AppSignals.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"

namespace {

using engine::Vector2;

class WarpPinPickTest : public WarpPinFixture {};

TEST_F(WarpPinPickTest, ATapPicksTheNearestTargetWithinTheRadius) {
    space::FloatingTarget* near = AddTarget("Near", 0.0, 0.0, 100.0);
    AddTarget("Far", 5.0, 0.0, 100.0);
    engine::Loop::Step();
    const Vector2 centre = ScreenOf(near);
    // Confirms that the target is at mid-screen, so the tap positions below, which are measured
    // from it, mean what their labels say.
    ASSERT_FLOAT_EQ(centre.x, kWidth / 2.0f);

    struct Case {
        const char* what;
        Vector2 tap;
        space::FloatingTarget* before;
        const char* picked;
    };
    // One pixel beyond the radius. Together with the case exactly at kPickPixels it pins the
    // comparison down as inclusive.
    const Vector2 outside{centre.x - kPickPixels - 1.0f, centre.y};
    const Case cases[] = {
        {"on the target", centre, nullptr, "Near"},
        {"exactly at the radius", {centre.x - kPickPixels, centre.y}, nullptr, "Near"},
        // Farther than the radius from every target: the selection stays as it was.
        {"outside the radius, nothing picked before", outside, nullptr, "none"},
        {"outside the radius, a target picked before", outside, near, "Near"},
    };
    for (const Case& c : cases) {
        // Overwrites what the previous row picked. The last two rows use the same tap and differ
        // only in this value.
        pin->currentTarget = c.before;
        Tap(c.tap);
        EXPECT_EQ(Picked(), c.picked) << c.what;
    }
}

TEST_F(WarpPinPickTest, ATieGoesToTheLaterTarget) {
    AddTarget("Earlier", 0.0, 0.0, 100.0);
    // The same position as the first target, so both are equally far from the tap and only the
    // order of adding can decide.
    space::FloatingTarget* later = AddTarget("Later", 0.0, 0.0, 100.0);
    engine::Loop::Step();
    Tap(ScreenOf(later));
    EXPECT_EQ(Picked(), "Later");
}

TEST_F(WarpPinPickTest, ATapWithNothingInFrontClearsTheSelection) {
    // A negative z is behind the camera. This target is also selected beforehand, so "none" shows
    // a real clearing and not just the initial state.
    space::FloatingTarget* behind = AddTarget("Behind", 0.0, 0.0, -100.0);
    engine::Loop::Step();
    pin->currentTarget = behind;
    Tap({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_EQ(Picked(), "none");
}

TEST_F(WarpPinPickTest, MassCentresAndUnpickableNamesChangeNothing) {
    // Far to the side but still in front of the camera: the taps below do not land on it, and the
    // rule that clears the selection when nothing is in front stays out of play.
    space::FloatingTarget* kept = AddTarget("Kept", 300.0, 0.0, 100.0);
    for (const char* name : {"Alpha Centauri MC", "ctf marker"}) {
        space::FloatingTarget* skipped = AddTarget(name, 0.0, 0.0, 100.0);
        engine::Loop::Step();
        pin->currentTarget = kept;
        // WasSent looks at recorded signals, so the record is emptied right before the tap to be
        // judged.
        ui::Signals::ClearHistory();
        Tap(ScreenOf(skipped));
        EXPECT_EQ(Picked(), "Kept") << name;
        EXPECT_FALSE(ui::Signals::WasSent(appsignals::Destroy3DArrow)) << name;
        // Both names use the same spot. Without this the first target would still stand there when
        // the second one is tapped.
        skipped->gameObject()->SetActive(false);
    }
}

TEST_F(WarpPinPickTest, TapsOverTheUiInShipModeOrDuringAWarpPickNothing) {
    space::FloatingTarget* target = AddTarget("Target", 0.0, 0.0, 100.0);
    engine::Loop::Step();
    const Vector2 point = ScreenOf(target);

    // Layer 5 is the pin's UI layer; a UI element of another layer does not block the tap.
    input::Touch::SetPointOverGuiHook([](Vector2, int mask) { return (mask & (1 << 5)) != 0; });
    Tap(point);
    EXPECT_EQ(Picked(), "none") << "over the UI";
    // The hook now reports UI only if the pick asks about layer 8, mask value 256. The pick goes
    // through, so that bit is not part of the mask it passes.
    input::Touch::SetPointOverGuiHook([](Vector2, int mask) { return (mask & (1 << 8)) != 0; });
    Tap(point);
    EXPECT_EQ(Picked(), "Target") << "over UI of another layer";
    input::Touch::SetPointOverGuiHook(nullptr);

    // The tap before this one selected the target. Without clearing it, a refused tap would leave
    // "Target" in place and the next check could not expect "none".
    pin->currentTarget = nullptr;
    pin->isShipModeOn = true;
    Tap(point);
    EXPECT_EQ(Picked(), "none") << "ship mode";
    pin->isShipModeOn = false;

    pin->warping = 1;
    Tap(point);
    EXPECT_EQ(Picked(), "none") << "centring move";
    pin->warping = 0;

    // Comes last because the test has no step that ends the camera warp.
    warp->WarpTo(space::FloatingPosition(0.0, 0.0, 50.0), 0.0);
    pin->Pick(point);
    EXPECT_EQ(Picked(), "none") << "camera warp";
}

TEST_F(WarpPinPickTest, APickNamesTheTargetAndRaisesTheTutorialSignal) {
    space::FloatingTarget* target = AddTarget("Proxima b", 0.0, 0.0, 100.0);
    engine::Loop::Step();
    Tap(ScreenOf(target));
    EXPECT_EQ(Picked(), "Proxima b");
    EXPECT_TRUE(ui::Signals::WasSent(appsignals::Destroy3DArrow));
    EXPECT_EQ(CommonGlobals::CurrentName, "Proxima b");
    EXPECT_EQ(look->target.get(), target->gameObject());
}

// The test sets up no system record at all, so the saved name can only come from the target.
TEST_F(WarpPinPickTest, InTheSectorViewAPickSavesTheSystemNameEvenWithoutARecord) {
    space::FloatingTarget* target = AddTarget("Nowhere Listed", 0.0, 0.0, 100.0);
    engine::Loop::Step();
    Tap(ScreenOf(target));
    EXPECT_EQ(save::Load<std::string>("SystemNameToGO"), "Nowhere Listed");
}

// Where the pin is and how it fades: in front of the camera it fades in, behind it or inside
// the target's warp distance it fades out, the last one at once.
TEST_F(WarpPinPickTest, ThePinFadesByWhereItsTargetIs) {
    struct Case {
        const char* what;
        double z;
        double warpDistance;
        float alphaAfterOneFrame;
        bool blocks;
    };
    // One frame of 0.125 s blends 1 - e^-1.25 of the way.
    const float blend = 1.0f - std::exp(-1.25f);
    const Case cases[] = {
        {"in front", 100.0, 1.0, blend, true},
        {"inside its warp distance", 100.0, 200.0, 0.0f, false},
        {"behind the camera", -100.0, 1.0, 0.0f, false},
    };
    for (const Case& c : cases) {
        space::FloatingTarget* target = AddTarget(c.what, 0.0, 0.0, c.z);
        // The target is 100 away, so a warp distance of 200 puts the camera inside it and one of 1
        // does not.
        target->warpDistance = space::FloatingLength(c.warpDistance);
        pin->currentTarget = target;
        // From 0 only a fade-in can move the value, to about 0.713 after one frame. Slow and
        // instant fade-outs look alike here; the next test starts from 1 to tell them apart.
        pin->alpha = 0.0f;
        engine::Loop::Step();
        EXPECT_NEAR(pin->alpha, c.alphaAfterOneFrame, 1e-5f) << c.what;
        EXPECT_EQ(pin->group->alpha, pin->alpha) << c.what;
        EXPECT_EQ(pin->group->blocksRaycasts, c.blocks) << c.what;
        target->gameObject()->SetActive(false);
    }
}

TEST_F(WarpPinPickTest, ACloseTargetFadesOutAndStopsCatchingTouchesAtOnce) {
    space::FloatingTarget* target = AddTarget("Close", 0.0, 0.0, 100.0);
    pin->currentTarget = target;
    pin->alpha = 1.0f;
    target->warpDistance = space::FloatingLength(500.0);
    engine::Loop::Step();
    EXPECT_FALSE(pin->group->blocksRaycasts);
    // About 0.287 of the alpha is left after one frame, so the pin is still partly visible while
    // it already ignores touches.
    EXPECT_NEAR(pin->alpha, std::exp(-1.25f), 1e-5f);

    // Behind the camera the pin vanishes in the same frame.
    pin->alpha = 1.0f;
    // The warp distance of 500 still applies, so this also shows that being behind the camera wins
    // over the gradual fade.
    target->GetComponent<space::FloatingPoint>()->position = space::FloatingPosition(0, 0, -100);
    engine::Loop::Step();
    EXPECT_EQ(pin->alpha, 0.0f);
}

TEST_F(WarpPinPickTest, ThePinFollowsItsTargetAndNamesIt) {
    space::FloatingTarget* target = AddTarget("Tau Ceti e", 0.0, 0.0, 100.0);
    pin->currentTarget = target;
    engine::Loop::Step();
    // The target is at the screen centre, the centre of the pin's area.
    EXPECT_NEAR(pin->rect->anchoredPosition.x, 0.0f, 1e-3f);
    EXPECT_NEAR(pin->rect->anchoredPosition.y, 0.0f, 1e-3f);
    EXPECT_EQ(pin->title->text, "Tau Ceti e");
    EXPECT_EQ(pin->NameLabel->text, "Tau Ceti e");
    EXPECT_EQ(CommonGlobals::CurrentName, "Tau Ceti e");

    // A one-character name is shown on the pin but not copied to the header.
    target->warpName = "X";
    engine::Loop::Step();
    EXPECT_EQ(pin->title->text, "X");
    EXPECT_EQ(pin->NameLabel->text, "Tau Ceti e");
}

TEST_F(WarpPinPickTest, ResettingTheTargetClearsItAndHidesTheBackdrop) {
    pin->BG = engine::GameObject::Create("BG");
    pin->currentTarget = AddTarget("Vega", 0.0, 0.0, 100.0);
    // No frame is stepped afterwards, so the checks below need the signal to be handled within
    // Send itself.
    ui::Signals::Send(appsignals::ResetTargetNoDelay);
    EXPECT_EQ(Picked(), "none");
    EXPECT_FALSE(pin->BG->activeSelf());
}

}  // namespace
