#pragma once

#include <string>

#include "core/SceneGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace scenes {

// A label pair of scene data on one spot: the plain label and its rich copy.
struct LabelPair {
    ui::Text* plain = nullptr;
    ui::RichText* rich = nullptr;
};

// A UI canvas with its scaler, as every scene with UI has one.
engine::GameObject* MakeCanvas(const std::string& name, engine::Scene& scene);

// A pair under parent named after its English text ("Last visitedTextLabel" and
// "Last visitedRichLabel"), both showing that text, so that the scene globals can put it back
// to English by name.
LabelPair MakeNamedLabelPair(engine::Transform* parent, const std::string& english);

// A pair under parent for text that code sets: the plain label "Text" and the rich "RichText".
LabelPair MakeLabelPair(engine::Transform* parent, const std::string& text);

// The scene globals of a scene with UI: they apply the saved scale to the canvas's scaler, and
// their label reset serves the language change.
SceneGlobals* AddSceneGlobals(engine::Scene& scene, engine::GameObject* canvas);

// The scene globals translate the pair when the scene starts and put it back to English when
// the language changes.
void RegisterLabels(SceneGlobals& globals, const LabelPair& pair);

}  // namespace scenes
