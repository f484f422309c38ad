#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiStatics.h"
#include "support/platform/EngineTest.h"

// Engine and UI statics fresh for every test, and a helper for UI objects.
class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ui::UiStatics::ResetAll();
    }
    void TearDown() override {
        ui::UiStatics::ResetAll();
        EngineTest::TearDown();
    }

    // A UI object with a rectangle, under parent or at the scene root.
    static ui::RectTransform* MakeRect(const std::string& name, ui::RectTransform* parent = nullptr,
                                       engine::Vector2 size = {100, 100}) {
        engine::GameObject* object = parent ? engine::GameObject::Create(name, parent->transform())
                                            : engine::GameObject::Create(name);
        auto* rect = object->AddComponent<ui::RectTransform>();
        rect->sizeDelta = size;
        return rect;
    }
};
