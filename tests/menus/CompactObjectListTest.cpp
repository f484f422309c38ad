// The black-hole and magnetar list: its search form, the offline fallback over the local
// database, the heading, the rows' icons and a chosen row opening the sector scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/ListNames.h"
#include "menus/MagnetarsBlackHolesAdapter.h"
#include "menus/MenuNames.h"
#include "menus/MenuTest.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Signals.h"
#include "server/SearchRequest.h"
#include "support/platform/ScriptedServer.h"

namespace {

namespace listnames = menus::lists;
using Orvenna::SectorScene::S3::MagnetarsBlackHolesAdapter;
using Orvenna::SectorScene::S3::MagnetarsBlackHolesItemModel;
using Reply = fixtures::ScriptedServer::Reply;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using ::testing::Pair;

using menutest::SpriteName;

// Makes a local database record with just the fields these tests need. The counts are taken by
// value and moved into the record.
ObjectInfo LocalSystem(const char* name, listnames::Counts summary, listnames::Counts spectral) {
    ObjectInfo system;
    system.NAME = name;
    system.SYSTEMSUMMARY = std::move(summary);
    system.SPTYPES = std::move(spectral);
    return system;
}

class CompactObjectListTest : public MenuTest {
protected:
    // The lists scene over the menu, opened for that kind as the search screen opens it.
    void OpenList(const char* kind) {
        // The menu comes first because the lists scene is added on top of it. The kind has to be
        // saved before that scene loads, since the list picks it up and removes it as it starts.
        OpenMenu();
        save::Save(listnames::GenerateList, std::string(kind));
        ASSERT_NE(engine::SceneManager::LoadSceneNow(listnames::ListsScene,
                                                     engine::LoadSceneMode::Additive),
                  nullptr);
        // Lets the list's start run before the tests use it. A failed assertion in this helper
        // ends the helper, not the calling test.
        engine::Loop::Step();
        list = engine::FindFirstObjectByType<MagnetarsBlackHolesAdapter>();
        ASSERT_NE(list, nullptr);
    }

    // Presses the search and steps until it has ended.
    bool Search() {
        // A search can end in two ways: with the offline popup, or with the loading animation gone
        // and one row for each result. The row count is compared as well, so that tests do not
        // read the list before its rows are filled in. An empty result satisfies this with 0 rows
        // for 0 results.
        engine::GameObject::Find("SearchListButton")->GetComponent<ui::Button>()->onClick.Invoke();
        return StepUntil([this] {
            return ui::Signals::WasSent("Popups", "SearchOffline") ||
                   (!list->LoadingAnimation->activeSelf() &&
                    list->Data->Count() == static_cast<int>(list->searchResults.size()));
        });
    }

    // Copies the titles in row order, so tests can check the order as well as the content.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const MagnetarsBlackHolesItemModel& row : list->Data->List()) {
            titles.push_back(row.LabelTMPText);
        }
        return titles;
    }

    // Belongs to the lists scene, not to the fixture; null until OpenList has found it.
    MagnetarsBlackHolesAdapter* list = nullptr;
};

// Builds one page of server results as JSON. Names are inserted unescaped, so they must not
// contain quotes or backslashes.
std::string Page(const std::vector<std::string>& systems) {
    std::string hits;
    for (const std::string& system : systems) {
        // The comma goes before a hit unless it is the first. Each hit holds one star of type O
        // and one black hole, which is what the pair icon checks rely on.
        hits += (hits.empty() ? "" : ",") + std::string(R"({"Name":")") + system +
                R"(","SystemName":")" + system +
                R"(","Distance_pc":4.2,"SECX":0,"SECY":0,"SECZ":0,"SpTypes":{"O":1},)"
                R"("SystemSummary":{"Star":1,"BH":1},"SystemComponents":[]})";
    }
    return R"({"query":"q-1","count":)" + std::to_string(systems.size()) + R"(,"result":[)" + hits +
           "]}";
}

TEST_F(CompactObjectListTest, TheSearchAsksForBinaryBlackHolesAndShowsTheHeadingWithTheCount) {
    // The reply is enciphered because the client expects to decipher what it receives.
    server.Script(std::string("/") + SearchRequest::PagePath,
                  {Reply(200, Encipher(Page({"Cygnus X-1", "V404 Cygni"})))});
    OpenList("BH");
    // The saved kind is used up when the list opens.
    EXPECT_FALSE(save::KeyExists(listnames::GenerateList));
    ASSERT_TRUE(Search());
    const auto requests = server.RequestsTo(std::string("/") + SearchRequest::PagePath);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].form, Contains(Pair("limit", "200")));
    EXPECT_THAT(requests[0].form, Contains(Pair("skip", "0")));
    EXPECT_THAT(requests[0].form, Contains(Pair("systemType[0]", "Binary system")));
    EXPECT_THAT(Titles(), ElementsAre("Cygnus X-1", "V404 Cygni"));
    EXPECT_EQ(list->CurrentText->text,
              CommonGlobals::CommonStringAt(listnames::strings::BlackHolesHeading) + " (2)");

    // One star and one black hole: the pair icons, the lower one in the star's colour.
    const MagnetarsBlackHolesItemModel& row = (*list->Data)[0];
    // The black hole takes the upper icon and the star the lower one, tinted with the colour for
    // type O.
    EXPECT_TRUE(row.isCustomPair);
    EXPECT_EQ(SpriteName(row.TypeImageAbove), "blackhole");
    EXPECT_EQ(SpriteName(row.TypeImageBelow), "SystemTypeSingle");
    EXPECT_EQ(row.TypeImageBelowColor, CommonGlobals::GetColor(std::string("O")));
}

TEST_F(CompactObjectListTest, MagnetarsAreAskedForWithoutASystemType) {
    server.Script(std::string("/") + SearchRequest::PagePath, {Reply(200, Encipher(Page({})))});
    OpenList("Magnetar");
    ASSERT_TRUE(Search());
    const auto requests = server.RequestsTo(std::string("/") + SearchRequest::PagePath);
    ASSERT_EQ(requests.size(), 1u);
    for (const auto& [field, value] : requests[0].form) {
        // Calling rfind with position 0 matches only at the start of the text, so a result of 0
        // would mean that the field begins with systemType, whatever its index.
        EXPECT_NE(field.rfind("systemType", 0), 0u) << field << " " << value;
    }
    EXPECT_EQ(list->CurrentText->text,
              CommonGlobals::CommonStringAt(listnames::strings::MagnetarsHeading) + " (0)");
    EXPECT_EQ(list->Data->Count(), 0);
}

TEST_F(CompactObjectListTest, OfflineTheLocalDatabaseAnswersWithoutTheBinaryFilter) {
    // The records are put in place after the list has opened but before the search is pressed, in
    // time for the fallback to read them.
    OpenList("BH");
    // The scripted server knows no search path, so the search fails. The records name the
    // black holes by their own key, not the search's "BH".
    HalcyraGlobals::LocalObjects = {
        LocalSystem("Lone Hole", {{"BlackHole", 1}}, {}),
        LocalSystem("Plain Star", {{"Star", 1}}, {{"G", 1}}),
        LocalSystem("Hole And Star", {{"VariableStar", 1}, {"BlackHole", 1}}, {{"UKN", 1}}),
    };
    ASSERT_TRUE(Search());
    // Plain Star is dropped for having no black hole. Lone Hole stays although it is not a binary,
    // because the fallback does not apply the system type sent to the server.
    EXPECT_THAT(Titles(), ElementsAre("Lone Hole", "Hole And Star"));
    const MagnetarsBlackHolesItemModel& pair = (*list->Data)[1];
    EXPECT_TRUE(pair.isCustomPair);
    // "UKN" alone leaves the lower icon white; the variable star is counted as a star.
    EXPECT_EQ(pair.TypeImageBelowColor, engine::Color::white());
    // The row's summary is normalised: VariableStar 1 turns into Star 1, and that is what makes
    // this system a pair.
    EXPECT_THAT(std::vector(pair.SystemSummary.begin(), pair.SystemSummary.end()),
                ElementsAre(Pair("BlackHole", 1), Pair("Star", 1)));
    // The popup is kept for a fallback that finds nothing; here the local rows stand in for the
    // server's answer.
    EXPECT_FALSE(ui::Signals::WasSent("Popups", "SearchOffline"));
}

TEST_F(CompactObjectListTest, OfflineWithNothingFoundOnlyTellsTheUser) {
    OpenList("Magnetar");
    HalcyraGlobals::LocalObjects.clear();
    // Search ends here through the popup signal. The heading stays empty, unlike a server answer
    // with no hits, which shows a count of 0.
    ASSERT_TRUE(Search());
    EXPECT_TRUE(ui::Signals::WasSent("Popups", "SearchOffline"));
    EXPECT_FALSE(list->LoadingAnimation->activeSelf());
    EXPECT_EQ(list->CurrentText->text, "");
}

TEST_F(CompactObjectListTest, ARowIconStartsFromTheDefaultsAndALoneNeutronStarIsNoPair) {
    OpenList("BH");
    SearchResults neutron, plain;
    neutron.SYSTEMNAME = "PSR J0437";
    neutron.SYSTEMSUMMARY = listnames::Counts{{"NeutronStar", 1}};
    plain.SYSTEMNAME = "Somewhere";
    plain.SYSTEMSUMMARY = listnames::Counts{{"Planet", 2}};
    // MakeModel is called directly, so no search is needed. A lone neutron star gets its own icon,
    // while a system with nothing but planets keeps the default magnetar icon even in a list
    // opened for black holes.
    const MagnetarsBlackHolesItemModel first = list->MakeModel(neutron);
    EXPECT_EQ(SpriteName(first.TypeImage), "PSR");
    EXPECT_FALSE(first.isCustomPair);
    EXPECT_EQ(SpriteName(list->MakeModel(plain).TypeImage), "magnetar");
}

TEST_F(CompactObjectListTest, ChoosingARowOpensItsSystemInTheSectorScene) {
    server.Script(std::string("/") + SearchRequest::PagePath,
                  {Reply(200, Encipher(Page({"Cygnus X-1"})))});
    OpenList("BH");
    ASSERT_TRUE(Search());
    // Rows have a views holder only while visible; the first row of a finished search should have
    // one.
    auto* holder = list->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(holder, nullptr);
    holder->views.button->onClick.Invoke();
    // The name is saved for the sector scene to pick up, and the signals ask for the jump and for
    // the system's data.
    EXPECT_EQ(save::Load<std::string>(listnames::SystemNameToGO), "Cygnus X-1");
    EXPECT_TRUE(ui::Signals::WasSent("UI", "JumpToScene3"));
    EXPECT_TRUE(ui::Signals::WasSent("Scene", "TriggerGetSystemInfo"));
    // The change of scene takes effect in the next step, so the loaded scenes are checked after
    // it.
    engine::Loop::Step();
    EXPECT_FALSE(engine::SceneManager::IsLoaded(listnames::ListsScene));
    EXPECT_TRUE(engine::SceneManager::IsLoaded(menus::SectorScene));
}

}  // namespace
