/*
 * Keeps a two-button popup ready for the menu and handles its version notice, tips and tutorial
 * state. GeneratePopup replaces the current popup with a fresh one and fills its labels by their
 * position in the child tree. It runs again after a translation and, through DelayedPopup, some
 * time after NoInternetLocalDB has shown the popup. The texts are copied into the labels when they
 * are set, so a change of language needs another pass.
 */
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/MainMenuChecks.h"
#include "menus/MenuNames.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace strings = menus::strings;

// A label's place below the popup's root: child indices, 2 or 4 of them.
struct ChildPath {
    int depth;
    // Only the first depth entries are used; a path of depth 2 leaves the last two at zero.
    std::array<int, 4> index;
};

// Walks down one child per step: {2, {1, 0}} takes the root's child 1, then that child's child 0.
// An index beyond the child count ends the walk with null, so a popup laid out differently yields
// no label instead of a bad access.
template <class T>
T* LabelAt(const ui::Popup& popup, const ChildPath& path) {
    engine::Transform* current = popup.transform();
    for (int step = 0; step < path.depth && current != nullptr; ++step) {
        const int index = path.index[static_cast<std::size_t>(step)];
        current = index < current->childCount() ? current->GetChild(index) : nullptr;
    }
    return current ? current->gameObject()->GetComponent<T>() : nullptr;
}

// One text of the popup: its plain and rich label and its string entry.
struct PopupText {
    ChildPath plain;
    ChildPath rich;
    int entry;
};

// In the order the labels are synchronised: the two buttons, the title, the message.
const PopupText kPopupTexts[] = {
    {{4, {1, 4, 0, 0}}, {4, {1, 4, 0, 1}}, strings::PopupFirstButton},
    {{4, {1, 4, 1, 0}}, {4, {1, 4, 1, 1}}, strings::PopupSecondButton},
    {{2, {1, 0}}, {2, {1, 1}}, strings::PopupTitle},
    {{2, {1, 2}}, {2, {1, 3}}, strings::PopupMessage},
};

// The member pointer lets one lookup serve both the tips and the captions. Missing globals or an
// index past the end give empty text.
std::string HalcyraString(const std::vector<std::string> HalcyraGlobals::*table,
                          std::size_t index) {
    HalcyraGlobals* globals = HalcyraGlobals::Instance();
    if (globals == nullptr || index >= (globals->*table).size()) {
        return {};
    }
    return (globals->*table)[index];
}

}  // namespace

void MainMenuChecks::GeneratePopup() {
    if (ui::Popup* old = popup.get()) {
        engine::DestroyImmediate(old->gameObject());
    }
    ui::Popup* fresh = ui::Popups::Get(menus::Generic2ButtonPopup);
    // Stored before the null check, so that a failed creation leaves the member null and not
    // pointing at the popup just destroyed.
    popup = fresh;
    if (fresh == nullptr) {
        return;
    }
    for (const PopupText& text : kPopupTexts) {
        if (auto* label = LabelAt<ui::Text>(*fresh, text.plain)) {
            label->text = CommonGlobals::CommonStringAt(static_cast<std::size_t>(text.entry));
        }
    }
    // A second pass, because the plain labels must have their new text before they are paired with
    // the rich ones.
    for (const PopupText& text : kPopupTexts) {
        CommonGlobals::SyncTexts(LabelAt<ui::Text>(*fresh, text.plain),
                                 LabelAt<ui::RichText>(*fresh, text.rich));
    }
}

void MainMenuChecks::NoInternetLocalDB() {
    if (ui::Popup* shown = popup.get()) {
        shown->Show();
    }
    // The popup on screen is replaced only after the delay; an immediate GeneratePopup would
    // destroy it as soon as it was shown. The rebuild is started even if there was no popup to
    // show.
    StartCoroutine(DelayedPopup());
}

engine::Routine MainMenuChecks::DelayedPopup() {
    co_await engine::WaitForSeconds{PopupRebuildDelay};
    GeneratePopup();
}

void MainMenuChecks::AfterTranslation() {
    ShowLoadingCaption();
    GeneratePopup();
}

void MainMenuChecks::CheckVersion() {
    if (!versionText) {
        return;
    }
    const std::optional<std::string> latest =
        LoadSavedSetting<std::string>(menus::keys::AppVersion);
    // The saved version has no prefix but the label does: a saved "2.1" matches the label "v2.1".
    // A match hides the notice; a mismatch or a missing value leaves it as it is.
    if (latest && "v" + *latest == versionText->text) {
        if (engine::GameObject* notice = UpdateWarning.get()) {
            notice->SetActive(false);
        }
    }
    save::Save(menus::keys::CurrentVersion, versionText->text);
}

void MainMenuChecks::GenerateNewTip() {
    const int tip = engine::Random::Range(0, strings::TipCount);
    const std::string text =
        HalcyraString(&HalcyraGlobals::HalcyraTipStrings, static_cast<std::size_t>(tip));
    if (tipText) {
        tipText->SetText(text);
    }
    if (tipTextNormal) {
        tipTextNormal->text = text;
    }
    // Both labels already hold the tip here; this step needs the pair, so a menu with just one of
    // them skips it.
    if (tipText && tipTextNormal) {
        CommonGlobals::Instance()->RTLFix(tipText.get());
        CommonGlobals::IsRegularTextLanguage(tipTextNormal->gameObject(), tipText->gameObject());
    }
}

void MainMenuChecks::TutorialClick() {
    // Stays set until CloseTutorial clears it.
    CommonGlobals::duringTutorial = true;
    GenerateNewTip();
    if (Edition().tutorialOpensHomeSystem) {
        save::Save(menus::keys::SystemNameToGO, std::string(menus::HomeSystem));
    }
}

void MainMenuChecks::CloseTutorial() {
    CommonGlobals::duringTutorial = false;
}

void MainMenuChecks::RateAppClick() {
    save::Save(menus::keys::Rating, true);
}

void MainMenuChecks::ShowLoadingCaption() {
    // A missing string blanks the caption instead of keeping the old text.
    if (loadingText) {
        loadingText->text = HalcyraString(&HalcyraGlobals::HalcyraStrings,
                                          static_cast<std::size_t>(strings::LoadingCaption));
    }
}

}  // namespace Orvenna::SectorScene::S3
