/*
 * Tests the two record lookups on the fixture catalogue: a whole system found by the name of
 * anything in it, and a short list of systems found by sector cell. The central check parses each
 * served body with the Server variant of SystemRecordParser and compares it with the same system
 * parsed from kSystems with the Local variant, so a field lost or renamed on the way shows up as a
 * difference between two parsed records. The other tests look at the JSON itself for keys, cells
 * and refusals. Several of them pick systems and components by position, so they depend on the
 * order of the fixture data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataserver/RecordEndpoints.h"
#include "server/SystemRecordParser.h"
#include "tools/dataserver/CatalogueFixture.h"

namespace {

using dataserver::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using RecordEndpointsTest = CatalogueTest;

// Flattens a component tree into one list in which a nested body carries the path of its
// ancestors, joined by "/" for CHILDREN and "~" for MOONCHILDREN. A star A with a planet b that
// has a moon m gives "A", "A/b", "A/b~m". Comparing two such lists checks order, nesting and the
// kind of link in one step. A component without a name adds an empty string instead of being
// skipped, so it still counts.
std::vector<std::string> Names(const std::vector<ComponentPtr>& components) {
    std::vector<std::string> names;
    for (const ComponentPtr& component : components) {
        names.push_back(component->NAME.value_or(""));
        // Both lists may be unset, so each is tested before it is dereferenced; a body with
        // neither ends the recursion.
        if (component->CHILDREN) {
            for (const std::string& child : Names(*component->CHILDREN)) {
                names.push_back(component->NAME.value_or("") + "/" + child);
            }
        }
        if (component->MOONCHILDREN) {
            for (const std::string& moon : Names(*component->MOONCHILDREN)) {
                names.push_back(component->NAME.value_or("") + "~" + moon);
            }
        }
    }
    return names;
}

TEST_F(RecordEndpointsTest, ObjectInfoAnswersSystemAndBodyNamesWithTheWholeSystem) {
    struct Case {
        const char* name;
        const char* system;  // null: an empty array
    };
    // Lower-case "proxima centauri" finds nothing: this lookup is case-sensitive, unlike the name
    // filter of the search.
    const Case cases[] = {
        {"Alpha Centauri", "Alpha Centauri"},
        {"Proxima Centauri", "Alpha Centauri"},
        {"Alpha Centauri AB", "Alpha Centauri"},
        {"Proxima Centauri b", "Alpha Centauri"},
        {"Moon", "The Solar System"},
        {"Far Hole", "Far Star"},
        {"proxima centauri", nullptr},
        {"Nowhere", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const dataserver::Reply reply = dataserver::ObjectInfo(catalogue, c.name);
        // An unknown name is not an error. It gets the same status and the same sealing as a hit,
        // with an empty array as its body.
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.enciphered);
        const Json body = Body(reply);
        ASSERT_TRUE(body.is_array());
        if (c.system == nullptr) {
            EXPECT_THAT(body, IsEmpty());
        } else {
            ASSERT_EQ(body.size(), 1u);
            EXPECT_EQ(body[0]["SystemName"], c.system);
        }
    }
}

// The reply must read, with the app's own server parser, as the record the app builds from the
// shipped database: the same tree, the same cell, the same spectral peculiarities.
TEST_F(RecordEndpointsTest, ServerRecordsReadAsTheLocalRecords) {
    const std::vector<ObjectInfo> local = SystemRecordParser::Systems(
        SystemRecordParser::ParseDocument(kSystems), SystemRecordParser::Variant::Local);
    ASSERT_EQ(local.size(), catalogue.systems.size());
    for (const ObjectInfo& expected : local) {
        SCOPED_TRACE(*expected.NAME);
        const dataserver::Reply reply = dataserver::ObjectInfo(catalogue, *expected.NAME);
        const std::vector<ObjectInfo> served = SystemRecordParser::Systems(
            SystemRecordParser::ParseDocument(reply.body), SystemRecordParser::Variant::Server);
        // This has to be an ASSERT, because served[0] is read next and an empty vector has no such
        // element.
        ASSERT_EQ(served.size(), 1u);
        const ObjectInfo& got = served[0];
        EXPECT_EQ(got.NAME, expected.NAME);
        EXPECT_EQ(got.SYSTEMTYPE, expected.SYSTEMTYPE);
        // The distance has been through JSON text once more, so it is compared within a few units
        // of float precision and not bit for bit.
        EXPECT_FLOAT_EQ(got.DISTANCE_PC, expected.DISTANCE_PC);
        EXPECT_EQ(std::vector<int>({got.SECTORX, got.SECTORY, got.SECTORZ}),
                  std::vector<int>({expected.SECTORX, expected.SECTORY, expected.SECTORZ}));
        EXPECT_EQ(Names(*got.COMPONENT), Names(*expected.COMPONENT));
        EXPECT_EQ(got.SYSTEMSUMMARY, expected.SYSTEMSUMMARY);
    }

    const std::vector<ObjectInfo> alpha = SystemRecordParser::Systems(
        SystemRecordParser::ParseDocument(dataserver::ObjectInfo(catalogue, "Alpha Centauri").body),
        SystemRecordParser::Variant::Server);
    // Proxima Centauri is the second top-level component; its name is checked first so that a
    // changed fixture order is reported as such.
    const ComponentPtr& proxima = (*alpha[0].COMPONENT)[1];
    EXPECT_EQ(proxima->NAME, "Proxima Centauri");
    EXPECT_THAT(*proxima->SPECTRALPECULIARITIES, ElementsAre("e", "var"));
    EXPECT_EQ(proxima->BASE1, "M");
}

TEST_F(RecordEndpointsTest, FarSystemsGetTheirOwnCells) {
    // Index 2 is Far Star, the third system of the fixture, and its cell is the one
    // SectorListsTheSystemsOfOneCell asks for as 0/3/0.
    EXPECT_EQ(std::vector<int>({catalogue.systems[2].sectorX, catalogue.systems[2].sectorY,
                                catalogue.systems[2].sectorZ}),
              std::vector<int>({0, 3, 0}));
    const Json served = Body(dataserver::ObjectInfo(catalogue, "South Star"));
    EXPECT_EQ(served[0]["SECX"], 0);
    EXPECT_EQ(served[0]["SECY"], -2);
    EXPECT_EQ(served[0]["SECZ"], 0);
}

TEST_F(RecordEndpointsTest, SectorListsTheSystemsOfOneCell) {
    struct Case {
        const char* x;
        const char* y;
        const char* z;
        std::vector<std::string> names;
    };
    // Systems that share a cell come in catalogue order. A cell that holds nothing is a valid
    // question with an empty list as its answer.
    const Case cases[] = {
        {"0", "0", "0", {"The Solar System", "Alpha Centauri"}},
        {"0", "3", "0", {"Far Star"}},
        {"0", "-2", "0", {"South Star"}},
        {"5", "5", "5", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + "/" + c.y + "/" + c.z);
        const dataserver::Reply reply = dataserver::SystemsInSector(catalogue, c.x, c.y, c.z);
        EXPECT_EQ(reply.status, 200);
        EXPECT_TRUE(reply.enciphered);
        EXPECT_EQ(Strings(Body(reply), "SystemName"), c.names);
    }
}

TEST_F(RecordEndpointsTest, SectorEntriesCarryOnlyTheListKeys) {
    const Json far = Body(dataserver::SystemsInSector(catalogue, "0", "3", "0"))[0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : far.items()) {
        keys.push_back(key);
    }
    // ElementsAre compares in sequence, so this fixes the order of the keys as well as the absence
    // of others. The order is not alphabetical, so Json has to keep keys as they were inserted.
    EXPECT_THAT(keys, ElementsAre("SystemName", "SystemType", "Distance_pc", "SystemAstrometry",
                                  "SystemSummary", "SpTypes"));
    // The Solar System has no angles; the app places it by its name.
    const Json solar = Body(dataserver::SystemsInSector(catalogue, "0", "0", "0"))[0];
    EXPECT_FALSE(solar.contains("SystemAstrometry"));
}

TEST_F(RecordEndpointsTest, SectorCoordinatesMustBeWholeNumbers) {
    // In turn: a fraction, a word, empty text, digits with a letter after them, and a whole number
    // too large for a 32-bit int.
    for (const char* bad : {"1.5", "x", "", "3a", "99999999999"}) {
        SCOPED_TRACE(bad);
        const dataserver::Reply reply = dataserver::SystemsInSector(catalogue, "0", bad, "0");
        EXPECT_EQ(reply.status, 400);
        EXPECT_FALSE(reply.enciphered);
    }
}

}  // namespace
