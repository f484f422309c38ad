// The country table read with the user's language first, and the sector scene's flag menu
// driven by its buttons and cell taps: which countries get a cell, what a choice saves and
// sends, and where the chosen flag shows.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/CountriesGridAdapter.h"
#include "menus/CountryTable.h"
#include "model/AppSignals.h"
#include "platform/engine/Find.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Material.h"
#include "platform/engine/Time.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"
#include "scenes/FlagMenuPanel.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"
#include "sector/scene/HalcyraSceneFixture.h"
#include "server/JsonReadError.h"

namespace {

using Orvenna::SectorScene::S3::CountriesGridAdapter;
using Orvenna::SectorScene::S3::CountriesGridItemViewsHolder;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Pair;
namespace table = menus::countries;

// Each row is a different case for the name lookup: Arland has a German translation only, Bernia
// an empty list, Corsa no Translation key at all, and Delmar two German values with a French one
// between them. Two rows speak German, one French and one English, so the expected orders and
// names below depend on this text; change a row and they change too.
const std::string kFourCountries =
    R"([{"Country":"Arland","Language":"fr","Translation":[{"code":"de","value":"Arlandien"}]},)"
    R"({"Country":"Bernia","Language":"de","Translation":[]},)"
    R"({"Country":"Corsa","Language":"en"},)"
    R"({"Country":"Delmar","Language":"de","Translation":[{"code":"de","value":"Delmarien"},)"
    R"({"code":"fr","value":"Delmarie"},{"code":"de","value":"Delmarland"}]}])";

// Lists COUNTRY in the order read, so an order check is a plain comparison of strings. A country
// without a name becomes "(none)" and shows up as a readable mismatch.
std::vector<std::string> EnglishNames(const std::vector<Countries>& countries) {
    std::vector<std::string> names;
    for (const Countries& country : countries) {
        names.push_back(country.COUNTRY.value_or("(none)"));
    }
    return names;
}

// The matching countries move ahead as a group and neither group is reordered. For "de" the second
// and fourth rows, Bernia and Delmar, come first, and Arland and Corsa follow as they stood.
TEST(CountryTableTest, TheUserLanguagesCountriesComeFirstEachPartInFileOrder) {
    struct Case {
        const char* language;
        std::vector<std::string> order;
    };
    const Case cases[] = {{"de", {"Bernia", "Delmar", "Arland", "Corsa"}},
                          {"en", {"Corsa", "Arland", "Bernia", "Delmar"}},
                          // A language no country speaks keeps the file's order.
                          {"ja", {"Arland", "Bernia", "Corsa", "Delmar"}}};
    for (const Case& c : cases) {
        EXPECT_THAT(EnglishNames(table::ReadCountries(kFourCountries, c.language)),
                    ElementsAreArray(c.order))
            << c.language;
    }
}

// The table is read once for "en", and only CommonGlobals::language changes between cases, so the
// shown name must be worked out at the call and not at reading. For "de" Delmar gives Delmarland,
// the second of its two German values, while Bernia and Corsa have nothing to translate with and
// keep their English names.
TEST(CountryTableTest, ANameIsTheLastTranslationForTheUiLanguageElseTheEnglishOne) {
    CommonGlobals::ResetStatics();
    const std::vector<Countries> countries = table::ReadCountries(kFourCountries, "en");
    struct Case {
        const char* language;
        std::vector<std::string> shown;  // in the order read for "en": Corsa, Arland, ...
    };
    const Case cases[] = {{"de", {"Corsa", "Arlandien", "Bernia", "Delmarland"}},
                          {"fr", {"Corsa", "Arland", "Bernia", "Delmarie"}},
                          {"en", {"Corsa", "Arland", "Bernia", "Delmar"}}};
    for (const Case& c : cases) {
        CommonGlobals::language = c.language;
        std::vector<std::string> shown;
        for (const Countries& country : countries) {
            shown.push_back(table::ShownName(country));
        }
        EXPECT_THAT(shown, ElementsAreArray(c.shown)) << c.language;
    }
    // The language is a static that outlives the test, so the last case's value is cleared for
    // whatever runs next.
    CommonGlobals::ResetStatics();
}

// Three ways to be wrong: valid JSON that is an object, an array whose element is a number, and
// text that does not parse. A caller gets the same exception type for each.
TEST(CountryTableTest, TextThatIsNoCountryArrayIsRefused) {
    for (const char* text : {"{}", "[1]", "not json"}) {
        EXPECT_THROW(table::ReadCountries(text, "en"), JsonReadError) << text;
    }
}

// The sector scene as the app loads it, offline, with its flag menu opened by its button.
class CountryChoiceSceneTest : public HalcyraSceneFixture {
protected:
    // The base fixture must be set up before the scene is loaded, and the grid can only be looked
    // up after that. A failed ASSERT here is fatal, so the test body does not run with a null
    // grid.
    void SetUp() override {
        HalcyraSceneFixture::SetUp();
        ASSERT_NE(Load(), nullptr);
        const std::vector<CountriesGridAdapter*> grids =
            engine::FindObjectsByType<CountriesGridAdapter>(true);
        // The tests reach the menu through a single pointer, so exactly one adapter must exist;
        // the check also keeps front() from being called on an empty list.
        ASSERT_EQ(grids.size(), 1u);
        grid = grids.front();
    }

    // A tap on the walking-mode UI's flag-menu button, and the frames its grid needs.
    void OpenFlagMenu() {
        // The tap goes through the button's own onClick, so the scene's wiring is tested along
        // with the menu. Anything the first opening depends on, such as the language, the flag
        // pictures or the saved country, has to be set before this call. A failed ASSERT leaves
        // only this helper, not the calling test.
        engine::GameObject* opener = Scene3Globals::Instance()->FlagMenuButton.get();
        ASSERT_NE(opener, nullptr);
        opener->GetComponent<ui::Button>()->onClick.Invoke();
        engine::Loop::Run(3);
    }

    // Pairs each cell's shown name with the name of its picture. It reads the grid's data and not
    // its views, so cells scrolled out of view are included. Before the grid has data the result
    // is empty.
    std::vector<std::pair<std::string, std::string>> Cells() const {
        std::vector<std::pair<std::string, std::string>> cells;
        for (int i = 0; grid->Data && i < grid->Data->Count(); ++i) {
            const auto& cell = (*grid->Data)[i];
            cells.emplace_back(cell.ListText, cell.ListImage ? cell.ListImage->name : "none");
        }
        return cells;
    }

    // Only a cell in view has a holder, and the holder is dereferenced straight after the check,
    // so callers must pass an index that is on screen. The check is an EXPECT because ASSERT needs
    // a function that returns void.
    CountriesGridItemViewsHolder& Cell(int index) const {
        CountriesGridItemViewsHolder* holder = grid->GetItemViewsHolderIfVisible(index);
        EXPECT_NE(holder, nullptr) << "cell " << index << " is not in view";
        return *holder;
    }

    void TapCell(int index) const { Cell(index).Button->onClick.Invoke(); }

    // Counts over the whole signal history, adding each comparison's result as 0 or 1. The
    // expected counts therefore rest on no such signal having been sent before the first tap.
    static int TimesSent(const ui::SignalId& signal) {
        int count = 0;
        for (const ui::SignalRecord& record : ui::Signals::History()) {
            count += record.category == signal.category && record.name == signal.name;
        }
        return count;
    }

    // A cell carries its name in a plain and in a rich label, and both must be recoloured
    // together.
    void ExpectColour(int index, engine::Color colour) const {
        EXPECT_EQ(Cell(index).Label->color, colour) << "plain label of cell " << index;
        EXPECT_EQ(Cell(index).SubItemTMPLabel->color, colour) << "rich label of cell " << index;
    }

    ui::Image* ChosenFlag() const { return grid->SelectedCountry.get(); }

    // Found by SetUp and owned by the scene, so it is good only while the scene is loaded.
    CountriesGridAdapter* grid = nullptr;
};

// The order comes from the country table and not from the flag list: FRANCE is the first picture
// but France is the last cell, as it does not speak German. Atlantis has a picture but no country,
// so four pictures give three cells. Matching ignores letter case, while each picture keeps its
// own spelling.
TEST_F(CountryChoiceSceneTest, OwnLanguageCountriesComeFirstAndOnlyCountriesWithAFlagGetACell) {
    // Set after the scene has loaded and before the menu opens, so that the cells are made for
    // German.
    CommonGlobals::language = "de";
    // Flag pictures named in other letter cases, one for no country; Liechtenstein and
    // Switzerland, German-speaking, have none.
    grid->CountryFlags = {engine::MakeSprite("FRANCE"), engine::MakeSprite("germany"),
                          engine::MakeSprite("Atlantis"), engine::MakeSprite("Austria")};
    OpenFlagMenu();
    EXPECT_THAT(Cells(), ElementsAre(Pair("Österreich", "Austria"), Pair("Deutschland", "germany"),
                                     Pair("Frankreich", "FRANCE")));
    EXPECT_EQ(CommonGlobals::CountryList.front().LANGUAGE, "de");
    // The saved English name, whatever the shown one.
    EXPECT_EQ((*grid->Data)[1].CountryEN, "Germany");
}

// SetFlagButton goes out once, with the first choice, while SetFlagChosen goes out with each one,
// so after two taps the counts are 1 and 2.
TEST_F(CountryChoiceSceneTest, OnlyTheFirstChoiceOffersTheFlagButtonAndOnlyTheLastCellIsGreen) {
    OpenFlagMenu();
    // Cells 0 and 2 are used below, so there must be at least three.
    ASSERT_GT(grid->Data->Count(), 2);
    EXPECT_FALSE(ChosenFlag()->gameObject()->activeSelf()) << "nothing is chosen yet";
    const std::string first = (*grid->Data)[0].CountryEN;
    const std::string second = (*grid->Data)[2].CountryEN;

    TapCell(0);
    EXPECT_EQ(save::Load<std::string>(sectorkeys::SelectedCountry), first);
    EXPECT_EQ(TimesSent(appsignals::SetFlagButton), 1);
    EXPECT_EQ(TimesSent(appsignals::SetFlagChosen), 1);
    ExpectColour(0, CountriesGridAdapter::Chosen);

    // The second choice must also undo the first: cell 0 loses its green in the same tap that
    // colours cell 2.
    TapCell(2);
    EXPECT_EQ(save::Load<std::string>(sectorkeys::SelectedCountry), second);
    EXPECT_EQ(TimesSent(appsignals::SetFlagButton), 1) << "a later choice offers it again";
    EXPECT_EQ(TimesSent(appsignals::SetFlagChosen), 2);
    ExpectColour(0, CountriesGridAdapter::NotChosen);
    ExpectColour(2, CountriesGridAdapter::Chosen);
}

TEST_F(CountryChoiceSceneTest, TheSavedFlagShowsAtStartAndAgainWhenTheMenuReopens) {
    // Saved in another letter case than the flag's name.
    save::Save(sectorkeys::SelectedCountry, std::string("FRANCE"));
    const engine::MaterialPtr material = Scene3Globals::Instance()->FlagMat;
    ASSERT_NE(material, nullptr);
    // The texture is cleared first, so a texture found after the opening can only have been put
    // there since.
    material->SetTexture("_MainTex", nullptr);
    OpenFlagMenu();
    ASSERT_TRUE(ChosenFlag()->gameObject()->activeSelf()) << "the grid's start shows it";
    EXPECT_EQ(ChosenFlag()->spriteName(), "France");
    ASSERT_NE(material->mainTexture(), nullptr);
    EXPECT_EQ(material->mainTexture()->name, "France");

    // The saved country changes behind the open menu's back; only closing and reopening it makes
    // the new flag show.
    save::Save(sectorkeys::SelectedCountry, std::string("germany"));
    engine::GameObject::Find(scenes::CloseFlagMenuButtonName)
        ->GetComponent<ui::Button>()
        ->onClick.Invoke();
    // Taken before the tap, so the measured time covers the whole opening, including the three
    // frames OpenFlagMenu runs.
    const double opened = engine::Time::timeAsDouble();
    OpenFlagMenu();
    EXPECT_EQ(ChosenFlag()->spriteName(), "France") << "changed before the opening delay";
    // The wait has a limit, so the next check, and not the end of this call, proves that the flag
    // changed.
    engine::Loop::RunUntil([this] { return ChosenFlag()->spriteName() == "Germany"; }, 20);
    EXPECT_EQ(ChosenFlag()->spriteName(), "Germany");
    EXPECT_GE(engine::Time::timeAsDouble() - opened, CountriesGridAdapter::FlagDelay);
    EXPECT_EQ(material->mainTexture()->name, "Germany");
}

}  // namespace
