/*
 * Exercises HalcyraGlobals against a small fixture data directory: the comparison bodies read at
 * start, the asynchronous load of the local database, the lookup of moon templates and the routine
 * that brings a body closer. Database tests call LoadLocalDB and then step frames, because the
 * result arrives later; firstRunOfLocalDB turns false only when a load succeeds. The lists and
 * that flag are static, so they outlive the component that filled them. The routine is started on
 * a separate runner object and followed frame by frame.
 */
#include "model/HalcyraGlobals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GlobalsTest.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/services/Analytics.h"

namespace {

using assets::Addressables;
using engine::GameObject;
using engine::Loop;

class HalcyraGlobalsTest : public GlobalsTest {
protected:
    // No frame is run here, so a test can still act between creating the component and its start,
    // which takes effect with the next Loop::Step.
    HalcyraGlobals* MakeGlobals() {
        return GameObject::Create("HalcyraGlobals")->AddComponent<HalcyraGlobals>();
    }

    // A catalogue of its own in a scratch data directory, for the cases where "LocalDB" is
    // missing or broken.
    void UseCatalogue(const std::string& assetsJson) {
        std::filesystem::create_directories(scratch.Path() / "assets");
        // Copying a directory without the recursive option creates the target and copies the files
        // directly inside it, but not the contents of subdirectories.
        std::filesystem::copy(FixtureDir() / "db", scratch.Path() / "db");
        std::filesystem::copy(FixtureDir() / "resources", scratch.Path() / "resources");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the data directory is switched to it.
        std::ofstream(scratch.Path() / "assets/catalogue.json") << assetsJson;
        assets::DataDirectory::Set(scratch.Path());
        // Done after the switch, so that Addressables starts over with the new catalogue instead
        // of what it held for the old directory.
        Addressables::ResetStatics();
    }

    static int LocalDBEvents() {
        int count = 0;
        for (const auto& event : services::Analytics::Events()) {
            // The condition adds 1 or 0. The tests use the sum as the number of completed loads:
            // one after a success, none when no location was found.
            count += event.name == "HalcyraGlobals" && event.parameter == "LoadLocalDBReference";
        }
        return count;
    }

    testsupport::TempDir scratch;
};

TEST_F(HalcyraGlobalsTest, StartReadsTheComparisonBodiesByIndex) {
    MakeGlobals();
    Loop::Step();

    const auto& items = HalcyraGlobals::ComparisonItems;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].NAME, "Mercury");
    EXPECT_EQ(items[1].NAME, "Earth");
    EXPECT_EQ(items[2].NAME, "Jupiter");
    const auto& earth = items[1].COMPONENT->at(0);
    ASSERT_TRUE(earth->MOONCHILDREN.has_value());
    EXPECT_EQ(earth->MOONCHILDREN->at(0)->NAME, "Moon");
    EXPECT_FLOAT_EQ(items[2].COMPONENT->at(0)->RADIUS_EARTH, 11.2f);
}

TEST_F(HalcyraGlobalsTest, StartWithoutTheComparisonResourceKeepsThePreviousList) {
    // Two entries, where the fixture would give three, so a list that was kept can be told from
    // one that was read.
    HalcyraGlobals::ComparisonItems.resize(2);
    // The scratch directory is still empty here, so the resource cannot be found.
    assets::DataDirectory::Set(scratch.Path());
    MakeGlobals();
    Loop::Step();

    EXPECT_EQ(HalcyraGlobals::ComparisonItems.size(), 2u);
    EXPECT_TRUE(log.Contains("Comparison"));
}

TEST_F(HalcyraGlobalsTest, StartWithoutAParserInSceneDataReportsItAndKeepsTheList) {
    common->loadLocalDB = nullptr;
    HalcyraGlobals::ComparisonItems.resize(1);
    MakeGlobals();
    Loop::Step();

    EXPECT_EQ(HalcyraGlobals::ComparisonItems.size(), 1u);
    EXPECT_TRUE(log.Contains("loadLocalDB"));
}

TEST_F(HalcyraGlobalsTest, LocalDatabaseIsLoadedOnceHoweverOftenItIsAskedFor) {
    HalcyraGlobals* globals = MakeGlobals();
    globals->LoadLocalDB();
    // The flag is still true at this second call, so it cannot be what holds the call back; the
    // request already on its way must do that. One pending request instead of two shows it.
    globals->LoadLocalDB();
    EXPECT_TRUE(HalcyraGlobals::LocalObjects.empty()) << "the load completes on a later frame";
    EXPECT_EQ(Addressables::Testing::Pending(), 1u) << "a second request while one is on its way";

    ASSERT_TRUE(Loop::RunUntil([] { return !HalcyraGlobals::firstRunOfLocalDB; }, 10));
    ASSERT_EQ(HalcyraGlobals::LocalObjects.size(), 2u);
    EXPECT_EQ(HalcyraGlobals::LocalObjects[0].NAME, "The Solar System");
    EXPECT_EQ(HalcyraGlobals::LocalObjects[1].NAME, "Alpha Centauri");
    const auto& sun = HalcyraGlobals::LocalObjects[0].COMPONENT->at(0);
    EXPECT_EQ(sun->CHILDREN->at(0)->MOONCHILDREN->at(0)->NAME, "Moon");
    EXPECT_EQ(LocalDBEvents(), 1);

    // Now the flag is false and the call must not issue a request at all. The extra frames would
    // let a wrongly started load finish and raise the event count to 2.
    globals->LoadLocalDB();
    EXPECT_EQ(Addressables::Testing::Pending(), 0u);
    Loop::Run(3);
    EXPECT_EQ(LocalDBEvents(), 1);
}

TEST_F(HalcyraGlobalsTest, NoLocationForTheDatabaseIsSilentAndTheNextCallAsksAgain) {
    // An empty catalogue lets the location query succeed with no result, which is a different case
    // from the failing query tested below: nothing is logged and the flag stays true.
    UseCatalogue(R"({"assets": []})");
    HalcyraGlobals::LocalObjects.resize(1);
    HalcyraGlobals* globals = MakeGlobals();
    globals->LoadLocalDB();
    Loop::Run(4);

    EXPECT_FALSE(log.Contains("Could not"));
    EXPECT_EQ(HalcyraGlobals::LocalObjects.size(), 1u);
    EXPECT_TRUE(HalcyraGlobals::firstRunOfLocalDB);
    EXPECT_EQ(LocalDBEvents(), 0);

    // Because the first attempt ended without a load, this call has to issue a new request instead
    // of being treated as a repeat.
    globals->LoadLocalDB();
    EXPECT_EQ(Addressables::Testing::Pending(), 1u);
}

TEST_F(HalcyraGlobalsTest, FailedQueriesAndLoadsAreLoggedAndLeaveTheFlagSet) {
    struct Case {
        void (*fail)(const std::string&);
        const char* line;
    };
    // One case per stage: the query for locations fails first, then the load itself, each with its
    // own log line.
    const Case cases[] = {
        {&Addressables::Testing::FailLocations, "Could not find resource locations"},
        {&Addressables::Testing::Fail, "Could not load LocalDB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each pass starts clean: the failure set by the pass before is dropped and the log
        // emptied, so the count of 1 belongs to this case alone.
        Addressables::ResetStatics();
        log.Clear();
        c.fail("LocalDB");
        MakeGlobals()->LoadLocalDB();
        Loop::Run(4);
        EXPECT_EQ(log.Count(c.line), 1u);
        EXPECT_TRUE(HalcyraGlobals::firstRunOfLocalDB);
        EXPECT_TRUE(HalcyraGlobals::LocalObjects.empty());
    }
}

TEST_F(HalcyraGlobalsTest, ADatabaseThatDoesNotParseKeepsThePreviousList) {
    // The catalogue points at an existing file, so query and load get through and the failure
    // comes from parsing. It surfaces as an exception reported for the routine, not as a "Could
    // not" line.
    UseCatalogue(R"({"assets": [{"key": "LocalDB", "type": "text", "file": "db/Broken.json"}]})");
    HalcyraGlobals::LocalObjects.resize(1);
    MakeGlobals()->LoadLocalDB();
    Loop::Run(4);

    EXPECT_EQ(HalcyraGlobals::LocalObjects.size(), 1u);
    EXPECT_TRUE(HalcyraGlobals::firstRunOfLocalDB);
    EXPECT_TRUE(log.Contains("Exception in a routine of HalcyraGlobals"));
}

TEST_F(HalcyraGlobalsTest, ALoadEndedWithItsSceneObjectDoesNotBlockTheNextOne) {
    // Holding the load keeps it unfinished, so the component can be destroyed while its request is
    // under way.
    Addressables::Testing::Hold("LocalDB");
    HalcyraGlobals* first = MakeGlobals();
    first->LoadLocalDB();
    engine::Destroy(first->gameObject());
    Loop::Step();

    // If the first component left a mark of a request in progress behind, this second call would
    // do nothing and the wait below would run out after 10 frames.
    HalcyraGlobals* second = MakeGlobals();
    second->LoadLocalDB();
    Addressables::Testing::Release("LocalDB");
    ASSERT_TRUE(Loop::RunUntil([] { return !HalcyraGlobals::firstRunOfLocalDB; }, 10));
    EXPECT_EQ(HalcyraGlobals::LocalObjects.size(), 2u);
}

TEST_F(HalcyraGlobalsTest, GetCustomMoonGivesTheFirstTemplateOfThatName) {
    HalcyraGlobals* globals = MakeGlobals();
    GameObject* gone = GameObject::CreateTemplate("Europa");
    GameObject* europa = GameObject::CreateTemplate("Europa");
    GameObject* second = GameObject::CreateTemplate("Europa");
    GameObject* io = GameObject::CreateTemplate("Io");
    globals->CustomMoonPrefabs = {gone, europa, second, io};
    // Destroyed after the list is filled, so the list starts with a dead entry named "Europa". The
    // lookup must pass over it and take the next one, not the third. Names match by exact case, so
    // "europa" finds nothing.
    engine::DestroyImmediate(gone);

    EXPECT_EQ(globals->GetCustomMoon("Europa"), europa);
    EXPECT_EQ(globals->GetCustomMoon("Io"), io);
    EXPECT_EQ(globals->GetCustomMoon("europa"), nullptr);
    EXPECT_EQ(globals->GetCustomMoon("Titan"), nullptr);
}

// Any component of the caller's own, to start routines on.
class Runner : public engine::Component {};

// A visited body under a holder whose second child is the body's companion object.
class MoveObjectCloserTest : public GlobalsTest {
protected:
    void SetUp() override {
        GlobalsTest::SetUp();
        GameObject* holder = GameObject::Create("Holder");
        body = GameObject::Create("Body", holder->transform());
        companion = GameObject::Create("Companion", holder->transform());
        // Placed away from the origin and switched off, so that both the move to zero and the
        // activation can be seen.
        companion->transform()->localPosition = engine::Vector3(7, 8, 9);
        companion->SetActive(false);
        body->SetActive(false);
        runner = GameObject::Create("Pin")->AddComponent<Runner>();
        Loop::Step();
    }

    float Z() const { return body->transform()->localPosition.z; }

    GameObject* body = nullptr;
    GameObject* companion = nullptr;
    Runner* runner = nullptr;
};

TEST_F(MoveObjectCloserTest, BringsTheObjectFromFarAwayOverOneSecond) {
    // Starting the routine runs it up to its first wait at once, so the checks that follow need no
    // frame.
    const auto handle = runner->StartCoroutine(HalcyraGlobals::MoveObjectCloser(body, false));
    EXPECT_TRUE(body->activeSelf());
    EXPECT_TRUE(companion->activeSelf());
    EXPECT_EQ(companion->transform()->localPosition, engine::Vector3(0, 0, 0));
    // The first step is taken in the starting frame: 1/8 of the way from 10,000,000.
    EXPECT_FLOAT_EQ(Z(), 10000000.0f - 0.125f * 9700000.0f);

    // Seven more steps make 8/8 and land on 300,000. The routine ends only when it is resumed once
    // more, which is why it still counts as running here and has ended one frame later.
    Loop::Run(7);
    EXPECT_FLOAT_EQ(Z(), 300000.0f);
    EXPECT_TRUE(handle.IsRunning());
    Loop::Step();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(MoveObjectCloserTest, OverrideScaleUsesTheNearDistances) {
    runner->StartCoroutine(HalcyraGlobals::MoveObjectCloser(body, true));
    // The same eighth of the way on the short range from 100 to 5: 100 - 11.875 = 88.125.
    EXPECT_FLOAT_EQ(Z(), 100.0f - 0.125f * 95.0f);
    Loop::Run(8);
    EXPECT_FLOAT_EQ(Z(), 5.0f);
}

TEST_F(MoveObjectCloserTest, StoppedTimeLeavesTheObjectWhereItWasPut) {
    engine::Time::SetTimeScale(0);
    // This frame brings the zero time scale into the frame time. Without it, the routine's first
    // step could still use the earlier step length and move the body.
    Loop::Step();
    const auto handle = runner->StartCoroutine(HalcyraGlobals::MoveObjectCloser(body, false));
    Loop::Run(20);
    EXPECT_FLOAT_EQ(Z(), 10000000.0f);
    EXPECT_TRUE(handle.IsRunning());
}

TEST_F(MoveObjectCloserTest, AnActiveCompanionStaysWhereItIs) {
    companion->SetActive(true);
    runner->StartCoroutine(HalcyraGlobals::MoveObjectCloser(body, false));
    EXPECT_EQ(companion->transform()->localPosition, engine::Vector3(7, 8, 9));
}

TEST_F(MoveObjectCloserTest, AnObjectDestroyedOnTheWayEndsTheRoutine) {
    const auto handle = runner->StartCoroutine(HalcyraGlobals::MoveObjectCloser(body, false));
    // The routine runs on the runner's object, which stays alive, so it has to notice for itself
    // that the body is gone.
    engine::Destroy(body);
    Loop::Run(2);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
