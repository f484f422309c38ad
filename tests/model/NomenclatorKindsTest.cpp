#include "model/NomenclatorKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using nomenclator::Kind;

struct Edition {
    const char* code;
    nomenclator::EditionPlace place;
};

constexpr Edition kEditions[] = {
    {"OV", &Kind::galaxyPlace},
    {"HC", &Kind::sectorPlace},
    {"NEWS", &Kind::combinedPlace},
};

// An edition's places run 1, 2, 3... with none twice, so that the request asks for each table
// once and in the column's order, led by the edition's own code.
TEST(NomenclatorKindsTest, EachEditionAsksForItsTablesOnceInPlaceOrderAfterItsCode) {
    for (const Edition& edition : kEditions) {
        const std::vector<std::string> subtypes = nomenclator::SubtypesIn(edition.place);
        ASSERT_FALSE(subtypes.empty()) << edition.code;
        EXPECT_EQ(subtypes.front(), edition.code);
        std::set<int> places;
        for (const Kind& kind : nomenclator::AllKinds()) {
            if (kind.*edition.place > 0) {
                EXPECT_TRUE(places.insert(kind.*edition.place).second)
                    << edition.code << " " << kind.subtype;
            }
        }
        ASSERT_EQ(places.size(), subtypes.size()) << edition.code;
        EXPECT_EQ(*places.rbegin(), static_cast<int>(subtypes.size())) << edition.code;
    }
}

// The combined edition holds both sides, so it asks for every table either edition asks for.
TEST(NomenclatorKindsTest, TheCombinedEditionAsksForEveryTable) {
    const std::vector<std::string> combined = nomenclator::SubtypesIn(&Kind::combinedPlace);
    const std::set<std::string> all(combined.begin() + 1, combined.end());
    for (const Edition& edition : kEditions) {
        const std::vector<std::string> subtypes = nomenclator::SubtypesIn(edition.place);
        for (auto name = subtypes.begin() + 1; name != subtypes.end(); ++name) {
            EXPECT_TRUE(all.count(*name)) << edition.code << " " << *name;
        }
    }
}

}  // namespace
