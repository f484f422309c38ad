// The search screen driven as a user would: typing names, choosing suggestions, the popups
// and the tutorial's locks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "sector/SectorKeys.h"
#include "support/SearchSceneFixture.h"

namespace {

using Orvenna::SearchSystem::SearchSystem;
using testing::ElementsAreArray;
namespace Names = Orvenna::SearchSystem::Names;

// Works on a fixed suggestion list whose names cover prefixes, alternative spellings, bodies named
// unlike their system, and more matches than there are slots.
class SearchScreenTest : public SearchSceneFixture {
protected:
    void SetUp() override {
        SearchSceneFixture::SetUp();
        // Set after the base has loaded the scene. The order counts, because suggestions come out
        // in list order: "GJ 581" and its bodies come before "GJ 5".
        HalcyraGlobals::AutocompleteList = {
            AutocompleteItem("GJ 581", std::vector<std::string>{"GJ 581 b", "GJ 581 c"}),
            AutocompleteItem("Alpha Centauri",
                             std::vector<std::string>{"Alpha Centauri A", "Proxima Centauri"}),
            AutocompleteItem("GJ 5", std::vector<std::string>{}),
            AutocompleteItem("Gliese 876", std::vector<std::string>{"Gliese 876 d"}),
            AutocompleteItem("Barnard's Star", std::vector<std::string>{"Barnard's Star"}),
            AutocompleteItem("Kepler-1", std::vector<std::string>{}),
            AutocompleteItem("Kepler-2", std::vector<std::string>{}),
            AutocompleteItem("Kepler-3", std::vector<std::string>{"Kepler-3 b"}),
            AutocompleteItem("Kepler-4", std::vector<std::string>{}),
            AutocompleteItem("Kepler-5", std::vector<std::string>{}),
        };
    }

    void Type(const std::string& name) { search->NameInputField->SetText(name); }

    // The labels of the slots on screen, in slot order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& label : search->AutocompleteText) {
            // A hidden slot may still hold an old label, so visibility decides and not the text.
            if (label->transform()->parent()->gameObject()->activeSelf()) {
                shown.push_back(label->text);
            }
        }
        return shown;
    }

    // The button sits on the parent of the label, the same object whose active state Shown reads.
    // Pressing it takes the path of a user's tap.
    ui::Button* Slot(int index) const {
        return search->AutocompleteText[index]
            ->transform()
            ->parent()
            ->gameObject()
            ->GetComponent<ui::Button>();
    }

    static void StepSeconds(double seconds) {
        // Runs whole frames until at least the given time has passed, so a duration that is no
        // multiple of kStep is rounded up.
        for (double passed = 0; passed < seconds; passed += kStep) {
            engine::Loop::Step();
        }
    }
};

TEST_F(SearchScreenTest, SuggestionsFollowTheTypedName) {
    struct Case {
        const char* typed;
        std::vector<std::string> shown;
    };
    // "gl 5" is matched as "GJ 5", which begins both systems, while "Gliese 58" becomes "GJ 58"
    // and leaves "GJ 5" out. For "kepler" there are six candidates, counting the body "Kepler-3
    // b", so the limit of five cuts off "Kepler-5".
    const std::vector<Case> cases = {
        {"gl", {}},
        {"gl 5", {"GJ 581", "GJ 581 b", "GJ 581 c", "GJ 5"}},
        {"Gliese 58", {"GJ 581", "GJ 581 b", "GJ 581 c"}},
        // The list spells some systems out: what was typed is matched too.
        {"Gliese 8", {"Gliese 876", "Gliese 876 d"}},
        {"alfa cen", {"Alpha Centauri", "Alpha Centauri A"}},
        // Bodies match anywhere in their name, systems only at the start.
        {"centauri", {"Alpha Centauri A", "Proxima Centauri"}},
        // A body named as its system is suggested once, as the system.
        {"barn", {"Barnard's Star"}},
        // Five at most, in list order.
        {"kepler", {"Kepler-1", "Kepler-2", "Kepler-3", "Kepler-3 b", "Kepler-4"}},
        {"nowhere", {}},
    };
    for (const Case& c : cases) {
        // All cases share one screen, so each change of text must also hide the slots of the case
        // before. The last one, "nowhere", follows a full set of five.
        Type(c.typed);
        EXPECT_THAT(Shown(), ElementsAreArray(c.shown)) << c.typed;
        // Typing alone never selects a target, even when just one suggestion is left: the search
        // button stays until a suggestion is chosen.
        EXPECT_FALSE(search->GoThere->activeSelf()) << c.typed;
        EXPECT_TRUE(search->PreSearch->gameObject()->activeSelf()) << c.typed;
    }
}

TEST_F(SearchScreenTest, TheFilterButtonWaitsWhileSeveralSuggestionsShow) {
    Type("gl 5");
    EXPECT_FALSE(search->FilterButton->interactable);
    // Time alone does not release the button while four suggestions are on screen.
    StepSeconds(2);
    EXPECT_FALSE(search->FilterButton->interactable);

    // "gl" shows no suggestions and starts the release, which has not happened after half a second
    // but has after a full one.
    Type("gl");
    StepSeconds(0.5);
    EXPECT_FALSE(search->FilterButton->interactable);
    StepSeconds(0.5);
    EXPECT_TRUE(search->FilterButton->interactable);

    // A check that shows several suggestions again is not undone by the wait of the one before.
    Type("ba");
    // "ba" leaves one suggestion and starts a release; "gl 5" follows before any frame has run.
    // Two seconds are longer than that wait, so a release that was still pending would show here.
    Type("gl 5");
    StepSeconds(2);
    EXPECT_FALSE(search->FilterButton->interactable);
}

TEST_F(SearchScreenTest, ChoosingASuggestionSavesTheJumpTarget) {
    Type("gl 5");
    // Slot 1 is the first body of "GJ 581". The field takes the body's name, while the system
    // saved is the one it belongs to.
    Slot(1)->Press();
    EXPECT_EQ(search->NameInputField->text(), "GJ 581 b");
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), "GJ 581");
    EXPECT_EQ(save::Load<std::string>(sectorkeys::ObjectNameToGO), "GJ 581 b");
    EXPECT_TRUE(search->GoThere->activeSelf());
    EXPECT_FALSE(search->PreSearch->gameObject()->activeSelf());

    // A system keeps the body chosen before.
    Type("gl 5");
    // Typing again brought the slots back, and slot 3 is the system "GJ 5". Choosing a system
    // writes only the system key, so the body saved earlier remains.
    Slot(3)->Press();
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), "GJ 5");
    EXPECT_EQ(save::Load<std::string>(sectorkeys::ObjectNameToGO), "GJ 581 b");

    // The jump itself is handed over through two Scene signals, each sent once per press.
    search->GoThere->GetComponent<ui::Button>()->Press();
    EXPECT_EQ(Sent("Scene", "HideScene3andBG"), 1);
    EXPECT_EQ(Sent("Scene", "TriggerGetSystemInfo"), 1);

    // Index 7 lies beyond the five suggestions, so the fallback system is saved instead of a
    // label.
    search->SetNameFromAutocomplete(7);
    EXPECT_EQ(save::Load<std::string>(Names::SystemNameToGO), Names::FallbackSystem);
}

TEST_F(SearchScreenTest, ThePopupsCarryTheirTextsAndAreReplacedThreeSecondsAfterShowing) {
    // Kept to compare addresses later. Once the popup has been replaced, this pointer must not be
    // followed any more.
    ui::Popup* first = search->popup.get();
    ASSERT_NE(first, nullptr);
    // A path is a chain of child indices from the popup's root: {1, 2, 0, 1} goes to child 1, then
    // its child 2, then 0, then 1. Reordering the popup's children breaks these lookups.
    const auto label = [](ui::Popup* popup, std::initializer_list<int> path) {
        return popup->ChildAt(path)->GetComponent<ui::Text>()->text;
    };
    EXPECT_EQ(label(first, {1, 1}), CommonGlobals::CommonStringAt(21));
    EXPECT_EQ(label(first, {1, 2, 0, 1}), CommonGlobals::CommonStringAt(49));
    EXPECT_EQ(first->ChildAt({1, 0})->GetComponent<ui::RichText>()->text(),
              CommonGlobals::CommonStringAt(21));
    ASSERT_NE(search->popup2.get(), nullptr);
    EXPECT_EQ(label(search->popup2.get(), {1, 2}),
              HalcyraGlobals::Instance()->HalcyraStrings.at(94));

    // Offline, the search answers from local data, so no reply has to be scripted for either
    // press.
    BuildSettings::Set("offline", "true");
    Type("Nowhere at all");
    search->PreSearch->Press();
    ASSERT_TRUE(StepUntil([] { return Sent("UI", "NoObj") == 1; }));
    EXPECT_TRUE(first->isVisible());
    StepSeconds(1);
    // A second answer within the three seconds shows the same popup.
    search->PreSearch->Press();
    ASSERT_TRUE(StepUntil([] { return Sent("UI", "NoObj") == 2; }));
    EXPECT_EQ(search->popup.get(), first);
    // One second has passed since the first show, plus the frames the second answer took. Two more
    // complete the three seconds of the first show but not those of the second.
    StepSeconds(2);
    ui::Popup* fresh = search->popup.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, first);
    // The replacement starts hidden, so the rebuild also takes the shown popup off the screen.
    EXPECT_FALSE(fresh->isVisible());
    StepSeconds(1);
    // The second show's rebuild came later and made another fresh one.
    EXPECT_NE(search->popup.get(), fresh);
}

TEST_F(SearchScreenTest, TheTutorialLocksTheScreen) {
    CommonGlobals::duringTutorial = true;
    // The tutorial flag has to be set before the scene loads, so the scene from SetUp is of no use
    // here and a new one is loaded.
    ASSERT_NE(engine::SceneManager::LoadSceneNow(Names::SearchScene), nullptr);
    engine::Loop::Step();
    // Fetched again after the reload, because the fixture's pointer was taken from the earlier
    // scene.
    SearchSystem* locked = SearchSystem::Instance();
    EXPECT_FALSE(locked->PreSearch->interactable);
    EXPECT_FALSE(locked->NameInputField->interactable);
    EXPECT_TRUE(locked->FilterTooltip->activeSelf());
    EXPECT_TRUE(locked->StarTooltip->activeSelf());
    // The list holds pointers to the members, so the loop works on the scene's own fields. A
    // failure prints the name of the button that was left unlocked.
    for (const auto* button :
         {&locked->BackAreaButton, &locked->BackButton, &locked->NSButton, &locked->MagnetarButton,
          &locked->BlackHoleButton, &locked->PlanetButton, &locked->DiskButtton}) {
        EXPECT_FALSE((*button)->interactable) << (*button)->gameObject()->name;
    }
}

}  // namespace
