#pragma once

#include <string>
#include <vector>

#include "model/SaveTranslations.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipTrigger.h"

// Per scene with UI: applies the saved UI scale and the saved label translations when the
// scene starts, and offers the scene and view moves that scene data binds to buttons.
class SceneGlobals : public engine::Component {
public:
    // --- Set in scene data
    engine::Ref<ui::CanvasScaler> canvasScaler;
    std::vector<engine::Ref<ui::RichText>> MainMenuRichTexts;
    // Each label's object is named after its English text followed by "TextLabel"; the
    // rich labels' by "RichLabel".
    std::vector<engine::Ref<ui::Text>> MainMenuTexts;
    std::vector<engine::Ref<ui::TooltipTrigger>> TooltipTriggers;

    static constexpr const char* CanvasScalerSizeKey = "CanvasScalerSize";

    void Start() override;

    // Loads the scene additively unless it is loaded already.
    void LoadScene(const std::string& name);
    // Starts unloading the scene when it is loaded; returns at once.
    void UnloadScene(const std::string& name);
    // Puts the registered labels back to their English texts (their object names).
    void ResetStrings();
    void Back();
    void GoToMainMenu();
    // Asks the UI for the view or scene change named `name`.
    void JumpTo(const std::string& name);
    // Binds "General"/"SetTranslatedStrings" to ResetStrings, as the scenes' data does.
    void BindSignals();

    // The text after each pair in order has replaced it when it equals the pair's English.
    static std::string Translate(std::string text, const std::vector<SaveTranslations>& pairs);

private:
    void ApplyCanvasScale();
    bool LoadPairs(std::vector<SaveTranslations>& pairs);
    void TranslateLabels(const std::vector<SaveTranslations>& pairs);
    void FitRichLabel(ui::RichText& label);
    void ShowPlainLabels();
};
