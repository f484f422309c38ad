/*
 * Checks the JSON data tree against the code that reads it. The plain tests parse files directly
 * or through GenerateLocalFiles, then look entries up by name or index and compare them with
 * values fixed here. Those that need the full system database share one read-only parse, made on
 * first use. The fixture tests load a scene and open the systems of a separate parse one after
 * another, so they depend on global scene state that SetUp must put in place first. Lower bounds
 * on counts keep a loop that found nothing from passing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/ObjectInfo.h"
#include "model/SystemComponent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TextAsset.h"
#include "platform/json/JsonNode.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingPoint.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SystemSummary.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"
#include "server/GenerateLocalFiles.h"
#include "support/AppTest.h"
#include "support/platform/SourceDir.h"

namespace {

namespace fs = std::filesystem;

// Initialised by a function call at start-up, before any test runs. The helpers and tests below
// append relative paths to it.
const fs::path DataDir = testsupport::SourceDir() / "data";

// Binary mode hands the bytes over unchanged, so line ends and UTF-8 names reach the parser as
// stored. A file that can't be opened gives an empty string with no error here, so the caller has
// to notice.
std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Uses EXPECT because ASSERT macros need a function returning void. After a failed parse the test
// is marked failed but carries on with whatever root the result holds.
json::JsonNode ParseFile(const fs::path& path) {
    json::JsonParseResult result = json::JsonNode::Parse(ReadText(path));
    EXPECT_TRUE(result.Ok()) << path << ": " << result.message;
    return result.root;
}

// The asset is named after the file without its extension, so "addressables/LocalDB.json" becomes
// "LocalDB". Each call reads and parses the file again and returns a vector the caller owns.
std::vector<ObjectInfo> ParseDatabase(const std::string& relative) {
    engine::TextAsset asset{fs::path(relative).stem().string(), ReadText(DataDir / relative)};
    return GenerateLocalFiles().ParseComponents(asset);
}

// The full system database, parsed once for all the tests that read it.
const std::vector<ObjectInfo>& LocalDatabase() {
    // Built on the first call, so an exception from the parser surfaces inside a test, and the
    // next caller tries again. It lives until the program ends, which lets tests keep pointers
    // into it.
    static const std::vector<ObjectInfo> systems = ParseDatabase("addressables/LocalDB.json");
    return systems;
}

// Depth first over the component tree, children before satellites.
const SystemComponent* FindComponent(const NullableList<ComponentPtr>& list,
                                     const std::string& name) {
    // A component without a sublist ends the recursion here.
    if (!list)
        return nullptr;
    // The first match wins, and a component's whole subtree is searched before its next sibling.
    // The pointer returned is borrowed from the list and must not outlive it.
    for (const ComponentPtr& c : *list) {
        if (c->NAME == name)
            return c.get();
        if (const SystemComponent* found = FindComponent(c->CHILDREN, name))
            return found;
        if (const SystemComponent* found = FindComponent(c->MOONCHILDREN, name))
            return found;
    }
    return nullptr;
}

// Being a set, the result hides repeats: it answers whether a text is present, not how often.
std::set<std::string> Texts(const json::JsonNode& array, const char* key) {
    std::set<std::string> out;
    for (const json::JsonNode& element : array.Elements())
        out.insert(element[key].AsString());
    return out;
}

TEST(ShippedData, EveryJsonFileParses) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(DataDir)) {
        if (entry.path().extension() != ".json")
            continue;
        // Counted before parsing, so a broken file fails on its own parse check and not on the
        // total as well.
        ++files;
        json::JsonParseResult result = json::JsonNode::Parse(ReadText(entry.path()));
        EXPECT_TRUE(result.Ok()) << entry.path() << ": " << result.message;
    }
    // An empty directory would otherwise pass, because the loop would have nothing to check.
    EXPECT_GE(files, 14);
}

TEST(ShippedData, SystemDatabasesReadThroughTheLocalParser) {
    for (const char* file :
         {"addressables/LocalDB.json", "resources/SmallDB.json", "resources/Comparison.json"}) {
        SCOPED_TRACE(file);
        std::vector<ObjectInfo> systems;
        ASSERT_NO_THROW(systems = ParseDatabase(file));
        EXPECT_FALSE(systems.empty());
        // Starts afresh for each file, so a system may appear in several databases but not twice
        // in one.
        std::set<std::string> names;
        for (const ObjectInfo& info : systems) {
            // Fatal, since the lines below dereference NAME.
            ASSERT_TRUE(info.NAME && !info.NAME->empty());
            EXPECT_TRUE(names.insert(*info.NAME).second) << "duplicate system " << *info.NAME;
            EXPECT_TRUE(info.COMPONENT && !info.COMPONENT->empty()) << *info.NAME;
            // One non-zero coordinate is enough. A system left at 0, 0, 0 fails unless it is the
            // Solar System, which is the origin of the coordinates.
            const bool positioned = info.X != 0 || info.Y != 0 || info.Z != 0;
            EXPECT_TRUE(positioned || info.NAME == "The Solar System")
                << *info.NAME << " has no position";
        }
    }
}

TEST(ShippedData, LocalDatabaseCoversTheNeighbourhood) {
    const std::vector<ObjectInfo>& local = LocalDatabase();
    EXPECT_GT(local.size(), 1000u);
    int within = 0;
    for (const ObjectInfo& info : local) {
        // The limit is inclusive: a system at exactly 25 counts.
        if (info.DISTANCE_PC <= 25)
            ++within;
    }
    EXPECT_GT(within, 1000);

    const ObjectInfo* sun = scenes::FindSystem(local, "The Solar System");
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->X, 0);
    EXPECT_EQ(sun->Y, 0);
    EXPECT_EQ(sun->Z, 0);
    EXPECT_EQ(sun->SECTORX, 0);
    EXPECT_EQ(sun->SECTORY, 0);
    EXPECT_EQ(sun->SECTORZ, 0);
    // Non-fatal, so one run lists all the missing bodies. The search goes through children and
    // satellites, so a body may sit at any depth.
    for (const char* body : {"Sun", "Earth", "Moon", "Jupiter", "Io", "Titan", "Asteroid belt",
                             "Kuiper belt", "Pluto"}) {
        EXPECT_NE(FindComponent(sun->COMPONENT, body), nullptr) << body;
    }
}

TEST(ShippedData, ProximaCentauriSitsInTheCellOfItsCoordinates) {
    const std::vector<ObjectInfo>& local = LocalDatabase();
    const ObjectInfo* alpha = scenes::FindSystem(local, "Alpha Centauri");
    ASSERT_NE(alpha, nullptr);
    const SystemComponent* proxima = FindComponent(alpha->COMPONENT, "Proxima Centauri");
    ASSERT_NE(proxima, nullptr);
    // A parallax in milliarcseconds turns into parsecs as 1000 / parallax: about 769 gives 1.30.
    // This is the star's own distance, nearer than the 1.35 checked for the system as a whole.
    EXPECT_NEAR(1000.0f / proxima->PARALLAX, 1.30f, 0.01f);
    EXPECT_NEAR(alpha->DISTANCE_PC, 1.35f, 0.01f);
    EXPECT_NE(FindComponent(alpha->COMPONENT, "Proxima Centauri b"), nullptr);

    // The coordinates put it south of the equator, at right ascension 14h40m.
    EXPECT_LT(alpha->Z, -1.0f);
    // Cells are 10 units wide and centred on multiples of 10, because the quotient is rounded to
    // the nearest integer and not cut off. A coordinate of 12.4 gives 1.24 and cell 1, while -6
    // gives -0.6 and cell -1. Truncation would put the second one in cell 0.
    EXPECT_EQ(alpha->SECTORX, static_cast<int>(std::nearbyint(alpha->X / 10)));
    EXPECT_EQ(alpha->SECTORY, static_cast<int>(std::nearbyint(alpha->Y / 10)));
    EXPECT_EQ(alpha->SECTORZ, static_cast<int>(std::nearbyint(alpha->Z / 10)));

    // A farther system lands outside the Sun's cell.
    const ObjectInfo* trappist = scenes::FindSystem(local, "TRAPPIST-1");
    ASSERT_NE(trappist, nullptr);
    // By the same rounding, cell 1, 0, 0 means X lies between about 5 and 15 while Y and Z stay
    // within about 5 of zero.
    EXPECT_EQ(trappist->SECTORX, 1);
    EXPECT_EQ(trappist->SECTORY, 0);
    EXPECT_EQ(trappist->SECTORZ, 0);
}

TEST(ShippedData, SiriusHasAWhiteDwarfCompanion) {
    const std::vector<ObjectInfo>& local = LocalDatabase();
    const ObjectInfo* sirius = scenes::FindSystem(local, "Sirius");
    ASSERT_NE(sirius, nullptr);
    EXPECT_EQ(sirius->SYSTEMTYPE, "Binary system");
    const SystemComponent* a = FindComponent(sirius->COMPONENT, "Sirius A");
    const SystemComponent* b = FindComponent(sirius->COMPONENT, "Sirius B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->BASE1, "A");
    EXPECT_EQ(b->TYPE, "White Dwarf");
    // D is the standard spectral letter for white dwarfs, so it has to agree with TYPE above.
    EXPECT_EQ(b->BASE1, "D");
    EXPECT_NEAR(b->MASS_SOL, 1.02f, 0.01f);
}

TEST(ShippedData, MultipleSystemsAreGroupedAsPublished) {
    const std::vector<ObjectInfo>& local = LocalDatabase();
    // Names are compared as bytes, so the accented "Xi Boötis" must be encoded here as it is in
    // the data.
    const std::vector<std::pair<std::string, std::string>> systems = {
        {"Procyon", "Binary system"},   {"Epsilon Indi", "Ternary system"},
        {"Kruger 60", "Binary system"}, {"Keid", "Ternary system"},
        {"Xi Boötis", "Binary system"}, {"Gliese 570", "Quaternary system"},
        {"Luhman 16", "Binary system"}, {"Luyten 726-8", "Binary system"}};
    for (const auto& [name, type] : systems) {
        const ObjectInfo* info = scenes::FindSystem(local, name);
        ASSERT_NE(info, nullptr) << name;
        EXPECT_EQ(info->SYSTEMTYPE, type) << name;
    }
    // Gliese 570 BC is one system with its primary, not a star of its own farther out.
    EXPECT_EQ(scenes::FindSystem(local, "HIP 73182"), nullptr);
    // Needs no null check of its own: the loop above has already ended the test if this name is
    // missing.
    const ObjectInfo* gliese570 = scenes::FindSystem(local, "Gliese 570");
    EXPECT_NE(FindComponent(gliese570->COMPONENT, "Gliese 570 B"), nullptr);
    EXPECT_NEAR(gliese570->DISTANCE_PC, 5.91f, 0.01f);
}

TEST(ShippedData, SolarSystemMoonsCarryTheirMassesAndMarsShowsItsMoons) {
    const ObjectInfo* sun = scenes::FindSystem(LocalDatabase(), "The Solar System");
    ASSERT_NE(sun, nullptr);
    struct Moon {
        const char* name;
        float earthMasses;
    };
    for (const Moon& m : {Moon{"Phobos", 1.778e-9f}, Moon{"Io", 0.01495f}, Moon{"Titan", 0.02252f},
                          Moon{"Charon", 2.662e-4f}}) {
        const SystemComponent* moon = FindComponent(sun->COMPONENT, m.name);
        ASSERT_NE(moon, nullptr) << m.name;
        // The tolerance is a thousandth of the expected mass because the values span seven orders
        // of magnitude. A fixed tolerance of 1e-6 would accept a mass of zero for Phobos, whose
        // value is 1.778e-9.
        EXPECT_NEAR(moon->MASS_EARTH, m.earthMasses, m.earthMasses * 1e-3f) << m.name;
    }
    for (const char* name : {"Phobos", "Deimos"}) {
        EXPECT_TRUE(FindComponent(sun->COMPONENT, name)->MAIN) << name;
    }
}

TEST(ShippedData, DefaultFavouriteSystemsExist) {
    const std::vector<ObjectInfo>& local = LocalDatabase();
    // Each pair is a system and an object inside it. An empty object means that just the system
    // has to exist.
    const std::vector<std::pair<std::string, std::string>> favourites = {
        {"55 Cancri", "55 Cancri A e"},
        {"Alpha Centauri", "Proxima Centauri b"},
        {"Cygnus X-1", ""},
        {"TRAPPIST-1", ""},
        {"V1400 Centauri", "V1400 Centauri b"},
        {"OGLE-2005-390L", "OGLE-2005-390L b"},
        {"Sagittarius A*", ""},
        {"Kepler-22", "Kepler-22 b"},
        {"Kepler-51", "Kepler-51 b"},
        {"Kepler-1649", "Kepler-1649 c"},
        {"PSR B1257+12", "Poltergeist"},
        {"VY Canis Majoris", "VY Canis Majoris"},
        {"Tau Ceti", ""},
        {"NN Serpentis", ""},
        {"HD 41004", ""},
        {"Kepler-90", ""},
        {"HD 10180", ""}};
    for (const auto& [system, object] : favourites) {
        const ObjectInfo* info = scenes::FindSystem(local, system);
        ASSERT_NE(info, nullptr) << system;
        if (!object.empty()) {
            EXPECT_NE(FindComponent(info->COMPONENT, object), nullptr) << object;
        }
    }
    // The system itself was confirmed by the loop above. Find returns a pointer, so a summary
    // without a "Planet" entry shows up as null and is caught before the count is read.
    const int* planets = scenes::FindSystem(local, "TRAPPIST-1")->SYSTEMSUMMARY->Find("Planet");
    ASSERT_NE(planets, nullptr);
    EXPECT_EQ(*planets, 7);
}

// Every shipped system opened in the sector scene, as a visit to it would.
class ShippedLayoutTest : public AppTest {
protected:
    // The order matters: scenes are registered before one is loaded by name, and the spawner is
    // fetched after the loop has stepped once. WarpOption is set after the base set-up, so nothing
    // done there can undo it. A fatal failure here makes the framework skip the test body.
    void SetUp() override {
        AppTest::SetUp();
        HalcyraGlobals::WarpOption = false;
        scenes::RegisterAllScenes();
        ASSERT_NE(engine::SceneManager::LoadSceneNow("Halcyra", engine::LoadSceneMode::Single),
                  nullptr);
        engine::Loop::Step();
        spawner = Scene3Globals::SystemSpawner.get();
        ASSERT_NE(spawner, nullptr);
    }

    // Copies the system into a shared record, then gives that same record to the global and to the
    // spawner. The global is set first, so code run by CreateSystem that reads it sees the system
    // being built and not the previous one.
    void Open(ObjectInfo& info) {
        auto record = std::make_shared<ObjectInfo>(info);
        CommonGlobals::currentObjectInfo = record;
        spawner->CreateSystem(record);
    }

    // Returns the first instance whose game object has this name, or null. The pointer is
    // borrowed, and the test uses it only until it opens the next system.
    space::FloatingObject* Spawned(const std::string& name) const {
        for (space::FloatingObject* body : spawner->Instances()) {
            if (body->gameObject()->name == name) {
                return body;
            }
        }
        return nullptr;
    }

    // Where a body sits, in AU from the system's mass-centre point.
    engine::Vector3d FromCentre(const space::FloatingObject& body) const {
        // The difference between the two positions is divided in double precision. Both partners
        // of a binary are measured from the same point, so the balance check below doesn't depend
        // on which way the vector points.
        return space::FloatingPosition::Vector(Scene3Globals::MC->position, body.position) /
               static_cast<double>(Scene3Globals::AU_TO_Meters);
    }

    // Borrowed from Scene3Globals, which holds the owning pointer. The fixture never deletes it.
    FloatingSpawnerSystem* spawner = nullptr;
};

// Decides by exclusion, so an unfamiliar type counts as a star. "White Dwarf" passes, "Dwarf
// planet" is stopped by the word "planet", and a component without a type is refused. A new kind
// of non-stellar body needs its word added here, or the layout test will expect it among the
// stars.
bool IsStarLike(const SystemComponent& c) {
    if (!c.TYPE || *c.TYPE == "Mass Center" || *c.TYPE == "Natural") {
        return false;
    }
    std::string type = *c.TYPE;
    // Lower-casing a copy lets one spelling of each word match "Asteroid belt" and "Planet" alike.
    // The two exact comparisons above use the type as written.
    std::transform(type.begin(), type.end(), type.begin(), ::tolower);
    for (const char* kind : {"planet", "disk", "asteroid", "belt"}) {
        if (type.find(kind) != std::string::npos) {
            return false;
        }
    }
    return true;
}

// Appends names in depth-first order, a parent before its children, without clearing the output
// first. Satellite lists are not visited.
void CollectStars(const NullableList<ComponentPtr>& list, std::vector<std::string>& names) {
    if (!list) {
        return;
    }
    for (const ComponentPtr& c : *list) {
        if (IsStarLike(*c)) {
            names.push_back(c->NAME.value_or(""));
        }
        // Outside the test above on purpose: a mass centre is not star-like itself, but the stars
        // grouped under it must still be found. A mass centre holding two stars beside a third
        // star yields three names.
        CollectStars(c->CHILDREN, names);
    }
}

TEST_F(ShippedLayoutTest, EverySystemLaysOutItsStarsRoundItsMassCentre) {
    // Parsed again because Open takes a mutable ObjectInfo, while the shared database is const.
    std::vector<ObjectInfo> systems = ParseDatabase("addressables/LocalDB.json");
    ASSERT_GT(systems.size(), 1000u);
    int binaries = 0;
    for (ObjectInfo& info : systems) {
        const std::string name = info.NAME.value_or("");
        SCOPED_TRACE(name);
        Open(info);
        // A system with a pair type skips the per-star checks, since its stars aren't separate
        // bodies. "PCEB" is the exception and goes through the ordinary checks below.
        if (info.PAIRTYPE && !info.PAIRTYPE->empty() && info.PAIRTYPE != "PCEB") {
            // A close pair is drawn as one model under a root named after the system.
            const std::string* kind = CommonGlobals::ObjectTypes.Find(name);
            EXPECT_TRUE(kind && *kind == "binaryPair") << "the pair was not built";
            continue;
        }
        // Fatal, so the first system that builds nothing ends the whole test and later systems
        // stay unchecked. The trace names the system.
        ASSERT_FALSE(spawner->Instances().empty()) << "nothing was built";
        std::vector<std::string> stars;
        CollectStars(info.COMPONENT, stars);
        for (const std::string& star : stars) {
            EXPECT_NE(Spawned(star), nullptr) << star << " was not laid out";
        }
        // The two-body equation below fits two partners; systems with more stars stop after the
        // presence check.
        if (info.SYSTEMTYPE != "Binary system") {
            continue;
        }
        // The partners, on top beside any circumbinary planets, balance on the mass centre:
        // m1 r1 + m2 r2 = 0.
        std::vector<space::FloatingObject*> partners;
        // Looks at the top level only, unlike CollectStars, because a star deeper down is not one
        // of the two partners.
        for (const ComponentPtr& c : *info.COMPONENT) {
            if (IsStarLike(*c)) {
                partners.push_back(Spawned(c->NAME.value_or("")));
            }
        }
        ASSERT_EQ(partners.size(), 2u) << "a binary has its two partners on top";
        space::FloatingObject* first = partners[0];
        space::FloatingObject* second = partners[1];
        // Spawned returns null for a star that was not laid out, so both pointers are checked
        // before their positions are read.
        ASSERT_TRUE(first && second);
        // The masses must come in the order the partners were gathered, which is list order.
        // Swapped, unequal masses would no longer cancel.
        const auto [m1, m2] = CommonGlobals::GetMasses(*info.COMPONENT);
        const engine::Vector3d r1 = FromCentre(*first);
        const engine::Vector3d r2 = FromCentre(*second);
        // With masses 2 and 1 at distances 1 and -2 along a line, the sum is 2 * 1 + 1 * -2 = 0.
        const engine::Vector3d balance =
            r1 * static_cast<double>(m1) + r2 * static_cast<double>(m2);
        const double separation = (r1 - r2).magnitude();
        // Two partners both sitting on the centre would balance trivially, so they must also be
        // apart.
        EXPECT_GT(separation, 0.0);
        // The limit scales with total mass and separation, so tight and wide pairs are held to the
        // same relative precision. In the example above, the total mass of 3 and separation of 3
        // allow an error of 9e-4.
        EXPECT_LE(balance.magnitude(), 1e-4 * (m1 + m2) * separation)
            << "the mass centre is off the system's centre";
        ++binaries;
    }
    // Checked once after the loop, so it covers the messages logged while any of the systems was
    // opened.
    EXPECT_FALSE(log.Contains("names a pair but has one member"));
    // Guards against the balance check being skipped throughout, for instance if the SYSTEMTYPE
    // text changed.
    EXPECT_GT(binaries, 20);
}

TEST(ShippedData, ComparisonEntriesHoldTheirReferenceBodiesByIndex) {
    const std::vector<ObjectInfo> items = ParseDatabase("resources/Comparison.json");
    // The row number is the index of the entry in the file. Inserting an entry in the middle
    // shifts those after it and breaks the match, even though the bodies are still present.
    const std::vector<std::vector<std::string>> expected = {
        {"Earth", "Jupiter", "Moon", "Sun", "Asteroid belt", "Kuiper belt"},
        {"Cygnus X-1"},
        {"Cygnus X-3"},
        {"XTE J1810-197"},
        {"SGR 1806-20"},
        {"Lich"},
        {"Black Widow"},
        {"Proxima Centauri"},
        {"TON 618"},
        {"Sagittarius A*"}};
    // Fatal, because the loop indexes items with the positions of expected.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (const std::string& body : expected[i]) {
            EXPECT_NE(FindComponent(items[i].COMPONENT, body), nullptr)
                << "entry " << i << ": " << body;
        }
    }
}

TEST(ShippedData, SmallDatabaseIsASubsetOfTheLocalOne) {
    const std::vector<ObjectInfo>& local = LocalDatabase();
    const std::vector<ObjectInfo> small = ParseDatabase("resources/SmallDB.json");
    EXPECT_LT(small.size(), local.size());
    // Only names are compared, so the same system may carry different details in the two files.
    for (const ObjectInfo& info : small)
        EXPECT_NE(scenes::FindSystem(local, *info.NAME), nullptr) << *info.NAME;
    EXPECT_NE(scenes::FindSystem(small, "The Solar System"), nullptr);
}

TEST(ShippedData, AutocompleteNamesEverySystemWithItsObjects) {
    const json::JsonNode list = ParseFile(DataDir / "resources/Autocomplete.json");
    const std::vector<ObjectInfo>& local = LocalDatabase();
    // Compares totals, not names: a misspelled system would still pass here.
    EXPECT_EQ(list.Count(), local.size());
    bool foundEarth = false;
    for (const json::JsonNode& item : list.Elements()) {
        ASSERT_TRUE(item["ObjectName"].IsArray());
        if (item["SystemName"].AsString() != "The Solar System")
            continue;
        // The comparison binds tighter than the assignment, and once the flag is true later names
        // can't clear it.
        for (const json::JsonNode& name : item["ObjectName"].Elements())
            foundEarth |= name.AsString() == "Earth";
    }
    EXPECT_TRUE(foundEarth);
}

// Returns the first text with this code, or an empty string. A missing language therefore appears
// as a readable mismatch in the caller.
std::string Translation(const json::JsonNode& entry, const std::string& code) {
    for (const json::JsonNode& t : entry["TRANSLATION"].Elements()) {
        if (t["CODE"].AsString() == code)
            return t["TEXT"].AsString();
    }
    return "";
}

TEST(ShippedData, NomenclatorHoldsEveryKindWithConstellationTranslations) {
    const json::JsonNode noms = ParseFile(DataDir / "resources/nomenclators.json");
    const std::set<std::string> kinds = Texts(noms, "SUBTYPE");
    for (const char* kind :
         {"DiskType",       "BlackHoleType", "SimbadType",  "PlanetType2",   "PlanetStatus",
          "PlanetSubType2", "SpectralInfo",  "SystemType",  "S1_Categories", "Catalog",
          "NSType",         "YerkesClass",   "ZoneClass",   "DetectionTech", "Facility",
          "Asterism",       "Constellation", "PlanetClass", "GalaxyType",    "SpectralClass"}) {
        EXPECT_TRUE(kinds.count(kind)) << kind;
    }
    int constellations = 0;
    for (const json::JsonNode& entry : noms.Elements()) {
        const std::string kind = entry["SUBTYPE"].AsString();
        if (kind == "Constellation") {
            ++constellations;
            if (entry["NAME"].AsString() == "Andromeda") {
                EXPECT_EQ(Translation(entry, "fr"), "Andromède");
                EXPECT_EQ(Translation(entry, "ar"), "المرأة المسلسلة");
            }
        }
        if (kind == "SpectralClass" && entry["CODE"].AsString() == "G") {
            const json::JsonNode first = entry["CATEGORIES"][0];
            // Exactly six characters, which leaves no room for a leading "#" before a six-digit
            // colour.
            EXPECT_EQ(first["COLOR"].AsString().size(), 6u);
            EXPECT_GT(first["Temperature_K"].AsFloat(), 5000.0f);
            EXPECT_TRUE(first["REALCOLOR"].IsArray());
        }
    }
    // The star map splits Serpens into its head and tail.
    EXPECT_EQ(constellations, 89);
}

// The result points into the list passed in, so callers must keep that vector in a named variable
// for as long as they use the node.
const json::JsonNode* FindNamed(const std::vector<json::JsonNode>& list, const std::string& name) {
    for (const json::JsonNode& node : list) {
        if (node["Name"].AsString() == name)
            return &node;
    }
    return nullptr;
}

TEST(ShippedData, GalacticStructuresHoldWhatTheGalaxySceneNames) {
    const json::JsonNode root = ParseFile(DataDir / "resources/GalacticStructures.json");
    const std::vector<json::JsonNode> objects = root.Elements();
    struct Expected {
        const char* name;
        const char* type;
        const char* group;
    };
    for (const Expected& e :
         std::vector<Expected>{{"Milky Way Galaxy", "Region", "Milky_Way"},
                               // Without a group, the scene adds the Andromeda reference
                               // point to the galaxy's own position.
                               {"Andromeda Galaxy", "Region", ""},
                               {"Galactic Center", "Region", "Milky_Way"},
                               {"Orion Arm", "Region", "Milky_Way"},
                               {"Andromeda Galactic Center", "Region", "Andromeda_Galaxy"},
                               {"Triangulum Galaxy", "Satellite Galaxy", "Andromeda_Galaxy"},
                               {"Large Magellanic Cloud", "Satellite Galaxy", "Milky_Way"},
                               {"Cat's Eye Nebula", "Planetary nebula", "Milky_Way"},
                               {"Helix Nebula", "Planetary nebula", "Milky_Way"},
                               {"Firework Nebula", "Nova remnant", "Milky_Way"},
                               {"Pleiades", "Open cluster", "Milky_Way"},
                               {"Crab Nebula", "Supernova remnant", "Milky_Way"},
                               {"Rosette Nebula", "Emission nebula", "Milky_Way"}}) {
        const json::JsonNode* object = FindNamed(objects, e.name);
        // Fatal also for the sake of the unchecked lookups further down: the galaxies they
        // dereference are rows of this table.
        ASSERT_NE(object, nullptr) << e.name;
        EXPECT_EQ((*object)["Type"].AsString(), e.type) << e.name;
        EXPECT_EQ((*object)["Group"].AsString(), e.group) << e.name;
    }
    // Satellites are found through the galaxies' encyclopedia pages.
    EXPECT_EQ((*FindNamed(objects, "Milky Way Galaxy"))["WikiPage"].AsString(), "Milky_Way");
    // This is the same text that Triangulum Galaxy carries as its Group above, and the two must
    // change together.
    EXPECT_EQ((*FindNamed(objects, "Andromeda Galaxy"))["WikiPage"].AsString(), "Andromeda_Galaxy");

    // Image names are distinct within an object and layers carry at most two colours.
    std::set<std::string> names;
    for (const json::JsonNode& object : objects) {
        EXPECT_TRUE(names.insert(object["Name"].AsString()).second) << object["Name"].AsString();
        // Declared inside the loop, so two objects may use the same image name, whereas object
        // names must be unique across the file.
        std::set<std::string> images;
        for (const json::JsonNode& image : object["Images"].Elements()) {
            EXPECT_TRUE(images.insert(image["Name"].AsString()).second)
                << object["Name"].AsString();
        }
        for (const json::JsonNode& layer : object["StructureLayers"].Elements()) {
            EXPECT_LE(layer["StarColors"].Count(), 2u) << object["Name"].AsString();
        }
        // Regions may come without layers; anything else needs at least one.
        const bool structure = object["Type"].AsString() != "Region";
        if (structure) {
            EXPECT_GT(object["StructureLayers"].Count(), 0u) << object["Name"].AsString();
        }
    }

    // The Andromeda satellites lie around the Andromeda reference point, 765 kpc away.
    const json::JsonNode& m33 = *FindNamed(objects, "Triangulum Galaxy");
    // The straight-line length of the stored position vector. Values from 808000 to 810000 are
    // accepted.
    const float distance = std::hypot(m33["X"].AsFloat(), m33["Y"].AsFloat(), m33["Z"].AsFloat());
    EXPECT_NEAR(distance, 809000.0f, 1000.0f);
}

// The clusters' member stars come from the catalogue's stars: named, coloured, sized, distinct,
// with the brightest known members among them and no star of another distance.
TEST(ShippedData, NearbyClustersCarryTheirMemberStars) {
    const json::JsonNode root = ParseFile(DataDir / "resources/GalacticStructures.json");
    const std::vector<json::JsonNode> objects = root.Elements();
    struct Expected {
        const char* cluster;
        const char* member;
        const char* stranger;  // a bright star in the same sky at another distance
    };
    // Aldebaran appears among the Hyades in the sky but lies much nearer, so choosing members by
    // direction alone would wrongly include it.
    for (const Expected& e :
         std::vector<Expected>{{"Pleiades", "Alcyone", "Aldebaran"},
                               {"Hyades", "Ain", "Aldebaran"},
                               {"Beehive Cluster", "Meleph", "Asellus Australis"},
                               {"Ursa Major Moving Group", "Mizar", "Dubhe"}}) {
        SCOPED_TRACE(e.cluster);
        const json::JsonNode* cluster = FindNamed(objects, e.cluster);
        ASSERT_NE(cluster, nullptr);
        const json::JsonNode& children = (*cluster)["Children"];
        EXPECT_GE(children.Count(), 10u);
        std::set<std::string> names;
        for (const json::JsonNode& star : children.Elements()) {
            const std::string name = star["Name"].AsString();
            EXPECT_FALSE(name.empty());
            // A repeated name fails here and is also dropped from the set, which is then used for
            // the member and stranger lookups.
            EXPECT_TRUE(names.insert(name).second) << name;
            EXPECT_EQ(star["COLOR"].AsString().size(), 6u) << name;
            EXPECT_GT(star["Radius"].AsFloat(), 0.0f) << name;
        }
        EXPECT_TRUE(names.contains(e.member));
        EXPECT_FALSE(names.contains(e.stranger));
    }
}

TEST(ShippedData, CountriesCarryLanguageAndTranslatedNames) {
    const json::JsonNode countries = ParseFile(DataDir / "resources/countries.json");
    EXPECT_GT(countries.Count(), 200u);
    bool germany = false;
    for (const json::JsonNode& c : countries.Elements()) {
        // Placed before the filter, so each country is checked for a language, while the
        // translation is checked for Germany alone.
        EXPECT_FALSE(c["Language"].AsString().empty()) << c["Country"].AsString();
        if (c["Country"].AsString() != "Germany")
            continue;
        germany = true;
        EXPECT_EQ(c["Language"].AsString(), "de");
        // Stays empty if there is no French entry, so the comparison below fails in that case too.
        std::string french;
        for (const json::JsonNode& t : c["Translation"].Elements()) {
            if (t["code"].AsString() == "fr")
                french = t["value"].AsString();
        }
        EXPECT_EQ(french, "Allemagne");
    }
    // Without this flag, a list lacking Germany would skip its checks and pass.
    EXPECT_TRUE(germany);
}

TEST(ShippedData, StringTablesHoldTheIndexedTexts) {
    const fs::path dir = DataDir / "resources/strings";
    struct Expected {
        const char* table;
        std::size_t index;
        const char* text;
    };
    // Texts are found by zero-based position. A string inserted before index 45 of CommonStrings
    // would move "On" to 46 and "OK" to 50, so new strings belong at the end unless the indices
    // used elsewhere change too.
    for (const Expected& e : std::vector<Expected>{
             {"CommonStrings", 49, "OK"},
             {"CommonStrings", 45, "On"},
             {"CommonStrings", 202, "Installed"},
             {"HalcyraStrings", 1, "Loading..."},
             {"HalcyraStrings", 117, "Medium"},
             {"GalaxyStrings", 17, "Galaxy"},
             {"HalcyraTipStrings", 24, "Neptune is shown with its true blue colour."}}) {
        const json::JsonNode table = ParseFile(dir / (std::string(e.table) + ".json"));
        // Fatal, so a table that is too short is reported before it is indexed.
        ASSERT_GT(table.Count(), e.index) << e.table;
        EXPECT_EQ(table[e.index].AsString(), e.text) << e.table << "[" << e.index << "]";
    }
    // An exact count: adding or removing a galaxy tip means changing this number.
    EXPECT_EQ(ParseFile(dir / "GalaxyTipStrings.json").Count(), 16u);
    // The five-argument search count and the one-placeholder popup are formats.
    EXPECT_THAT(ParseFile(dir / "HalcyraStrings.json")[105].AsString(), testing::HasSubstr("{0}"));
}

TEST(ShippedData, OfflineTranslationsMatchTheStringTables) {
    const json::JsonNode translations = ParseFile(DataDir / "addressables/translations.json");
    // Pools the texts of all the string tables, so a translation may belong to any of them.
    std::set<std::string> english;
    for (const auto& entry : fs::directory_iterator(DataDir / "resources/strings")) {
        for (const json::JsonNode& text : ParseFile(entry.path()).Elements())
            english.insert(text.AsString());
    }
    ASSERT_GT(translations.Count(), 0u);
    for (const json::JsonNode& entry : translations.Elements()) {
        const std::string text = entry["englishText"].AsString();
        // The English text itself is the key, so rewording a string in a table without updating
        // its translation entry fails here. The check runs one way: a table text with no
        // translation is not reported.
        EXPECT_TRUE(english.count(text)) << text;
        std::set<std::string> codes = Texts(entry["translations"], "code");
        // Set equality rejects an extra language as well as a missing one. A code listed twice
        // goes unnoticed, because Texts merges repeats.
        EXPECT_EQ(codes, (std::set<std::string>{"de", "es", "fr", "pt", "ru"})) << text;
    }
}

}  // namespace
