/*
 * Supplies the steps that guided tutorials share: arrows over named targets, a tip popup filled
 * from shared strings and shown after a wait, and the closing sequence. DelayedPopup publishes the
 * fetched popup in a member before it waits, so that a caller can attach a button handler through
 * PopupButtonOf. It also advances the text index, which makes the order of popups the order of the
 * texts. Arrows are collected in a list as they are made, and DestroyArrow works from that list.
 */
#include "menus/IntroTutorial.h"

#include <exception>

#include "core/CommonGlobals.h"
#include "core/PopupLabels.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingTarget.h"
#include "platform/text/RightToLeft.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"

namespace Orvenna {
namespace {

// Null labels are passed over, so a popup template without one of the labels still gets the others
// filled.
void SetPlain(ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

// The arrow's label in the UI language, joined and ordered for a label that draws left to
// right when the language is written right to left.
std::string ArrowText() {
    // A string list too short to hold the arrow's entry gives an empty label instead of an
    // out-of-range read.
    const std::vector<std::string>& strings = HalcyraGlobals::Instance()->HalcyraStrings;
    const std::string label =
        IntroTutorial::ArrowLabel < strings.size() ? strings[IntroTutorial::ArrowLabel] : "";
    if (!CommonGlobals::IsRightToLeftLanguage(CommonGlobals::language)) {
        return label;
    }
    return text::RtlFix(label, {.preserveNumbers = true});
}

}  // namespace

void IntroTutorial::LogTutorialStart() {
    CommonGlobals::LogAnalyticsEvent("IntroTutorial", "StartFunction", "ok");
}

void IntroTutorial::Create3DArrow(const std::string& name) {
    engine::GameObject* arrowTemplate = threeDarrow.get();
    if (arrowTemplate == nullptr || !CommonGlobals::FloatingTargets) {
        return;
    }
    // The loop does not stop at the first match: three targets sharing the name get three arrows,
    // each parented to its own target.
    for (const engine::Ref<space::FloatingTarget>& target : *CommonGlobals::FloatingTargets) {
        if (!target || target->ObjectName() != name) {
            continue;
        }
        engine::GameObject* arrow =
            engine::GameObject::Instantiate(arrowTemplate, target->gameObject()->transform());
        // This member ends up holding just the last arrow made, while the list keeps each of them
        // for DestroyArrow.
        instantiated3DArrow = arrow;
        instantiatedArrows.emplace_back(arrow);
        // Without loaded strings the arrow stays in place with the text its template came with.
        if (HalcyraGlobals::Instance()->HalcyraStrings.empty()) {
            continue;
        }
        // The label is looked up by position, as the first child of the arrow's first child, so
        // reordering the template's children would lose the text.
        engine::Transform* holder =
            arrow->transform()->childCount() > 0 ? arrow->transform()->GetChild(0) : nullptr;
        engine::Transform* label =
            holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
        if (auto* text = label ? label->gameObject()->GetComponent<ui::Text>() : nullptr) {
            text->text = ArrowText();
        }
    }
}

void IntroTutorial::DestroyArrow() {
    CommonGlobals::DestroyObjectsInList(instantiatedArrows);
}

engine::Routine IntroTutorial::DelayedPopup(float value, std::string text) {
    ui::Popup* fetched = ui::Popups::Get(PopupName);
    popup = fetched;
    if (fetched == nullptr) {
        co_return;
    }
    const PopupLabels labels = engine::CopyOfParts<PopupLabels>(fetched->gameObject());
    ui::Text* title = labels.title.get();
    ui::Text* body = labels.body.get();
    ui::Text* button = labels.buttonLabel.get();
    SetPlain(title, CommonGlobals::CommonStringAt(PopupTitle));
    SetPlain(button, CommonGlobals::CommonStringAt(PopupButton));
    SetPlain(body, text);
    // The rich labels are synced from the plain ones, so this has to follow the three assignments
    // above.
    CommonGlobals::SyncTexts(button, labels.buttonLabelRich.get());
    CommonGlobals::SyncTexts(title, labels.titleRich.get());
    CommonGlobals::SyncTexts(body, labels.bodyRich.get());
    // The popup can go away during the wait, so it is held by a checked reference and looked up
    // again before it is shown.
    engine::Ref<ui::Popup> shown(fetched);
    co_await engine::WaitForSeconds{value};
    if (ui::Popup* live = shown.get()) {
        live->Show();
    }
    // The index moves on even if the popup vanished during the wait, but not if none could be
    // fetched, since that path returned earlier.
    ++TutorialStringIndex;
}

void IntroTutorial::FinishTutorial(const char* tutorialScene) {
    if (!CommonGlobals::duringTutorial) {
        return;
    }
    CommonGlobals::LogAnalyticsEvent("finished_tutorial", "allgood", "ok");
    try {
        engine::SceneManager::UnloadSceneAsync(tutorialScene);
    } catch (const std::exception& failure) {
        // The user finished all the same: the menu comes back and the tutorial is recorded.
        engine::Log::Line(failure.what());
    }
    ui::Signals::Send(appsignals::MainMenu);
    save::Save(menus::keys::Tutorial, true);
}

engine::GameObject* IntroTutorial::PopupButtonOf(const ui::Popup* shown) {
    return shown ? engine::CopyOfParts<PopupLabels>(shown->gameObject()).button.get() : nullptr;
}

}  // namespace Orvenna
