/*
 * Switches the search between idle and running. ToggleStartStopSearching reads the state from the
 * background sprite and calls StartSearching or StopSearching, which change the sprite and the two
 * buttons before sending a scene signal. A start also sets the shared currentSkip to 0, so that
 * paging begins anew.
 */
#include "search/SearchSystemUI.h"

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "search/SearchNames.h"

namespace Orvenna::SearchSystem {

void SearchSystemUI::ShowSearchButton(bool shown) {
    if (engine::GameObject* search = SearchButton.get()) {
        search->SetActive(shown);
    }
    if (engine::GameObject* cancel = CancelSearchButton.get()) {
        cancel->SetActive(!shown);
    }
}

void SearchSystemUI::StartSearching() {
    if (ui::Image* background = SearchBGImage.get()) {
        background->sprite = RedSprite;
    }
    CommonGlobals::currentSkip = 0;
    ShowSearchButton(false);
    ui::Signals::Send(Names::SceneCategory, Names::Search);
}

void SearchSystemUI::StopSearching() {
    ResetToBeginning();
    ui::Signals::Send(Names::SceneCategory, Names::StopSearch);
}

void SearchSystemUI::ResetToBeginning() {
    if (ui::Image* background = SearchBGImage.get()) {
        background->sprite = CyanSprite;
    }
    ShowSearchButton(true);
}

void SearchSystemUI::ToggleStartStopSearching() {
    const ui::Image* background = SearchBGImage.get();
    // A missing image or an empty sprite counts as idle, so the toggle then starts a search.
    if (background != nullptr && background->sprite && background->sprite == RedSprite) {
        StopSearching();
    } else {
        StartSearching();
    }
}

}  // namespace Orvenna::SearchSystem
