// The built executables, run as a user would: the main job offline, against a local data
// server, against a stopped one and with a key that does not match the server's.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ChildProcess.h"
#include "platform/save/SaveFile.h"
#include "support/RawEntries.h"
#include "support/TempDir.h"
#include "support/platform/SourceDir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testsupport::BackgroundProcess;
using testsupport::EnvironmentChanges;
using testsupport::ProcessResult;

// A run still going after this is killed and reports exit code -1, which no test here expects. The
// limit covers the whole run, including its own requests to a local server.
constexpr auto kRunLimit = std::chrono::seconds(90);

// Test keys of our own; nothing real.
const std::string kServerKey = "0f1e2d3c4b5a69788796a5b4c3d2e1f0a0112233445566778899aabbccddeeff";
// Both sides are given this same vector, so in the test with a mismatched key the key is the one
// thing that differs.
const std::string kServerIv = "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf";
// Has the same 64 hex digits as the server key, so it is well formed and the app gets as far as
// failing to decipher a reply, rather than being refused for its shape.
const std::string kOtherKey = "ffeeddccbbaa99887766554433221100f0e1d2c3b4a5968778695a4b3c2d1e0f";

// A data server of the test's own on a free loopback port.
class LocalServer {
public:
    // Port 0 has the operating system pick a free port, so servers of tests running side by side
    // do not collide. The address is therefore known only from the line the server prints once it
    // listens, and the constructor waits for that line.
    explicit LocalServer(const std::string& key)
        : process_(ORVENNA_DATASERVER_EXECUTABLE, {"--port", "0"},
                   {{"ORVENNA_CIPHER_KEY", key}, {"ORVENNA_CIPHER_IV", kServerIv}}) {
        const std::string prefix = "Listening on ";
        // The 30 seconds apply to each line, not to the whole start. When the output ends or no
        // line comes in time, the loop stops and url_ stays empty, which is why the tests assert a
        // non-empty address before they use the server.
        while (std::optional<std::string> line = process_.ReadLine(std::chrono::seconds(30))) {
            // rfind with position 0 can match only at the start of the line. The prefix is 13
            // characters long, so the address is everything from index 13 on.
            if (line->rfind(prefix, 0) == 0) {
                url_ = line->substr(prefix.size());
                return;
            }
        }
    }

    const std::string& Url() const { return url_; }
    // The address is kept after the stop, so a test can still point the app at a server that no
    // longer answers. The process remembers its exit code, so the destructor may stop it again
    // without harm.
    void Stop() { process_.Stop(); }

private:
    // Ties the server's life to this object: when a test returns, even through a failed ASSERT,
    // the member's destructor ends the child.
    BackgroundProcess process_;
    std::string url_;
};

// Runs the app as a separate process with controlled settings and keeps the last log for a failing
// test. RunApp takes a fresh save folder each time, so its runs share no saved state. A test whose
// runs must see each other's saves calls NewSaveDir once and passes that folder to RunAppIn for
// each run.
class MainJobTest : public ::testing::Test {
protected:
    // One run of the main job with a save folder of its own; the cipher settings are the
    // test's alone, never the caller's environment.
    ProcessResult RunApp(std::vector<std::string> args, const std::string& key = kServerKey) {
        return RunAppIn(NewSaveDir(), std::move(args), key);
    }

    // The folders are held by pointer, so a growing vector moves the pointers and not the TempDir
    // objects. A path taken before a later call still belongs to an object at the same place.
    const std::filesystem::path& NewSaveDir() {
        saveDirs_.push_back(std::make_unique<testsupport::TempDir>());
        return saveDirs_.back()->Path();
    }

    // settings: build settings of the run's own, as ORVENNA_<NAME> variables.
    ProcessResult RunAppIn(const std::filesystem::path& saveDir, std::vector<std::string> args,
                           const std::string& key = kServerKey,
                           const EnvironmentChanges& settings = {}) {
        // Goes after the test's own arguments, so a flag that takes several values, such as --set,
        // is ended by the next flag and does not swallow anything. An empty list still gives the
        // run its save folder.
        args.insert(args.end(), {"--save-dir", saveDir.string()});
        // An entry with std::nullopt removes the variable from what the child inherits. Without
        // that, a developer's own server address or offline setting would change what the runs
        // print.
        EnvironmentChanges environment = {{"ORVENNA_CIPHER_KEY", key},
                                          {"ORVENNA_CIPHER_IV", kServerIv},
                                          {"ORVENNA_OFFLINE", std::nullopt},
                                          {"ORVENNA_SERVER_ADDRESS", std::nullopt},
                                          {"ORVENNA_SAVE_DIR", std::nullopt},
                                          // Packs a run downloads stay with its save folder,
                                          // never in the user's own data folder.
                                          {"XDG_DATA_HOME", (saveDir / "data").string()}};
        // The order sets the precedence, since of two changes to one name the later wins: the
        // defaults above, then what the test set for all its runs, then the settings of this one
        // run. A test can thus replace XDG_DATA_HOME without touching the defaults.
        environment.insert(environment.end(), extraEnvironment_.begin(), extraEnvironment_.end());
        environment.insert(environment.end(), settings.begin(), settings.end());
        ProcessResult result =
            testsupport::RunProcess(ORVENNA_EXECUTABLE, args, environment, kRunLimit);
        // Overwritten by each run, so after a test with several runs it holds only the log of the
        // latest one.
        last_ = result.err;
        return result;
    }

    // Prints the log only when an expectation failed, so passing tests stay quiet. In a test that
    // loops over cases without stopping, the failing case may be an earlier one than the log
    // shown; the scoped trace in the failure message tells which.
    void TearDown() override {
        if (HasFailure()) {
            std::cerr << "Log of the last run:\n" << last_;
        }
    }

    // Released with the fixture, after the test body and TearDown, so each folder outlasts the
    // runs that use it.
    std::vector<std::unique_ptr<testsupport::TempDir>> saveDirs_;
    std::string last_;
    // Set by a test for its later runs.
    EnvironmentChanges extraEnvironment_;
};

// One offline run of the main job and what its screen and log show, or must not show.
struct OfflineRun {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores only.
    const char* name;
    std::vector<std::string> args;
    // The tests here use three codes: 0 when the job was done, 1 when the flags were fine but the
    // named thing is missing or cannot do what was asked, and 2 when the flags or their values are
    // refused. "--warp Nowhere" in the galaxy edition gives 1, while --warp without that edition
    // gives 2.
    int exitCode = 0;
    // The defaults let a row leave out what it does not check; an empty list checks nothing. The
    // rows use designated initialisers, so a new row must name its members in the order they are
    // declared here.
    std::vector<std::string> outHas = {};
    std::vector<std::string> errHas = {};
    std::vector<std::string> outLacks = {};
    std::vector<std::string> errLacks = {};
    // Reaches the child after the fixture's own environment, so a row can add a variable or
    // replace a default.
    EnvironmentChanges settings = {};
};

// Test names and failure messages name the run, not its bytes.
void PrintTo(const OfflineRun& run, std::ostream* out) {
    *out << run.name;
}

// Each row becomes a test of its own with a new save folder, so the order of rows does not matter
// and no row sees what another saved. Expected texts are plain substrings: a newline at the start
// or end pins a line's edge, and a text that breaks off early, such as "period" values or
// "Downloading: ", leaves the rest of the line open. Rows that expect a refusal name a piece of
// the message as well, so that a refusal for some other reason does not pass.
const OfflineRun kOfflineRuns[] = {
    {.name = "TheRecordsValuesOnlyAndTheSettledLayout",
     .args = {"--system", "Proxima Centauri"},
     .outHas = {"Proxima Centauri b (Planet), mass 1.07 Earth masses, semi-major axis 0.04857 au, "
                "period 11.1868 days",
                "Laid out: Alpha Centauri"},
     // The catalogue's stand-ins for an unknown mass, radius or period are never told as values.
     .outLacks = {" 1 Earth masses", " 1 Earth radii", " 1 Solar masses", " 1 Solar radii",
                  " 100 days"},
     .errLacks = {"did not settle"}},
    {.name = "GalaxyEditionUnknownObject",
     .args = {"--edition", "Orvenna", "--system", "Nowhere"},
     .exitCode = 1,
     .errHas = {"No galactic object named \"Nowhere\""}},
    {.name = "GalaxyEditionHasNoRecordDump",
     .args = {"--edition", "Orvenna", "--dump", "ObjectInfo"},
     .exitCode = 2,
     .errHas = {"--dump needs an edition with star systems"}},
    {.name = "WarpToNothing",
     .args = {"--edition", "Orvenna", "--warp", "Nowhere"},
     .exitCode = 1,
     .errHas = {"Nothing named \"Nowhere\" can be picked in this view"}},
    // Regions are looked at, not flown into.
    {.name = "WarpToARegion",
     .args = {"--edition", "Orvenna", "--warp", "Perseus Arm"},
     .exitCode = 1,
     .errHas = {"\"Perseus Arm\" offers no warp from this view"}},
    {.name = "WarpNeedsTheGalaxyEdition",
     .args = {"--warp", "Orion Arm"},
     .exitCode = 2,
     .errHas = {"--warp needs the Orvenna edition"}},
    {.name = "GalaxyExploreListsTheCataloguedObjects",
     .args = {"--edition", "Orvenna", "--list", "GalaxyExplore"},
     .outHas = {"Explore the galaxy (24 rows)\n"
                "- Milky Way Galaxy  type: Galaxy  picture: artist_mw\n"
                "- Andromeda Galaxy  type: Galaxy  picture: andromeda1\n"
                "- Cat's Eye Nebula  type: Planetary nebula  picture: cateye2\n",
                "\n- Orion Nebula  type: Emission nebula\n"},
     .outLacks = {"Orion Arm"}},
    {.name = "GalaxyFavouritesListTheBuiltInEntriesFirst",
     .args = {"--edition", "Vantor", "--list", "GalaxyFavourites"},
     .outHas = {"Galaxy favourites (9 rows)\n"
                "- Milky Way Galaxy  type: Galaxy type - Galaxy  picture: artist_mw\n"
                "- Andromeda Galaxy  type: Galaxy type - Galaxy  picture: andromeda1\n"
                "- The Solar System  type: Star system  picture: SolarSystem\n"
                "- Rosette Nebula  type: Emission nebula  picture: rosette4\n"}},
    {.name = "GalaxyListsNeedTheGalaxy",
     .args = {"--edition", "Halcyra", "--list", "GalaxyFavourites"},
     .exitCode = 2,
     .errHas = {"needs an edition with the galaxy"}},
    {.name = "ImagesOfAnObjectWithoutPictures",
     .args = {"--edition", "Orvenna", "--images", "Orion Nebula"},
     .outHas = {"Pictures of Orion Nebula (0)\n"}},
    {.name = "ImagesOfAnUnknownObject",
     .args = {"--edition", "Orvenna", "--images", "Nowhere"},
     .exitCode = 1,
     .errHas = {"No galactic object named \"Nowhere\""}},
    {.name = "ImagesNeedTheGalaxyEdition",
     .args = {"--images", "Pleiades"},
     .exitCode = 2,
     .errHas = {"--images needs the Orvenna edition"}},
    {.name = "ImagesExcludeSystem",
     .args = {"--edition", "Orvenna", "--images", "Pleiades", "--system", "Pleiades"},
     .exitCode = 2,
     .errHas = {"--system excludes --images"}},
    {.name = "MenuDumpNeedsStarSystems",
     .args = {"--dump", "Menu", "--edition", "Orvenna"},
     .exitCode = 2,
     .errHas = {"--dump", "Halcyra or Vantor"}},
    {.name = "CombinedMenuShowsGalaxyFavouritesBackdropAndMusic",
     .args = {"--dump", "Menu", "--edition", "Vantor"},
     .outHas = {"Galaxy favourites (6):\n    Cat's Eye Nebula (Planetary nebula)\n",
                "    Crab Nebula (Supernova remnant)\n",
                // Every device gets the combined menu's backdrop.
                " planet, star #", "  Music: Orbit LOOP (", " s); tracks: Orbit LOOP\n"}},
    {.name = "MenuShowsTheFavouritesAndTheOfflinePopup",
     .args = {"--dump", "Menu"},
     .outHas = {"Popup: No connection - The data server cannot be reached.", "[Continue] [Retry]\n",
                "Main menu\n  Caption: Loading...\n",
                "Favourites (16):\n    55 Cancri: 55 Cancri A e (Planet, ",
                "  New-planet log: no entries\n",
                "  Graphics profile: ", "  Tip: ", "  Music: Orbit LOOP ("},
     .outLacks = {"Galaxy favourites"}},
    {.name = "FavouritesListTheSolarSystemFirst",
     .args = {"--list", "Favourites"},
     .outHas = {"Favourites (17 rows)\n- The Solar System  icon: SolarSystem  counts: Planet 8, "
                "Dwarf Planet 10, Disk 2, Moon 157, Star 1\n",
                "- Cygnus X-1  icon: blackhole over SystemTypeSingle  counts: Star 1, "
                "BlackHole 1\n"}},
    {.name = "BlackHolesListFromTheLocalDatabase",
     .args = {"--list", "BlackHoles"},
     .outHas = {"Black holes (", "\n- Cygnus X-1  icon: blackhole over SystemTypeSingle"}},
    {.name = "CountriesGridWithTheUsersLanguageFirst",
     .args = {"--list", "Countries", "--language", "de"},
     .outHas = {" cells), chosen flag: none\n- Österreich  flag: Austria\n- Deutschland  flag: "
                "Germany\n",
                "\n- Frankreich  flag: France\n"}},
    {.name = "VisitTapsTheBodyOnTheTargetPin",
     .args = {"--system", "Sirius", "--visit", "Sirius B"},
     .outHas = {"Visited \"Sirius B\""},
     .errHas = {"Picked \"Sirius B\" with a tap at ("}},
    {.name = "VisitOfABodyTheSystemLacks",
     .args = {"--system", "Sirius", "--visit", "Vulcan"},
     .exitCode = 1,
     .errHas = {"No body named \"Vulcan\" in \"Sirius\""},
     .outLacks = {"Visited"}},
    {.name = "VisitNeedsTheSectorScene",
     .args = {"--edition", "Orvenna", "--visit", "Sun"},
     .exitCode = 2,
     .errHas = {"--visit needs an edition with star systems"}},
    // Earth is listed with its moon, and its item opens its rows.
    {.name = "InfoPanelListsTheComponentsAndOpensTheVisitedBody",
     .args = {"--system", "The Solar System", "--visit", "Earth", "--dump", "InfoPanel"},
     .outHas = {"[Components]", "[icon_earth]  [Selected]  Earth\n", "Moon", "[Planetary data]",
                "5.972 * 10²⁴ kg", "6371 km"}},
    // The Sun's planets are listed below it.
    {.name = "InfoPanelOfAStarShowsItsStellarRows",
     .args = {"--system", "The Solar System", "--visit", "Sun", "--dump", "InfoPanel"},
     .outHas = {"[Physical data]", "4.6 billion years", "Jupiter"}},
    // The galaxy edition opens the galaxy scene's own panel on the object; it has no other dump.
    {.name = "GalaxyEditionPrintsTheObjectsPanel",
     .args = {"--edition", "Orvenna", "--system", "Pleiades", "--dump", "InfoPanel"},
     .outHas = {"Object type  Open cluster\n", "Distance from the Sun  136 pc\n",
                "Constellation  Taurus\n"}},
    {.name = "GalaxyPanelDumpExcludesWarp",
     .args = {"--edition", "Orvenna", "--warp", "Orion Arm", "--dump", "InfoPanel"},
     .exitCode = 2,
     .errHas = {"--dump excludes --warp"}},
    {.name = "StatisticsOfflineAreEmptyCharts",
     .args = {"--dump", "Statistics", "--edition", "Vantor"},
     .outHas = {"[System types]  (1 of 13)\n  Dial\n    Total systems  0\n",
                "  Icon grid (0 items)\n"},
     .errHas = {"No statistics have been received"}},
    {.name = "AutocompleteSuggestions",
     .args = {"--autocomplete", "alfa cen"},
     .outHas = {"Suggestions for \"alfa cen\":\n  Alpha Centauri\n",
                "  Alpha Centauri A  (in Alpha Centauri)\n"}},
    {.name = "AutocompleteWantsThreeCharacters",
     .args = {"--autocomplete", "al"},
     .outHas = {"type at least 3 characters"}},
    {.name = "AutocompleteExcludesSearch",
     .args = {"--autocomplete", "alfa", "--search", "alfa"},
     .exitCode = 2},
    {.name = "AutocompleteNeedsStarSystems",
     .args = {"--autocomplete", "alfa", "--edition", "Orvenna"},
     .exitCode = 2},
    {.name = "AboutPageSaysWhatEachButtonHandsToTheDevice",
     .args = {"--about"},
     .outHas = {"About page:\n", "  SIMBADButton opens https://simbad.cds.unistra.fr/simbad/\n",
                "  OrvennaButton opens market://details?id=com.example.orvenna\n",
                "  HalcyraButton not shown in this edition\n",
                "  TikTokButton opens nothing: no target is set in this build\n",
                "  EmailButton opens mailto:help@example.org?subject=Feedback&body="
                "Please%20Enter%20your%20message%20here%0A%0A",
                "    Subject: Feedback\n    Body:\n", "      Please Do Not Modify This\n",
                "      OS: Linux", "  Shown for this edition: Review Badge Space\n"},
     .settings = {{"ORVENNA_SUPPORT_EMAIL", "help@example.org"},
                  {"ORVENNA_STORE_ORVENNA", "com.example.orvenna"}}},
    {.name = "NotificationsGrantedSubscribeTheWeeklyTopic",
     .args = {"--notifications"},
     .outHas = {"Notification permission: granted\n", "Registered for push messages: on\n",
                "Push topics: weekly_planets\n", "  Weekly new planets: On (green)\n",
                "  Daily new planets: Off (red)\n", "App icon badge: 0\n"}},
    {.name = "NotificationsDeniedSubscribeNothing",
     .args = {"--notifications", "--permission", "denied"},
     .outHas = {"Notification permission: denied\n", "Push topics: none\n"}},
    {.name = "NotificationsUndecidedSubscribeNothing",
     .args = {"--notifications", "--permission", "undecided"},
     .outHas = {"Notification permission: not answered yet\n", "Push topics: none\n"}},
    {.name = "NotificationsWeeklySwitchOffLeavesTheTopic",
     .args = {"--notifications", "--weekly", "off", "--daily", "on"},
     .outHas = {"Notification permission: granted\n", "Push topics: none\n",
                "  Weekly new planets: Off (red)\n", "  Daily new planets: On (green)\n"}},
    {.name = "NotificationsOfTheGalaxyEditionHaveNoWeeklyRow",
     .args = {"--notifications", "--edition", "Orvenna"},
     .outHas = {"Push topics: weekly_planets\n",
                "  Weekly new planets: not shown in this edition\n"}},
    {.name = "SetSavesSettingsAndSaysWhatItSaved",
     .args = {"--set", "FPS=60", "MusicVolume=35", "SpawnRocks=off"},
     .outHas = {"Graphics settings:\n  FPS: 60 frames per second\n",
                "Flight mode settings:\n  SpawnRocks: Off\n",
                "Sound settings:\n  MusicVolume: 35 %\n"},
     .outLacks = {"WarpOption", "Laid out"}},
    {.name = "SettingsDumpShowsEverySettingAsThePagesDo",
     .args = {"--dump", "Settings", "--set", "TerrainDetail=3", "--set", "Gravity=2"},
     .outHas = {"  TerrainDetail: High (2, ultra profile)\n", "  Gravity: Medium (level 2)\n",
                "  Bloom: not saved\n", "  AudioTracks: not saved\n"}},
    {.name = "SettingsDumpInTheGalaxyEdition",
     .args = {"--edition", "Orvenna", "--dump", "Settings"},
     .outHas = {"Graphics settings:\n  FPS: "}},
    {.name = "SetRefusesAnUnknownKey",
     .args = {"--set", "FPS=60", "Loudness=3"},
     .exitCode = 2,
     .errHas = {"no setting is saved under \"Loudness\""}},
    {.name = "SetRefusesABadValue",
     .args = {"--set", "FPS=45"},
     .exitCode = 2,
     .errHas = {"FPS takes 30, 60 or 120 (frames per second), not \"45\""}},
    {.name = "SetRefusesAnUnknownTrack",
     .args = {"--set", "AudioTrack=Moonlight"},
     .exitCode = 2,
     .errHas = {"AudioTrack takes one of the tracks Orbit LOOP, "}},
    {.name = "ServerAddressMustBeHttp",
     .args = {"--server", "ftp://127.0.0.1/"},
     .exitCode = 2,
     .errHas = {"not an http or https address"}},
    // The aliens' pack is downloaded first; paging wraps both ways.
    {.name = "CharacterMenuDownloadsAFamilyAndPagesItsVariants",
     .args = {"--characters", "Alien soldiers,previous,next,Female android"},
     .outHas = {"Character menu\nCells: Female android (chosen), Male soldiers, Alien soldiers, "
                "Cyborgs\n",
                "> Alien soldiers\n  Downloading: ", " MB/ 28 MB\n",
                "Cells: Female android, Male soldiers, Alien soldiers (chosen), Cyborgs\n"
                "Preview: AlienSoldier1, scale 0.5, yaw ",
                "> previous\n", "Preview: AlienSoldier4, scale 0.5",
                "Saved character: AlienSoldier4\n", "> next\n",
                "Saved character: AlienSoldier1\nPaging buttons: shown\n", "> Female android\n",
                "Saved character: none (the default character)\n"
                "Paging buttons: hidden\n"}},
    {.name = "CharacterMenuRefusesAnUnknownAction",
     .args = {"--characters", "Male soldiers,Robots"},
     .exitCode = 2,
     .errHas = {"not a comma-separated list of cell names, next and previous"}},
    {.name = "ShipMenuChoosesAShipThatTheSectorSceneThenFlies",
     .args = {"--ships", "Ship", "--choose", "AlienFighter"},
     .outHas = {"Ship menu\n", "List: Ship\n  Explorer (chosen)\n  Alien Fighter\n",
                "> AlienFighter\n", "  Alien Fighter (chosen)\n", "On the stand: AlienFighter\n",
                "Saved ship: AlienFighter; skin: none;", "> close\n",
                "The sector scene flies: AlienFighter\n"}},
    {.name = "ShipMenuShowsTheShieldsByTheirIcons",
     .args = {"--ships", "Shield", "--choose", "RedShield"},
     .outHas = {"List: Shield\n  [icon BlueShield]\n", "  [icon RedShield] (chosen)\n",
                "shield: RedShield; thrusters: the ship's own\n",
                "The sector scene flies: Explorer\n"}},
    {.name = "ShipMenuRefusesAnUnknownList",
     .args = {"--ships", "Wings"},
     .exitCode = 2,
     .errHas = {"--ships"}},
    {.name = "ShipMenuRefusesACellOfAnotherList",
     .args = {"--ships", "Shield", "--choose", "Explorer"},
     .exitCode = 2,
     .errHas = {"--choose Explorer: the Shield list has no such cell (its cells: BlueShield, "}},
    {.name = "ChooseNeedsTheShipMenu",
     .args = {"--choose", "Explorer"},
     .exitCode = 2,
     .errHas = {"--choose requires --ships"}},
    {.name = "ChoiceMenusNeedStarSystems",
     .args = {"--edition", "Orvenna", "--ships", "Ship"},
     .exitCode = 2,
     .errHas = {"--characters and --ships need an edition with star systems"}},
};

// Joins the fixture's run helpers with the table parameter, so the rows get the same environment
// and the same log on failure as the hand-written tests.
class MainJobOfflineRunTest : public MainJobTest,
                              public ::testing::WithParamInterface<OfflineRun> {};

TEST_P(MainJobOfflineRunTest, ShowsWhatTheScreenShows) {
    const OfflineRun& c = GetParam();
    // Calls RunAppIn directly because RunApp has no way to pass a row's settings. The key has to
    // be spelled out, as it comes before the settings in the parameter list.
    const ProcessResult run = RunAppIn(NewSaveDir(), c.args, kServerKey, c.settings);
    // EXPECT rather than ASSERT, so a wrong exit code still lets the texts below be checked and
    // one failing run reports all that differs.
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // Each text is looked for in the whole output on its own. The order of a row's texts is not
    // checked; a test that cares about order compares positions instead.
    for (const std::string& text : c.outHas) {
        EXPECT_THAT(run.out, HasSubstr(text));
    }
    for (const std::string& text : c.errHas) {
        EXPECT_THAT(run.err, HasSubstr(text));
    }
    // The leading space in these texts matters: " 1 Earth masses" is found in "mass 1 Earth
    // masses" but not in "mass 1.07 Earth masses", so the real value passes while a bare 1 fails.
    for (const std::string& text : c.outLacks) {
        EXPECT_THAT(run.out, Not(HasSubstr(text)));
    }
    for (const std::string& text : c.errLacks) {
        EXPECT_THAT(run.err, Not(HasSubstr(text)));
    }
}

// The function at the end names each test after its row instead of its index, as in
// Runs/MainJobOfflineRunTest.ShowsWhatTheScreenShows/WarpToNothing. A single row can then be
// picked with a filter, and inserting a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Runs, MainJobOfflineRunTest, ::testing::ValuesIn(kOfflineRuns),
                         [](const ::testing::TestParamInfo<OfflineRun>& info) {
                             return std::string(info.param.name);
                         });

// Settings saved by one run are what the next reads; a refused --set saves none of its values.
TEST_F(MainJobTest, SetSettingsLastForTheNextRunAndARefusedSetSavesNothing) {
    // One folder for all three runs, since the test is about what one process leaves for the next.
    // RunApp would give each run an empty folder.
    const std::filesystem::path& saveDir = NewSaveDir();
    EXPECT_EQ(RunAppIn(saveDir, {"--set", "MusicVolume=35", "GraphicsProfile=4"}).exitCode, 0);
    // FPS=120 is acceptable by itself and stands before the refused Gravity=9. If values were
    // saved one by one as they are read, 120 would be on disk by the time the run fails.
    EXPECT_EQ(RunAppIn(saveDir, {"--set", "FPS=120", "Gravity=9"}).exitCode, 2);
    const ProcessResult dump = RunAppIn(saveDir, {"--dump", "Settings"});
    EXPECT_EQ(dump.exitCode, 0);
    // Both values come from the first run, so the refused second run has not disturbed them
    // either.
    EXPECT_THAT(dump.out, HasSubstr("  MusicVolume: 35 %\n"));
    EXPECT_THAT(dump.out, HasSubstr("  GraphicsProfile: 4 (ultra high)\n"));
    // Tells a complete refusal from a partial one: a leftover from the second run would show 120
    // here.
    EXPECT_THAT(dump.out, HasSubstr("  FPS: not saved\n"));
}

TEST_F(MainJobTest, OfflinePrintsTheSolarSystemFromTheLocalDatabase) {
    // With no flags beyond the save folder the app takes its defaults: the Halcyra edition and the
    // Solar System, as the scene name and the record below show.
    const ProcessResult run = RunApp({});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("Scene 'Main Menu - Halcyra' loaded"));
    EXPECT_THAT(run.err, HasSubstr("Took \"The Solar System\" from the local database"));
    // An attempt at the server is logged as "Fetching", as the online test expects. Its absence
    // shows that the offline run went straight to the local database instead of failing over to
    // it.
    EXPECT_THAT(run.err, Not(HasSubstr("Fetching")));
    EXPECT_THAT(run.out, HasSubstr("The Solar System\nType: Single Star"));
    for (const char* body : {"Sun (Star)", "Earth (Planet)", "Moon", "Jupiter"}) {
        EXPECT_THAT(run.out, HasSubstr(body));
    }
    // Then the sector scene lays it out, with the eight planets at their orbits.
    EXPECT_THAT(run.err, HasSubstr("Opening \"The Solar System\" in the sector scene"));
    EXPECT_THAT(run.out, HasSubstr("Laid out: The Solar System (Single Star)\n  Sun [singleStar]"));
    // Mercury is checked with its whole tag list, the others only up to the opening bracket, so
    // that one line pins the format and the rest just pin the presence of each planet.
    const std::vector<std::string> planets = {"Mercury [planet, saturn, astronomy, galaxy] at",
                                              "Venus [",
                                              "Earth [",
                                              "Mars [",
                                              "Jupiter [",
                                              "Saturn [",
                                              "Uranus [",
                                              "Neptune ["};
    // The newline and two spaces hold the match to the start of a line at the depth of the
    // system's own bodies. A planet named in the record printed earlier, or inside another line,
    // does not count.
    for (const std::string& planet : planets) {
        EXPECT_THAT(run.out, HasSubstr("\n  " + planet)) << planet;
    }
    // These are Earth's figures: one astronomical unit and the sidereal year, which is slightly
    // longer than the calendar's 365 days.
    EXPECT_THAT(run.out, HasSubstr("orbit 1 AU every 365.256 days"));
    EXPECT_THAT(run.out, HasSubstr("Sector cell (0, 0, 0): "));
    EXPECT_THAT(run.out, HasSubstr("\n  Alpha Centauri (Ternary system)"));
}

TEST_F(MainJobTest, AStoredNumberNoDoubleHoldsIsReportedAndTheSystemStillLaysOut) {
    const std::filesystem::path& saveDir = NewSaveDir();
    {
        // The save file's own writer cannot write such a number; another writer could.
        save::SaveFile::SetDirectory(saveDir);
        // The entry is first saved in the ordinary way and then replaced in the file with raw
        // text, this test process acting as the other writer. The app starts only after this
        // block, so it reads the finished file.
        save::Save("SystemBG", true);
        save::SaveFile::ResetStatics();
        // The largest double is about 1.8E+308, so 1e400 is a well-formed number in text that no
        // double can hold. Plain garbage would test a different failure.
        testsupport::RawEntries(saveDir / save::SaveFile::DefaultFileName).Put("SystemBG", "1e400");
    }
    const ProcessResult run = RunAppIn(saveDir, {});
    // One unreadable setting must cost no more than that setting: the run names the key in its
    // log, exits with 0 and still prints the laid-out system.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("cannot read \"SystemBG\""));
    EXPECT_THAT(run.out, HasSubstr("Laid out: The Solar System (Single Star)"));
    EXPECT_THAT(run.err, Not(HasSubstr("did not lay out")));
}

// The galaxy edition goes on from its menu into the galaxy scene and prints what it built for
// the galactic object chosen, the Milky Way by default.
TEST_F(MainJobTest, TheGalaxyEditionPrintsTheGalaxySceneOfTheChosenObject) {
    // The arguments of one run and the texts its output must hold. Kept local because the checks
    // in the loop below are particular to this scene.
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{"--edition", "Orvenna", "--system", "Pleiades"},
         {"Galaxy scene: Pleiades (Open cluster), 136 pc from the Sun\n",
          "Structure layers (2):\n  1. Elliptical starfield: 300 stars",
          "labelled):\n  Alcyone: ", "\n  Maia: "}},
        {{"--edition", "Orvenna", "--system", "Large Magellanic Cloud"},
         {"Galaxy scene: Large Magellanic Cloud (Satellite Galaxy), 50 kpc from the Sun\n",
          "Galaxy shown: Milky Way Galaxy\n",
          "\n  Large Magellanic Cloud: 0.01 pc from the selection, 50 kpc from the Sun\n",
          "\n  Small Magellanic Cloud: ", "Regions: Galactic Center, Orion Arm"}},
        {{"--edition", "Orvenna"},
         {"Galaxy scene: Milky Way Galaxy (Region)", "Satellite galaxies ("}},
        {{"--edition", "Orvenna", "--system", "Galactic Center"},
         {"Black hole view: the central black hole with its accretion ring and two jets"}},
    };
    for (const Case& c : cases) {
        // Names the case by its last argument in failure messages: "Pleiades" for the first one,
        // and "Orvenna" for the one that selects no object and so gets the default.
        SCOPED_TRACE(c.args.back());
        const ProcessResult run = RunApp(c.args);
        EXPECT_EQ(run.exitCode, 0);
        // The menu scene loads in each case, also when an object is named on the command line; the
        // galaxy scene follows it and does not replace it.
        EXPECT_THAT(run.err, HasSubstr("Scene 'Main Menu - Orvenna' loaded"));
        EXPECT_THAT(run.err, HasSubstr("in the galaxy scene"));
        for (const std::string& line : c.shown) {
            EXPECT_THAT(run.out, HasSubstr(line));
        }
        // "Laid out" is printed by the sector scene. Looking at a galactic object must stay in the
        // galaxy scene; only a warp to a star, as with Mizar in the warp test, leads on to a
        // system.
        EXPECT_THAT(run.out, Not(HasSubstr("Laid out")));
    }
}

TEST_F(MainJobTest, TheGalaxyEditionPrintsItsMenuBeforeTheScene) {
    const ProcessResult run = RunApp({"--edition", "Orvenna"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The positions are kept because this test is about order, which substring checks alone cannot
    // show.
    const std::size_t menu = run.out.find("Galaxy menu\n");
    const std::size_t favourites =
        run.out.find("Galaxy favourites (6):\n    Cat's Eye Nebula (Planetary nebula)\n");
    const std::size_t scene = run.out.find("Galaxy scene: ");
    // Asserted before the comparisons because npos is the largest size_t: with the scene text
    // missing, "favourites < scene" would hold and the test would pass for the wrong reason.
    ASSERT_NE(menu, std::string::npos) << run.out;
    ASSERT_NE(favourites, std::string::npos) << run.out;
    ASSERT_NE(scene, std::string::npos) << run.out;
    EXPECT_LT(menu, favourites);
    EXPECT_LT(favourites, scene);
    // These lines are checked only for presence, and each stops before a part that is not under
    // test, such as the length of the music or the colour of the backdrop star.
    EXPECT_THAT(run.out, HasSubstr("  Music: Orbit LOOP ("));
    EXPECT_THAT(run.out, HasSubstr("  Backdrop: star #"));
    EXPECT_THAT(run.out, HasSubstr("  Tip: "));
}

// --warp taps the object in the galaxy scene and prints the view its warp ends on; a star opens
// its system in the sector scene.
TEST_F(MainJobTest, TheGalaxyEditionWarpsToWhatItTaps) {
    // The last argument of each case must be the warp target, because the loop builds the expected
    // log line from it.
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> shown;
    };
    // The targets lead to different views: a region opens an arm map, a nebula its own scene, the
    // centre the black hole view, a satellite galaxy the list of its neighbours. Mizar also needs
    // --system, so that the scene starts at the moving group the star is tapped in.
    const Case cases[] = {
        {{"--edition", "Orvenna", "--warp", "Orion Arm"},
         {"Galaxy scene: Orion Arm (Region)\n", "Arm map centred on Orion Arm, ",
          "\n  Pleiades [OpenCluster]: -121.29, 28.96, -54.28 pc\n",
          "\n  The Solar System [singleStar]: 0.01, 0, 0 pc\n"}},
        {{"--edition", "Orvenna", "--warp", "Orion Nebula"},
         {"Galaxy scene: Orion Nebula (Emission nebula), 412 pc from the Sun\n",
          "Structure layers (2):\n"}},
        {{"--edition", "Orvenna", "--warp", "Galactic Center"},
         {"Black hole view: the central black hole"}},
        {{"--edition", "Orvenna", "--warp", "Large Magellanic Cloud"},
         {"\n  Large Magellanic Cloud: 0.01 pc from the selection, 50 kpc from the Sun\n"}},
        {{"--edition", "Orvenna", "--system", "Ursa Major Moving Group", "--warp", "Mizar"},
         {"Laid out: Mizar (Single Star)\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ProcessResult run = RunApp(c.args);
        EXPECT_EQ(run.exitCode, 0);
        // Shows that the object was reached by a tap at a screen position, the way a user would,
        // and not just looked up by name. The text stops at the bracket, so the coordinates may
        // change.
        EXPECT_THAT(run.err, HasSubstr("Picked \"" + c.args.back() + "\" with a tap at ("));
        for (const std::string& line : c.shown) {
            EXPECT_THAT(run.out, HasSubstr(line));
        }
    }
}

TEST_F(MainJobTest, ImagesPrintsThePicturesOfAnObjectWithTheirCaptions) {
    // The pictures' pack is on this device.
    testsupport::TempDir data;
    // The folder is created empty, and that is enough for the listing to count the pack as
    // present. It has to exist before the first run below.
    std::filesystem::create_directories(data.Path() / "orvenna" / "packs" / "ExtraTextures");
    // Overrides the default that keeps a run's data beside its save folder, so both runs here find
    // the same pack. The temporary folder is declared at the top of the test and therefore
    // outlives them.
    extraEnvironment_ = {{"XDG_DATA_HOME", data.Path().string()}};
    const ProcessResult pleiades = RunApp({"--edition", "Orvenna", "--images", "Pleiades"});
    EXPECT_EQ(pleiades.exitCode, 0);
    EXPECT_THAT(pleiades.out, HasSubstr("Pictures of Pleiades (1)\n- pleiades: The Pleiades\n"));
    // No translation is saved yet: the caption stays empty rather than English.
    const ProcessResult french =
        RunApp({"--edition", "Orvenna", "--images", "Pleiades", "--language", "fr"});
    // The newline directly after the picture's name is the point: the English run prints ": The
    // Pleiades" there, so falling back to the English caption would fail this check.
    EXPECT_THAT(french.out, HasSubstr("Pictures of Pleiades (1)\n- pleiades\n"));
}

TEST_F(MainJobTest, OfflineDumpIsTheSavedRecordAsJson) {
    const ProcessResult run = RunApp({"--dump", "ObjectInfo", "--system", "Proxima Centauri"});
    EXPECT_EQ(run.exitCode, 0);
    // Parsing with exceptions off returns a discarded value for bad input, so the assertion below
    // can print the text that was not JSON. The whole standard output is parsed, which means a
    // single log line straying into it breaks the dump.
    const nlohmann::json record = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << run.out;
    // A body's name opens the system that holds it.
    EXPECT_EQ(record["NAME"], "Alpha Centauri");
    // Searches the record as text, so the test does not depend on where in the structure the body
    // sits. The quotes belong to the text and hold the match to the complete name.
    EXPECT_THAT(record.dump(), HasSubstr("\"Proxima Centauri b\""));
}

TEST_F(MainJobTest, MenuDumpOnlineShowsTheServersNewPlanetLogOnce) {
    // Declared first so that it outlives the run below. The app uses the fixture's default key,
    // which is the same one the server gets here.
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    const ProcessResult run = RunApp({"--server", server.Url(), "--dump", "Menu"});
    EXPECT_EQ(run.exitCode, 0);
    // The offline menu opens with a "No connection" popup, so a run that failed to reach the
    // server would show one here.
    EXPECT_THAT(run.out, Not(HasSubstr("Popup: ")));
    EXPECT_THAT(run.out, HasSubstr("  New-planet log ("));
    // Every planet of the server's log once.
    std::set<std::string> planets;
    std::istringstream lines(run.out);
    // Lines are counted here and collected in the set above, and a repeated line raises only the
    // count. Three lines with two alike give 3 against a set of 2, and the comparison at the end
    // fails.
    std::size_t added = 0;
    for (std::string line; std::getline(lines, line);) {
        // The four spaces hold the match to entries at the start of a line inside the log section.
        if (line.rfind("    ADD ", 0) == 0) {
            ++added;
            planets.insert(line);
        }
    }
    // Without this an empty log would pass, since 0 equals 0.
    EXPECT_GT(added, 0u);
    EXPECT_EQ(planets.size(), added);
}

TEST_F(MainJobTest, ListNewPlanetsOnlineShowsTheServersAdditions) {
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    const ProcessResult run = RunApp({"--server", server.Url(), "--list", "NewPlanets"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, Not(HasSubstr("(0)")));
    // A row starts with a dash on a new line, so this asks for at least one planet without tying
    // the test to what the server's data holds.
    EXPECT_THAT(run.out, HasSubstr("\n- "));
    // Needs no server: the favourites are star systems, which the Orvenna edition does not have,
    // so the flags are refused.
    EXPECT_EQ(RunApp({"--list", "Favourites", "--edition", "Orvenna"}).exitCode, 2);
}

TEST_F(MainJobTest, ListLeaderboardAsksTheEditionsCountsAndShowsNoRowWithoutThem) {
    // The offline half: the list is still printed, with its heading and no rows. Without --edition
    // the heading carries HC; the online half names Vantor, so the heading follows the edition
    // asked for.
    EXPECT_THAT(RunApp({"--list", "Leaderboard"}).out,
                HasSubstr("Flags planted in edition HC (0 rows)\n"));
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    const ProcessResult run =
        RunApp({"--server", server.Url(), "--edition", "Vantor", "--list", "Leaderboard"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("Flags planted in edition Vantor (0 rows)\n"));
    // An empty board and a failed request both end in 0 rows and exit code 0. Only the log tells
    // them apart, so the online half has to check it.
    EXPECT_THAT(run.err, Not(HasSubstr("Request failed")));
}

TEST_F(MainJobTest, TutorialGoesFromTheMenuButtonBackToTheMenuWithItsPopupsInOrder) {
    const ProcessResult run = RunApp({"--tutorial"});
    EXPECT_EQ(run.exitCode, 0);
    // The expected texts are read from the data file in the source tree, so rewording the tutorial
    // does not call for a change here. What is fixed is the number of texts and their order.
    std::ifstream file(testsupport::SourceDir() / "data" / "resources" / "strings" /
                       "HalcyraTutorialStrings.json");
    const std::vector<std::string> texts = nlohmann::json::parse(file);
    // Has to stop the test when it fails, because the texts are indexed below.
    ASSERT_EQ(texts.size(), 4u);
    const std::string start = "Tutorial: pressed the main menu's tutorial button";
    ASSERT_THAT(run.out, HasSubstr(start));
    // Reading starts at the button press, so popups printed earlier, such as the menu's notice
    // that there is no connection, are not counted as tutorial steps.
    std::istringstream lines(run.out.substr(run.out.find(start)));
    std::vector<std::string> popups;
    for (std::string line; std::getline(lines, line);) {
        // Keeps just the popup lines, in the order printed. Each popup is matched within its own
        // line, so comparing by index also checks the sequence.
        if (line.rfind("Popup: ", 0) == 0) {
            popups.push_back(line);
        }
    }
    // The statistics text is filled with the fallback numbers offline.
    const std::vector<std::string> expected = {texts[0], texts[1], texts[2], "7843905 stars"};
    // An extra or missing popup stops the test here, before the loop indexes both lists.
    ASSERT_EQ(popups.size(), expected.size()) << run.out;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_THAT(popups[i], HasSubstr(expected[i]));
    }
    EXPECT_THAT(run.out, HasSubstr("Tutorial: back in the main menu; the tutorial is recorded as "
                                   "finished\n"));
    // The tutorial is a job of its own: it cannot be combined with a list, and the galaxy edition
    // does not have it. Both are refused as bad usage.
    EXPECT_EQ(RunApp({"--tutorial", "--list", "Countries"}).exitCode, 2);
    EXPECT_EQ(RunApp({"--tutorial", "--edition", "Orvenna"}).exitCode, 2);
}

TEST_F(MainJobTest, OnlineFetchesDeciphersAndPrintsTheRecord) {
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    // Asks for a body rather than a system, so the run also shows that the server's answer is the
    // system holding it: the request names Proxima Centauri and the fetched record is Alpha
    // Centauri.
    const ProcessResult run =
        RunApp({"--server", server.Url(), "--system", "Proxima Centauri", "--edition", "Vantor"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("Fetching \"Proxima Centauri\" from the data server"));
    EXPECT_THAT(run.err, HasSubstr("Request finished successfully!"));
    EXPECT_THAT(run.err, HasSubstr("Fetched \"Alpha Centauri\" from the data server"));
    // The record alone would not prove that the server was used, since the local database holds
    // the same system. These absences rule out a failed request, an unreadable reply and a silent
    // fallback.
    EXPECT_THAT(run.err, Not(HasSubstr("Something went wrong")));
    EXPECT_THAT(run.err, Not(HasSubstr("Cannot parse JSON")));
    EXPECT_THAT(run.err, Not(HasSubstr("local database")));
    EXPECT_THAT(run.out, HasSubstr("Alpha Centauri\nType: Ternary system"));
    EXPECT_THAT(run.out, HasSubstr("Proxima Centauri b (Planet)"));
    // The sector scene asks the server again, for the system and for its cell.
    EXPECT_THAT(run.out, HasSubstr("Laid out: Alpha Centauri (Ternary system)"));
    EXPECT_THAT(run.out, HasSubstr("\n  Proxima Centauri b [planet"));
    // Distances in the cell are measured from the Sun, so the Solar System itself is listed at 0
    // pc.
    EXPECT_THAT(run.out, HasSubstr("\n  The Solar System (Single Star), 0 pc"));
}

TEST_F(MainJobTest, OnlineDumpHoldsTheServersCell) {
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    // The online counterpart of the offline dump: the output must again be nothing but JSON, while
    // the log line checked at the end shows that the record came from the server.
    const ProcessResult run =
        RunApp({"--server", server.Url(), "--dump", "ObjectInfo", "--system", "Barnard's Star"});
    EXPECT_EQ(run.exitCode, 0);
    const nlohmann::json record = nlohmann::json::parse(run.out, nullptr, false);
    ASSERT_FALSE(record.is_discarded()) << run.out;
    EXPECT_EQ(record["NAME"], "Barnard's Star");
    EXPECT_THAT(run.err, HasSubstr("Fetched \"Barnard's Star\" from the data server"));
}

TEST_F(MainJobTest, StoppedServerFallsBackToTheLocalDatabase) {
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    // The server has really been up at this address and its port is now closed, so the app meets a
    // genuine connection failure. An invented address could behave differently from one machine to
    // the next.
    server.Stop();
    const ProcessResult run = RunApp({"--server", server.Url(), "--system", "Proxima Centauri"});
    EXPECT_EQ(run.exitCode, 0);
    // The failure is to be reported in steps: the request's own error, the decision to fall back,
    // and where the record came from in the end. The exit code stays 0 because the user still gets
    // the system asked for.
    EXPECT_THAT(run.err, HasSubstr("Something went wrong, and returned error: "));
    EXPECT_THAT(run.err, HasSubstr("Could not fetch \"Proxima Centauri\" from the data server; "
                                   "taking it from the local database"));
    EXPECT_THAT(run.err, HasSubstr("Took \"Alpha Centauri\" from the local database"));
    EXPECT_THAT(run.out, HasSubstr("Proxima Centauri b (Planet)"));
}

TEST_F(MainJobTest, MismatchedKeyIsNamedAndFallsBack) {
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    const ProcessResult run =
        RunApp({"--server", server.Url(), "--system", "Proxima Centauri"}, kOtherKey);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("The data server's reply does not decipher"));
    EXPECT_THAT(run.err, HasSubstr("Took \"Alpha Centauri\" from the local database"));
    EXPECT_THAT(run.out, HasSubstr("Proxima Centauri b (Planet)"));
    // A message about a wrong key must not print any key. Both keys and the vector are looked for
    // in both streams, so neither the log nor the printed result may carry them.
    for (const std::string& secret : {kServerKey, kOtherKey, kServerIv}) {
        EXPECT_THAT(run.err, Not(HasSubstr(secret)));
        EXPECT_THAT(run.out, Not(HasSubstr(secret)));
    }
}

TEST_F(MainJobTest, NameNeitherSideKnowsEndsWithAnError) {
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    // No record holds this name, so the run goes through both sources: the server replies that it
    // has none, then the local database is tried and fails as well. Only then does the run give up
    // with code 1.
    const ProcessResult run = RunApp({"--server", server.Url(), "--system", "Nowhere At All"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("The data server has no record of \"Nowhere At All\""));
    EXPECT_THAT(run.err, HasSubstr("No system or body named \"Nowhere At All\""));
    // Nothing may be printed on standard output when nothing was found, so whoever reads the
    // output cannot take part of a result for an answer.
    EXPECT_EQ(run.out, "");
}

TEST_F(MainJobTest, VisitPrintsWhatTheBuilderMadeOfTheBody) {
    // The system is opened first and the body visited in it. They are separate fields because the
    // two names are the same for some black holes and different for a planet.
    struct Case {
        const char* system;
        const char* body;
        std::vector<std::string> shown;
    };
    // The cases cover the kinds of body that are built differently. Some numbers can be worked
    // out: Earth is 100000 wide and 99665 in the other two directions, a flattening of 0.00335,
    // and the Moon's 27270.4453 is 1737.4 km over 6371 km of Earth's 100000. Texts that end in "#"
    // stop before a colour that is not under test.
    const Case cases[] = {
        {"Sirius",
         "Sirius B",
         {"Visited \"Sirius B\" (White Dwarf): built as a star\n",
          // Shown again once the visit has framed it.
          "  Sirius B: turning", "    Surface: star surface #"}},
        {"Sagittarius A*",
         "Sagittarius A*",
         {"built as an active nucleus or massive black hole\n",
          "AccretionRing: ring from 1.2 to 3 radii, texture \"AccretionColors 3\"",
          "JetNorth: jet #3E5D8A to #2F4663, 4 per s, lifetime 1 s, size 0.4"}},
        {"Cygnus X-3", "Cygnus X-3", {"built as a stellar black hole\n", "    Hole: black hole"}},
        // A ringed giant with its main moons round the ship.
        {"The Solar System",
         "Saturn",
         {"built as a planet\n", "  PlanetParent\n    Saturn: scale 1000000 x ",
          ": ring from 1.5 to 2.5 radii", "  Moons:\n",
          // The visit shows the moons it built.
          "    Titan: orbit radius ", "    Iapetus: ",
          // Each moon keeps one face to Saturn as it stands on its orbit.
          " m; keeps one face to its planet, turned "}},
        // A rocky planet: its tilt and its look from orbit, hidden while walkable terrain is on.
        {"The Solar System",
         "Earth",
         {"  PlanetParent: axial tilt 23.44 degrees",
          "    Earth: off; scale 100000 x 99665 x 99665; surface texture \"Earth\", relief 0.01, "
          "sea level 1; shades its moons\n",
          "      Atmosphere: glow shell of height 0.01; sky #94DDFF at the horizon, #5DC6FF "
          "inside, #51CAFF outside\n",
          "      CloudSphere: clouds texture \"DenseClouds\" tinted #FFFFFF\n",
          "      Aurora: aurora from the bottom\n",
          "      Moon: scale 27270.4453; surface texture \"Moon\""}},
        // The black hole and its giant partner, built as the pair they are.
        {"Cygnus X-1",
         "Cygnus X-1",
         {"built as a close pair, pair kind \"Semi-detached disk\"\n", "  Cygnus X-1: turning at",
          "    BlackHole: scale 0.75", "      AccretionRing: ring from 1.2 to 6 radii",
          "    Teardrop\n      Surface: star surface #", "        Funnel: nebula #",
          "    PCEB: scale 0.3; nebula #"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const ProcessResult run = RunApp({"--system", c.system, "--visit", c.body});
        EXPECT_EQ(run.exitCode, 0);
        // Visiting comes on top of opening the system, so the layout must still be printed along
        // with what was built for the body.
        EXPECT_THAT(run.out, HasSubstr("Laid out: "));
        for (const std::string& line : c.shown) {
            EXPECT_THAT(run.out, HasSubstr(line));
        }
    }
}

TEST_F(MainJobTest, VisitShowsTheOrbitViewAndExitShowsTheSystemViewAgain) {
    // --exit leaves the orbit that --visit entered, so this one run passes through the system
    // view, the orbit view and the system view again.
    const ProcessResult run = RunApp({"--system", "Sirius", "--visit", "Sirius B", "--exit"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("In orbit around: Sirius B\nVisit depth: 1\n"));
    EXPECT_THAT(run.out, HasSubstr("Host star dimming factor: 1\n"));
    const std::size_t left = run.out.find("Left the orbit; the system view again:\n");
    ASSERT_NE(left, std::string::npos);
    // The search starts at the message about leaving, because the system was already laid out once
    // before the visit. Searching from the beginning would find that first layout and prove
    // nothing about the return.
    EXPECT_NE(run.out.find("Laid out: Sirius", left), std::string::npos);
    // Without a visit there is no orbit to leave, so the flag is refused.
    EXPECT_EQ(RunApp({"--exit"}).exitCode, 2);
}

TEST_F(MainJobTest, ShipEntersShipModeBesideTheVisitedBody) {
    const ProcessResult run =
        RunApp({"--system", "The Solar System", "--visit", "Earth", "--ship"});
    // Asserted so that a failed run shows its log once and not one failure for each missing line.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Ship mode: on\nScreen: landscape left\n"));
    EXPECT_THAT(run.out, HasSubstr("Terrestrial scale: 100000"));
    EXPECT_THAT(run.out, HasSubstr(" km from the visited body\n"));
    EXPECT_THAT(run.out, HasSubstr("Ship model: Explorer, scale 1\n"));
    // The Moon is brought to the terrestrial scale; Earth is at it already.
    EXPECT_THAT(run.out, HasSubstr("Moon scale 100000 (27270.45 before ship mode)\n"));
    EXPECT_THAT(run.out, HasSubstr("Earth scale 100000\n"));
    // --ship needs a visited body to stand beside, and it cannot be combined with leaving the
    // orbit. The failure message shows the number of arguments, 1 or 4, which is enough to tell
    // the two apart.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--ship"},
          std::vector<std::string>{"--visit", "Earth", "--ship", "--exit"}}) {
        EXPECT_EQ(RunApp(args).exitCode, 2) << args.size();
    }
}

TEST_F(MainJobTest, FlyHoldsTheMoveStickForwardAndPrintsThePathEverySecond) {
    const ProcessResult run =
        RunApp({"--system", "The Solar System", "--visit", "Earth", "--fly", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t flying =
        run.out.find("Flying: the move stick held forward for 3 s of game time\n");
    ASSERT_NE(flying, std::string::npos) << run.out;
    // From here on only the flight's own lines are searched, so speeds and distances printed for
    // the visited body earlier cannot satisfy the checks.
    const std::string path = run.out.substr(flying);
    // The first and last lines: at rest with the narrow view, then at top speed widened.
    EXPECT_THAT(path, HasSubstr("\n0 s     "));
    EXPECT_THAT(path, HasSubstr(" km "));
    // The spaces are part of the expected text, so these checks also hold the table's column
    // widths. The view widens from 60° at rest to 80° at the end, while the factor in the column
    // before it stays at x2000.
    EXPECT_THAT(path, HasSubstr("0.0 m/s       x2000       60°\n"));
    EXPECT_THAT(path, HasSubstr("\n3 s     "));
    EXPECT_THAT(path, HasSubstr(" km/s"));
    EXPECT_THAT(path, HasSubstr("x2000       80°\n"));
    // Refused are a flight without a visited body, times of zero or less, a word in place of a
    // number, a time just over an hour (3601 s) and a flight combined with --exit.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--fly", "3"},
          std::vector<std::string>{"--visit", "Earth", "--fly", "0"},
          std::vector<std::string>{"--visit", "Earth", "--fly", "-2"},
          std::vector<std::string>{"--visit", "Earth", "--fly", "soon"},
          std::vector<std::string>{"--visit", "Earth", "--fly", "3601"},
          std::vector<std::string>{"--visit", "Earth", "--fly", "3", "--exit"}}) {
        EXPECT_EQ(RunApp(args).exitCode, 2) << args.back();
    }
}

TEST_F(MainJobTest, FlyPrintsTheCloseUpViewTheLandingOfferAndTheGiantsStagesAsTheyHappen) {
    const ProcessResult earth =
        RunApp({"--system", "The Solar System", "--visit", "Earth", "--fly", "70"});
    ASSERT_EQ(earth.exitCode, 0) << earth.err;
    const std::size_t near = earth.out.find(" * Within 5.0 km of the surface: the close-up view\n");
    // The search begins where the close-up view was announced, so an offer printed before it would
    // not be found. If that announcement is missing, the search starts at npos and finds nothing,
    // and the assertion below reports it. The text stops after the first digit of the height,
    // which leaves the remaining digits free.
    const std::size_t landing =
        earth.out.find(" * Landing offered: the walk button is shown (3", near);
    ASSERT_NE(near, std::string::npos) << earth.out;
    EXPECT_NE(landing, std::string::npos) << "the offer comes after the close-up view";
    EXPECT_THAT(earth.out, HasSubstr(" m above the surface)\n"));

    // 150 s of flight must fit into a run limit of 90 s, so the flight has to advance game time
    // faster than the clock on the wall. A flight tied to real time would be killed and reported
    // as -1.
    const ProcessResult jupiter =
        RunApp({"--system", "The Solar System", "--visit", "Jupiter", "--fly", "150"});
    ASSERT_EQ(jupiter.exitCode, 0) << jupiter.err;
    EXPECT_THAT(jupiter.out, HasSubstr(" * Inside Jupiter, under the cloud tops: shield and shake "
                                       "on, fast descent, core generated\n"));
}

TEST_F(MainJobTest, WalkLandsOnDryGroundWalksAndBoardsAgain) {
    const ProcessResult run =
        RunApp({"--system", "The Solar System", "--visit", "Mars", "--land", "--walk", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t landing = run.out.find(
        "Landing on Mars: the ship brought down to 2.0 m "
        "above the nearest dry ground");
    ASSERT_NE(landing, std::string::npos) << run.out;
    // Cut down to the walk because of the check for minus signs below: negative coordinates may
    // well stand in the output before the landing.
    const std::string walk = run.out.substr(landing);
    EXPECT_THAT(walk, HasSubstr("Walking as DefaultFemale, the move stick held forward for 3 s"));
    // The walker starts 2.00 m up, the height the ship was brought down to, and so first has to
    // fall to the ground.
    EXPECT_THAT(walk, HasSubstr("\n0 s     2.00 m            in the air"));
    // Down on the ground and running, and never below it (the relief is drawn at random).
    EXPECT_THAT(walk, HasSubstr("\n3 s     "));
    EXPECT_THAT(walk, HasSubstr("on the ground   5.0 m/s     running\n"));
    // A space followed by a minus sign would be a negative value in the table, such as a height
    // below the ground. The terrain differs between runs, so this bound is checked and not an
    // exact height.
    EXPECT_THAT(walk, Not(HasSubstr(" -")));
    EXPECT_THAT(walk, HasSubstr("Weather: dust storm\n"));
    // Planting a flag needs a chosen country, and a run in a new save folder has none, so the
    // count stays at 0.
    EXPECT_THAT(walk, HasSubstr("Flags planted: 0 (no country chosen"));
    EXPECT_THAT(walk, HasSubstr("Boarded the ship again: gravity level 1\n"));
    // Walking needs both a visited body and --land. A walk of 0 s and a time that is not a number
    // are refused, and so is walking and flying in the same run.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--visit", "Mars", "--walk", "3"},
          std::vector<std::string>{"--walk", "3"},
          std::vector<std::string>{"--visit", "Mars", "--land", "--walk", "0"},
          std::vector<std::string>{"--visit", "Mars", "--land", "--walk", "later"},
          std::vector<std::string>{"--visit", "Mars", "--land", "--walk", "3", "--fly", "3"}}) {
        EXPECT_EQ(RunApp(args).exitCode, 2) << args.back();
    }
}

TEST_F(MainJobTest, InfoPanelDumpReadsTheOpenedSystemInFrench) {
    const ProcessResult run =
        RunApp({"--system", "Alpha Centauri", "--dump", "InfoPanel", "--language", "fr"});
    ASSERT_EQ(run.exitCode, 0);
    // The title, then the system block with its distance in parsecs and its French type.
    EXPECT_EQ(run.out.rfind("Alpha Centauri\n", 0), 0u) << run.out;
    EXPECT_THAT(run.out, HasSubstr("[System]"));
    EXPECT_THAT(run.out, HasSubstr(" pc\n"));
    EXPECT_THAT(run.out, HasSubstr("Système ternaire"));
    // The French type might be printed next to the English one, so the English one's absence is
    // checked as well.
    EXPECT_THAT(run.out, Not(HasSubstr("Ternary system")));
    EXPECT_THAT(run.out, HasSubstr("[Orbit of the pair]"));
}

TEST_F(MainJobTest, LandPrintsTheWalkableVersionOfTheVisitedBody) {
    // Names no system: the default is the Solar System, and Mars is found there.
    const ProcessResult run = RunApp({"--visit", "Mars", "--land"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("built as a planet\n"));
    // Lengths are in scene units against the radius of 100000, so the clouds at 104000 float 4
    // percent above the ground and the atmosphere of 6250 reaches 6.25 percent up. Texts break off
    // before values that are not pinned, such as the range of surface heights and the number of
    // rocks.
    for (const char* line :
         {"Walkable version of \"Mars\"\n", "  Recipe: its own (material \"Mars\")\n",
          "  Radius: 100000 scene units\n",
          "  Surface: material \"Mars\" (colour map \"MarsSurface\", ",
          "  Relief: simplex noise (frequency 150, amplitude 50, smooth); height map "
          "(displacement 2500, texture \"Mars_Height\")\n",
          "  Surface height over 4096 directions: ", " about the radius)\n", "  Ocean: none\n",
          "  Atmosphere: height 6250, horizon #FFA278, inner #FF5204, outer #FF9B6D\n",
          "  Clouds: radius 104000, map \"MarsCloudMap\", tint #",
          "  Surface objects:\n    rocks: ",
          "  Gravity: 0.38 g (source mass 3.77E+11 at the ship's gravity setting)\n"}) {
        EXPECT_THAT(run.out, HasSubstr(line));
    }
    // An exoplanet wears the recipe of its subtype, here a locked earth-like world.
    const ProcessResult exo =
        RunApp({"--system", "TRAPPIST-1", "--visit", "TRAPPIST-1 e", "--land"});
    ASSERT_EQ(exo.exitCode, 0) << exo.err;
    // The surface line is checked in pieces that skip what can vary: the rest of the colour map's
    // name after "Tropical", and the detail map's name after "PlanetDetail". The piece after each
    // gap picks the line up again, so the fixed parts are still all checked.
    for (const char* line :
         {"  Recipe: generated: Earthlike\n",
          "  Surface: material \"TerrainWithShoreMaterial\" (colour map \"Tropical",
          // The detail map is drawn from its group by the builder's clock-seeded generator.
          "_TidalLock_Albedo\", bump map \"Tropical3\", detail map \"PlanetDetail",
          "\", height map \"Tropical4_TidalLock_Height\")\n",
          "  Clouds: radius 105000, map \"CloudsphereTidal\", tint #FFFFFF",
          "  Tidally locked: yes\n"}) {
        EXPECT_THAT(exo.out, HasSubstr(line));
    }
    // A planet without solid ground is a valid request that cannot be met, hence code 1 and not 2.
    // The visit itself has taken place by then, and the refusal is part of the printed result, so
    // it is looked for on standard output.
    const ProcessResult giant = RunApp({"--visit", "Saturn", "--land"});
    EXPECT_EQ(giant.exitCode, 1);
    EXPECT_THAT(giant.out, HasSubstr("\"Saturn\" has no walkable surface to land on"));
}

TEST_F(MainJobTest, InfoPanelDumpOfAVisitedBodyIsTitledWithIt) {
    const ProcessResult run = RunApp(
        {"--system", "Alpha Centauri", "--visit", "Proxima Centauri", "--dump", "InfoPanel"});
    ASSERT_EQ(run.exitCode, 0);
    // The title must be the visited body although --system names the whole system. Without a visit
    // the same dump begins with "Alpha Centauri", as the French test shows.
    EXPECT_EQ(run.out.rfind("Proxima Centauri\n", 0), 0u) << run.out;
    // Offline, the description reads as the panel has it without the encyclopedia.
    EXPECT_THAT(run.out, HasSubstr("[Description]\n  No connection\n"));
}

TEST_F(MainJobTest, InfoPanelDumpWritesTheOrbitDiagramAndTheTemperatureBar) {
    testsupport::TempDir pictures;
    // This subfolder does not exist yet; the app has to create it before it writes the pictures.
    const std::filesystem::path folder = pictures.Path() / "panel";
    const ProcessResult run = RunApp({"--system", "The Solar System", "--visit", "Earth", "--dump",
                                      "InfoPanel", "--pictures", folder.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Orbit diagram: " + (folder / "orbit.png").string() + "\n"));
    for (const char* name : {"orbit.png", "temperature.png"}) {
        // Only the presence of some content is checked, not the image. file_size throws for a
        // missing file, so a picture that was never written fails the test as well.
        EXPECT_GT(std::filesystem::file_size(folder / name), 0u) << name;
    }
    // The Sun has no orbit diagram and no thermometer.
    const std::filesystem::path sunFolder = pictures.Path() / "sun";
    const ProcessResult sun = RunApp({"--system", "The Solar System", "--visit", "Sun", "--dump",
                                      "InfoPanel", "--pictures", sunFolder.string()});
    ASSERT_EQ(sun.exitCode, 0) << sun.err;
    EXPECT_THAT(sun.out, HasSubstr("No orbit diagram or temperature bar is shown for Sun\n"));
    // The message alone would not rule out that a picture was written anyway, so the folder is
    // checked too.
    EXPECT_FALSE(std::filesystem::exists(sunFolder / "orbit.png"));
}

TEST_F(MainJobTest, BadFlagsAndValuesExitWithTwo) {
    // The cases fail for different reasons: an unknown flag, a value out of range or not among the
    // accepted words, flags that exclude each other, and flags such as --land and --weekly that
    // need another flag beside them.
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-flag"},
        {"--fps", "0"},
        {"--visit", "Sun", "--dump", "ObjectInfo"},
        {"--land"},
        {"--notifications", "--permission", "maybe"},
        {"--weekly", "on"},
        {"--notifications", "--daily", "yes"},
        {"--about", "--dump", "Menu"}};
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.front());
        const ProcessResult run = RunApp(args);
        EXPECT_EQ(run.exitCode, 2);
        // Both streams are joined because the test asks only that the user is pointed to the help,
        // not on which stream.
        EXPECT_THAT(run.err + run.out, HasSubstr("--help"));
    }
    // Asking for help is no mistake, so the same text that goes with code 2 above comes with code
    // 0 here.
    EXPECT_EQ(RunApp({"--help"}).exitCode, 0);
}

TEST_F(MainJobTest, ColourPickerPicturesShowTheTypedColour) {
    testsupport::TempDir pictures;
    const std::filesystem::path folder = pictures.Path() / "picker";
    // The typed ff8000 is red 255, green 128, blue 0. The hue is 60 * 128 / 255, rounded to 30
    // degrees, with full saturation and value. For CMYK the black share is 0, so cyan is 0,
    // magenta is 1 - 128 / 255, about 50 percent, and yellow is 100.
    const ProcessResult run =
        RunApp({"--pictures", folder.string(), "--colour", "ff8000", "--mode", "RGB_R"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("Colour picker, mode RGB_R (red on the bar"));
    EXPECT_THAT(run.out, HasSubstr("Hex:   ff8000"));
    EXPECT_THAT(run.out, HasSubstr("HSV:   30°  100%  100%"));
    EXPECT_THAT(run.out, HasSubstr("RGB:   255  128  0"));
    EXPECT_THAT(run.out, HasSubstr("CMYK:  0%  50%  100%  0%"));
    // With red on the bar, the area is left with the other two channels: blue 0 puts the marker at
    // 0 percent across, and green 128 of 255 puts it half way up. Red 255 puts the bar's marker at
    // the top.
    EXPECT_THAT(run.out, HasSubstr("Pick area: 100 x 75 texels, marker at 0% across, 50% up"));
    EXPECT_THAT(run.out, HasSubstr("Pick bar: 1 x 75 texels, marker at 100% up"));
    for (const char* name : {"pick-area.png", "pick-bar.png"}) {
        EXPECT_GT(std::filesystem::file_size(folder / name), 0u) << name;
    }
}

TEST_F(MainJobTest, ColourPickerFlagsAreChecked) {
    testsupport::TempDir pictures;
    const std::string folder = pictures.Path().string();
    // The first three have a bad value: a letter that is no hex digit, seven digits in place of
    // six, and a mode name that does not exist. Then comes a colour without a folder to write to,
    // followed by --pictures or --colour combined with jobs they do not belong to.
    const std::vector<std::vector<std::string>> cases = {
        {"--pictures", folder, "--colour", "12345G"},
        {"--pictures", folder, "--colour", "1234567"},
        {"--pictures", folder, "--mode", "HSV"},
        {"--colour", "ff8000"},
        {"--pictures", folder, "--search", "Sun"},
        {"--pictures", folder, "--dump", "Comparison"},
        {"--pictures", folder, "--visit", "Earth"},
        {"--pictures", folder, "--dump", "InfoPanel", "--colour", "ff8000"}};
    for (const std::vector<std::string>& args : cases) {
        // The folder path is the same in most cases, so the last argument is added to tell them
        // apart. Each case needs at least two arguments for this index to be valid.
        SCOPED_TRACE(args[1] + " " + args.back());
        const ProcessResult run = RunApp(args);
        EXPECT_EQ(run.exitCode, 2);
    }
}

TEST_F(MainJobTest, ComparisonDumpComparesTheBodyWithItsReference) {
    // Earth is a body and not a system, so the name given to --system is also what selects the
    // body to compare.
    const ProcessResult earth = RunApp({"--system", "Earth", "--dump", "Comparison"});
    ASSERT_EQ(earth.exitCode, 0);
    // Earth against Jupiter from the shipped comparison data, both orbits drawn to scale.
    EXPECT_THAT(earth.out, HasSubstr("[Compared with]\n  [icon_earth]  [icon_earth]  Earth"));
    EXPECT_THAT(earth.out, HasSubstr("  [icon_jupiter]  [icon_jupiter]  Jupiter"));
    // 5.2 AU is Jupiter's distance from the Sun, so this line shows that the reference column is
    // filled with the reference body's own data.
    EXPECT_THAT(earth.out, HasSubstr("Semi-major axis\n    5.2 AU"));
    EXPECT_THAT(earth.out, HasSubstr("  Reference orbit: "));
    // A system's name selects its main body: the Sun, compared with Proxima Centauri.
    const ProcessResult sun = RunApp({"--dump", "Comparison"});
    ASSERT_EQ(sun.exitCode, 0);
    EXPECT_THAT(sun.out, HasSubstr("Sun"));
    EXPECT_THAT(sun.out, HasSubstr("Proxima Centauri"));
    // Two stars are compared here, so the panel must leave out the section that draws orbits.
    EXPECT_THAT(sun.out, Not(HasSubstr("[Orbit ellipses]")));
}

TEST_F(MainJobTest, StatisticsDumpChartsTheServersStatisticsAndWritesPictures) {
    LocalServer server(kServerKey);
    ASSERT_FALSE(server.Url().empty());
    testsupport::TempDir pictures;
    const std::filesystem::path folder = pictures.Path() / "charts";
    // Statistics exist only on the server, and without it the charts are empty, as the offline run
    // in the table shows. This run has the same dump with data and also writes the charts to a
    // folder.
    const ProcessResult run =
        RunApp({"--server", server.Url(), "--dump", "Statistics", "--pictures", folder.string()});
    ASSERT_EQ(run.exitCode, 0);
    // The label is followed by spaces and then a number that is left open, since it depends on the
    // server's data. The total is 11 charts for the default edition, against 13 for Vantor in the
    // offline table.
    EXPECT_THAT(run.out, HasSubstr("[System types]  (1 of 11)\n  Dial\n    Single Star  "));
    EXPECT_THAT(run.out, HasSubstr("[Neutron stars]  (11 of 11)"));
    EXPECT_THAT(run.out, HasSubstr("    Other systems  "));
    // This is the very line an offline run prints, so its absence shows that the numbers have
    // arrived.
    EXPECT_THAT(run.out, Not(HasSubstr("Total systems  0\n")));
    // The system-type pies and the yearly bars as PNG pictures.
    for (const char* name : {"1-3-pie1.png", "1-3-pie2.png", "5-1-bars.png"}) {
        EXPECT_GT(std::filesystem::file_size(folder / name), 0u) << name;
    }
}

TEST_F(MainJobTest, PagesDumpFlagsAreChecked) {
    testsupport::TempDir pictures;
    const std::string folder = pictures.Path().string();
    // --pictures goes with some dumps but not with the comparison, and --colour belongs to the
    // colour picker alone. The statistics cannot be joined with a visit and are not part of the
    // Orvenna edition.
    const std::vector<std::vector<std::string>> cases = {
        {"--dump", "Comparison", "--pictures", folder},
        {"--dump", "Statistics", "--pictures", folder, "--colour", "ff8000"},
        {"--dump", "Statistics", "--visit", "Sun"},
        {"--dump", "Statistics", "--edition", "Orvenna"}};
    for (const std::vector<std::string>& args : cases) {
        // Uses the second and third arguments, so a new case needs at least three.
        SCOPED_TRACE(args[1] + " " + args[2]);
        EXPECT_EQ(RunApp(args).exitCode, 2);
    }
}

// Runs the server by itself and needs no save folder, so it does without the fixture and sets just
// the two cipher variables. Anything else comes from the caller's environment.
TEST(DataServerExecutableTest, RefusesToStartWithoutAWellFormedKey) {
    struct Case {
        const char* what;
        EnvironmentChanges environment;
        const char* message;
    };
    // Each case spoils one of the two variables and leaves the other valid, so the message must
    // name the right one. A missing key is made by removing the variable; the short vector has 4
    // hex digits where 32 are needed.
    const Case cases[] = {
        {"no key",
         {{"ORVENNA_CIPHER_KEY", std::nullopt}, {"ORVENNA_CIPHER_IV", kServerIv}},
         "ORVENNA_CIPHER_KEY must hold 64 hex digits"},
        {"short vector",
         {{"ORVENNA_CIPHER_KEY", kServerKey}, {"ORVENNA_CIPHER_IV", "a0a1"}},
         "ORVENNA_CIPHER_IV must hold 32 hex digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A server that accepted the bad settings would keep listening until the run limit, be
        // killed and give -1, so the check for 2 also catches one that starts.
        const ProcessResult run = testsupport::RunProcess(
            ORVENNA_DATASERVER_EXECUTABLE, {"--port", "0"}, c.environment, kRunLimit);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(c.message));
        // The second case passes a valid key along with the bad vector, and the complaint about
        // the vector must not print that key.
        EXPECT_THAT(run.err, Not(HasSubstr(kServerKey)));
        // The listening line tells a caller that the server is ready, as LocalServer relies on, so
        // it must not appear before the settings have been checked.
        EXPECT_THAT(run.out, Not(HasSubstr("Listening")));
    }
}

}  // namespace
