#pragma once

#include <string_view>
#include <vector>

// The kinds of object a system summary counts. Replies and the stored records name a kind by
// its reply key; SYSTEMSUMMARY names it by its summary key. Each reader of a summary takes
// its own subset in its own order: the differences are the columns below, a place of 0
// meaning the reader leaves the kind out.
struct SummaryKind {
    const char* replyKey;
    const char* summaryKey;
    // Place in a system record's "SystemSummary" (object info, local databases).
    int recordPlace;
    // Place in a search result's "SystemSummary".
    int searchPlace;
    // Place in a sector list element's "SystemSummary".
    int sectorPlace;
    // Read from the app's own databases too; moons come from the data server only.
    bool inLocalRecords;
    // A stellar object, counted by the database statistics.
    bool stellar;
};

// Which reader's column orders the kinds.
using SummaryPlace = int SummaryKind::*;

// Every kind, in the order of a system record.
const std::vector<SummaryKind>& AllSummaryKinds();

// The kinds a reader takes, in its order.
std::vector<const SummaryKind*> SummaryKindsIn(SummaryPlace place);

// The kind of that reply key; null for a key that names none.
const SummaryKind* SummaryKindOfReplyKey(std::string_view replyKey);
