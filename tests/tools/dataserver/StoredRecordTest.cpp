/*
 * Pins down how stored JSON records are walked and read: ForEachBody visits the bodies of a
 * component tree, FindBody stops at the first that passes a test, and TextAt, NumberAt and ListAt
 * read one key or fall back to an empty value. All of them must put up with data of the wrong
 * shape, which is why kBodies mixes bodies with a number, a string and a Children value that is no
 * list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dataserver/StoredRecord.h"

namespace {

using dataserver::Json;
using ::testing::ElementsAre;
using ::testing::Pair;

// A star with a planet whose moon holds a body of its own, a second star, and entries that
// are not bodies at all.
const Json kBodies = Json::parse(R"([
  {"Name":"A","Type":"Star","Children":[
    {"Name":"A b","Type":"Planet","SatelliteChildren":[
      {"Name":"A b I","Type":"Natural","Children":[{"Name":"A b I x","Type":"Planet"}]}]},
    7]},
  "not a body",
  {"Name":"B","Type":"Star","Children":"not a list"}
])");

TEST(StoredRecordTest, BodiesComeDepthFirstWithWhatLiesBelowAMoon) {
    std::vector<std::pair<std::string, bool>> seen;
    dataserver::ForEachBody(kBodies, [&seen](const Json& body, bool moon) {
        seen.emplace_back(dataserver::TextAt(body, "Name"), moon);
    });
    EXPECT_THAT(seen, ElementsAre(Pair("A", false), Pair("A b", false), Pair("A b I", true),
                                  Pair("A b I x", true), Pair("B", false)));
}

TEST(StoredRecordTest, FindBodyStopsAtTheFirstBodyThatPasses) {
    int tried = 0;
    const Json* planet = dataserver::FindBody(kBodies, [&tried](const Json& body, bool) {
        ++tried;
        return dataserver::TextAt(body, "Type") == "Planet";
    });
    ASSERT_NE(planet, nullptr);
    EXPECT_EQ((*planet)["Name"], "A b");
    // A fails and "A b" passes, so the moon and B are never tried.
    EXPECT_EQ(tried, 2);
    EXPECT_EQ(dataserver::FindBody(kBodies, [](const Json&, bool) { return false; }), nullptr);
    EXPECT_EQ(dataserver::FindBody(Json::object(), [](const Json&, bool) { return true; }),
              nullptr);
}

TEST(StoredRecordTest, AbsentOrMistypedValuesReadAsEmpty) {
    const Json record = Json::parse(R"({"Name":"A","Distance_pc":4.5,"List":[1],"Odd":3})");
    EXPECT_EQ(dataserver::TextAt(record, "Name"), "A");
    EXPECT_EQ(dataserver::TextAt(record, "Odd"), "");
    EXPECT_EQ(dataserver::TextAt(record, "None"), "");
    EXPECT_EQ(dataserver::NumberAt(record, "Distance_pc"), 4.5);
    EXPECT_EQ(dataserver::NumberAt(record, "Name"), 0.0);
    ASSERT_NE(dataserver::ListAt(record, "List"), nullptr);
    EXPECT_EQ(dataserver::ListAt(record, "List")->size(), 1u);
    EXPECT_EQ(dataserver::ListAt(record, "Name"), nullptr);
    EXPECT_EQ(dataserver::TextAt(Json("text"), "Name"), "");
}

}  // namespace
