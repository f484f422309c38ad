// The explore menu's favourites and new-planets lists: their rows, icons, type lines and
// badges, and a chosen row handing its system to the sector scene.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "menus/ExploreFavouritesAdapter.h"
#include "menus/ListNames.h"
#include "menus/MenuTest.h"
#include "menus/NewPlanetsAdapter.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "platform/ui/Text.h"

namespace {

namespace listnames = menus::lists;
using Orvenna::SectorScene::S3::ExploreFavouritesAdapter;
using Orvenna::SectorScene::S3::ExploreFavouritesItemModel;
using Orvenna::SectorScene::S3::NewPlanetsAdapter;
using ::testing::ElementsAre;
using ::testing::Pair;

// Tells whether the signal was sent at some point in the recorded history, not when or how often.
bool WasSent(ui::SignalId wanted) {
    for (const ui::SignalRecord& signal : ui::Signals::History()) {
        if (signal.category == wanted.category && signal.name == wanted.name) {
            return true;
        }
    }
    return false;
}

using menutest::SpriteName;

// Makes the smallest record a row can be built from. The body, zone, pair and summary fields stay
// as a new record has them, and the tests add just those they are about.
Favourites Favourite(const char* system, const char* systemType = "Single Star") {
    Favourites favourite;
    favourite.SYSTEMNAME = system;
    favourite.SYSTEMTYPE = systemType;
    return favourite;
}

// Each test starts with OpenExplore, which fills the two adapter pointers, and those that need
// rows then call Press. The icon and type-line tests skip Press and call MakeModel directly.
class ExploreListsTest : public MenuTest {
protected:
    // The menu after its start-up, with the saved favourites and last visited system the
    // test sets, and the explore menu loaded over it.
    void OpenExplore(const std::vector<Favourites>& saved, const std::optional<Favourites>& last) {
        OpenMenu();
        // The nomenclators the colours come from arrive over the first frames.
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            engine::Loop::Step();
        }
        // The key is removed and not overwritten with an empty list, so a test that passes no
        // favourites sees what a user who never saved one has. The last visited system is written
        // only when given; otherwise its key is left as it is.
        save::DeleteKey(listnames::Favorites);
        if (!saved.empty()) {
            save::Save(listnames::Favorites, saved);
        }
        if (last) {
            save::Save(listnames::LastVisited, *last);
        }
        // The saves come before this load, so the explore menu starts with them in place. Additive
        // loading keeps the main menu loaded underneath.
        ASSERT_NE(engine::SceneManager::LoadSceneNow(listnames::ExploreScene,
                                                     engine::LoadSceneMode::Additive),
                  nullptr);
        engine::Loop::Step();
        favourites = engine::FindFirstObjectByType<ExploreFavouritesAdapter>();
        newPlanets = engine::FindFirstObjectByType<NewPlanetsAdapter>();
        ASSERT_NE(favourites, nullptr);
        ASSERT_NE(newPlanets, nullptr);
    }

    // Finds the button by name and runs its onClick, so the scene's own wiring is covered. A
    // missing button fails here, but the ASSERT returns only from this helper and the test goes
    // on.
    static void Press(const std::string& button) {
        engine::GameObject* object = engine::GameObject::Find(button);
        ASSERT_NE(object, nullptr) << button;
        object->GetComponent<ui::Button>()->onClick.Invoke();
        // The rows arrive one frame later.
        engine::Loop::Step();
        engine::Loop::Step();
    }

    // Reads the titles from the list's data, so rows outside the view are included and their order
    // is the list's own.
    std::vector<std::string> FavouriteTitles() const {
        std::vector<std::string> titles;
        for (const ExploreFavouritesItemModel& row : favourites->Data->List()) {
            titles.push_back(row.LabelTMPText);
        }
        return titles;
    }

    // The number of frames OpenExplore lets pass before it touches the saves. The tests that
    // compare tints with CommonGlobals::GetColor need the colours to have arrived by then.
    static constexpr int kSettleFrames = 60;
    // Both are null until OpenExplore has run and belong to the explore scene, so they must not be
    // used once that scene has gone.
    ExploreFavouritesAdapter* favourites = nullptr;
    NewPlanetsAdapter* newPlanets = nullptr;
};

// The Solar System is added by the list itself and does not come from the saves. Its G tint goes
// on the image below, while the main icon's colour stays white.
TEST_F(ExploreListsTest, WithNothingSavedTheSolarSystemIsTheOnlyRowWithItsBadges) {
    OpenExplore({}, std::nullopt);
    Press("FavouritesButton");
    ASSERT_EQ(favourites->Data->Count(), 1);
    const ExploreFavouritesItemModel& row = (*favourites->Data)[0];
    EXPECT_EQ(row.LabelTMPText, "The Solar System");
    EXPECT_EQ(row.TypeImage, favourites->DefaultSolSprite);
    EXPECT_FALSE(row.isCustomPair);
    EXPECT_EQ(row.TypeImageColor, engine::Color::white());
    EXPECT_EQ(row.TypeImageBelowColor, CommonGlobals::GetColor(std::string("G")));

    // The bound row shows the counts on the badges of those kinds, and nothing else.
    auto* holder = favourites->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(holder, nullptr);
    engine::Transform* badges = holder->views.extraInfo->transform();
    std::vector<std::pair<std::string, std::string>> shown;
    // The badges are taken in the order of their place in the scene, with hidden ones skipped, so
    // the match below checks the order as well as the counts. The count is the text on a badge's
    // first child; a badge without one gives an empty string and fails the match.
    for (int i = 0; i < badges->childCount(); ++i) {
        engine::Transform* badge = badges->GetChild(i);
        if (badge->gameObject()->activeSelf()) {
            shown.emplace_back(badge->gameObject()->name,
                               badge->GetChild(0)->GetComponent<ui::Text>()
                                   ? badge->GetChild(0)->GetComponent<ui::Text>()->text
                                   : "");
        }
    }
    EXPECT_THAT(shown,
                ElementsAre(Pair("Star", "1"), Pair("Planet", "8"), Pair("Dwarf Planet", "10"),
                            Pair("Disk", "2"), Pair("Moon", "157")));
    // The Solar System is not a custom pair, so the image meant for a pair's second half stays
    // hidden.
    EXPECT_FALSE(holder->views.typeImageAbove->gameObject()->activeSelf());
}

// The saves A, B, C are walked from the back, giving C, B, A. B already has its row as last
// visited, right after the Solar System, so it is dropped from the rest and only C and A follow.
TEST_F(ExploreListsTest, LastVisitedFollowsTheSolarSystemAndSavedOnesComeNewestFirst) {
    OpenExplore({Favourite("A"), Favourite("B"), Favourite("C")}, Favourite("B"));
    Press("FavouritesButton");
    const std::string suffix =
        HalcyraGlobals::Instance()->HalcyraStrings.at(listnames::strings::LastVisitedSuffix);
    EXPECT_THAT(FavouriteTitles(), ElementsAre("The Solar System", "B - " + suffix, "C", "A"));

    // Without a row chosen, a second call appends the whole list again.
    Press("FavouritesButton");
    // Four rows and four more make eight. The second copy starts at index 4 with the Solar System,
    // so index 5 is the last visited row again.
    EXPECT_EQ(favourites->Data->Count(), 8);
    EXPECT_EQ(FavouriteTitles()[5], "B - " + suffix);
}

// With a body saved, the row's title is the body's name, but the system and the body are handed
// over under separate keys. Row 0 is the Solar System, so the saved planet is row 1.
TEST_F(ExploreListsTest, ChoosingARowHandsItsSystemAndBodyToTheSectorScene) {
    Favourites planet = Favourite("TRAPPIST-1");
    planet.OBJECTNAME = "TRAPPIST-1 e";
    OpenExplore({planet}, std::nullopt);
    Press("FavouritesButton");
    ASSERT_EQ(favourites->Data->Count(), 2);
    auto* holder = favourites->GetItemViewsHolderIfVisible(1);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->views.titlePlain->text, "TRAPPIST-1 e");
    holder->views.button->onClick.Invoke();

    // Checked before another frame runs: the list is emptied and the explore menu's button can no
    // longer be found as soon as the click returns, while the sector scene counts as loaded after
    // the next step.
    EXPECT_EQ(favourites->Data->Count(), 0);
    EXPECT_EQ(save::Load<std::string>(listnames::SystemNameToGO), "TRAPPIST-1");
    EXPECT_EQ(save::Load<std::string>(listnames::ObjectNameToGO), "TRAPPIST-1 e");
    EXPECT_TRUE(WasSent(appsignals::ExploreInstantHide));
    EXPECT_FALSE(engine::GameObject::Find("FavouritesButton"));
    engine::Loop::Step();
    EXPECT_TRUE(engine::SceneManager::IsLoaded(menus::SectorScene));
}

// A record and the three sprite names its row should get, plus whether the row counts as a custom
// pair. A row that does not use the two extra images still has sprites in them, "blackhole" above
// and "PSR" below, so those names in a case mean the images were left at their defaults.
struct IconCase {
    const char* name;
    Favourites record;
    const char* main;
    const char* above;
    const char* below;
    bool pair;
};

// Works on its own copy and replaces both maps. Leaving out the spectral argument therefore
// empties SPTYPES; it does not keep what the record had.
Favourites With(Favourites record, listnames::Counts summary, listnames::Counts spectral = {}) {
    record.SYSTEMSUMMARY = std::move(summary);
    record.SPTYPES = std::move(spectral);
    return record;
}

// A record for a body and not for a whole system. The star and planet counts and the G type
// describe its surroundings; the expected icons follow the zone, type and subtype instead, as in
// Hot with Gas Giant giving HotGiantLook. Without a subtype the field is left unset.
Favourites Planet(const char* zone, const char* type, const char* subtype = nullptr) {
    Favourites record = Favourite("Kepler-22", "Single Star");
    record.OBJECTNAME = "Kepler-22 b";
    record.ZONECLASS = zone;
    record.PLANETTYPE = type;
    if (subtype != nullptr) {
        record.PLANETSUBTYPE = subtype;
    }
    return With(record, {{"Star", 1}, {"Planet", 1}}, {{"G", 1}});
}

// A system with a PAIRTYPE. The summary matters too: "Semi-detached disk" with one Star and one
// Xray gives XrayBinary, but with two Stars it gives SemiDetachedDisk.
Favourites Paired(const char* pairType, listnames::Counts summary) {
    Favourites record = Favourite("Pair", "Binary system");
    record.PAIRTYPE = pairType;
    return With(record, std::move(summary));
}

// One adapter builds the rows one after another, so state carried over from an earlier row would
// show in a later one. Near neighbours mark the limits: one star with one black hole is a binary
// drawn as a pair, but thirty stars with one black hole get the plain black hole icon. Two neutron
// stars are a custom pair, while two brown dwarfs fill both extra images and are not.
TEST_F(ExploreListsTest, IconsFollowTheSystemsMakeUp) {
    OpenExplore({}, std::nullopt);
    const IconCase cases[] = {
        {"single star", With(Favourite("Tau Ceti"), {{"Star", 1}}), "SystemTypeSingle", "blackhole",
         "PSR", false},
        {"ternary", With(Favourite("Alpha Cen", "Ternary system"), {{"Star", 3}}),
         "SystemTypeTernary", "blackhole", "PSR", false},
        {"star and black hole",
         With(Favourite("Cyg X-1", "Binary system"), {{"Star", 1}, {"BlackHole", 1}}),
         "SystemTypeBinary", "blackhole", "SystemTypeSingle", true},
        {"lone neutron star", With(Favourite("PSR J0437", "Single Star"), {{"NeutronStar", 1}}),
         "PSR", "blackhole", "PSR", false},
        {"magnetar", With(Favourite("SGR 1806", "Single Star"), {{"Magnetar", 1}}), "magnetar",
         "blackhole", "PSR", false},
        {"lone brown dwarf", With(Favourite("Luhman 16"), {{"BrownDwarf", 1}}), "browndwarf",
         "blackhole", "PSR", false},
        {"two brown dwarfs", With(Favourite("WISE", "Binary system"), {{"BrownDwarf", 2}}),
         "SystemTypeBinary", "browndwarf", "browndwarf", false},
        {"two neutron stars", With(Favourite("PSR B1913", "Binary system"), {{"NeutronStar", 2}}),
         "SystemTypeBinary", "PSR", "PSR", true},
        {"cluster with one black hole",
         With(Favourite("Omega Cen", "Septenary system"), {{"Star", 30}, {"BlackHole", 1}}),
         "blackhole", "blackhole", "PSR", false},
        {"contact binary", Paired("Contact binary", {{"Star", 2}}), "ContactBinary", "blackhole",
         "PSR", false},
        {"x-ray pair", Paired("Semi-detached disk", {{"Star", 1}, {"Xray", 1}}), "XrayBinary",
         "blackhole", "PSR", false},
        {"disk pair of two", Paired("Semi-detached disk", {{"Star", 2}}), "SemiDetachedDisk",
         "blackhole", "PSR", false},
        {"hot giant", Planet("Hot", "Gas Giant"), "HotGiantLook", "blackhole", "PSR", false},
        {"earthlike", Planet("Warm", "Terrestrial", "Earthlike"), "EarthTwinLook", "blackhole",
         "PSR", false},
        {"unknown planet", Planet("Cold", "Unknown"), "NoKnownTypeLook", "blackhole", "PSR", false},
        {"rogue rocky planet", With(Favourite("Rogue", "Single Planet"), {{"Planet", 1}}),
         "ColdGiantLook", "blackhole", "PSR", false},
        // A type the table does not know keeps the default icon, not the previous row's.
        {"unknown system type", With(Favourite("Somewhere", "Cluster"), {{"Star", 2}}),
         "SolarSystem", "blackhole", "PSR", false},
    };
    for (const IconCase& c : cases) {
        // MakeModel takes a record it may rewrite, and the cases are const, so each one is copied
        // first.
        Favourites record = c.record;
        const ExploreFavouritesItemModel row = favourites->MakeModel(record);
        EXPECT_EQ(SpriteName(row.TypeImage), c.main) << c.name;
        EXPECT_EQ(SpriteName(row.TypeImageAbove), c.above) << c.name;
        EXPECT_EQ(SpriteName(row.TypeImageBelow), c.below) << c.name;
        EXPECT_EQ(row.isCustomPair, c.pair) << c.name;
    }
}

// The finer kinds are folded into the ones that have badges: VariableStar becomes Star and SBH
// becomes BlackHole. The order is set anew as well, since Planet is last in the input and first in
// the result.
TEST_F(ExploreListsTest, ARowsSummaryAndTypeAreRewrittenAsShown) {
    OpenExplore({}, std::nullopt);
    Favourites pair = With(Favourite("Cyg X-1", "Binary system"),
                           {{"VariableStar", 1}, {"SBH", 1}, {"Planet", 2}}, {{"O", 1}});
    const ExploreFavouritesItemModel pairRow = favourites->MakeModel(pair);
    EXPECT_THAT(std::vector(pairRow.SystemSummary.begin(), pairRow.SystemSummary.end()),
                ElementsAre(Pair("Planet", 2), Pair("Star", 1), Pair("BlackHole", 1)));
    EXPECT_EQ(pairRow.TypeImageBelowColor, CommonGlobals::GetColor(std::string("O")));

    // Kept in a named variable because MakeModel writes the new type name back into the record,
    // which the next check reads.
    Favourites giant = Planet("Hot", "Gas Giant");
    const ExploreFavouritesItemModel giantRow = favourites->MakeModel(giant);
    EXPECT_EQ(giant.PLANETTYPE, "Giant planet");
    EXPECT_EQ(giantRow.ObjectTypeText, "Giant planet");
    // A body's row shows no count badges.
    EXPECT_EQ(giantRow.SystemSummary.Count(), 0u);

    // Only one star's spectral code tints; "UKN" never does.
    Favourites unknown =
        With(Favourite("X", "Binary system"), {{"Star", 1}, {"BlackHole", 1}}, {{"UKN", 1}});
    // One star beside a black hole, like the O pair above, so only the UKN code can be why the
    // tint stays white.
    EXPECT_EQ(favourites->MakeModel(unknown).TypeImageBelowColor, engine::Color::white());
}

// Both entries have a German name, so the result shows which one is used: Terrestrial gives
// Gesteinsplanet, the translation of Rocky, and not its own Terrestrisch. In English the type
// keeps its own name.
TEST_F(ExploreListsTest, RockyPlanetsAreNamedFromRockyOutsideEnglish) {
    OpenExplore({}, std::nullopt);
    DefaultInfo rocky, terrestrial;
    rocky.NAME = "Rocky";
    rocky.TRANSLATION = save::OrderedMap<std::string, std::string>{{"de", "Gesteinsplanet"}};
    terrestrial.NAME = "Terrestrial";
    terrestrial.TRANSLATION = save::OrderedMap<std::string, std::string>{{"de", "Terrestrisch"}};
    // Replaces the whole list after OpenExplore has run its frames, so that nothing arriving at
    // start-up can overwrite it.
    CommonGlobals::planetTypes = {rocky, terrestrial};
    for (const auto& [language, expected] : {std::pair{"en", "Terrestrial - Earthlike"},
                                             std::pair{"de", "Gesteinsplanet - Earthlike"}}) {
        CommonGlobals::language = language;
        // Made anew for each language, since MakeModel may have rewritten the type in the record
        // of the pass before.
        Favourites planet = Planet("Warm", "Terrestrial", "Earthlike");
        EXPECT_EQ(favourites->MakeModel(planet).ObjectTypeText, expected) << language;
    }
}

// The defaults describe an unvisited warm terrestrial planet of the system "Host", so a call names
// only what differs from that.
PlanetLog Logged(const char* event, const char* name, bool visited = false,
                 const char* zone = "Warm", const char* type = "Terrestrial") {
    PlanetLog entry;
    entry.EVENTNAME = event;
    entry.SYSTEMNAME = "Host";
    entry.OBJECTNAME = name;
    entry.ZONECLASS = zone;
    entry.PLANETTYPE = type;
    entry.VISITED = visited;
    return entry;
}

// Of the three entries one is visited and one is an UPDATE, which leaves New b, and the heading
// ends in "2026 (1)". The number in brackets and the rows must agree.
TEST_F(ExploreListsTest, NewPlanetsCountOnlyUnvisitedAdditionsUnderTheYear) {
    OpenExplore({}, std::nullopt);
    // The heading takes its year from the clock, so the date is fixed before the button is
    // pressed; otherwise the expected text would go out of date.
    engine::Clock::Set([] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}; });
    HalcyraGlobals::planetLog = {Logged("ADD", "New b"), Logged("ADD", "Seen b", true),
                                 Logged("UPDATE", "Changed b")};
    Press("NewPlanetsButton");
    const std::string heading =
        HalcyraGlobals::Instance()->HalcyraStrings.at(listnames::strings::NewPlanetsHeading) +
        " 2026 (1)";
    EXPECT_EQ(newPlanets->CurrentText->text, heading);
    EXPECT_TRUE(newPlanets->CurrentTMPText->preserveNumbers);
    ASSERT_EQ(newPlanets->Data->Count(), 1);
    EXPECT_EQ((*newPlanets->Data)[0].LabelTMPText, "New b");

    // A row here hands over its system and body under the same two keys as a favourite does.
    auto* holder = newPlanets->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(holder, nullptr);
    holder->views.button->onClick.Invoke();
    EXPECT_EQ(save::Load<std::string>(listnames::SystemNameToGO), "Host");
    EXPECT_EQ(save::Load<std::string>(listnames::ObjectNameToGO), "New b");
    EXPECT_TRUE(WasSent(appsignals::ExploreInstantHide));
}

// The first two cases differ only in name: a cold terrestrial planet gets NoKnownTypeLook, but
// ColdRockyLook when it belongs to a PSR system. A giant or terrestrial subtype goes before the
// zone, so the Super-puff is not drawn as a hot giant, and a Natural body gets its icon with an
// empty zone.
TEST_F(ExploreListsTest, NewPlanetIconsByZoneTypeAndName) {
    OpenExplore({}, std::nullopt);
    struct Case {
        PlanetLog entry;
        const char* icon;
    };
    PlanetLog puff = Logged("ADD", "Puff b", false, "Hot", "Gas Giant");
    puff.GIANTTYPE = "Super-puff";
    PlanetLog earthlike = Logged("ADD", "Earthy b");
    earthlike.TERRESTRIALTYPE = "Earthlike";
    const Case cases[] = {
        {Logged("ADD", "Kepler-1 b", false, "Cold"), "NoKnownTypeLook"},
        {Logged("ADD", "PSR B1257+12 2", false, "Cold"), "ColdRockyLook"},
        {Logged("ADD", "Hot b", false, "Hot"), "HotRockyLook"},
        {Logged("ADD", "Warm b", false, "Warm", "Gas Giant"), "WarmGiantLook"},
        {puff, "PuffyGiantLook"},
        {earthlike, "EarthTwinLook"},
        {Logged("ADD", "Moon b", false, "", "Natural"), "SatelliteLook"},
    };
    for (const Case& c : cases) {
        PlanetLog entry = c.entry;
        EXPECT_EQ(SpriteName(NewPlanetsAdapter::MakeModel(entry).TypeImage), c.icon)
            << *c.entry.OBJECTNAME;
    }
    // The loop worked on copies, so puff still has the type it was given. The call below is made
    // only for what it does to its argument; the returned row is not needed.
    EXPECT_EQ(puff.PLANETTYPE, "Gas Giant");
    PlanetLog giant = puff;
    NewPlanetsAdapter::MakeModel(giant);
    EXPECT_EQ(giant.PLANETTYPE, "Giant planet");
}

// The first part comes from Rocky's translation, Rocheuse, although Terrestrial has a French name
// of its own. The second part is looked up in the separate list of subtypes, and the two are
// joined with a dash.
TEST_F(ExploreListsTest, NewPlanetTypeLineInFrench) {
    OpenExplore({}, std::nullopt);
    // Builds a table entry whose one translation is French, so another language would find nothing
    // in it.
    const auto entry = [](const char* name, const char* french) {
        DefaultInfo info;
        info.NAME = name;
        info.TRANSLATION = save::OrderedMap<std::string, std::string>{{"fr", french}};
        return info;
    };
    CommonGlobals::planetTypes = {entry("Terrestrial", "Tellurique"), entry("Rocky", "Rocheuse")};
    CommonGlobals::planetSubTypes = {entry("Earthlike", "Semblable à la Terre")};
    CommonGlobals::language = "fr";
    PlanetLog planet = Logged("ADD", "Earthy b");
    planet.TERRESTRIALTYPE = "Earthlike";
    EXPECT_EQ(NewPlanetsAdapter::MakeModel(planet).ObjectTypeText,
              "Rocheuse - Semblable à la Terre");
}

}  // namespace
