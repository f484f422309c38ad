/*
 * Holds the shared filter state and the operations that change it as a whole. Choosing a kind
 * expands it into the codes to request, empties the other choices through Cleanup and deletes the
 * saved results, so each new kind starts from a clean search. The panels' lists and the request's
 * arrays are separate members, and Cleanup has to empty both.
 */
#include <algorithm>
#include <array>
#include <string>

#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "search/SearchHelpers.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"
#include "server/SearchRequest.h"

namespace Orvenna::SearchSystem {
namespace {

// The kind choices that stand for more than one kind code.
struct KindGroup {
    const char* choice;
    std::vector<std::string> codes;
};

const std::array<KindGroup, 3>& KindGroups() {
    static const std::array<KindGroup, 3> groups = {{
        {"Star", {"Star", "VariableStar", "EnvelopedStar"}},
        {"ALLBH", {"BH", "SBH"}},
        {"NSMAG", {"NS", "Magnetar"}},
    }};
    return groups;
}

// The kinds between which the black-hole panel switches while keeping its type choices.
bool KeepsBlackHoleTypes(const NullableString& type) {
    return type == "ALLBH" || type == "BH" || type == "SBH";
}

}  // namespace

SearchSystem::Statics SearchSystem::statics;

// "ALLBH" becomes "BH" and "SBH", while a choice outside the groups is sent as its own single
// code. The kind array can be set before Cleanup because Cleanup does not touch it.
void SearchSystem::setSystemSummary(const std::string& type) {
    systemSummary = std::vector<std::string>{type};
    for (const KindGroup& group : KindGroups()) {
        if (type == group.choice) {
            systemSummary = group.codes;
        }
    }
    Cleanup(type);
    isMainStar = true;
    // The results screen must not show the previous search.
    for (const char* key : {SearchRequest::CountKey, SearchRequest::ResultsKey}) {
        if (save::KeyExists(key)) {
            save::DeleteKey(key);
        }
    }
}

void SearchSystem::Cleanup(const NullableString& type) {
    const std::vector<std::string> none;
    for (TextList* list :
         {&systemsummary, &sptypes, &disktype, &systemtype, &planettype, &gianttype,
          &terrestrialtype, &zoneclass, &status, &massclass, &neutronstartype}) {
        list->clear();
    }
    // The arrays become empty lists rather than null.
    for (TextArray* array : {&spTypes, &componentType, &planetType, &giantType, &terrestrialType,
                             &zoneClass, &Status, &massClass, &pairType}) {
        *array = none;
    }
    if (!KeepsBlackHoleTypes(type)) {
        blackholetype.clear();
    }
    planetCount = 0;
    diskCount = 0;
    eccMin.reset();
    eccMax.reset();
    catalog.reset();
    pairtype.reset();
    constellation.reset();
    extConst.reset();
}

void SearchSystem::CheckBases(const std::string& code, bool remove) {
    if (remove) {
        RemoveFirst(sptypes, code);
    } else {
        sptypes.push_back(code);
    }
    // Sent whenever no code is left, even if the removal found nothing to take out.
    if (sptypes.empty()) {
        ui::Signals::Send(Names::UI, Names::HideSpectralTypeClear);
    }
}

void SearchSystem::RemoveSystemType(const std::string& name) {
    RemoveFirst(systemtype, name);
}

void SearchSystem::ResetStatics() {
    Singleton::ResetStatics();
    // Assigned in place, because the class's static references are bound to the members of this
    // one object.
    statics = Statics{};
}

}  // namespace Orvenna::SearchSystem
