/*
 * Plans the statistics post, turns category codes into display names and maps two edition flags to
 * the key that NomenclatorRequest::Subtypes looks up.
 */
#include "server/StatsRequest.h"

#include <array>
#include <utility>

namespace {

struct Relabelling {
    std::string_view from;
    std::string_view to;
};

constexpr std::array<Relabelling, 5> kRelabellings{{
    {"EnvelopedStar", "Young Stellar Object"},
    {"Xray", "X-ray binary"},
    {"VariableStar", "Variable Star"},
    {"BlackHole", "Stellar black hole"},
    {"NeutronStar", "Neutron star"},
}};

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::size_t at = text.find(from);
    while (at != std::string::npos) {
        text.replace(at, from.size(), to);
        // The search resumes behind the inserted text, so a replacement is not scanned again in
        // the same pass.
        at = text.find(from, at + to.size());
    }
}

}  // namespace

RequestPlan StatsRequest::Plan(std::string uri) {
    RequestPlan plan = RequestPlan::Post(std::move(uri), Timeout);
    plan.logEveryFailure = true;
    return plan;
}

std::string StatsRequest::Relabel(std::string type) {
    // Each pass works on the result of the one before: "XrayVariableStar" becomes "X-ray
    // binaryVariableStar", then "X-ray binaryVariable Star".
    for (const Relabelling& relabelling : kRelabellings) {
        ReplaceAll(type, relabelling.from, relabelling.to);
    }
    return type;
}

std::string StatsRequest::EditionKey(bool galaxyTable, bool sectorTable) {
    // Both flags must be tested together first, or the galaxy test would catch this case.
    if (galaxyTable && sectorTable) {
        return CombinedKey;
    }
    if (galaxyTable) {
        return GalaxyKey;
    }
    if (sectorTable) {
        return SectorKey;
    }
    return {};
}
