#pragma once

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "support/AppTest.h"

// The app at its start state with one CommonGlobals whose common strings read "CS<index>".
// The component is disabled so that the main-menu start-up (frame limiter included) stays out
// of these tests; its lookups and routines work all the same.
class LabelsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        globals = engine::GameObject::Create("CommonGlobals")->AddComponent<CommonGlobals>();
        globals->SetEnabled(false);
        for (int i = 0; i < 210; ++i) {
            globals->CommonStrings.push_back("CS" + std::to_string(i));
        }
        globals->arabicFont = "ArabicFont";
        globals->hebrewFont = "HebrewFont";
    }

    // A plain label and its rich copy side by side, both shown.
    struct LabelPair {
        ui::Text* plain;
        ui::RichText* rich;
    };
    static LabelPair MakePair(const std::string& name) {
        auto* plain = engine::GameObject::Create(name + "TextLabel")->AddComponent<ui::Text>();
        auto* rich = engine::GameObject::Create(name + "RichLabel")->AddComponent<ui::RichText>();
        return {plain, rich};
    }

    CommonGlobals* globals = nullptr;
};
