/*
 * Saves records and reads them back, through real save files and directly through the JSON
 * serializers, and compares the results with RecordDifference. SaveTypesTest points SaveFile at a
 * temporary folder before a test starts; its RoundTrip writes a value to two files, closes them,
 * loads both copies and returns the first difference. The parameterized suite sends one case per
 * record kind through that path. The remaining tests work on the JSON itself: property names and
 * order, absent or unknown properties, wrong types and excessive nesting.
 */
#include "model/SaveTypes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/RecordCompare.h"
#include "model/RecordFixtures.h"
#include "support/AppTest.h"
#include "support/TempDir.h"

namespace {

using save::Json;
using save::SaveFile;

// The original goes in as the first operand, so "first is null" in a message speaks of the saved
// value and "second is null" of the loaded one.
template <class T>
std::string FirstDifference(const std::vector<T>& loaded, const T& original) {
    for (const T& each : loaded) {
        std::string found = RecordDifference(original, each);
        if (!found.empty()) {
            return found;
        }
    }
    return "";
}

// RoundTrip is public because the lambdas in the case list call it from outside the class; the
// other helpers are for the tests themselves.
class SaveTypesTest : public AppTest {
public:
    template <class T>
    std::string RoundTrip(const T& value) {
        return FirstDifference(SaveAndLoadInBothFiles("value", value), value);
    }

protected:
    void SetUp() override {
        AppTest::SetUp();
        // Must happen before a test makes its first SaveFile, so that its files land in the
        // temporary folder.
        SaveFile::SetDirectory(dir_.Path());
    }

    // Saves the value in the default and in a named file, closes both, and loads each back.
    template <class T>
    std::vector<T> SaveAndLoadInBothFiles(const char* key, const T& value) {
        std::vector<T> loaded;
        for (const SaveFile& file : {SaveFile(), SaveFile("S2NomsCommon.bytes")}) {
            file.Save(key, value);
        }
        // Sits between the two loops so that the loads go through newly made SaveFile objects
        // after the close, not through the ones that did the writing.
        SaveFile::CloseAll();
        for (const SaveFile& file : {SaveFile(), SaveFile("S2NomsCommon.bytes")}) {
            // The results come back in file order: index 0 from the default file, index 1 from the
            // named one.
            loaded.push_back(file.Load<T>(key));
        }
        return loaded;
    }

    // GoogleTest makes a new fixture object for each test, so tests don't share a folder. As a
    // member it exists before SetUp asks for its path.
    testsupport::TempDir dir_;
};

// Gives the names in the order the Json object iterates. The order tests rely on that being the
// order of insertion; a type that sorts its keys would make them fail.
std::vector<std::string> PropertyNames(const Json& stored) {
    std::vector<std::string> names;
    for (const auto& item : stored.items()) {
        names.push_back(item.key());
    }
    return names;
}

TEST_F(SaveTypesTest, ThreeLevelComponentTreeLoadsWithTheSameShape) {
    const ObjectInfo info = fixtures::SystemWithMoon();
    for (const ObjectInfo& loaded : SaveAndLoadInBothFiles("ObjectInfo", info)) {
        EXPECT_EQ(RecordDifference(info, loaded), "");
        // The lines below index into nested lists, so the test has to stop here if the outer one
        // has the wrong size.
        ASSERT_EQ(loaded.COMPONENT->size(), 1u);
        // Reads through an optional list, a shared pointer and a second optional list: the star is
        // the first component and the planet its first child.
        const auto& planet = (*(*loaded.COMPONENT)[0]->CHILDREN)[0];
        EXPECT_EQ(planet->NAME, "Earth");
        EXPECT_EQ((*planet->MOONCHILDREN)[0]->NAME, "Moon");
        // Null and empty child lists stay apart.
        EXPECT_FALSE((*planet->MOONCHILDREN)[0]->CHILDREN.has_value());
        ASSERT_TRUE(planet->CHILDREN.has_value());
        EXPECT_TRUE(planet->CHILDREN->empty());
        // The default for this field is an empty list, so a null here must have come from the
        // stored value.
        EXPECT_FALSE(loaded.CATALOGS.has_value());
        // The full constructor doesn't take this field, so the value arrives only if it is saved
        // and loaded as a property of its own.
        EXPECT_EQ(planet->CALC_SMAXIS_AU, 1.25f);
    }
}

TEST_F(SaveTypesTest, GalacticObjectWithLayersAndGradientsRoundTrips) {
    const GalacticObject object = fixtures::Andromeda();
    // Taken by value because the loop body changes the loaded object before comparing it.
    for (GalacticObject loaded : SaveAndLoadInBothFiles("Galactic", object)) {
        ASSERT_EQ(loaded.STRUCTURELAYERS->size(), 2u);
        // The layer's material choices are not part of the save schema.
        for (const auto& layer : *loaded.STRUCTURELAYERS) {
            EXPECT_FALSE(layer.MATERIAL.has_value());
            EXPECT_FALSE(layer.IGNOREBLOOM.has_value());
        }
        // The second alpha key of the fixture's gradient, which pairs alpha 0.25 with time 0.75.
        EXPECT_EQ((*loaded.STRUCTURELAYERS)[0].STARCOLORS->alphaKeys()[1].alpha, 0.25f);
        EXPECT_EQ(loaded.SPRITEIMAGE->name, "andromeda1");
        // Puts back the two values the fixture had set, so that the comparison below covers all
        // the other fields. This must follow the null checks above, which it would otherwise
        // defeat.
        for (auto& layer : *loaded.STRUCTURELAYERS) {
            layer.MATERIAL = "Dark";
            layer.IGNOREBLOOM = "Y";
        }
        EXPECT_EQ(RecordDifference(object, loaded), "");
    }
}

// One filled record of each kind the save file holds, stored as a list or alone.
struct RoundTripCase {
    const char* name;
    // Takes the running test as an argument, since the case list is built before a fixture object
    // exists.
    std::function<std::string(SaveTypesTest&)> difference;
};

// Joins the file set-up of SaveTypesTest with a parameter. WithParamInterface is used because
// TestWithParam would bring in a second Test base class.
class EveryRecordKind : public SaveTypesTest,
                        public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(EveryRecordKind, RoundTripsInBothFiles) {
    EXPECT_EQ(GetParam().difference(*this), "");
}

// Leaves PAIRTYPE, SUMMARYTEXT and SPTYPES null and fills the rest. Later tests remove
// SYSTEMSUMMARY and blank OBJECTTYPE and VISITED, so these three must keep non-default values
// here.
Favourites Favourite() {
    return Favourites("Kepler-452", "Single Star", std::nullopt, "Kepler-452 b", "Planet",
                      "Terrestrial", "Earthlike", "Warm", std::nullopt,
                      save::OrderedMap<std::string, int>{{"Star", 1}, {"Planet", 1}}, std::nullopt,
                      true);
}

// The type passed to RoundTrip decides what is tested: a vector goes through the list handling, a
// single record through its own serializer. The name of a case becomes part of the test name and
// must be unique.
INSTANTIATE_TEST_SUITE_P(
    Records, EveryRecordKind,
    ::testing::Values(
        RoundTripCase{"Favourites",
                      [](auto& t) {
                          // A filled record next to a default one shows that nulls inside a list
                          // don't disturb their neighbours.
                          return t.RoundTrip(std::vector<Favourites>{Favourite(), Favourites()});
                      }},
        RoundTripCase{"LastVisited", [](auto& t) { return t.RoundTrip(Favourite()); }},
        RoundTripCase{
            "SystemComponent",
            [](auto& t) { return t.RoundTrip(*(*fixtures::SystemWithMoon().COMPONENT)[0]); }},
        RoundTripCase{"GalaxyFavourites",
                      [](auto& t) {
                          return t.RoundTrip(std::vector<GalaxyFavourites>{
                              {"Milky Way Galaxy", "Galaxy", std::nullopt, "artist_mw",
                               std::nullopt, false}});
                      }},
        RoundTripCase{"Systems",
                      [](auto& t) {
                          // The first entry has a null SPTYPES, while the default entry has empty
                          // maps, so both forms travel in one list.
                          return t.RoundTrip(std::vector<Systems>{
                              {1.5f, -2.25f, 3.0f, 4.0f, "Alpha Centauri", "Ternary system",
                               save::OrderedMap<std::string, int>{{"Star", 3}}, std::nullopt},
                              Systems()});
                      }},
        RoundTripCase{"SearchResults",
                      [](auto& t) {
                          // SPTYPES is a list of texts in this record, whereas Systems and
                          // ObjectInfo hold a map from text to int.
                          return t.RoundTrip(std::vector<SearchResults>{
                              {"Proxima b", "Alpha Centauri", 1.3f, 0, -1, 0,
                               save::OrderedMap<std::string, int>{{"Planet", 2}},
                               std::vector<std::string>{"M", "G", "K"},
                               save::OrderedMap<std::string, std::string>{
                                   {"Proxima Centauri", "Star"}, {"Proxima b", "Planet"}}}});
                      }},
        RoundTripCase{"PlanetLog",
                      [](auto& t) {
                          return t.RoundTrip(std::vector<PlanetLog>{
                              {"ADD", "TOI-700", "TOI-700 e", "Warm", "Terrestrial", "Earthlike",
                               std::nullopt, false}});
                      }},
        RoundTripCase{"GoogleLanguages",
                      [](auto& t) {
                          // The text contains a character outside ASCII, which must come back
                          // unchanged.
                          return t.RoundTrip(std::vector<GoogleLanguages>{{"Français", "fr"}});
                      }},
        RoundTripCase{"SaveTranslations",
                      [](auto& t) {
                          // The second entry has a null translation, which must not return as
                          // empty text.
                          return t.RoundTrip(std::vector<SaveTranslations>{
                              {"Favourites", "Favoris"}, {"Search", std::nullopt}});
                      }},
        RoundTripCase{"DefaultInfo",
                      [](auto& t) {
                          return t.RoundTrip(std::vector<DefaultInfo>{
                              {"P", "Planet", "A body", std::vector<std::string>{"Star"},
                               save::OrderedMap<std::string, std::string>{{"fr", "Planète"},
                                                                          {"de", "Planet"}},
                               std::nullopt}});
                      }},
        RoundTripCase{
            "Constellation",
            [](auto& t) {
                // One map has int keys. JSON object names are text, so the keys have to come back
                // as ints whatever form they take in the file.
                return t.RoundTrip(std::vector<Constellation>{
                    {"And", "Andromeda", "The princess", "Andromeda_(constellation)", "Andromedae",
                     "Perseus",
                     save::OrderedMap<int, std::string>{{358, "Alpheratz"}, {5447, "Mirach"}},
                     save::OrderedMap<std::string, std::string>{{"ja", "アンドロメダ座"}}}});
            }},
        RoundTripCase{"Asterism",
                      [](auto& t) {
                          return t.RoundTrip(std::vector<Asterism>{
                              {"Big Dipper", std::nullopt,
                               save::OrderedMap<int, std::string>{{1, "Dubhe"}}, std::nullopt}});
                      }},
        RoundTripCase{"GalaxyType",
                      [](auto& t) {
                          NOM_GalaxyType category;
                          category.CODE = "E3";
                          category.ECCENTRICITY = 0.3f;
                          category.TWIST = -1.5f;
                          // Holds an empty list, a list of nested records and a null side by side;
                          // the second nested record has only default values.
                          return t.RoundTrip(std::vector<GalaxyType>{
                              {"Elliptical", "E", std::vector<std::string>{},
                               std::vector<NOM_GalaxyType>{category, NOM_GalaxyType()},
                               std::nullopt}});
                      }},
        RoundTripCase{"SpectralClass",
                      [](auto& t) {
                          NOM_SpectralCategories category;
                          category.CODE = "G2";
                          category.COLOR = "fff4ea";
                          category.TEMPERATURE = 5772.0f;
                          // A map inside a record that is itself inside a list, the deepest
                          // nesting in this case.
                          category.REALCOLOR = save::OrderedMap<std::string, std::string>{
                              {"V", "fff5ec"}, {"III", "ffe"}};
                          return t.RoundTrip(std::vector<SpectralClass>{
                              {"G", "Yellow dwarf", "Like the Sun", std::nullopt,
                               std::vector<NOM_SpectralCategories>{category}, std::nullopt}});
                      }},
        RoundTripCase{"PlanetClass",
                      [](auto& t) {
                          // The second pair is all zeros and must return as a pair of zeros, since
                          // this field is not an optional.
                          return t.RoundTrip(std::vector<PlanetClass>{
                              {"T",
                               "Terrestrial",
                               "Rocky",
                               std::vector<std::string>{"Earth"},
                               {0.1f, 10.0f},
                               {0.0f, 0.0f},
                               std::nullopt,
                               save::OrderedMap<std::string, std::string>{{"fr", "Rocheuse"}}}});
                      }},
        RoundTripCase{"GalacticObjectList",
                      [](auto& t) {
                          auto object = fixtures::Andromeda();
                          object.STRUCTURELAYERS = std::nullopt;  // layers lose fields; seen above
                          return t.RoundTrip(std::vector<GalacticObject>{object});
                      }},
        RoundTripCase{"ChildrenInfo",
                      [](auto& t) {
                          // Stored alone rather than in a list, with its last value left at the
                          // default.
                          return t.RoundTrip(ChildrenInfo{3, "Vega", "ffffff", 1.0f, {}});
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTypesTest, PropertiesAreNamedLikeFieldsInDeclarationOrder) {
    EXPECT_THAT(PropertyNames(FavouritesSaveType::ToJson(Favourite())),
                ::testing::ElementsAre("SYSTEMNAME", "SYSTEMTYPE", "PAIRTYPE", "OBJECTNAME",
                                       "OBJECTTYPE", "PLANETTYPE", "PLANETSUBTYPE", "ZONECLASS",
                                       "SUMMARYTEXT", "SYSTEMSUMMARY", "SPTYPES", "VISITED"));
    const auto layer =
        PropertyNames(GalacticStructureLayerSaveType::ToJson(fixtures::Layer("Box")));
    // The record has 25 fields, and the two left out of the save make 23.
    EXPECT_EQ(layer.size(), 23u);
    EXPECT_THAT(layer, ::testing::Not(::testing::Contains("MATERIAL")));
    EXPECT_THAT(layer, ::testing::Not(::testing::Contains("IGNOREBLOOM")));
    // BRIGHTNESS follows five texts in the record. With MATERIAL and IGNOREBLOOM left out before
    // it, its position drops from 5 to 3.
    EXPECT_EQ(layer[3], "BRIGHTNESS");
    EXPECT_EQ(layer.back(), "STARCOLORS");

    const auto component = PropertyNames(SystemComponentSaveType::ToJson(SystemComponent()));
    // A default record still writes all 85 properties, so null fields are stored and not dropped.
    // The assertion also guards the indexes below.
    ASSERT_EQ(component.size(), 85u);
    // The constructor skips this field, but the save keeps it in its declared place.
    EXPECT_EQ(component[50], "CALC_SMAXIS_AU");
    EXPECT_EQ(component[84], "MOONCHILDREN");
    const auto info = PropertyNames(ObjectInfoSaveType::ToJson(ObjectInfo()));
    ASSERT_EQ(info.size(), 39u);
    EXPECT_EQ(info[14], "RAJ2000_h");
    EXPECT_EQ(info[38], "SPTYPES");

    // Null texts and collections are stored as null.
    const Json stored = FavouritesSaveType::ToJson(Favourites());
    EXPECT_TRUE(stored["SYSTEMNAME"].is_null());
    EXPECT_TRUE(stored["SPTYPES"].is_null());
}

// Rebuilds the stored object back to front and reads it, so a reader that relied on the declared
// order would fail.
TEST_F(SaveTypesTest, PropertiesReadBackInAnyOrder) {
    const ObjectInfo info = fixtures::SystemWithMoon();
    const Json stored = ObjectInfoSaveType::ToJson(info);
    Json reversed = Json::object();
    // The pairs are copied into a vector so they can be walked in reverse.
    std::vector<std::pair<std::string, Json>> items;
    for (const auto& item : stored.items()) {
        items.emplace_back(item.key(), item.value());
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        reversed[it->first] = it->second;
    }
    // Confirms that the reversal took effect; if Json ordered its own keys, the comparison below
    // would prove nothing about order.
    ASSERT_EQ(PropertyNames(reversed).front(), "SPTYPES");
    EXPECT_EQ(RecordDifference(info, ObjectInfoSaveType::Read(reversed)), "");
}

TEST_F(SaveTypesTest, UnknownPropertiesAreSkippedAndMissingOnesKeepDefaults) {
    Json stored = ObjectInfoSaveType::ToJson(fixtures::SystemWithMoon());
    stored.erase("SPTYPES");
    stored.erase("DISTANCE_PC");
    // An array under an unknown name, so the reader has to pass over a whole nested value and not
    // just a single number or text.
    stored["FUTURE_FIELD"] = Json::array({1, 2, 3});
    // Differs from NAME only in case; the check on info.NAME below shows that it did not overwrite
    // the real property.
    stored["name"] = "lower-case names are other properties";
    const ObjectInfo info = ObjectInfoSaveType::Read(stored);
    EXPECT_EQ(info.NAME, "The Solar System");
    ASSERT_TRUE(info.SPTYPES.has_value());  // the default constructor's empty dictionary
    EXPECT_TRUE(info.SPTYPES->Empty());
    EXPECT_EQ(info.DISTANCE_PC, 0.0f);

    Json favourite = FavouritesSaveType::ToJson(Favourite());
    // The same removal as for SPTYPES above but with the opposite result, because the default of
    // Favourites is null where ObjectInfo has an empty map.
    favourite.erase("SYSTEMSUMMARY");
    favourite["OBJECTTYPE"] = nullptr;
    favourite["VISITED"] = nullptr;  // null for a flag counts as absent
    const Favourites loaded = FavouritesSaveType::Read(favourite);
    EXPECT_FALSE(loaded.SYSTEMSUMMARY.has_value());
    EXPECT_FALSE(loaded.OBJECTTYPE.has_value());
    // Favourite() sets this flag to true, so false can only be the default.
    EXPECT_FALSE(loaded.VISITED);
    EXPECT_EQ(loaded.OBJECTNAME, "Kepler-452 b");
}

TEST_F(SaveTypesTest, ArraySerializersHandleWholeArrays) {
    const std::vector<Favourites> list{Favourite(), Favourites()};
    const Json stored = FavouritesArraySaveType::ToJson(list);
    ASSERT_TRUE(stored.is_array());
    // The list read back is wrapped in an outer vector so that FirstDifference treats it as one
    // loaded value and compares it whole, length included.
    EXPECT_EQ(
        FirstDifference(std::vector<std::vector<Favourites>>{FavouritesArraySaveType::Read(stored)},
                        list),
        "");
    EXPECT_EQ(stored, save::ToJson(list));  // the same shape as the file's own list handling
}

TEST_F(SaveTypesTest, MalformedNestedValueIsReportedWithItsPlace) {
    Json stored = ObjectInfoSaveType::ToJson(fixtures::SystemWithMoon());
    // Text in place of a number, four levels down: the star, its planet, the planet's moon and
    // then the moon's field.
    stored["COMPONENT"][0]["CHILDREN"][0]["MOONCHILDREN"][0]["SMAXIS_KM"] = "far";
    SaveFile file;
    // Stored as raw Json, because a record can't hold text in SMAXIS_KM.
    file.SaveJson("ObjectInfo", stored);
    // A second, sound entry in the same file, used below to show that one bad value doesn't spoil
    // the others.
    file.Save("SystemNameToGO", std::string("Sirius"));
    try {
        // A default is passed, yet the load must throw: a present but malformed value is not
        // treated like a missing one.
        file.Load("ObjectInfo", ObjectInfo());
        // Reached only when nothing was thrown. FAIL records the failure and returns, so the catch
        // block can't hide it.
        FAIL() << "no error";
    } catch (const save::LoadError& error) {
        EXPECT_EQ(error.Key(), "ObjectInfo");
        // The place is written as a dotted path with list positions, which leads from the stored
        // entry to the exact field.
        EXPECT_THAT(error.Reason(),
                    ::testing::HasSubstr("COMPONENT[0].CHILDREN[0].MOONCHILDREN[0].SMAXIS_KM"));
    }
    EXPECT_EQ(file.Load<std::string>("SystemNameToGO"), "Sirius");
    // The failed load must leave the bad entry in place rather than delete it.
    EXPECT_TRUE(file.KeyExists("ObjectInfo"));
}

TEST_F(SaveTypesTest, ComponentsNestedPastTheLimitFailInsteadOfOverflowingTheStack) {
    // A satellite of a satellite, many thousands of times over, as a damaged or hostile
    // value could hold; built without recursion.
    Json component = SystemComponentSaveType::ToJson(SystemComponent());
    // Works from the innermost component outwards: each pass wraps the chain so far in a new
    // object's MOONCHILDREN, so "level 99999" ends up outermost.
    for (int level = 0; level < 100000; ++level) {
        Json outer = Json::object();
        outer["NAME"] = "level " + std::to_string(level);
        outer["MOONCHILDREN"] = Json::array();
        // Moving hands over the finished chain in one step. A copy would have to walk all earlier
        // levels again on each pass.
        outer["MOONCHILDREN"].push_back(std::move(component));
        component = std::move(outer);
    }
    try {
        // The depth limit has to stop the reader long before level 100000; a reader that simply
        // recursed could exhaust the stack and end the whole test run.
        SystemComponentSaveType::Read(component);
        FAIL() << "no error";
    } catch (const save::ValueError& error) {
        // Built from the constant, so the test follows a change of the limit.
        EXPECT_THAT(error.Reason(), ::testing::HasSubstr("nesting deeper than " +
                                                         std::to_string(save::MaxNesting)));
    }
    // The levels a real system has still read.
    EXPECT_EQ(RoundTrip(fixtures::SystemWithMoon()), "");
}

}  // namespace
