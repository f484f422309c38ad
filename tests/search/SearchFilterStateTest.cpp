// The filter as a whole: kind choices, clearing and the spectral-type list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "scenes/AppReset.h"
#include "search/SearchSystem.h"
#include "server/SearchRequest.h"
#include "support/AppTest.h"

namespace {

using Orvenna::SearchSystem::SearchSystem;
using testing::ElementsAre;
using testing::IsEmpty;
using Codes = std::vector<std::string>;

// The filter is held mostly in static members of SearchSystem, so the tests plant values through
// the class, act through the instance or a static method, and read the statics back.
class SearchFilterStateTest : public AppTest {
protected:
    // The instance is fetched only after the base class has set up the app.
    void SetUp() override {
        AppTest::SetUp();
        search = SearchSystem::Instance();
    }
    SearchSystem* search = nullptr;
};

TEST_F(SearchFilterStateTest, KindChoicesGiveTheirCodesInOrder) {
    struct Case {
        const char* choice;
        Codes codes;
    };
    const Case cases[] = {
        {"Star", {"Star", "VariableStar", "EnvelopedStar"}},
        {"ALLBH", {"BH", "SBH"}},
        {"NSMAG", {"NS", "Magnetar"}},
        {"Planet", {"Planet"}},
        {"Disk", {"Disk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Turned off before each choice, so the check below shows that this very choice turned it
        // on again.
        SearchSystem::isMainStar = false;
        search->setSystemSummary(c.choice);
        // The member is optional, so this holds only if a value is set and its codes come in the
        // same order.
        EXPECT_EQ(SearchSystem::systemSummary, c.codes);
        EXPECT_TRUE(SearchSystem::isMainStar);
    }
}

TEST_F(SearchFilterStateTest, AKindChoiceClearsTheFilterButKeepsWhatItShould) {
    // The fields get values that differ from their cleared state, so a field that was left alone
    // would show up below.
    SearchSystem::sptypes = {"G"};
    SearchSystem::planettype = {"Terrestrial"};
    SearchSystem::planetCount = 3;
    SearchSystem::catalog = "GJ";
    SearchSystem::catDesignation = "581";
    SearchSystem::pairtype = "Detached";
    SearchSystem::constellation = "Centaurus";
    SearchSystem::eccMin = "0.1";
    SearchSystem::tidalLockFlag = "Y";
    SearchSystem::blackholetype = {"SBH"};
    search->extConst = "Lyra";

    search->setSystemSummary("BH");
    EXPECT_THAT(SearchSystem::sptypes, IsEmpty());
    EXPECT_THAT(SearchSystem::planettype, IsEmpty());
    EXPECT_EQ(SearchSystem::planetCount, 0);
    EXPECT_EQ(SearchSystem::catalog, std::nullopt);
    EXPECT_EQ(SearchSystem::pairtype, std::nullopt);
    EXPECT_EQ(SearchSystem::constellation, std::nullopt);
    EXPECT_EQ(SearchSystem::eccMin, std::nullopt);
    EXPECT_EQ(search->extConst, std::nullopt);
    // The designation, the tidal-lock choice and the black-hole types outlive a kind change.
    EXPECT_EQ(SearchSystem::catDesignation, "581");
    EXPECT_EQ(SearchSystem::tidalLockFlag, "Y");
    EXPECT_THAT(SearchSystem::blackholetype, ElementsAre("SBH"));

    // The black-hole types outlive the choice of BH but not that of Planet, so a caller may set
    // them ahead of choosing BH.
    search->setSystemSummary("Planet");
    EXPECT_THAT(SearchSystem::blackholetype, IsEmpty());
}

TEST_F(SearchFilterStateTest, AKindChoiceForgetsThePreviousResults) {
    // Only the presence of the two keys matters here, so two default results are enough. Left in
    // place, they could be read as the answer to the new filter.
    save::Save(SearchRequest::ResultsKey, std::vector<SearchResults>(2));
    save::Save(SearchRequest::CountKey, 2);
    search->setSystemSummary("Star");
    EXPECT_FALSE(save::KeyExists(SearchRequest::ResultsKey));
    EXPECT_FALSE(save::KeyExists(SearchRequest::CountKey));
}

// The flag of CheckBases is false to add a code and true to take one away. The list keeps repeats,
// so a code chosen twice must be removed twice: G, G becomes G, then empty, and only the empty
// list sends the signal.
TEST_F(SearchFilterStateTest, SpectralCodesAreCountedAndTheClearButtonHidesWhenNoneIsLeft) {
    SearchSystem::CheckBases("G", false);
    SearchSystem::CheckBases("G", false);
    EXPECT_THAT(SearchSystem::sptypes, ElementsAre("G", "G"));
    SearchSystem::CheckBases("G", true);
    EXPECT_THAT(SearchSystem::sptypes, ElementsAre("G"));
    // Has to stand before the last removal, because the signal history keeps what was sent and
    // could not show afterwards when it happened.
    EXPECT_FALSE(ui::Signals::WasSent("UI", "HideSpectralTypeClear"));
    SearchSystem::CheckBases("G", true);
    EXPECT_THAT(SearchSystem::sptypes, IsEmpty());
    EXPECT_TRUE(ui::Signals::WasSent("UI", "HideSpectralTypeClear"));
}

// The first Binary goes and the second stays, now behind Single Star. Ternary is not in the list,
// so removing it changes nothing.
TEST_F(SearchFilterStateTest, RemovingASystemTypeTakesOutOnlyTheFirst) {
    SearchSystem::systemtype = {"Binary", "Single Star", "Binary"};
    SearchSystem::RemoveSystemType("Binary");
    SearchSystem::RemoveSystemType("Ternary");
    EXPECT_THAT(SearchSystem::systemtype, ElementsAre("Single Star", "Binary"));
}

TEST_F(SearchFilterStateTest, TheAppResetRestoresTheDefaults) {
    SearchSystem::isMainStar = false;
    SearchSystem::tidalLockFlag = "Y";
    // The tidal-lock value is optional text, so its default is the word "false" and differs from
    // having no value.
    SearchSystem::tidalLock.reset();
    SearchSystem::systemSummary = Codes{"Planet"};
    scenes::ResetApp();
    EXPECT_TRUE(SearchSystem::isMainStar);
    EXPECT_EQ(SearchSystem::tidalLockFlag, "N");
    EXPECT_EQ(SearchSystem::tidalLock, "false");
    // No value means that no kind is chosen, which is different from an empty list of kinds.
    EXPECT_EQ(SearchSystem::systemSummary, std::nullopt);
}

}  // namespace
