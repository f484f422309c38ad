/*
 * Checks how CheckNomenclators turns the saved nomenclator text into the static lists of
 * CommonGlobals and into save keys of their own. Store saves a text and runs the check, in that
 * order because the check takes its input from the save file. Codes then condenses nineteen lists
 * into one value, so a single comparison shows a list that was missed, doubled or left over. The
 * later tests rerun the check on the same, a new, a missing and a broken text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/nomenclators/NomenclatorFixtures.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "server/JsonReadError.h"
#include "support/AppTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Twelve kinds with a save key of their own. Asterism is the one with no list in Codes, so the
// other eleven and the eight unsaved kinds below make up its nineteen lists.
const std::vector<std::string> kSavedKeys{
    "SpectralClass", "Asterism",   "Constellation", "DiskType",   "BlackHoleType", "GalaxyType",
    "PlanetClass",   "SimbadType", "SpectralInfo",  "SystemType", "YerkesClass",   "ZoneClass"};

const std::vector<std::string> kUnsavedKeys{"PlanetType2",   "PlanetStatus", "PlanetSubType2",
                                            "S1_Categories", "Catalog",      "NSType",
                                            "DetectionTech", "Facility"};

// The codes of every list, in list order, so a whole store compares in one expression.
std::vector<std::vector<std::string>> Codes() {
    using CG = CommonGlobals;
    std::vector<std::vector<std::string>> codes;
    auto add = [&codes](const auto& list) {
        std::vector<std::string> entries;
        for (const auto& entry : list) {
            entries.push_back(entry.CODE.value_or("<null>"));
        }
        codes.push_back(entries);
    };
    // The order of these calls is the index into the result: kFullCodes follows it row by row, and
    // a later test expects the disk types at index 0.
    add(CG::diskTypes);
    add(CG::blackholeTypes);
    add(CG::simbadTypes);
    add(CG::planetTypes);
    add(CG::planetStatuses);
    add(CG::planetSubTypes);
    add(CG::spectralInfos);
    add(CG::systemTypes);
    add(CG::galacticStructures);
    add(CG::catalogs);
    add(CG::pulsarTypes);
    add(CG::yerkesClasses);
    add(CG::zoneClasses);
    add(CG::discMethods);
    add(CG::facilities);
    add(CG::constellations);
    add(CG::planetClasses);
    add(CG::GalaxyTypes);
    add(CG::spectralClasses);
    return codes;
}

template <class K, class V>
std::vector<std::pair<K, V>> Entries(const NullableMap<K, V>& map) {
    // A null map gives the same result as an empty one, so a test that cares about the difference
    // must check the map itself.
    if (!map) {
        return {};
    }
    return {map->begin(), map->end()};
}

const std::vector<std::vector<std::string>> kFullCodes{
    {"DD"}, {"SMBH"},       {"*", "Pl"}, {"HJ", "HJ2"}, {"C"}, {"SN"}, {"e"},
    {"B"},  {"GC"},         {"HD"},      {"MSP"},       {"V"}, {"HZ"}, {"TR"},
    {"K"},  {"Ori", "Lyr"}, {"T"},       {"SB", "E0"},  {"G"}};

class NomenclatorStoreTest : public AppTest {
protected:
    static void Store(const std::string& text) {
        save::Save("Nomenclators", text);
        CommonGlobals::CheckNomenclators();
    }
};

TEST_F(NomenclatorStoreTest, FillsEveryListInTextOrderAndPassesOverOtherKinds) {
    Store(nomfixtures::kFull);
    // Comet, the record without SUBTYPE and the bare 5 have no row in kFullCodes: they are skipped
    // without failing the run.
    EXPECT_EQ(Codes(), kFullCodes);
}

TEST_F(NomenclatorStoreTest, ReadsDefaultInfoWithFirstTranslationWinning) {
    Store(nomfixtures::kFull);
    const DefaultInfo& disk = CommonGlobals::diskTypes.at(0);
    EXPECT_EQ(disk.NAME, "Debris disk");
    EXPECT_EQ(disk.DESCRIPTION, "Dust");
    EXPECT_THAT(*disk.LINK, ElementsAre("Debris_disk", "Disk"));
    // The text gives fr twice; "Disque de débris" came first and stays, "Autre" is dropped, and
    // the order fr, de is kept.
    EXPECT_THAT(Entries(disk.TRANSLATION),
                ElementsAre(Pair("fr", "Disque de débris"), Pair("de", "Trümmerscheibe")));
    EXPECT_THAT(Entries(disk.DESC_TRANSLATION), ElementsAre(Pair("fr", "Poussière")));

    // Missing fields read as empty text and empty collections, never as null.
    const DefaultInfo& blackHole = CommonGlobals::blackholeTypes.at(0);
    EXPECT_EQ(blackHole.DESCRIPTION, "");
    ASSERT_TRUE(blackHole.LINK && blackHole.TRANSLATION && blackHole.DESC_TRANSLATION);
    EXPECT_THAT(*blackHole.LINK, IsEmpty());
    EXPECT_TRUE(blackHole.TRANSLATION->Empty());
}

TEST_F(NomenclatorStoreTest, ReadsTheRecordsWithTheirOwnShapes) {
    Store(nomfixtures::kFull);

    const Constellation& orion = CommonGlobals::constellations.at(0);
    EXPECT_EQ(orion.GENITIVE, "Orionis");
    EXPECT_EQ(orion.FAMILY, "Orion");
    EXPECT_EQ(orion.LINK, "Orion_(constellation)");
    // The OID is the text "58" here and a plain number in the asterism, and both are read as
    // integers.
    EXPECT_THAT(Entries(orion.COMPONENTS), ElementsAre(Pair(58, "Betelgeuse")));

    // Bounds are cut toward zero before they become floats.
    const PlanetClass& terran = CommonGlobals::planetClasses.at(0);
    // 0.1 and 2.5 become 0 and 2; -1.5 becomes -1 and not -2, and the text "2.9" becomes 2.
    EXPECT_EQ(terran.MASS_EARTH, FloatPair(0.0f, 2.0f));
    EXPECT_EQ(terran.RADIUS_EARTH, FloatPair(-1.0f, 2.0f));
    EXPECT_THAT(*terran.LINK, ElementsAre("Terrestrial_planet"));

    const GalaxyType& barred = CommonGlobals::GalaxyTypes.at(0);
    ASSERT_EQ(barred.CATEGORIES->size(), 2u);
    EXPECT_EQ((*barred.CATEGORIES)[0].CODE, "SBa");
    // TWIST comes as text here as well, but keeps its fraction, unlike the bounds above.
    EXPECT_FLOAT_EQ((*barred.CATEGORIES)[0].TWIST, 1.5f);
    EXPECT_FLOAT_EQ((*barred.CATEGORIES)[1].ECCENTRICITY, 0.5f);

    const SpectralClass& g = CommonGlobals::spectralClasses.at(0);
    EXPECT_EQ(g.DESCRIPTION, "Sun-like");
    ASSERT_EQ(g.CATEGORIES->size(), 1u);
    const NOM_SpectralCategories& g2 = g.CATEGORIES->front();
    EXPECT_EQ(g2.COLOR, "fff4e8");
    EXPECT_FLOAT_EQ(g2.TEMPERATURE, 5778.5f);
    EXPECT_THAT(Entries(g2.REALCOLOR), ElementsAre(Pair("V", "ffeedd"), Pair("III", "ffccaa")));
}

TEST_F(NomenclatorStoreTest, SavesTwelveListsAndKeepsAsterismsOnlyInTheSaveFile) {
    Store(nomfixtures::kFull);
    for (const std::string& key : kSavedKeys) {
        EXPECT_TRUE(save::KeyExists(key)) << key;
    }
    for (const std::string& key : kUnsavedKeys) {
        EXPECT_FALSE(save::KeyExists(key)) << key;
    }
    const auto asterisms = save::Load<std::vector<Asterism>>("Asterism");
    ASSERT_EQ(asterisms.size(), 1u);
    EXPECT_EQ(asterisms[0].NAME, "Big Dipper");
    EXPECT_EQ(asterisms[0].LINK, "Big_Dipper");
    EXPECT_THAT(Entries(asterisms[0].COMPONENTS),
                ElementsAre(Pair(11, "Dubhe"), Pair(12, "Merak")));

    const auto galaxyTypes = save::Load<std::vector<GalaxyType>>("GalaxyType");
    ASSERT_EQ(galaxyTypes.size(), 2u);
    EXPECT_EQ(galaxyTypes[1].NAME, "Elliptical");
}

TEST_F(NomenclatorStoreTest, SecondRunOnTheSameTextGivesTheSameLists) {
    Store(nomfixtures::kFull);
    const auto first = Codes();
    const auto firstSaved = save::SaveFile().LoadJson("ZoneClass");
    // Runs again without a new text. Lists that were appended to instead of replaced would hold
    // their codes twice.
    CommonGlobals::CheckNomenclators();
    EXPECT_EQ(Codes(), first);
    EXPECT_EQ(save::SaveFile().LoadJson("ZoneClass"), firstSaved);
}

TEST_F(NomenclatorStoreTest, ANewTextReplacesEveryList) {
    Store(nomfixtures::kFull);
    Store(nomfixtures::kSmall);
    // One row for each list in Codes. Kinds missing from the new text must come out empty, not
    // keep their old entries.
    std::vector<std::vector<std::string>> expected(19);
    expected[0] = {"PD"};
    EXPECT_EQ(Codes(), expected);

    Store("[]");
    EXPECT_EQ(Codes(), std::vector<std::vector<std::string>>(19));
    for (const std::string& key : kSavedKeys) {
        // An emptied kind is saved as an empty array; its key is not removed.
        EXPECT_EQ(save::SaveFile().LoadJson(key), save::Json::array()) << key;
    }
}

TEST_F(NomenclatorStoreTest, WithoutSavedTextNothingChanges) {
    // An entry put in by hand, so that clearing the lists before looking for the text would be
    // noticed.
    CommonGlobals::diskTypes = {DefaultInfo("X", "Kept", "", {}, {}, {})};
    CommonGlobals::CheckNomenclators();
    ASSERT_EQ(CommonGlobals::diskTypes.size(), 1u);
    EXPECT_EQ(CommonGlobals::diskTypes[0].NAME, "Kept");
    for (const std::string& key : kSavedKeys) {
        EXPECT_FALSE(save::KeyExists(key)) << key;
    }
}

TEST_F(NomenclatorStoreTest, UnreadableTextKeepsTheListsAndLogsTheParseLine) {
    Store(nomfixtures::kFull);
    // The first text breaks off, while the other two are valid JSON but no array; all three have
    // to fail the same way.
    for (const std::string bad : {"[{\"SUBTYPE\": ", "{\"SUBTYPE\": \"DiskType\"}", "\"text\""}) {
        save::Save("Nomenclators", bad);
        EXPECT_THROW(CommonGlobals::CheckNomenclators(), JsonReadError) << bad;
        // The lists survive the exception, so the text has to be read before the old entries are
        // given up.
        EXPECT_EQ(Codes(), kFullCodes) << bad;
    }
    EXPECT_EQ(log.Count("Cannot parse JSON\n"), 3u);
}

}  // namespace
