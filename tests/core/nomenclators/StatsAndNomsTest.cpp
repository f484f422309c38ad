/*
 * Checks the way from a statistics reply to rebuilt nomenclator lists. The statistics request
 * fills count lists, versions and ad units, and decides from the nomenclator version whether the
 * nomenclator text must be downloaded and saved. RequestStats runs that request alone with a
 * chosen saved version and edition key, while TriggerAndWait sends the signal that starts the
 * whole flow, rebuild included. Server replies, saved values and the built-in file have to be in
 * place before either is called. Offline, the saved text or the built-in file takes the server's
 * place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/nomenclators/NomenclatorFixtures.h"
#include "model/AppSignals.h"
#include "platform/assets/DataDirectory.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "server/DataServerTest.h"
#include "server/StatsRequest.h"

namespace {

using fixtures::ScriptedServer;
using testing::ElementsAre;
using testing::Field;
using Reply = ScriptedServer::Reply;

// Source of a statistics reply. Tests change nomenclatorVersion to steer the download decision;
// the default 7 equals the saved version that some tests pass, which keeps the download out of
// them.
struct StatsReply {
    int nomenclatorVersion = 7;
    // Star is listed twice, so its breakdowns have to be joined; one COUNT is the text "10";
    // EnvelopedStar has no breakdown at all; and "VariableStar Cepheid" holds a text that would be
    // relabelled at the level above.
    std::string blocks = R"("StellarObjects": {"SUBTYPES": [
        {"TYPE": "Star", "COUNT": 100,
         "SUBTYPES": [{"TYPE": "Main sequence", "COUNT": 90}, {"TYPE": "Giant", "COUNT": "10"}]},
        {"TYPE": "VariableStar", "COUNT": 20,
         "SUBTYPES": [{"TYPE": "VariableStar Cepheid", "COUNT": 5}]},
        {"TYPE": "EnvelopedStar", "COUNT": 3},
        {"TYPE": "NeutronStar", "COUNT": 4, "SUBTYPES": [{"TYPE": "NeutronStar", "COUNT": 4}]},
        {"TYPE": "BlackHole", "COUNT": 2, "SUBTYPES": [{"TYPE": "Stellar", "COUNT": 2}]},
        {"TYPE": "Star", "COUNT": 1, "SUBTYPES": [{"TYPE": "Dwarf", "COUNT": 1}]}]},
      "SpTypes": {"SUBTYPES": [{"TYPE": "HighMassXrayBinary", "COUNT": 6}]},
      "Interstellar gas": {"SUBTYPES": [{"TYPE": "Nebula", "COUNT": 8}]},
      "SystemTypes": {"SUBTYPES": [{"TYPE": "Single Star", "COUNT": 9}]})";

    // The object sits in an array of one, the form the reader demands. The app versions and ad
    // unit codes all differ, so a test can tell which one an edition picked.
    std::string Json() const {
        return R"([{"GalacticStructuresVersion": 12, "NomenclatorVersion": )" +
               std::to_string(nomenclatorVersion) +
               R"(, "OrvennaVersion": "1.0", "HalcyraVersion": "2.0",
            "OrvennaVantorVersion": "3.0", "AOVIU": "11", "AOVIH": "12", "AOVIM": "13",
            "AHXIU": "21", "AHXIH": "22", "AHXIM": "23", )" +
               blocks + "}]";
    }
};

class StatsAndNomsTest : public DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        assets::DataDirectory::Set(dataDir.Path());
        // With both tables on, the triggered flow asks for the longest list, 21 subtypes, which
        // the 23 form fields counted in the trigger test rest on.
        SetEdition(true, true);
    }

    static void SetEdition(bool galaxy, bool sector) {
        CommonGlobals::editionTables = [galaxy, sector] {
            return CommonGlobals::EditionTables{galaxy, sector};
        };
    }

    void WriteBuiltIn(const std::string& text) {
        // The folder must exist first, as a file stream creates no directories. The unnamed stream
        // closes at the end of its statement, so the file is complete before the flow reads it.
        std::filesystem::create_directories(dataDir.Path() / "resources");
        std::ofstream(dataDir.Path() / "resources" / "nomenclators.json") << text;
    }

    void ScriptStats(const StatsReply& reply) {
        server.Script("/DBStatsV4", {Reply(200, Encipher(reply.Json()))});
    }
    void ScriptNomenclators(Reply reply) { server.Script("/NomenclatorsV3", {std::move(reply)}); }

    // The statistics request of GetStatsAndNoms, with its saved version and edition key.
    void RequestStats(int savedVersion, const std::string& key, bool onlyNoms) {
        Start(CommonGlobals::POSTDBstatsV3(Url("DBStatsV4"), "fr", {savedVersion, key}, onlyNoms,
                                           Recorder()));
    }

    // Runs GetStatsAndNoms as the trigger signal does, until the store has been rebuilt.
    bool TriggerAndWait(const std::string& trigger) {
        // The instance has to exist before the signal goes out, so that it is there to receive it.
        CommonGlobals::Instance();
        ui::Signals::Send("General", trigger);
        // Filled disk types are the sign of a finished rebuild. This needs an empty list at the
        // start and a text with at least one DiskType; a leftover entry would end the wait before
        // the flow has run.
        return StepUntil([] { return !CommonGlobals::diskTypes.empty(); });
    }

    static std::string SavedText() { return save::Load<std::string>("Nomenclators", ""); }
    // DD means that kFull was read and PD that kSmall was, so one code tells the source of the
    // lists.
    static std::string FirstDiskCode() {
        return CommonGlobals::diskTypes.empty() ? "" : *CommonGlobals::diskTypes[0].CODE;
    }

    testsupport::TempDir dataDir;
};

struct Decision {
    const char* label;
    int saved;
    int server;
    bool onlyNoms;
    const char* key;
    bool requested;
};

TEST_F(StatsAndNomsTest, DecidesWhenToDownloadTheNomenclators) {
    // A download needs an edition key and either a server version above the saved one or onlyNoms.
    // 8 against 7 downloads; 8 against 9 does not, so an older server cannot replace a newer text;
    // and without a key even 8 against 0 with onlyNoms stays without a request.
    const Decision decisions[] = {
        {"first run", 0, 3, false, "S1Nom", true},
        {"same version", 7, 7, false, "S3Nom", false},
        {"newer version", 7, 8, false, "VantorNom", true},
        {"older server", 9, 8, false, "S1Nom", false},
        {"only nomenclators", 7, 7, true, "S1Nom", true},
        {"no edition key", 0, 8, true, "", false},
    };
    for (const Decision& d : decisions) {
        SCOPED_TRACE(d.label);
        reports.clear();
        // Removed so that its presence after the round means that this round wrote it. The saved
        // version goes in as an argument, so the decision does not depend on the key.
        save::DeleteKey("NomVer");
        const std::size_t before = server.RequestsTo("/NomenclatorsV3").size();
        StatsReply reply;
        reply.nomenclatorVersion = d.server;
        ScriptStats(reply);
        ScriptNomenclators(Reply(200, Encipher(nomfixtures::kSmall)));
        RequestStats(d.saved, d.key, d.onlyNoms);
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_THAT(reports, ElementsAre(true));
        EXPECT_EQ(server.RequestsTo("/NomenclatorsV3").size(), before + (d.requested ? 1 : 0));
        EXPECT_EQ(save::KeyExists("NomVer"), d.requested);
        if (d.requested) {
            EXPECT_EQ(save::Load<int>("NomVer"), d.server);
            EXPECT_EQ(SavedText(), nomfixtures::kSmall);
        }
    }
}

TEST_F(StatsAndNomsTest, SendsTheSubtypeListOfEachEdition) {
    struct Edition {
        const char* key;
        std::size_t count;
        const char* first;
        const char* second;
        const char* last;
    };
    const Edition editions[] = {
        {"S1Nom", 18, "OV", "PlanetStatus", "Facility"},
        {"S3Nom", 19, "HC", "PlanetStatus", "Facility"},
        {"VantorNom", 21, "NEWS", "PlanetStatus", "Facility"},
    };
    ScriptStats(StatsReply{});
    ScriptNomenclators(Reply(200, Encipher("[]")));
    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.key);
        reports.clear();
        RequestStats(0, edition.key, false);
        ASSERT_TRUE(WaitForReports(1));
        const auto form = server.RequestsTo("/NomenclatorsV3").back().form;
        // language and type come before the subtypes, so subtype[i] is at index i + 2. For S1Nom
        // that makes 18 + 2 = 20 fields, the last one named subtype[17].
        ASSERT_EQ(form.size(), edition.count + 2);
        EXPECT_EQ(form[0], std::make_pair(std::string("language"), std::string("fr")));
        EXPECT_EQ(form[1], std::make_pair(std::string("type"), std::string("NOM")));
        EXPECT_EQ(form[2], std::make_pair(std::string("subtype[0]"), std::string(edition.first)));
        EXPECT_EQ(form[3], std::make_pair(std::string("subtype[1]"), std::string(edition.second)));
        EXPECT_EQ(form.back(), std::make_pair("subtype[" + std::to_string(edition.count - 1) + "]",
                                              std::string(edition.last)));
    }
    EXPECT_EQ(server.RequestsTo("/NomenclatorsV3").back().form[6].second, "Asterism");
}

TEST_F(StatsAndNomsTest, FillsTheStatisticsListsWithRelabelledBlockEntries) {
    ScriptStats(StatsReply{});
    RequestStats(7, "", false);
    ASSERT_TRUE(WaitForReports(1));
    const auto types = [](const std::vector<DBStats>& list) {
        std::vector<std::string> names;
        for (const DBStats& stats : list) {
            names.push_back(*stats.TYPE + "=" + std::to_string(stats.COUNT));
        }
        return names;
    };
    using CG = CommonGlobals;
    EXPECT_THAT(types(CG::StellarObjects),
                ElementsAre("Star=100", "Variable Star=20", "Young Stellar Object=3",
                            "Neutron star=4", "Stellar black hole=2", "Star=1"));
    // Breakdowns keep their own names; every matching entry contributes.
    EXPECT_THAT(types(CG::StarTypes), ElementsAre("Main sequence=90", "Giant=10", "Dwarf=1"));
    EXPECT_THAT(types(CG::VariableStarTypes), ElementsAre("VariableStar Cepheid=5"));
    EXPECT_THAT(types(CG::NeutronStarTypes), ElementsAre("NeutronStar=4"));
    EXPECT_THAT(types(CG::BlackHoles), ElementsAre("Stellar=2"));
    EXPECT_THAT(types(CG::EnvelopedStarTypes), ElementsAre());
    // Relabel replaces Xray inside the word and keeps the rest, so HighMass, "X-ray binary" and
    // Binary are what comes out, joined.
    EXPECT_THAT(types(CG::SpTypes), ElementsAre("HighMassX-ray binaryBinary=6"));
    EXPECT_THAT(types(CG::InterstellarGas), ElementsAre("Nebula=8"));
    EXPECT_THAT(types(CG::SystemTypes), ElementsAre("Single Star=9"));
    EXPECT_THAT(types(CG::Planets), ElementsAre());
    EXPECT_THAT(types(CG::MagnetarTypes), ElementsAre());
}

TEST_F(StatsAndNomsTest, RelabelsSubstringsInOrder) {
    // The replacement works on parts of a word and on each occurrence, as XrayXray shows; a type
    // without a known part is returned as it came.
    const std::pair<const char*, const char*> cases[] = {
        {"EnvelopedStar", "Young Stellar Object"},
        {"LowMassXray", "LowMassX-ray binary"},
        {"VariableStar", "Variable Star"},
        {"BlackHole", "Stellar black hole"},
        {"NeutronStar", "Neutron star"},
        {"XrayXray", "X-ray binaryX-ray binary"},
        {"Galaxy", "Galaxy"},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(StatsRequest::Relabel(type), expected);
    }
}

TEST_F(StatsAndNomsTest, SavesVersionsAndAdUnitsByEdition) {
    struct EditionCase {
        int scene;
        const char* appVersion;
        std::optional<std::string> ultra, high, medium;
    };
    const EditionCase cases[] = {
        {0, "1.0", "ca-app/11", "ca-app/12", "ca-app/13"},
        {1, "2.0", "ca-app/21", "ca-app/22", "ca-app/23"},
        {2, "3.0", "kept", "kept", "kept"},
    };
    CommonGlobals::Instance()->adUnitPrefix = "ca-app/";
    ScriptStats(StatsReply{});
    for (const EditionCase& c : cases) {
        SCOPED_TRACE(c.scene);
        reports.clear();
        ui::Signals::ClearHistory();
        CommonGlobals::scene = c.scene;
        // A known value in all three, so that scene 2 can show that it leaves the ad units
        // untouched while still saving its own app version.
        CommonGlobals::ultraHighInterstitial = CommonGlobals::highInterstitial =
            CommonGlobals::mediumInterstitial = "kept";
        RequestStats(7, "S1Nom", false);
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_EQ(save::Load<std::string>("AppVersion"), c.appVersion);
        EXPECT_EQ(save::Load<int>("GStructVerServer"), 12);
        EXPECT_EQ(CommonGlobals::ultraHighInterstitial, c.ultra);
        EXPECT_EQ(CommonGlobals::highInterstitial, c.high);
        EXPECT_EQ(CommonGlobals::mediumInterstitial, c.medium);
        EXPECT_TRUE(ui::Signals::WasSent(appsignals::VersionCheck));
    }
}

TEST_F(StatsAndNomsTest, UnreadableStatisticsReplyFailsAndLogs) {
    // The version is there and newer than the saved 0, but the object is not inside an array, so
    // the reply is refused and no download follows.
    server.Script("/DBStatsV4", {Reply(200, Encipher(R"({"NomenclatorVersion": 9})"))});
    RequestStats(0, "S1Nom", false);
    ASSERT_TRUE(WaitForReports(1));
    EXPECT_THAT(reports, ElementsAre(false));
    EXPECT_TRUE(log.Contains("Cannot parse JSON\n"));
    EXPECT_TRUE(server.RequestsTo("/NomenclatorsV3").empty());
}

TEST_F(StatsAndNomsTest, FailedOrDamagedNomenclatorDownloadKeepsVersionAndText) {
    save::Save("NomVer", 7);
    save::Save("Nomenclators", nomfixtures::kSmall);
    StatsReply reply;
    reply.nomenclatorVersion = 8;
    ScriptStats(reply);
    // One download fails by status, the other arrives with 200 but breaks off inside the JSON. The
    // second shows that the text is checked before it may replace the saved one.
    for (Reply failure : {Reply(500), Reply(200, Encipher("[{\"SUBTYPE\": \"DiskT"))}) {
        reports.clear();
        log.Clear();
        ScriptNomenclators(failure);
        RequestStats(7, "S1Nom", false);
        ASSERT_TRUE(WaitForReports(1));
        EXPECT_THAT(reports, ElementsAre(false));
        EXPECT_TRUE(log.Contains("Error when loading nomenclators."));
        // Saving 8 here would make the next run take the old text for current and skip the
        // download.
        EXPECT_EQ(save::Load<int>("NomVer"), 7);
        EXPECT_EQ(SavedText(), nomfixtures::kSmall);
    }
}

TEST_F(StatsAndNomsTest, TriggerDownloadsAndRebuildsTheStore) {
    save::Save("NomVer", 7);
    StatsReply reply;
    reply.nomenclatorVersion = 8;
    ScriptStats(reply);
    ScriptNomenclators(Reply(200, Encipher(nomfixtures::kFull)));
    ASSERT_TRUE(TriggerAndWait("TriggerGetStatsAndNoms"));
    EXPECT_EQ(FirstDiskCode(), "DD");
    EXPECT_EQ(CommonGlobals::GalaxyTypes.size(), 2u);
    EXPECT_EQ(save::Load<int>("NomVer"), 8);
    EXPECT_EQ(server.RequestsTo("/NomenclatorsV3").at(0).form.size(), 23u);
}

TEST_F(StatsAndNomsTest, OnlyNomsTriggerDownloadsAtTheSameVersion) {
    save::Save("NomVer", 7);
    ScriptStats(StatsReply{});
    ScriptNomenclators(Reply(200, Encipher(nomfixtures::kSmall)));
    CommonGlobals::language = "de";
    ASSERT_TRUE(TriggerAndWait("TriggerGetOnlyNoms"));
    EXPECT_EQ(FirstDiskCode(), "PD");
    EXPECT_EQ(server.RequestsTo("/NomenclatorsV3").at(0).form.at(0).second, "de");
}

TEST_F(StatsAndNomsTest, SameVersionRebuildsFromTheSavedText) {
    save::Save("NomVer", 7);
    save::Save("Nomenclators", nomfixtures::kSmall);
    // Equal versions mean no download, yet the lists start empty in memory, so they still have to
    // be built from the saved text.
    ScriptStats(StatsReply{});
    ASSERT_TRUE(TriggerAndWait("TriggerGetStatsAndNoms"));
    EXPECT_EQ(FirstDiskCode(), "PD");
    EXPECT_TRUE(server.RequestsTo("/NomenclatorsV3").empty());
}

TEST_F(StatsAndNomsTest, OfflineStartKeepsAUsableSavedText) {
    BuildSettings::Set("offline", "true");
    // The built-in text starts its disk types with DD, so PD below proves that the saved text was
    // preferred.
    WriteBuiltIn(nomfixtures::kFull);
    save::Save("NomVer", 9);
    save::Save("Nomenclators", nomfixtures::kSmall);
    ASSERT_TRUE(TriggerAndWait("TriggerGetStatsAndNoms"));
    EXPECT_EQ(FirstDiskCode(), "PD");
    EXPECT_EQ(SavedText(), nomfixtures::kSmall);
    EXPECT_EQ(save::Load<int>("NomVer"), 9);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(StatsAndNomsTest, OfflineStartFallsBackToTheBuiltInFile) {
    BuildSettings::Set("offline", "true");
    WriteBuiltIn(nomfixtures::kFull);
    for (const char* saved : {"", "[{\"SUBTYPE\""}) {
        SCOPED_TRACE(saved);
        // TriggerAndWait waits for this list to fill, so the entries of the first round must go or
        // the second would pass at once.
        CommonGlobals::diskTypes.clear();
        save::DeleteKey("Nomenclators");
        // With nothing to save, the key stays deleted; the two rounds thus cover a missing text
        // and one that breaks off.
        if (*saved != '\0') {
            save::Save("Nomenclators", std::string(saved));
        }
        ASSERT_TRUE(TriggerAndWait("TriggerGetStatsAndNoms"));
        EXPECT_EQ(FirstDiskCode(), "DD");
        EXPECT_EQ(SavedText(), nomfixtures::kFull);
        EXPECT_FALSE(save::KeyExists("NomVer"));
    }
}

TEST_F(StatsAndNomsTest, MissingBuiltInFileIsLoggedAndTheSavedTextStays) {
    BuildSettings::Set("offline", "true");
    save::Save("Nomenclators", std::string("broken"));
    CommonGlobals::Instance();
    ui::Signals::Send(appsignals::TriggerGetStatsAndNoms);
    // The lists stay empty here, so TriggerAndWait would not succeed; the log line marks the end
    // instead.
    ASSERT_TRUE(StepUntil([this] { return log.Contains("Can't find file"); }));
    EXPECT_EQ(SavedText(), "broken");
    EXPECT_TRUE(CommonGlobals::diskTypes.empty());
}

TEST_F(StatsAndNomsTest, DeleteVersionForgetsTheSavedVersion) {
    // Called first without a saved version, to show that a missing key is no error.
    CommonGlobals::DeleteVersion();
    save::Save("NomVer", 7);
    CommonGlobals::DeleteVersion();
    EXPECT_FALSE(save::KeyExists("NomVer"));
}

}  // namespace
