/*
 * Builds the label pairs, canvases and scene globals that scenes with UI share. A pair is two
 * sibling objects that start with the same text, one plain and one rich; the caller gets raw
 * pointers to both and can hand them to the scene's globals. The canvas has to be built before the
 * globals, because its scaler is looked up at that moment.
 */
#include "scenes/SceneLabels.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "scenes/UiObject.h"

namespace scenes {

namespace {

LabelPair MakePair(engine::Transform* parent, const std::string& plainName,
                   const std::string& richName, const std::string& text) {
    LabelPair pair;
    pair.plain = MakeUi(plainName, parent)->AddComponent<ui::Text>();
    pair.plain->text = text;
    pair.rich = MakeUi(richName, parent)->AddComponent<ui::RichText>();
    pair.rich->SetText(text);
    return pair;
}

}  // namespace

engine::GameObject* MakeCanvas(const std::string& name, engine::Scene& scene) {
    engine::GameObject* canvas = engine::GameObject::Create(name, &scene);
    canvas->AddComponent<ui::RectTransform>();
    canvas->AddComponent<ui::Canvas>();
    canvas->AddComponent<ui::CanvasScaler>();
    return canvas;
}

LabelPair MakeNamedLabelPair(engine::Transform* parent, const std::string& english) {
    return MakePair(parent, english + "TextLabel", english + "RichLabel", english);
}

LabelPair MakeLabelPair(engine::Transform* parent, const std::string& text) {
    return MakePair(parent, "Text", "RichText", text);
}

SceneGlobals* AddSceneGlobals(engine::Scene& scene, engine::GameObject* canvas) {
    auto* globals =
        engine::GameObject::Create("SceneGlobals", &scene)->AddComponent<SceneGlobals>();
    // A scene may pass no canvas; its scaler field is then left alone and the signals are still
    // bound.
    if (canvas != nullptr) {
        globals->canvasScaler = canvas->GetComponent<ui::CanvasScaler>();
    }
    globals->BindSignals();
    return globals;
}

void RegisterLabels(SceneGlobals& globals, const LabelPair& pair) {
    // The halves go into separate lists and are checked separately, so a pair with one label set
    // adds just that one.
    if (pair.plain != nullptr) {
        globals.MainMenuTexts.emplace_back(pair.plain);
    }
    if (pair.rich != nullptr) {
        globals.MainMenuRichTexts.emplace_back(pair.rich);
    }
}

}  // namespace scenes
