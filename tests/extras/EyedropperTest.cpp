/*
 * Exercises the colour pickers that read a pixel from the screen or a texel from a textured quad,
 * together with their magnified preview. Both fixtures paint their source with PixelAt, so a
 * sampled colour proves the place it was read from. A test builds an eyedropper, calls
 * StartSampling, then moves the mouse and steps one frame at a time; a frame may report a colour
 * through onValueChanged and write it to the target image. Sampling ends with Escape, which
 * restores the old colour, or with a tap, which keeps the last sample.
 */
#include <gtest/gtest.h>

#include <vector>

#include "extras/Eyedropper.h"
#include "extras/Eyedropper3DPlane.h"
#include "extras/EyedropperPreview.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Material.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touch.h"
#include "platform/space/Camera.h"
#include "platform/space/Collider.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/AppTest.h"
#include "support/ScreenPoints.h"

namespace {

using ColorPickerUtil::Eyedropper;
using ColorPickerUtil::Eyedropper3DPlane;
using ColorPickerUtil::EyedropperPreview;
using engine::Color;
using engine::Vector2;
using input::Touch;

// A screen of 200 x 100 pixels, each coloured by its own coordinates, so that a sample tells
// where it was read.
Color PixelAt(int x, int y) {
    // Dividing by 255 makes each channel a whole byte, so the colour survives a trip through an
    // RGB24 texture: (60, 40) becomes the bytes 60, 40 and 51. Coordinates must stay at 255 or
    // below, which 200 x 100 does.
    return Color(static_cast<float>(x) / 255.0f, static_cast<float>(y) / 255.0f, 0.2f, 1);
}

// Paints the screen and builds the picker and its preview for the tests below; the plane fixture
// inherits both the setup and MakePreview.
class EyedropperSamplingTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        engine::Screen::width = 200;
        engine::Screen::height = 100;
        engine::Texture& screen = engine::Graphics::screen();
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                screen.SetPixel(x, y, PixelAt(x, y));
            }
        }
        Touch::mousePresent = true;
    }

    EyedropperPreview* MakePreview(engine::Transform* parent, int resolution) {
        engine::GameObject* object = engine::GameObject::Create("Preview", parent);
        // Built inactive so that the fields are filled in before the components wake. The grid
        // test reads the finished material with no frame stepped, so the preview does its setup by
        // the time SetActive(true) returns.
        object->SetActive(false);
        object->AddComponent<ui::RectTransform>();
        auto* preview = object->AddComponent<EyedropperPreview>();
        preview->resolution = resolution;
        engine::GameObject* image = engine::GameObject::Create("Image", object->transform());
        // At resolution 5 the image shows 11 cells a side, so 110 units give each cell 10 units,
        // the size the grid test expects of the centre mark.
        image->AddComponent<ui::RectTransform>()->sizeDelta = {110, 110};
        preview->image = image->AddComponent<ui::RawImage>();
        engine::GameObject* grid = engine::GameObject::Create("Grid", object->transform());
        preview->grid = grid->AddComponent<ui::Image>();
        preview->grid->material = engine::MakeMaterial("UI/Grid");
        engine::GameObject* centre = engine::GameObject::Create("Centre", object->transform());
        centre->AddComponent<ui::RectTransform>();
        preview->gridCenter = centre->AddComponent<ui::Image>();
        object->SetActive(true);
        return preview;
    }

    // A screen eyedropper under a canvas, with its blocker, a target image and a preview.
    Eyedropper* MakeScreenEyedropper(int resolution) {
        engine::Transform* canvas = testsupport::MakeScreenCanvas();
        engine::GameObject* object = engine::GameObject::Create("Eyedropper", canvas);
        object->SetActive(false);
        object->AddComponent<ui::RectTransform>();
        auto* eyedropper = object->AddComponent<Eyedropper>();
        engine::GameObject* blocker = engine::GameObject::Create("Blocker", object->transform());
        eyedropper->blocker = blocker->AddComponent<ui::RectTransform>();
        // The blocker starts switched off under the eyedropper; StartSampling switches it on and
        // moves it to the root, and the end of sampling brings it back.
        blocker->SetActive(false);
        eyedropper->targetGraphic =
            engine::GameObject::Create("Target", canvas)->AddComponent<ui::Image>();
        // Its blue of 0.3 differs from the 0.2 in PixelAt, so this colour can't be mistaken for a
        // sample.
        eyedropper->targetGraphic->color = Color(0.1f, 0.2f, 0.3f, 1);
        eyedropper->preview = MakePreview(canvas, resolution);
        object->SetActive(true);
        return eyedropper;
    }

    // One frame with the mouse at (x, y).
    static void FrameAt(float x, float y) {
        // The pointer has to move before the step, because the sample is taken at the end of that
        // same frame.
        Touch::SetMousePosition({x, y});
        engine::Loop::Step();
    }
};

TEST_F(EyedropperSamplingTest, PreviewGridFollowsItsResolution) {
    EyedropperPreview* preview = MakePreview(nullptr, 5);
    // The grid has 2 x 5 + 1 = 11 cells, the pointer's pixel with five on either side.
    EXPECT_EQ(preview->grid->material->GetFloat("_NumCell"), 11);
    EXPECT_FLOAT_EQ(preview->grid->material->GetFloat("_LineWidth"), 0.2f);
    EXPECT_EQ(preview->gridCenter->GetComponent<ui::RectTransform>()->sizeDelta, Vector2(10, 10));
}

TEST_F(EyedropperSamplingTest, SamplesTheSquareUnderThePointerAtTheEndOfEachFrame) {
    Eyedropper* eyedropper = MakeScreenEyedropper(5);
    ASSERT_EQ(eyedropper->samplingTexture->width(), 11);
    EXPECT_EQ(eyedropper->samplingTexture->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(eyedropper->samplingTexture->filterMode, engine::FilterMode::Point);
    std::vector<Color> samples;
    eyedropper->onValueChanged.AddListener([&](Color c) { samples.push_back(c); });
    eyedropper->StartSampling();
    // The blocker covers the whole canvas while sampling.
    EXPECT_TRUE(eyedropper->blocker->gameObject()->activeSelf());
    EXPECT_EQ(eyedropper->blocker->transform()->parent(), eyedropper->transform()->root());
    EXPECT_EQ(eyedropper->blocker->anchorMax, Vector2(1, 1));

    FrameAt(60, 40);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0], PixelAt(60, 40));
    EXPECT_EQ(eyedropper->targetGraphic->color, PixelAt(60, 40));
    // The square's lower-left texel is the pixel r below and left of the pointer.
    EXPECT_EQ(eyedropper->samplingTexture->GetPixel(0, 0), PixelAt(55, 35));
    EXPECT_EQ(eyedropper->preview->image->texture, eyedropper->samplingTexture);
}

TEST_F(EyedropperSamplingTest, PointerNearTheEdgeSamplesNothing) {
    Eyedropper* eyedropper = MakeScreenEyedropper(5);
    int samples = 0;
    eyedropper->onValueChanged.AddListener([&](Color) { ++samples; });
    eyedropper->StartSampling();
    struct Case {
        float x, y;
        bool sampled;
    };
    // r = 5: a square needs r < x < width - r - 1 (here 194), the same for y (94).
    const Case cases[] = {{5, 50, false},   {6, 50, true},   {193, 50, true},
                          {194, 50, false}, {100, 5, false}, {100, 93, true}};
    for (const Case& c : cases) {
        const int before = samples;
        FrameAt(c.x, c.y);
        EXPECT_EQ(samples - before, c.sampled ? 1 : 0) << c.x << ", " << c.y;
    }
}

TEST_F(EyedropperSamplingTest, EscapeRestoresTheColourFromBeforeSampling) {
    Eyedropper* eyedropper = MakeScreenEyedropper(5);
    const Color before = eyedropper->targetGraphic->color;
    std::vector<Color> ended;
    eyedropper->onEndSampling.AddListener([&](Color c) { ended.push_back(c); });
    eyedropper->StartSampling();
    FrameAt(60, 40);
    // Without this the last checks could pass on a picker that never changed the target.
    ASSERT_EQ(eyedropper->targetGraphic->color, PixelAt(60, 40));
    Touch::PressKey(input::KeyCode::Escape);
    // The pointer moves in the frame that sees the key, yet only the old colour is reported at the
    // end, not the one at (80, 40).
    FrameAt(80, 40);
    Touch::ReleaseKey(input::KeyCode::Escape);
    EXPECT_FALSE(eyedropper->isSampling);
    EXPECT_EQ(ended, std::vector<Color>{before});
    EXPECT_EQ(eyedropper->targetGraphic->color, before);
    EXPECT_FALSE(eyedropper->blocker->gameObject()->activeSelf());
    EXPECT_EQ(eyedropper->blocker->transform()->parent(), eyedropper->transform());
    // Nothing samples any more.
    FrameAt(90, 40);
    EXPECT_EQ(eyedropper->targetGraphic->color, before);
}

TEST_F(EyedropperSamplingTest, ATapEndsSamplingWithTheLastSample) {
    Eyedropper* eyedropper = MakeScreenEyedropper(2);
    std::vector<Color> ended;
    eyedropper->onEndSampling.AddListener([&](Color c) { ended.push_back(c); });
    // With keepPreview off, the end of sampling also takes the texture away from the preview
    // image.
    eyedropper->keepPreview = false;
    eyedropper->StartSampling();
    FrameAt(30, 30);
    Touch::PressFinger(0, {30, 30});
    engine::Loop::Step();
    Touch::ReleaseFinger(0);
    // The tap falls on the point sampled one frame earlier, so the final colour is that of (30,
    // 30), reported once.
    EXPECT_EQ(ended, std::vector<Color>{PixelAt(30, 30)});
    EXPECT_FALSE(eyedropper->preview->image->texture) << "the preview lets go of the square";
}

TEST_F(EyedropperSamplingTest, WithoutABlockerNothingStarts) {
    Eyedropper* eyedropper = MakeScreenEyedropper(5);
    eyedropper->blocker = nullptr;
    eyedropper->StartSampling();
    FrameAt(60, 40);
    EXPECT_FALSE(eyedropper->isSampling);
    EXPECT_EQ(eyedropper->targetGraphic->color, Color(0.1f, 0.2f, 0.3f, 1));
}

// A 16 x 8 texture on a flat quad ten units before the main camera, stretched to fill the
// middle of the view.
class PlaneEyedropperTest : public EyedropperSamplingTest {
protected:
    void SetUp() override {
        EyedropperSamplingTest::SetUp();
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<space::Camera>();
        plane = engine::GameObject::Create("Plane");
        plane->transform()->localPosition = {0, 0, 10};
        // A 4 x 2 quad under a 16 x 8 texture makes each texel a square of 0.25 units.
        plane->transform()->localScale = {4, 2, 1};
        auto* collider = plane->AddComponent<space::Collider>();
        collider->shape = space::ColliderShape::Mesh;
        collider->size = {1, 1, 0};
        texture = std::make_shared<engine::Texture>(16, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 16; ++x) {
                texture->SetPixel(x, y, PixelAt(x, y));
            }
        }
        auto material = engine::MakeMaterial("Unlit/Texture");
        material->SetMainTexture(texture);
        plane->AddComponent<space::MeshRenderer>()->SetMaterial(material);
    }

    Eyedropper3DPlane* Make(int resolution) {
        engine::GameObject* object = engine::GameObject::Create("PlaneEyedropper");
        object->SetActive(false);
        auto* eyedropper = object->AddComponent<Eyedropper3DPlane>();
        // The plane is set while the object is inactive, since the eyedropper has picked up the
        // plane's texture into tex by the time Make returns.
        eyedropper->plane = plane;
        eyedropper->targetGraphic = engine::GameObject::Create("Target")->AddComponent<ui::Image>();
        eyedropper->targetGraphic->color = Color(0.1f, 0.2f, 0.3f, 1);
        eyedropper->preview = MakePreview(nullptr, resolution);
        object->SetActive(true);
        return eyedropper;
    }

    // The screen point of a place on the quad, (0, 0) its lower-left corner.
    Vector2 OnPlane(float u, float v) const {
        // The quad is centred on its own origin, so u and v shift by half a unit first: (0, 0)
        // becomes local (-0.5, -0.5) and, scaled and moved, world (-2, -1, 10).
        const engine::Vector3 world = plane->transform()->TransformPoint({u - 0.5f, v - 0.5f, 0});
        const engine::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }

    space::Camera* camera = nullptr;
    engine::GameObject* plane = nullptr;
    engine::TexturePtr texture;
};

TEST_F(PlaneEyedropperTest, SamplesTheTexelUnderThePointer) {
    Eyedropper3DPlane* eyedropper = Make(2);
    ASSERT_EQ(eyedropper->tex, texture);
    eyedropper->StartSampling();
    ASSERT_TRUE(eyedropper->t2D);
    EXPECT_NE(eyedropper->t2D, texture) << "a readable copy";
    // No temporary render texture may stay behind once StartSampling has returned.
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);
    // u = 0.5, v = 0.5: texel (8, 4), with its 5 x 5 square in the preview.
    const Vector2 middle = OnPlane(0.5f, 0.5f);
    FrameAt(middle.x, middle.y);
    EXPECT_EQ(eyedropper->newColor, PixelAt(8, 4));
    EXPECT_EQ(eyedropper->targetGraphic->color, PixelAt(8, 4));
    // At resolution 2 the square starts two texels left of and below (8, 4), at (6, 2).
    EXPECT_EQ(eyedropper->samplingTexture->GetPixel(0, 0), PixelAt(6, 2));
}

TEST_F(PlaneEyedropperTest, TheFarEdgeReadsTheLastTexelAndOffThePlaneIsClear) {
    Eyedropper3DPlane* eyedropper = Make(2);
    eyedropper->StartSampling();
    // Just inside the right edge u rounds to 16, one past the last column.
    const Vector2 edge = OnPlane(0.999f, 0.5f);
    FrameAt(edge.x, edge.y);
    // 0.999 x 16 = 15.98 rounds to 16 and is held to 15, the last of the sixteen columns; the row
    // is 0.5 x 8 = 4.
    EXPECT_EQ(eyedropper->newColor, PixelAt(15, 4));
    // The pixel (1, 1) lies off the quad, and the miss counts as a transparent sample that also
    // reaches the target.
    FrameAt(1, 1);
    EXPECT_EQ(eyedropper->newColor, Color(0, 0, 0, 0));
    EXPECT_EQ(eyedropper->targetGraphic->color, Color(0, 0, 0, 0));
    Touch::PressKey(input::KeyCode::Escape);
    engine::Loop::Step();
    EXPECT_FALSE(eyedropper->isSampling);
    EXPECT_EQ(eyedropper->targetGraphic->color, Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FALSE(eyedropper->t2D) << "the copy goes when sampling stops";
}

TEST_F(PlaneEyedropperTest, APlaneWithoutATextureCannotBeSampled) {
    // The texture goes before Make, because the eyedropper looks it up while it is being
    // activated.
    plane->GetComponent<space::MeshRenderer>()->material()->SetMainTexture(nullptr);
    Eyedropper3DPlane* eyedropper = Make(2);
    eyedropper->StartSampling();
    EXPECT_FALSE(eyedropper->isSampling);
    EXPECT_FALSE(eyedropper->samplingTexture);
}

}  // namespace
