#pragma once

#include <string>

#include "flight/CameraS3.h"
#include "flight/WarpPinExtra.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touch.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/FloatingWarp.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/AppTest.h"

// A target pin on its own: a camera at the origin looking along +z, the pin on a screen-sized
// canvas, and targets placed in front of the camera by their floating positions.
class WarpPinFixture : public AppTest {
protected:
    using WarpPinExtra = Orvenna::SectorScene::WarpPinExtra;

    // The pin picks within 0.025 of the smaller side: 27 pixels on this screen.
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 1920;
    static constexpr float kPickPixels = 27.0f;

    void SetUp() override {
        AppTest::SetUp();
        engine::Screen::width = kWidth;
        engine::Screen::height = kHeight;
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        worldCamera = camera->AddComponent<space::Camera>();
        floatingCamera = camera->AddComponent<space::FloatingCamera>();
        // No snapping: the camera stays where the test puts it.
        floatingCamera->snapDistance = 0.0;
        warp = camera->AddComponent<space::FloatingWarp>();
        look = camera->AddComponent<Orvenna::CameraS3>();

        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        engine::GameObject* holder = engine::GameObject::Create("Holder", canvas->transform());
        holder->AddComponent<ui::RectTransform>();
        engine::GameObject* area = engine::GameObject::Create("Area", holder->transform());
        auto* areaRect = area->AddComponent<ui::RectTransform>();
        areaRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        areaRect->sizeDelta = {0.0f, 0.0f};
        pin = area->AddComponent<WarpPinExtra>();
        pin->parent = areaRect;
        engine::GameObject* rect = engine::GameObject::Create("Pin", area->transform());
        pin->rect = rect->AddComponent<ui::RectTransform>();
        pin->group = rect->AddComponent<ui::CanvasGroup>();
        pin->title =
            engine::GameObject::Create("Title", rect->transform())->AddComponent<ui::Text>();
        pin->NameLabel =
            engine::GameObject::Create("NameLabel", canvas->transform())->AddComponent<ui::Text>();
        pin->floatingCamera = floatingCamera;
        pin->worldCamera = worldCamera;
        pin->warp = warp;
        pin->LookScript = look;
        engine::Loop::Step();
    }

    // A pickable target of that name at a floating position in metres.
    space::FloatingTarget* AddTarget(const std::string& name, double x, double y, double z) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->AddComponent<space::FloatingPoint>()->position = space::FloatingPosition(x, y, z);
        auto* target = object->AddComponent<space::FloatingTarget>();
        target->warpName = name;
        target->warpDistance = space::FloatingLength(1.0);
        return target;
    }

    engine::Vector2 ScreenOf(space::FloatingTarget* target) {
        const engine::Vector3 screen = *pin->ScreenPointOf(*target);
        return {screen.x, screen.y};
    }

    // A finger down and up at a screen point, one frame each.
    static void Tap(engine::Vector2 point) {
        input::Touch::PressFinger(0, point);
        engine::Loop::Step();
        input::Touch::ReleaseFinger(0);
        engine::Loop::Step();
    }

    std::string Picked() const {
        return pin->currentTarget ? pin->currentTarget->ObjectName() : std::string("none");
    }

    space::Camera* worldCamera = nullptr;
    space::FloatingCamera* floatingCamera = nullptr;
    space::FloatingWarp* warp = nullptr;
    Orvenna::CameraS3* look = nullptr;
    WarpPinExtra* pin = nullptr;
};
