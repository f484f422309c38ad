#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "platform/json/JsonNode.h"
#include "platform/save/SaveFile.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/Scene3Globals.h"
#include "server/LocalJson.h"
#include "server/SystemRecordParser.h"

namespace {

constexpr int kSectorTimeout = 10;

// One element of the reply; none when it has no position the sector view could use.
std::optional<Systems> ReadSystem(const json::JsonNode& element) {
    Systems system;
    if (element.HasKey("SystemSummary")) {
        system.SYSTEMSUMMARY =
            SystemRecordParser::SummaryCounts(element["SystemSummary"], &SummaryKind::sectorPlace);
    }
    if (element.HasKey("SpTypes")) {
        system.SPTYPES = SystemRecordParser::SpectralCounts(element["SpTypes"]);
    }
    system.NAME = element["SystemName"].AsString();
    system.SYSTEMTYPE = element["SystemType"].AsString();

    const json::JsonNode astrometry = element["SystemAstrometry"];
    if (astrometry.HasKey("RAJ2000_deg") && astrometry.HasKey("DEJ2000_deg")) {
        const float ra = astrometry["RAJ2000_deg"].AsFloat() * CommonGlobals::PI / 180.0f;
        const float dec = astrometry["DEJ2000_deg"].AsFloat() * CommonGlobals::PI / 180.0f;
        const float d = element["Distance_pc"].AsFloat();
        system.X = d * std::cos(ra) * std::cos(dec);
        system.Y = d * std::sin(ra) * std::cos(dec);
        system.Z = d * std::sin(dec);
        system.DISTANCE_PC = d;
        return system;
    }
    // The Sun's system needs no angles: it is the origin.
    if (system.NAME == "The Solar System") {
        return system;
    }
    return std::nullopt;
}

}  // namespace

RequestPlan FloatingSpawnerSector::ListRequestPlan(std::string uri) {
    RequestPlan plan;
    plan.method = RequestPlan::Method::Get;
    plan.url = std::move(uri);
    plan.timeout = kSectorTimeout;
    // The view falls back to the local database on its own, so this request neither raises
    // the server-down popup nor touches the shared flag.
    plan.useServerDown = false;
    plan.resubmitWithoutStatus = false;
    // Every unreadable reply is worth a log line, not only failed reads of the tree.
    plan.logEveryFailure = true;
    plan.owner = []() -> engine::Component* { return Scene3Globals::Instance(); };
    return plan;
}

void FloatingSpawnerSector::HandleListReply(const std::string& text) {
    const json::JsonNode root =
        localjson::RequireArray(SystemRecordParser::ParseDocument(text), "the sector reply");
    std::vector<Systems> systems;
    for (const json::JsonNode& element : root.Elements()) {
        if (std::optional<Systems> system = ReadSystem(element)) {
            systems.push_back(std::move(*system));
        }
    }
    save::Save(CurrentSectorKey, systems);
}
