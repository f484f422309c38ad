#include "model/SummaryKinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct Reader {
    const char* name;
    SummaryPlace place;
};

constexpr Reader kReaders[] = {
    {"record", &SummaryKind::recordPlace},
    {"search", &SummaryKind::searchPlace},
    {"sector", &SummaryKind::sectorPlace},
};

// A reader's places run 1, 2, 3... with none twice, so that its order is the one the column
// says and no kind is read twice.
TEST(SummaryKindsTest, EachReaderTakesItsKindsInPlaceOrder) {
    for (const Reader& reader : kReaders) {
        int expected = 1;
        std::set<std::string> keys;
        for (const SummaryKind* kind : SummaryKindsIn(reader.place)) {
            EXPECT_EQ(kind->*reader.place, expected++) << reader.name << " " << kind->replyKey;
            EXPECT_TRUE(keys.insert(kind->summaryKey).second) << reader.name;
        }
    }
}

TEST(SummaryKindsTest, ASystemRecordReadsEveryKind) {
    EXPECT_EQ(SummaryKindsIn(&SummaryKind::recordPlace).size(), AllSummaryKinds().size());
}

TEST(SummaryKindsTest, ReplyKeysFindTheirKind) {
    for (const SummaryKind& kind : AllSummaryKinds()) {
        EXPECT_EQ(SummaryKindOfReplyKey(kind.replyKey), &kind) << kind.replyKey;
    }
    EXPECT_EQ(SummaryKindOfReplyKey("BlackHole"), nullptr);
    EXPECT_EQ(SummaryKindOfReplyKey(""), nullptr);
}

}  // namespace
