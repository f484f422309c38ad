/*
 * Holds one fixed table of the kinds a system summary counts and answers lookups from it. A reader
 * passes a pointer to its own place column; the selection drops the zero places and sorts the
 * rest, so a single table gives a reader its own subset and order.
 */
#include "model/SummaryKinds.h"

#include <algorithm>

const std::vector<SummaryKind>& AllSummaryKinds() {
    // reply key, summary key, record, search and sector places, local records, stellar
    static const std::vector<SummaryKind> kinds = {
        {"Star", "Star", 1, 1, 1, true, true},
        {"VariableStar", "VariableStar", 2, 2, 2, true, true},
        {"EnvelopedStar", "EnvelopedStar", 3, 3, 3, true, true},
        {"BH", "BlackHole", 4, 4, 4, true, true},
        {"NS", "NeutronStar", 5, 5, 6, true, true},
        {"BD", "BrownDwarf", 6, 6, 7, true, true},
        {"Magnetar", "Magnetar", 7, 7, 8, true, true},
        {"Planet", "Planet", 8, 8, 9, true, false},
        {"Dwarf Planet", "Dwarf Planet", 9, 0, 0, true, false},
        {"Disk", "Disk", 10, 9, 10, true, false},
        {"Moon", "Moon", 11, 12, 11, false, false},
        {"Xray", "Xray", 12, 10, 12, true, true},
        {"SBH", "SBH", 13, 11, 5, true, true},
    };
    return kinds;
}

std::vector<const SummaryKind*> SummaryKindsIn(SummaryPlace place) {
    std::vector<const SummaryKind*> chosen;
    for (const SummaryKind& kind : AllSummaryKinds()) {
        if (kind.*place > 0) {
            // Points into the static table, so the pointer stays valid after the call.
            chosen.push_back(&kind);
        }
    }
    // By searchPlace, for example, Xray (10) and SBH (11) come before Moon (12), although Moon
    // precedes both in the table.
    std::sort(chosen.begin(), chosen.end(), [place](const SummaryKind* a, const SummaryKind* b) {
        return a->*place < b->*place;
    });
    return chosen;
}

const SummaryKind* SummaryKindOfReplyKey(std::string_view replyKey) {
    for (const SummaryKind& kind : AllSummaryKinds()) {
        if (replyKey == kind.replyKey) {
            return &kind;
        }
    }
    return nullptr;
}
