/*
 * Checks how CommonGlobals turns a name into the current language, once from the nomenclator lists
 * and once from the saved string pairs. The first fixture saves a nomenclator text and lets
 * CheckNomenclators fill the static lists, which Lookup then hands over by Kind. The second writes
 * pairs straight to the save file, where GetStringTranslation reads them at lookup time. The
 * language is a global, so translating tests set it before the lookup, and a name without a match
 * comes back unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/nomenclators/NomenclatorFixtures.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "support/AppTest.h"

namespace {

enum class Kind { Default, PlanetClass, SpectralClass, Constellation, Galaxy, Other };

struct LookupCase {
    const char* language;
    Kind kind;
    const char* name;
    const char* expected;
};

// The element type of the list decides the matching rule, so every Kind needs a call of its own
// rather than a shared list variable.
NullableString Lookup(Kind kind, const std::string& name) {
    using CG = CommonGlobals;
    switch (kind) {
        case Kind::Default:
            return CG::GetNomenclatorTranslation(CG::planetTypes, name);
        case Kind::PlanetClass:
            return CG::GetNomenclatorTranslation(CG::planetClasses, name);
        case Kind::SpectralClass:
            return CG::GetNomenclatorTranslation(CG::spectralClasses, name);
        case Kind::Constellation:
            return CG::GetNomenclatorTranslation(CG::constellations, name);
        case Kind::Galaxy:
            return CG::GetNomenclatorTranslation(CG::GalaxyTypes, name);
        case Kind::Other:
            return CG::GetNomenclatorTranslation(CG::StellarObjects, name);
    }
    return std::nullopt;
}

class NomenclatorLookupTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        save::Save("Nomenclators", nomfixtures::kFull);
        CommonGlobals::CheckNomenclators();
        // StellarObjects is not filled from the saved text. Its entry borrows a name that
        // planetTypes does translate, so the unchanged result in the last row of the table shows
        // that this record type is passed over.
        CommonGlobals::StellarObjects = {DBStats("Hot Jupiter", 3)};
    }
};

TEST_F(NomenclatorLookupTest, TranslatesEachKindByItsOwnRules) {
    // For "hot jupiter" in French, HJ has the name but no French text, so the search goes on to
    // HJ2 and gives Jupiter chaud. A galaxy code matches in full or through a listed sub-type: SBb
    // is listed under SB, SBc is not and comes back as it is. With a bracket or slash the start of
    // the name is enough, as in SB(r)b and E0/S0.
    const LookupCase cases[] = {
        // Object types ignore letter case; an entry without the language lets the search go on.
        {"fr", Kind::Default, "hot jupiter", "Jupiter chaud"},
        {"fr", Kind::Default, "HOT JUPITER", "Jupiter chaud"},
        {"en", Kind::Default, "hot jupiter", "hot jupiter"},
        {"fr", Kind::Default, "Warm Neptune", "Warm Neptune"},
        // Planet and spectral classes match exactly.
        {"fr", Kind::PlanetClass, "Terran", "Terrienne"},
        {"fr", Kind::PlanetClass, "terran", "terran"},
        {"fr", Kind::SpectralClass, "Yellow dwarf", "Yellow dwarf"},
        {"fr", Kind::SpectralClass, "yellow dwarf", "yellow dwarf"},
        // Constellations without the language give their English name.
        {"fr", Kind::Constellation, "Orion", "Orion (fr)"},
        {"fr", Kind::Constellation, "Lyra", "Lyra"},
        {"en", Kind::Constellation, "Orion", "Orion"},
        {"fr", Kind::Constellation, "lyra", "lyra"},
        // Galaxy types by code, qualified or combined code, or sub-type code.
        {"fr", Kind::Galaxy, "SB", "Barred spiral"},
        {"fr", Kind::Galaxy, "SBb", "Barred spiral"},
        {"fr", Kind::Galaxy, "SB(r)b", "Barred spiral"},
        {"fr", Kind::Galaxy, "SBc", "SBc"},
        {"fr", Kind::Galaxy, "E0", "Elliptique"},
        {"fr", Kind::Galaxy, "E0/S0", "Elliptique"},
        {"en", Kind::Galaxy, "E0", "Elliptical"},
        {"fr", Kind::Galaxy, "Sa", "Sa"},
        // Other record types never match.
        {"fr", Kind::Other, "Hot Jupiter", "Hot Jupiter"},
    };
    for (const LookupCase& c : cases) {
        CommonGlobals::language = c.language;
        EXPECT_EQ(Lookup(c.kind, c.name), std::string(c.expected))
            << c.language << " " << static_cast<int>(c.kind) << " " << c.name;
    }
}

TEST_F(NomenclatorLookupTest, ObjectTypesIgnoreLetterCaseInEveryScript) {
    CommonGlobals::language = "de";
    auto entry = [](std::string name, std::string translation) {
        DefaultInfo info;
        info.NAME = std::move(name);
        info.TRANSLATION = save::OrderedMap<std::string, std::string>{{"de", translation}};
        return info;
    };
    const std::vector<DefaultInfo> types{
        entry("\u00C9toile \u00E0 neutrons", "Neutronenstern"),
        entry("\u0421\u0432\u0435\u0440\u0445\u043D\u043E\u0432\u0430\u044F", "Supernova"),
        entry("Gro\u00DFe Wolke", "Grosse Wolke")};
    // Lowering letter by letter is not enough: GROSSE has ss where the entry has ß, and the two
    // meet only under case folding, which turns ß into ss.
    const std::pair<const char*, const char*> cases[] = {
        {"\u00C9TOILE \u00C0 NEUTRONS", "Neutronenstern"},
        {"\u0441\u0432\u0435\u0440\u0445\u043D\u043E\u0432\u0430\u044F", "Supernova"},
        {"GROSSE WOLKE", "Grosse Wolke"},
        // An accent is not a case: the name without it matches nothing.
        {"Etoile a neutrons", "Etoile a neutrons"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(CommonGlobals::GetNomenclatorTranslation(types, std::string(name)),
                  std::string(expected))
            << name;
    }
}

TEST_F(NomenclatorLookupTest, AShorterGalaxyCodePlacedFirstCapturesQualifiedNames) {
    CommonGlobals::language = "fr";
    std::vector<GalaxyType> types{
        GalaxyType("Spiral", "S", {}, std::vector<NOM_GalaxyType>{}, {}),
        GalaxyType("Barred spiral", "SB", {}, std::vector<NOM_GalaxyType>{{"SBb", 0, 0}}, {}),
    };
    // The first matching entry wins. SB(r)b starts with S and has a bracket, so the entry S takes
    // it before SB is tried; plain SBb does not match S and reaches the sub-type list of SB.
    EXPECT_EQ(CommonGlobals::GetNomenclatorTranslation(types, std::string("SB(r)b")), "Spiral");
    EXPECT_EQ(CommonGlobals::GetNomenclatorTranslation(types, std::string("SBb")), "Barred spiral");
    // Entries read back from the save file may lack their collections.
    types[1].CATEGORIES.reset();
    types[1].TRANSLATION.reset();
    // SBb was known only through CATEGORIES, so without them it comes back unchanged; SB still
    // matches by its own code and, lacking translations, gives NAME.
    EXPECT_EQ(CommonGlobals::GetNomenclatorTranslation(types, std::string("SBb")), "SBb");
    EXPECT_EQ(CommonGlobals::GetNomenclatorTranslation(types, std::string("SB")), "Barred spiral");
}

TEST_F(NomenclatorLookupTest, EmptyListsAndMissingNamesFallBack) {
    CommonGlobals::language = "fr";
    EXPECT_EQ(
        CommonGlobals::GetNomenclatorTranslation(std::vector<DefaultInfo>{}, std::string("Star")),
        "Star");
    // A missing name stays null instead of becoming empty text, so a caller can still tell the two
    // apart.
    EXPECT_EQ(CommonGlobals::GetNomenclatorTranslation(CommonGlobals::simbadTypes, std::nullopt),
              std::nullopt);
    EXPECT_EQ(CommonGlobals::GetNomenclatorTranslation(CommonGlobals::GalaxyTypes, std::nullopt),
              std::nullopt);
    EXPECT_EQ(CommonGlobals::GetStringTranslation(std::nullopt), std::nullopt);
}

TEST_F(NomenclatorLookupTest, SimbadTypeIsTheFirstEntryOfThatExactName) {
    const std::optional<DefaultInfo> star = CommonGlobals::GetSimbadType(std::string("Star"));
    ASSERT_TRUE(star);
    EXPECT_EQ(star->CODE, "*");
    // Unlike the translation of object types, this search heeds letter case. Comet is in the text
    // too, but under a kind that fills no list.
    EXPECT_FALSE(CommonGlobals::GetSimbadType(std::string("star")));
    EXPECT_FALSE(CommonGlobals::GetSimbadType(std::string("Comet")));
    EXPECT_FALSE(CommonGlobals::GetSimbadType(std::nullopt));
}

class StringTranslationTest : public AppTest {
protected:
    static void SavePairs(const std::vector<SaveTranslations>& pairs) {
        save::Save("SavedTranslations", pairs);
    }
};

TEST_F(StringTranslationTest, MatchesWholeOrQualifierCutTexts) {
    // Moon matches the part of a saved text before its bracket, and the translation is cut the
    // same way to Lune; the name with its bracket matches in full and gets the full translation.
    // The pair without an English text must not stop the search, and Void, whose translation is
    // null, falls back to its name.
    SavePairs({{"Moon(satellite)", "Lune(satellite)"},
               {"Moon (satellite)", "Lune (satellite)"},
               {"Star", "Étoile"},
               {"Sun (star)", "Soleil"},
               {std::nullopt, "Rien"},
               {"Void", std::nullopt}});
    CommonGlobals::language = "fr";
    const std::pair<const char*, const char*> cases[] = {
        {"Moon", "Lune"},
        {"Moon (satellite)", "Lune (satellite)"},
        {"Star", "Étoile"},
        // A translation without a qualifier of its own is shown whole.
        {"Sun", "Soleil"},
        {"Void", "Void"},
        {"Planet", "Planet"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(CommonGlobals::GetStringTranslation(std::string(name)), std::string(expected))
            << name;
    }
    CommonGlobals::language = "en";
    EXPECT_EQ(CommonGlobals::GetStringTranslation(std::string("Star")), "Star");
}

TEST_F(StringTranslationTest, AlwaysReadsTheLatestSavedPairs) {
    CommonGlobals::language = "fr";
    EXPECT_EQ(CommonGlobals::GetStringTranslation(std::string("Star")), "Star");
    SavePairs({{"Star", "Étoile"}});
    EXPECT_EQ(CommonGlobals::GetStringTranslation(std::string("Star")), "Étoile");
    SavePairs({{"Star", "Astre"}});
    EXPECT_EQ(CommonGlobals::GetStringTranslation(std::string("Star")), "Astre");
    save::DeleteKey("SavedTranslations");
    EXPECT_EQ(CommonGlobals::GetStringTranslation(std::string("Star")), "Star");
}

TEST_F(StringTranslationTest, UnreadablePairsGiveTheNameAndALogLine) {
    // A plain text under this key cannot be read as a list of pairs; the lookup has to log that
    // and give the name, not pass the failure on.
    save::Save("SavedTranslations", std::string("not a list"));
    CommonGlobals::language = "fr";
    EXPECT_EQ(CommonGlobals::GetStringTranslation(std::string("Star")), "Star");
    EXPECT_TRUE(log.Contains("Cannot read the saved translations"));
}

}  // namespace
