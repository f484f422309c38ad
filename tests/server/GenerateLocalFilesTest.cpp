/*
 * Checks the parser component against small fixture databases: it loads a text resource by name
 * and turns it into bodies, autocomplete entries or galaxy types. The failure cases separate text
 * that is no list of records, which raises JsonReadError, from a resource that can't be found,
 * which raises TextResourceError. The last test follows the nomenclator data into a save file of
 * its own and checks that the default save file is left as it was.
 */
#include "server/GenerateLocalFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalDataTest.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "server/JsonReadError.h"
#include "server/LocalDatabaseParser.h"
#include "server/TextResources.h"

namespace {

using Names = std::vector<std::string>;

class GenerateLocalFilesTest : public LocalDataTest {};

TEST_F(GenerateLocalFilesTest, GenerateComponentsReadsTheBodiesInDocumentOrder) {
    const std::vector<ObjectInfo> bodies = parser->GenerateComponents("Comparison");
    ASSERT_EQ(bodies.size(), 3u);
    EXPECT_EQ(bodies[0].NAME, "Mercury");
    EXPECT_EQ(bodies[1].NAME, "Venus");
    const ObjectInfo& earth = bodies[2];
    EXPECT_EQ(earth.NAME, "Earth");
    ASSERT_EQ(earth.COMPONENT->size(), 1u);
    EXPECT_EQ(earth.COMPONENT->at(0)->MOONCHILDREN->at(0)->NAME, "Moon");
    // Local variant: the cell comes from the position, never from "SECX".
    EXPECT_NEAR(earth.Y, 20.0f, 1e-4f);
    EXPECT_EQ(earth.SECTORX, 0);
    EXPECT_EQ(earth.SECTORY, 2);
}

TEST_F(GenerateLocalFilesTest, AnEmptyDatabaseGivesAnEmptyList) {
    // ParseComponents takes the text asset directly, so this check needs no resource lookup.
    EXPECT_TRUE(parser->ParseComponents(engine::TextAsset{"Comparison", "[]"}).empty());
    EXPECT_TRUE(LocalDatabaseParser::AutocompleteList(" [ ] ").empty());
}

// OBJECTNAME has three states that must stay apart: unset when the key is absent or its value is
// no array, set but empty for [], and set with names.
TEST_F(GenerateLocalFilesTest, AutocompleteEntriesKeepTheirObjectNamesOrNull) {
    const std::vector<AutocompleteItem> items = parser->GenerateAutocompleteList("Autocomplete");
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].SYSTEMNAME, "Sirius");
    EXPECT_EQ(items[0].OBJECTNAME, (Names{"Sirius A", "Sirius B"}));
    EXPECT_EQ(items[1].SYSTEMNAME, "Vega");
    EXPECT_FALSE(items[1].OBJECTNAME.has_value()) << "absent";
    ASSERT_TRUE(items[2].OBJECTNAME.has_value());
    EXPECT_TRUE(items[2].OBJECTNAME->empty()) << "[] is an empty list";
    EXPECT_FALSE(items[3].OBJECTNAME.has_value()) << "not an array";
    EXPECT_EQ(items[4].SYSTEMNAME, "");
    EXPECT_EQ(items[4].OBJECTNAME, (Names{"7", "Lonely"}));
}

TEST_F(GenerateLocalFilesTest, DocumentsThatAreNoRecordListsFail) {
    // The rows are an object in place of the array, a number after a good record, a null record,
    // and text that ends too early. Both readers below must refuse all four.
    const char* documents[] = {
        "{\"SystemName\": \"Vega\"}",
        "[{\"SystemName\": \"Vega\"}, 3]",
        "[null]",
        "[{\"SystemName\": \"Vega\"",
    };
    for (const char* text : documents) {
        SCOPED_TRACE(text);
        EXPECT_THROW(LocalDatabaseParser::AutocompleteList(text), JsonReadError);
        EXPECT_THROW(LocalDatabaseParser::GalaxyTypes(text), JsonReadError);
    }
}

TEST_F(GenerateLocalFilesTest, AMissingResourceFailsAndNamesOutsideTheResourcesAreRefused) {
    EXPECT_THROW(parser->GenerateComponents("NoSuchDB"), TextResourceError);
    EXPECT_THROW(parser->GenerateS1(""), TextResourceError);
    // Names are judged as written, not after the path is resolved: the last two would lead to the
    // existing Comparison and are refused all the same.
    for (const char* name :
         {"../assets/catalogue", "/etc/passwd", "resources/../Comparison", "./Comparison"}) {
        SCOPED_TRACE(name);
        // Find reports a miss by an empty result, while Load throws for the same name.
        EXPECT_TRUE(TextResources::Find(name).empty());
        EXPECT_THROW(TextResources::Load(name), TextResourceError);
    }
    EXPECT_FALSE(TextResources::Find("Comparison").empty()) << "the extension is optional";
    EXPECT_FALSE(TextResources::Find("Comparison.json").empty());
}

TEST_F(GenerateLocalFilesTest, GenerateNomenclatorsWritesOnlyItsOwnFile) {
    // Puts a value in the default save file first, so that the end of the test can show it
    // survived.
    save::Save("language", std::string("fr"));
    parser->GenerateNomenclators();

    const save::SaveFile noms(GenerateLocalFiles::NomenclatorFile);
    const auto types = noms.Load<std::vector<GalaxyType>>("GalaxyType");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].CODE, "S");
    EXPECT_EQ(types[0].NAME, "Spiral");
    EXPECT_EQ(types[0].LINK, (Names{"Milky Way", "Andromeda"}));
    ASSERT_EQ(types[0].CATEGORIES->size(), 2u);
    EXPECT_EQ(types[0].CATEGORIES->at(0).CODE, "Sa");
    EXPECT_FLOAT_EQ(types[0].CATEGORIES->at(0).ECCENTRICITY, 0.2f);
    EXPECT_FLOAT_EQ(types[0].CATEGORIES->at(0).TWIST, 1.5f);
    EXPECT_EQ(types[0].CATEGORIES->at(1).ECCENTRICITY, 0.0f);
    EXPECT_FALSE(types[0].TRANSLATION.has_value());
    EXPECT_EQ(types[1].CODE, "E");
    EXPECT_TRUE(types[1].LINK->empty());
    EXPECT_TRUE(types[1].CATEGORIES->empty());
    // The raw text of the S2Noms resource is stored unchanged beside the parsed types.
    EXPECT_EQ(noms.Load<std::string>("Nomenclators"), TextResources::Load("S2Noms")->text);

    // These free functions look in the default save file, where neither key may turn up.
    EXPECT_FALSE(save::KeyExists("GalaxyType"));
    EXPECT_FALSE(save::KeyExists("Nomenclators"));
    // "en" is the fallback for a missing key, so reading "fr" proves that the stored value is
    // still there.
    EXPECT_EQ(save::Load("language", "en"), "fr");
}

}  // namespace
