/*
 * Translates a scene's labels by matching their current text against saved pairs of English and
 * translated text. Start applies the saved UI scale first, then loads the pairs and runs them over
 * tooltips, plain labels and rich labels; without readable pairs the labels stay as they are.
 * Because matching is by English text, a label that is already translated normally finds no pair
 * until ResetStrings has rebuilt its text from its object's name. The remaining methods pass scene
 * and view moves on to the engine and the UI signals.
 */
#include "core/SceneGlobals.h"

#include <exception>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/SaveTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Views.h"

namespace {

// After an erase the search resumes at the same position, since the rest of the text has moved
// there: "SearchTextLabel" without "TextLabel" gives "Search". The part must not be empty, because
// an empty part is found again at the same place and the loop would not end.
std::string WithoutEvery(std::string text, const std::string& part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) {
        text.erase(at, part.size());
    }
    return text;
}

// A value that cannot be read costs only that key, never the rest of the save file.
void DropUnreadable(const char* key, const std::exception& failure) {
    engine::Log::Line(std::string("Unreadable saved value dropped: ") + failure.what());
    // Deleting can throw as well; catching it here lets the caller carry on with the scene's
    // start.
    try {
        save::DeleteKey(key);
    } catch (const std::exception& deleteFailure) {
        engine::Log::Line(deleteFailure.what());
    }
}

}  // namespace

void SceneGlobals::Start() {
    ApplyCanvasScale();
    std::vector<SaveTranslations> pairs;
    if (!LoadPairs(pairs)) {
        return;
    }
    try {
        TranslateLabels(pairs);
        // Switching to the plain labels comes after the translation, so they appear with their
        // final text. If translating throws, this switch is skipped and the labels handled so far
        // keep their new text.
        if (CommonGlobals::IsRegularTextLanguage()) {
            ShowPlainLabels();
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot translate the scene's labels: ") + failure.what());
    }
}

void SceneGlobals::ApplyCanvasScale() {
    if (!save::KeyExists(CanvasScalerSizeKey)) {
        return;
    }
    try {
        // The value is read before the scaler is looked up, so an unreadable one is dropped even
        // in a scene without a scaler.
        const float match = save::Load<float>(CanvasScalerSizeKey);
        if (ui::CanvasScaler* scaler = canvasScaler.get()) {
            scaler->matchWidthOrHeight = match;
        }
    } catch (const std::exception& failure) {
        DropUnreadable(CanvasScalerSizeKey, failure);
    }
}

bool SceneGlobals::LoadPairs(std::vector<SaveTranslations>& pairs) {
    static constexpr const char* key = "SavedTranslations";
    if (!save::KeyExists(key)) {
        return false;
    }
    try {
        pairs = save::Load<std::vector<SaveTranslations>>(key);
        return true;
    } catch (const std::exception& failure) {
        DropUnreadable(key, failure);
        return false;
    }
}

void SceneGlobals::TranslateLabels(const std::vector<SaveTranslations>& pairs) {
    for (const auto& trigger : TooltipTriggers) {
        // Only a tooltip's first text is translated, and front() needs the list to be non-empty.
        if (ui::TooltipTrigger* tooltip = trigger.get(); tooltip && !tooltip->texts.empty()) {
            tooltip->texts.front() = Translate(tooltip->texts.front(), pairs);
        }
    }
    for (const auto& entry : MainMenuTexts) {
        if (ui::Text* label = entry.get()) {
            label->text = Translate(label->text, pairs);
        }
    }
    for (const auto& entry : MainMenuRichTexts) {
        if (ui::RichText* label = entry.get()) {
            FitRichLabel(*label);
            label->SetText(Translate(label->text(), pairs));
        }
    }
}

// The new alignment is worked out from the label's current one, not from a stored original, so a
// second call would start from the result of the first. Languages in neither script leave both
// font and alignment alone.
void SceneGlobals::FitRichLabel(ui::RichText& label) {
    const std::string& language = CommonGlobals::language;
    if (CommonGlobals::IsArabicScriptLanguage(language)) {
        label.font = CommonGlobals::Instance()->arabicFont;
    } else if (CommonGlobals::IsHebrewScriptLanguage(language)) {
        label.font = CommonGlobals::Instance()->hebrewFont;
    } else {
        return;
    }
    label.alignment = CommonGlobals::MirroredAlignment(label.alignment);
}

void SceneGlobals::ShowPlainLabels() {
    for (const auto& entry : MainMenuRichTexts) {
        if (ui::RichText* label = entry.get()) {
            label->gameObject()->SetActive(false);
        }
    }
    for (const auto& entry : MainMenuTexts) {
        if (ui::Text* label = entry.get()) {
            label->gameObject()->SetActive(true);
        }
    }
}

std::string SceneGlobals::Translate(std::string text, const std::vector<SaveTranslations>& pairs) {
    for (const SaveTranslations& pair : pairs) {
        // The whole text must match exactly, and later pairs see the result of earlier ones: with
        // A to B followed by B to C, the text A ends as C. A pair without English is skipped,
        // while one without a translation empties the text.
        if (pair.ENGLISH && text == *pair.ENGLISH) {
            text = pair.TRANSLATION.value_or("");
        }
    }
    return text;
}

// Texts alone are restored: tooltips, fonts, alignments and which twin is active stay as
// TranslateLabels and ShowPlainLabels left them.
void SceneGlobals::ResetStrings() {
    for (const auto& entry : MainMenuTexts) {
        if (ui::Text* label = entry.get()) {
            label->text = WithoutEvery(label->gameObject()->name, "TextLabel");
        }
    }
    for (const auto& entry : MainMenuRichTexts) {
        if (ui::RichText* label = entry.get()) {
            label->SetText(WithoutEvery(label->gameObject()->name, "RichLabel"));
        }
    }
}

void SceneGlobals::LoadScene(const std::string& name) {
    if (engine::SceneManager::IsLoaded(name)) {
        return;
    }
    engine::SceneManager::LoadSceneAsync(name, engine::LoadSceneMode::Additive);
}

void SceneGlobals::UnloadScene(const std::string& name) {
    if (!engine::SceneManager::IsLoaded(name)) {
        return;
    }
    engine::SceneManager::UnloadSceneAsync(name);
}

void SceneGlobals::Back() {
    try {
        ui::Views::Back();
    } catch (...) {
        // Nothing to go back to is not an error for a back button.
    }
}

void SceneGlobals::GoToMainMenu() {
    ui::Signals::Send(appsignals::MainMenu);
}

void SceneGlobals::JumpTo(const std::string& name) {
    ui::Signals::Send(appsignals::UI, name);
}

void SceneGlobals::BindSignals() {
    // The text sent with the signal is ignored.
    ui::Signals::Bind(this, appsignals::SetTranslatedStrings,
                      [this](const std::string&) { ResetStrings(); });
}
