/*
 * Drives the colour picker of the ship menu from its opening button to the confirmed or cancelled
 * colour. The fixture finds the button that opens the picker, follows its reference to the picker
 * and counts the change signals that the picker sends. Opening takes the colour from the button's
 * preview image; picking changes the fields and the swatch; confirming writes the colour back to
 * the preview. The eyedroppers add a sampling phase that lasts over frames and ends on Escape, so
 * those tests set the pointer or key first and then step the loop.
 */
#include <gtest/gtest.h>

#include "extras/ColorPicker.h"
#include "extras/ColorPickingButton.h"
#include "extras/Eyedropper.h"
#include "extras/Eyedropper3DPlane.h"
#include "extras/FloatingWindow.h"
#include "model/AppSignals.h"
#include "platform/engine/Device.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "platform/input/Touch.h"
#include "platform/space/Camera.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Signals.h"
#include "scenes/SceneRegistry.h"
#include "scenes/ShipMenuScene.h"
#include "support/AppTest.h"
#include "support/ScreenPoints.h"

namespace {

using ColorPickerUtil::ColorPicker;
using engine::Color;
using engine::Vector2;

// The ship menu scene as the app loads it, driven through taps, drags, keys and the screen.
class ShipMenuSceneTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        scenes::RegisterAllScenes();
        ASSERT_NE(engine::SceneManager::LoadSceneNow(scenes::ShipMenuScene), nullptr);
        engine::Loop::Step();
        opener = engine::FindFirstObjectByType<ColorPickerUtil::ColorPickingButton>();
        ASSERT_NE(opener, nullptr);
        // The picker is reached through the opener's reference, so the fixture also proves that
        // the scene has connected the two.
        picker = opener->colorPicker.get();
        ASSERT_NE(picker, nullptr);
        // What the ship grid would do on each change: count it.
        receiver = engine::GameObject::Create("ShipGrid")->AddComponent<ui::Graphic>();
        // The signal is bound to a component of the test's own object, and the callback raises the
        // counter of this fixture.
        ui::Signals::Bind(receiver, appsignals::ColorPickerChanged,
                          [this](const std::string&) { ++changes; });
    }

    // The fraction runs over the part's rectangle: {0.5, 0.5} is its centre and {1, 1} its
    // top-right corner.
    static Vector2 On(const engine::Component* part, Vector2 fraction) {
        return testsupport::ScreenPointOf(*part->GetComponent<ui::RectTransform>(), fraction);
    }

    // A real tap at the button's centre, followed by a frame so that the panel is up before the
    // test goes on.
    void Open() {
        auto* button = opener->GetComponent<ui::Button>();
        button->Tap(On(button, {0.5f, 0.5f}));
        engine::Loop::Step();
    }

    ColorPickerUtil::ColorPickingButton* opener = nullptr;
    ColorPicker* picker = nullptr;
    ui::Graphic* receiver = nullptr;
    int changes = 0;
};

TEST_F(ShipMenuSceneTest, OpeningShowsThePanelOnThePreviewColour) {
    EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
    // The preview's colour is set before opening, as the picker reads it at that moment. In the
    // hex field 0.5 becomes 80, since 0.5 × 255 = 127.5 is rounded to 128.
    opener->targetGraphic->color = Color(0, 0.5f, 1, 1);
    Open();
    EXPECT_TRUE(picker->gameObject()->activeInHierarchy());
    EXPECT_EQ(picker->currentColor(), Color(0, 0.5f, 1, 1));
    EXPECT_EQ(picker->input_Hex->text(), "0080ff");
    EXPECT_EQ(picker->currentColorImage->color, Color(0, 0.5f, 1, 1));
    EXPECT_EQ(changes, 0) << "opening is not a change";
}

TEST_F(ShipMenuSceneTest, DraggingTheAreaAnnouncesEachStepAndConfirmWritesThePreview) {
    Open();
    // Hue mode: the bar at a third of the way up is green; the area's top-right corner is full
    // saturation and value.
    picker->pickBar->Tap(On(picker->pickBar.get(), {0.5f, 1.0f / 3}));
    picker->pickArea->Drag(On(picker->pickArea.get(), {0.3f, 0.3f}),
                           On(picker->pickArea.get(), {1, 1}), 3);
    // The tap on the bar is one change, the press on the area another, and the three drag steps
    // add three, which makes 5.
    EXPECT_EQ(changes, 1 + 1 + 3);
    // A hue of 1/3 is 120 degrees, pure green, and with saturation and value both at 1 the colour
    // is (0, 1, 0).
    EXPECT_EQ(picker->input_Hex->text(), "00ff00");
    picker->endPickButton->Tap();
    EXPECT_EQ(opener->targetGraphic->color, Color(0, 1, 0, 1));
    EXPECT_FALSE(picker->gameObject()->activeInHierarchy());
    EXPECT_EQ(changes, 5) << "confirming is not a change either";
}

TEST_F(ShipMenuSceneTest, EyedropperFollowsTheScreenAndEscapeRestores) {
    Open();
    engine::Texture& screen = engine::Graphics::screen();
    // One red pixel is put exactly where the pointer will be, so the sampled colour cannot come
    // from a neighbour.
    screen.SetPixel(100, 200, Color(1, 0, 0, 1));
    input::Touch::mousePresent = true;
    input::Touch::SetMousePosition({100, 200});
    auto* eyedropper = engine::FindFirstObjectByType<ColorPickerUtil::Eyedropper>();
    ASSERT_NE(eyedropper, nullptr);
    // The upload count is taken before sampling starts. It must stay the same while the eyedropper
    // runs and grow once sampling has ended, which shows that the area is redrawn only then.
    const std::uint64_t areaUploads = picker->pickArea->texture->uploadCount();
    eyedropper->GetComponent<ui::Button>()->Tap();
    engine::Loop::Step();
    EXPECT_EQ(picker->input_Hex->text(), "ff0000") << "the fields follow the sample";
    EXPECT_EQ(picker->pickArea->texture->uploadCount(), areaUploads)
        << "the area waits for the end of sampling";
    // The key has to be down during a frame for the eyedropper to notice it, so it is released
    // only after the step.
    input::Touch::PressKey(input::KeyCode::Escape);
    engine::Loop::Step();
    input::Touch::ReleaseKey(input::KeyCode::Escape);
    EXPECT_FALSE(eyedropper->isSampling);
    EXPECT_EQ(picker->input_Hex->text(), "ffffff") << "back to the preview's colour";
    EXPECT_GT(picker->pickArea->texture->uploadCount(), areaUploads);
    // Neither the samples nor the return to the old colour may be announced as a change.
    EXPECT_EQ(changes, 0);
}

TEST_F(ShipMenuSceneTest, TitleBarDragsThePanel) {
    Open();
    auto* bar = engine::FindFirstObjectByType<ColorPickerUtil::Demo::FloatingWindow>();
    ASSERT_NE(bar, nullptr);
    auto* panel = bar->target.get();
    const Vector2 before = panel->anchoredPosition;
    const Vector2 from = On(bar, {0.5f, 0.5f});
    const Vector2 to = from + Vector2(-120, -200);
    bar->Drag(from, to, 4);
    // The drag begins at the first step past the threshold; from there the panel follows the
    // pointer exactly.
    const Vector2 begun = from + (to - from) / 4;
    EXPECT_EQ(panel->anchoredPosition, before + (to - begun));
}

// The stand's backdrop behind the ship, seen by the main camera, is sampled where the pointer
// meets it.
TEST_F(ShipMenuSceneTest, TheStandEyedropperPicksTheColourOfTheBackdropUnderThePointer) {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    // The tag is what marks this camera as the main one, and its place at z = -2 puts the backdrop
    // in its view.
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->localPosition = {0, 0, -2};
    auto* camera = cameraObject->AddComponent<space::Camera>();
    engine::GameObject* plinth = engine::GameObject::Find("Stand");
    ASSERT_NE(plinth, nullptr);
    // The expected colour is read from the backdrop's own texture, so the test holds whatever is
    // painted on it.
    const engine::TexturePtr face =
        plinth->GetComponent<space::MeshRenderer>()->material()->mainTexture();
    ASSERT_TRUE(face);
    Open();
    auto* button =
        engine::GameObject::Find(scenes::StandEyedropperName)->GetComponent<ui::Button>();
    button->Tap();
    // Near the backdrop's lower-left corner, clear of the ship before it: texel (3, 3) of 32.
    const engine::Vector3 onPlinth = plinth->transform()->TransformPoint({-0.4f, -0.4f, 0});
    const engine::Vector3 screen = camera->WorldToScreenPoint(onPlinth);
    input::Touch::mousePresent = true;
    // The pointer gets the projected screen position of that point, so the ray through the pointer
    // should meet the backdrop there again.
    input::Touch::SetMousePosition({screen.x, screen.y});
    engine::Loop::Step();
    const Color expected = face->GetPixel(3, 3);
    EXPECT_EQ(picker->newColor(), expected);
    EXPECT_EQ(picker->newColorImage->color, expected);
    auto* eyedropper = engine::FindFirstObjectByType<ColorPickerUtil::Eyedropper3DPlane>();
    ASSERT_NE(eyedropper, nullptr);
    // Taking a colour does not end the sampling; it goes on until Escape is pressed.
    EXPECT_TRUE(eyedropper->isSampling);
    input::Touch::PressKey(input::KeyCode::Escape);
    engine::Loop::Step();
    input::Touch::ReleaseKey(input::KeyCode::Escape);
    EXPECT_FALSE(eyedropper->isSampling);
}

}  // namespace
