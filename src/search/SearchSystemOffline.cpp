/*
 * Answers a search from the local database when given the same request the server would get.
 * OfflineMatches tests each system against the chosen filters, OfflinePage cuts one page out of
 * the matches, and OfflineSearch saves that page with the full total under the keys the results
 * view reads. Matches are pointers into the database, so it must stay unchanged while they are in
 * use.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Case.h"
#include "search/SearchSystem.h"
#include "server/SearchRequest.h"

namespace Orvenna::SearchSystem {
namespace {

using Values = NullableList<std::string>;

// The local database keeps some kinds under longer names than the request's codes.
std::string LocalKind(const std::string& code) {
    if (code == "BH") {
        return "BlackHole";
    }
    if (code == "NS") {
        return "NeutronStar";
    }
    return code;
}

// Null and empty both mean that nothing was chosen, so neither restricts the search.
bool Set(const Values& values) {
    return values && !values->empty();
}

// The list must not be null, which callers ensure by testing Set first. The comparison is exact
// and case-sensitive, and a missing field never matches.
bool Holds(const Values& values, const NullableString& field) {
    return field && std::find(values->begin(), values->end(), *field) != values->end();
}

// One facet of a body: the values chosen and the field of the body they are compared with.
struct BodyFacet {
    const Values* values;
    NullableString SystemComponent::*field;
};

// The facets point into the request, so it must outlive them. Leaving out those without values
// matters, as Holds would otherwise dereference a null list or reject every body.
std::vector<BodyFacet> ChosenFacets(const SearchFilter& request) {
    const BodyFacet all[] = {
        {&request.componentType, &SystemComponent::TYPE},
        {&request.planetClass, &SystemComponent::MASSCLASS},
        {&request.zoneClass, &SystemComponent::ZONECLASS},
        {&request.Status, &SystemComponent::STATUS},
        {&request.planetType, &SystemComponent::PLANETTYPE},
        {&request.giantType, &SystemComponent::PLANETSUBTYPE},
        {&request.terrestrialType, &SystemComponent::PLANETSUBTYPE},
    };
    std::vector<BodyFacet> chosen;
    for (const BodyFacet& facet : all) {
        if (Set(*facet.values)) {
            chosen.push_back(facet);
        }
    }
    return chosen;
}

// Values within one facet are alternatives, but all facets must hold on this same body. With no
// facets the answer is true, so Admitted asks only when at least one is chosen.
bool BodyMatches(const SystemComponent& body, const std::vector<BodyFacet>& facets) {
    return std::all_of(facets.begin(), facets.end(), [&body](const BodyFacet& facet) {
        return Holds(*facet.values, body.*facet.field);
    });
}

// A star, planet or disk of the tree, children included, that holds every chosen facet.
// Moons are not looked at.
bool AnyBodyMatches(const std::vector<ComponentPtr>& bodies, const std::vector<BodyFacet>& facets) {
    for (const ComponentPtr& body : bodies) {
        if (!body) {
            continue;
        }
        // Two bodies cannot share the work: a planet with the right zone and a sibling with the
        // right status do not make a match.
        if (BodyMatches(*body, facets)) {
            return true;
        }
        if (body->CHILDREN && AnyBodyMatches(*body->CHILDREN, facets)) {
            return true;
        }
    }
    return false;
}

// One of the chosen kinds is enough; a system without a summary matches none.
bool KindMatches(const ObjectInfo& system, const Values& kinds) {
    return std::any_of(kinds->begin(), kinds->end(), [&system](const std::string& code) {
        return system.SYSTEMSUMMARY && system.SYSTEMSUMMARY->ContainsKey(LocalKind(code));
    });
}

bool SpectralMatches(const ObjectInfo& system, const Values& codes) {
    return std::any_of(codes->begin(), codes->end(), [&system](const std::string& code) {
        return system.SPTYPES && system.SPTYPES->ContainsKey(code);
    });
}

// The name as typed, without the quotes the request adds, in lower case.
std::string WantedName(const std::string& name) {
    std::string wanted = text::ToLowerAscii(name);
    wanted.erase(std::remove(wanted.begin(), wanted.end(), '"'), wanted.end());
    return wanted;
}

// The wanted text must already be in lower case, as only the field is lowered here. An empty
// wanted text is found in every field that is present.
bool Contains(const NullableString& text, const std::string& wanted) {
    return text && text::ToLowerAscii(*text).find(wanted) != std::string::npos;
}

// A catalogue entry reads as its code and designation, such as "GJ 581".
bool CatalogueNamed(const NullableList<CatalogInfo>& catalogs, const std::string& wanted) {
    if (!catalogs) {
        return false;
    }
    // Code and designation are joined before the search, so "gj 58" finds "GJ 581" although
    // neither part holds it alone.
    return std::any_of(catalogs->begin(), catalogs->end(), [&wanted](const CatalogInfo& entry) {
        return Contains(entry.CAT.value_or("") + " " + entry.DESIGNATION.value_or(""), wanted);
    });
}

// A body of the tree, moons included, whose name or catalogue entry holds the name.
bool AnyBodyNamed(const NullableList<ComponentPtr>& bodies, const std::string& wanted) {
    if (!bodies) {
        return false;
    }
    return std::any_of(bodies->begin(), bodies->end(), [&wanted](const ComponentPtr& body) {
        return body &&
               (Contains(body->NAME, wanted) || CatalogueNamed(body->CATALOGS, wanted) ||
                AnyBodyNamed(body->CHILDREN, wanted) || AnyBodyNamed(body->MOONCHILDREN, wanted));
    });
}

bool NameMatches(const ObjectInfo& system, const std::string& name) {
    const std::string wanted = WantedName(name);
    return Contains(system.NAME, wanted) || CatalogueNamed(system.CATALOGS, wanted) ||
           AnyBodyNamed(system.COMPONENT, wanted);
}

// Every chosen test must hold, and at least one must be chosen: a search that chose nothing
// the local data can answer finds nothing.
bool Admitted(const ObjectInfo& system, const SearchFilter& request,
              const std::vector<BodyFacet>& facets) {
    bool chosen = false;
    if (request.name) {
        chosen = true;
        if (!NameMatches(system, *request.name)) {
            return false;
        }
    }
    if (Set(request.systemType)) {
        chosen = true;
        if (!Holds(request.systemType, system.SYSTEMTYPE)) {
            return false;
        }
    }
    if (Set(request.spTypes)) {
        chosen = true;
        if (!SpectralMatches(system, request.spTypes)) {
            return false;
        }
    }
    if (Set(request.systemSummary)) {
        chosen = true;
        if (!KindMatches(system, request.systemSummary)) {
            return false;
        }
    }
    if (!facets.empty()) {
        chosen = true;
        if (!system.COMPONENT || !AnyBodyMatches(*system.COMPONENT, facets)) {
            return false;
        }
    }
    return chosen;
}

SearchResults Result(const ObjectInfo& system) {
    std::vector<std::string> spectral;
    if (system.SPTYPES) {
        // Only the codes go into the result; the number stored with each is dropped.
        for (const auto& [code, number] : *system.SPTYPES) {
            spectral.push_back(code);
        }
    }
    return SearchResults(std::nullopt, system.NAME, system.DISTANCE_PC, system.SECTORX,
                         system.SECTORY, system.SECTORZ, system.SYSTEMSUMMARY, spectral,
                         std::nullopt);
}

}  // namespace

// The pointers refer to elements of systems, so that vector must neither change nor go away while
// they are used.
std::vector<const ObjectInfo*> SearchSystem::OfflineMatches(const std::vector<ObjectInfo>& systems,
                                                            const SearchFilter& request) {
    const std::vector<BodyFacet> facets = ChosenFacets(request);
    std::vector<const ObjectInfo*> matches;
    for (const ObjectInfo& system : systems) {
        if (Admitted(system, request, facets)) {
            matches.push_back(&system);
        }
    }
    return matches;
}

std::vector<SearchResults> SearchSystem::OfflinePage(const std::vector<const ObjectInfo*>& matches,
                                                     int skip, int pageSize) {
    std::vector<SearchResults> page;
    // Negative values are raised to 0 before the cast, which would turn them into huge indexes.
    // With 45 matches, skip 40 and pages of 20, entries 40 to 44 are returned; skip 60 starts past
    // the end and gives an empty page.
    const std::size_t first = static_cast<std::size_t>(std::max(0, skip));
    const std::size_t end =
        std::min(matches.size(), first + static_cast<std::size_t>(std::max(0, pageSize)));
    for (std::size_t i = first; i < end; ++i) {
        page.push_back(Result(*matches[i]));
    }
    return page;
}

// The saved total is the number of all matches, not of the rows on this page, so paging knows
// where to stop. Both keys are written before ShowResults, because the results view reads them.
// Without a match the save file is left untouched.
void SearchSystem::OfflineSearch(const SearchFilter& request) {
    const std::vector<const ObjectInfo*> matches =
        OfflineMatches(HalcyraGlobals::LocalObjects, request);
    searchRes = OfflinePage(matches, request.skip, CommonGlobals::searchResultsShown);
    if (matches.empty()) {
        ShowNoObjects();
    } else {
        save::Save(SearchRequest::ResultsKey, searchRes);
        save::Save(SearchRequest::CountKey, static_cast<int>(matches.size()));
        ShowResults();
    }
    keepResultsScene = false;
}

}  // namespace Orvenna::SearchSystem
