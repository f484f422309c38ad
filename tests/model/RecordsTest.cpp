/*
 * Checks how records come into being: what a default-constructed one holds, and whether the long
 * constructors put their arguments in the right fields. Both checks walk the tuple from the
 * record's Fields() and give the name of the first bad field, or empty text. DefaultProblem runs
 * once per record type through the parameterized RecordDefaults suite, while MisplacedArgument
 * serves the two largest constructors. Smaller constructors are checked by hand, field by field.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "model/AutocompleteItem.h"
#include "model/Countries.h"
#include "model/DBStats.h"
#include "model/SaveTypes.h"

namespace {

// Lets the default check tell optionals from plain values at compile time; the specialization
// below supplies the true case.
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Asks through whichever spelling the type offers, empty() or Empty(). A type with neither gives
// false, so listing such a field as an empty collection fails the check.
template <class T>
bool IsEmptyCollection(const T& value) {
    if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (requires { value.Empty(); }) {
        return value.Empty();
    } else {
        return false;
    }
}

// Every field of a default-constructed record is zero, false or null, except the collections
// named, which exist and are empty. Gives the first field that breaks the rule.
template <class R>
std::string DefaultProblem(std::size_t fieldCount, const std::set<std::string>& emptyCollections) {
    const R record;
    std::string problem;
    std::size_t count = 0;
    const auto check = [&](const auto& field) {
        // Counted even after a problem has been found, because the total is compared with the
        // expected number at the end.
        ++count;
        const auto& value = record.*(field.member);
        using T = std::decay_t<decltype(value)>;
        const bool wantEmpty = emptyCollections.contains(field.name);
        bool ok = false;
        if constexpr (IsOptional<T>::value) {
            // A listed optional must hold a value that is empty; an unlisted one must hold
            // nothing. Null and empty are therefore never taken for one another.
            ok = wantEmpty ? (value.has_value() && IsEmptyCollection(*value)) : !value.has_value();
        } else if constexpr (std::is_arithmetic_v<T>) {
            // A number or flag can't be an empty collection, so listing one by mistake is reported
            // as a problem.
            ok = !wantEmpty && value == T{};
        } else if constexpr (std::is_same_v<T, FloatPair>) {
            ok = !wantEmpty && value.first == 0.0f && value.second == 0.0f;
        } else {
            // What remains is taken to be a vector with x, y and z. A field of some other kind
            // without these members stops the build here, which is the cue to add a branch.
            ok = !wantEmpty && value.x == 0.0f && value.y == 0.0f && value.z == 0.0f;
        }
        // Only the first bad field is kept, so the message follows the order of Fields().
        if (!ok && problem.empty()) {
            problem = field.name;
        }
    };
    std::apply([&](const auto&... field) { (check(field), ...); }, R::Fields());
    // Comes before the field result: a record that gained or lost a field first reports its new
    // count, and the number in its case below has to be updated along with it.
    if (count != fieldCount) {
        return "field count " + std::to_string(count);
    }
    return problem;
}

// The std::function hides the record type, so cases for different template instances can sit in
// one parameter list. The check itself runs when the test calls it, not when the list is built.
struct DefaultsCase {
    const char* record;
    std::function<std::string()> problem;
};

class RecordDefaults : public ::testing::TestWithParam<DefaultsCase> {};

TEST_P(RecordDefaults, AreNullOrEmptyAsDeclared) {
    EXPECT_EQ(GetParam().problem(), "");
}

// The last lambda turns the record name into the test name. GoogleTest needs these to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordDefaults,
    ::testing::Values(
        DefaultsCase{"ObjectInfo",
                     [] {
                         // All four collections of this record start empty rather than null.
                         return DefaultProblem<ObjectInfo>(
                             39, {"CATALOGS", "COMPONENT", "SYSTEMSUMMARY", "SPTYPES"});
                     }},
        DefaultsCase{"SystemComponent",
                     [] {
                         // SPECTRALPECULIARITIES is left out of the set on purpose of the rule: it
                         // is the one list here that starts as null.
                         return DefaultProblem<SystemComponent>(
                             85, {"CATALOGS", "CHILDREN", "MOONCHILDREN"});
                     }},
        DefaultsCase{"CatalogInfo", [] { return DefaultProblem<CatalogInfo>(2, {}); }},
        DefaultsCase{"Systems",
                     [] {
                         return DefaultProblem<Systems>(8, {"SYSTEMSUMMARY", "SPTYPES"});
                     }},
        DefaultsCase{"Favourites", [] { return DefaultProblem<Favourites>(12, {}); }},
        DefaultsCase{"GalaxyFavourites", [] { return DefaultProblem<GalaxyFavourites>(6, {}); }},
        DefaultsCase{
            "SearchResults",
            [] {
                return DefaultProblem<SearchResults>(9, {"SYSTEMSUMMARY", "SPTYPES", "COMPONENTS"});
            }},
        DefaultsCase{"PlanetLog", [] { return DefaultProblem<PlanetLog>(8, {}); }},
        DefaultsCase{"AutocompleteItem", [] { return DefaultProblem<AutocompleteItem>(2, {}); }},
        DefaultsCase{"Countries", [] { return DefaultProblem<Countries>(3, {}); }},
        DefaultsCase{"DBStats", [] { return DefaultProblem<DBStats>(2, {}); }},
        DefaultsCase{"GoogleLanguages", [] { return DefaultProblem<GoogleLanguages>(2, {}); }},
        DefaultsCase{"SaveTranslations", [] { return DefaultProblem<SaveTranslations>(2, {}); }},
        DefaultsCase{"DefaultInfo", [] { return DefaultProblem<DefaultInfo>(6, {}); }},
        DefaultsCase{"Constellation", [] { return DefaultProblem<Constellation>(8, {}); }},
        DefaultsCase{"Asterism", [] { return DefaultProblem<Asterism>(4, {}); }},
        DefaultsCase{"GalaxyType", [] { return DefaultProblem<GalaxyType>(5, {}); }},
        DefaultsCase{"NOM_GalaxyType", [] { return DefaultProblem<NOM_GalaxyType>(3, {}); }},
        DefaultsCase{"SpectralClass", [] { return DefaultProblem<SpectralClass>(6, {}); }},
        DefaultsCase{"NOM_SpectralCategories",
                     [] { return DefaultProblem<NOM_SpectralCategories>(4, {}); }},
        DefaultsCase{"PlanetClass", [] { return DefaultProblem<PlanetClass>(8, {}); }},
        DefaultsCase{"GalacticObject", [] { return DefaultProblem<GalacticObject>(29, {}); }},
        DefaultsCase{"GalacticStructureLayer",
                     [] { return DefaultProblem<GalacticStructureLayer>(25, {}); }},
        DefaultsCase{"ChildrenInfo", [] { return DefaultProblem<ChildrenInfo>(5, {}); }}),
    [](const auto& info) { return std::string(info.param.record); });

// The full constructors were given each text field its own name and each number its field's
// position (plus one half for floats); any argument landing in the wrong field shows here.
template <class R>
std::string MisplacedArgument(const R& record, const std::set<std::string>& leftAtZero) {
    std::string problem;
    std::size_t index = 0;
    const auto check = [&](const auto& field) {
        const auto& value = record.*(field.member);
        using T = std::decay_t<decltype(value)>;
        // Kinds with no branch below, such as lists, maps and vectors, stay accepted; the calling
        // test has to check them itself.
        bool ok = true;
        // These fields have no constructor argument, so a number among them must still hold its
        // default.
        if (leftAtZero.contains(field.name)) {
            if constexpr (std::is_arithmetic_v<T>) {
                ok = value == T{};
            }
        } else if constexpr (std::is_same_v<T, NullableString>) {
            ok = value == field.name;
        } else if constexpr (std::is_same_v<T, float>) {
            // The half sets a float apart from an int at the same position: field 28 must hold
            // 28.5, while an int field 71 must hold 71.
            ok = value == static_cast<float>(index) + 0.5f;
        } else if constexpr (std::is_same_v<T, int>) {
            ok = value == static_cast<int>(index);
        } else if constexpr (std::is_same_v<T, bool>) {
            // A flag can't carry its position, so true only shows that an argument reached it.
            ok = value;
        }
        if (!ok && problem.empty()) {
            problem = field.name;
        }
        // Advances for fields left at zero too; otherwise the expected numbers after them would
        // all be one too low.
        ++index;
    };
    std::apply([&](const auto&... field) { (check(field), ...); }, R::Fields());
    return problem;
}

TEST(RecordConstructors, SystemComponentTakesEveryFieldButTheWorkedOutAxis) {
    // The numbers are positions in Fields(): 28 texts fill 0 to 27, floats run from 28.5 to 70.5,
    // ints from 71 to 75, then come five flags and four collections. The step from 49.5 to 51.5 is
    // CALC_SMAXIS_AU at position 50, which the constructor doesn't take. A new field shifts the
    // numbers after it.
    SystemComponent component(
        "NAME", "TYPE", "PLANETTYPE", "PLANETSUBTYPE", "BASE1", "BASE1SPECMIN", "BASE1SPECSEP",
        "BASE1SPECMAX", "BASESEP", "BASE2", "BASE2SPECSEP", "BASE2SPECMIN", "BASE2SPECMAX",
        "YERKESMIN", "YERKESSEP", "YERKESMAX", "ZONECLASS", "MASSCLASS", "COMPCLASS", "ATMOCLASS",
        "HABCLASS", "ALBEDO", "COLOR", "PULSE", "DISC_METHOD", "FACILITY", "STATUS", "PAIRTYPE",
        28.5f, 29.5f, 30.5f, 31.5f, 32.5f, 33.5f, 34.5f, 35.5f, 36.5f, 37.5f, 38.5f, 39.5f, 40.5f,
        41.5f, 42.5f, 43.5f, 44.5f, 45.5f, 46.5f, 47.5f, 48.5f, 49.5f, 51.5f, 52.5f, 53.5f, 54.5f,
        55.5f, 56.5f, 57.5f, 58.5f, 59.5f, 60.5f, 61.5f, 62.5f, 63.5f, 64.5f, 65.5f, 66.5f, 67.5f,
        68.5f, 69.5f, 70.5f, 71, 72, 73, 74, 75, true, true, true, true, true,
        std::vector<std::string>{"e"}, std::nullopt, std::vector<ComponentPtr>{}, std::nullopt);
    EXPECT_EQ(MisplacedArgument(component, {"CALC_SMAXIS_AU"}), "");
    EXPECT_EQ(component.CALC_SMAXIS_AU, 0.0f);
    EXPECT_EQ(component.SPECTRALPECULIARITIES, std::vector<std::string>{"e"});
    // A null argument must replace the empty list that the default constructor would give.
    EXPECT_FALSE(component.CATALOGS.has_value());
    // Stops the test when the list is null, since the next line dereferences it.
    ASSERT_TRUE(component.CHILDREN.has_value());
    EXPECT_TRUE(component.CHILDREN->empty());
    EXPECT_FALSE(component.MOONCHILDREN.has_value());
}

TEST(RecordConstructors, ObjectInfoKeepsNullCollectionsNull) {
    // Ten texts take positions 0 to 9, ints 10 to 17 and floats 18.5 to 34.5; the four collections
    // fill 35 to 38.
    ObjectInfo info("NAME", "TYPE", "SYSTEMTYPE", "PAIRTYPE", "CONSTELLATION", "MASS_SOL",
                    "GALAXY_TYPE", "GALAXY_CLASS", "AGNTYPE", "NOSTARS_BIL", 10, 11, 12, 13, 14, 15,
                    16, 17, 18.5f, 19.5f, 20.5f, 21.5f, 22.5f, 23.5f, 24.5f, 25.5f, 26.5f, 27.5f,
                    28.5f, 29.5f, 30.5f, 31.5f, 32.5f, 33.5f, 34.5f, std::nullopt,
                    std::vector<ComponentPtr>{std::make_shared<SystemComponent>()}, std::nullopt,
                    save::OrderedMap<std::string, int>{});
    EXPECT_EQ(MisplacedArgument(info, {}), "");
    EXPECT_FALSE(info.CATALOGS.has_value());
    EXPECT_FALSE(info.SYSTEMSUMMARY.has_value());
    ASSERT_TRUE(info.SPTYPES.has_value());
    EXPECT_TRUE(info.SPTYPES->Empty());
    ASSERT_EQ(info.COMPONENT->size(), 1u);
}

TEST(RecordConstructors, SmallRecordsTakeFieldsInDeclarationOrder) {
    const GoogleLanguages language("English", "en");
    EXPECT_EQ(language.LANGUAGE, "English");
    EXPECT_EQ(language.CODE, "en");

    // Two null collections next to an empty map show that the constructor keeps the difference
    // instead of settling on one form.
    const SearchResults hit("Earth", "The Solar System", 0.0f, 1, 2, 3, std::nullopt, std::nullopt,
                            save::OrderedMap<std::string, std::string>{});
    EXPECT_FALSE(hit.SYSTEMSUMMARY.has_value());
    EXPECT_FALSE(hit.SPTYPES.has_value());
    EXPECT_TRUE(hit.COMPONENTS.has_value());
    EXPECT_EQ(hit.SECZ, 3);

    const Favourites whole("Sirius", "Binary system", "PCEB", std::nullopt, std::nullopt,
                           std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                           std::nullopt, true);
    EXPECT_FALSE(whole.OBJECTNAME.has_value());
    EXPECT_EQ(whole.PAIRTYPE, "PCEB");
    EXPECT_TRUE(whole.VISITED);

    // The two number pairs sit side by side and have the same type, so only different values can
    // reveal a swap.
    const PlanetClass empty("T", "Terrestrial", std::nullopt, std::nullopt, {0.0f, 0.0f},
                            {2.0f, 0.5f}, std::nullopt, std::nullopt);
    EXPECT_EQ(empty.MASS_EARTH, (FloatPair{0.0f, 0.0f}));
    EXPECT_EQ(empty.RADIUS_EARTH, (FloatPair{2.0f, 0.5f}));
}

TEST(RecordConstructors, LayerGradientComesFromItsKeyArrays) {
    // The colour keys are passed with time 1 before time 0, so the check on the first key below
    // proves that they were put in order.
    const GalacticStructureLayer layer(
        "Spiral", "G", "Clouds", "Dark", "Y", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 3, 100,
        {1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12},
        {{engine::Color(1, 0, 0, 1), 1.0f}, {engine::Color(0, 0, 1, 1), 0.0f}}, {{0.5f, 0.5f}});
    ASSERT_TRUE(layer.STARCOLORS.has_value());
    ASSERT_EQ(layer.STARCOLORS->colorKeys().size(), 2u);
    EXPECT_EQ(layer.STARCOLORS->colorKeys()[0].time, 0.0f);  // keys sorted by time
    EXPECT_EQ(layer.STARCOLORS->alphaKeys()[0].alpha, 0.5f);
    EXPECT_EQ(layer.MATERIAL, "Dark");
    // The last number of the fourth triple, which shows that the triples were not shifted against
    // each other.
    EXPECT_EQ(layer.EXTENTS.z, 12.0f);
    EXPECT_EQ(layer.STARCOUNT, 100);
}

}  // namespace
