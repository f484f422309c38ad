#include <string>
#include <utility>

#include "menus/MainMenuChecks.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/json/JsonNode.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "server/JsonReadError.h"
#include "server/RequestPattern.h"
#include "server/SystemRecordParser.h"

namespace Orvenna::SectorScene::S3 {
namespace {

constexpr int kPlanetsTimeout = 6;

// A member's text; an absent member or a JSON null reads as empty text.
NullableString TextOf(const json::JsonNode& element, const char* key) {
    const json::JsonNode node = element[key];
    if (!node.Exists() || node.IsNull()) {
        return std::string();
    }
    return node.AsString();
}

bool Has(const json::JsonNode& element, const char* key) {
    const json::JsonNode node = element[key];
    return node.Exists() && !node.IsNull();
}

PlanetLog EntryOf(const json::JsonNode& element) {
    if (!element.IsObject()) {
        throw JsonReadError(json::JsonError::UnsupportedOperation,
                            "an entry of the new-planet log is not an object");
    }
    PlanetLog entry(TextOf(element, "EVENT"), TextOf(element, "SYSTEMNAME"),
                    TextOf(element, "OBJECTNAME"), TextOf(element, "ZONECLASS"),
                    TextOf(element, "PLANETTYPE"), std::string(), std::string(), false);
    // A rocky planet's subtype wins over a giant's.
    if (Has(element, "TERRESTRIALTYPE")) {
        entry.TERRESTRIALTYPE = TextOf(element, "TERRESTRIALTYPE");
    } else if (Has(element, "GIANTTYPE")) {
        entry.GIANTTYPE = TextOf(element, "GIANTTYPE");
    }
    return entry;
}

}  // namespace

std::vector<PlanetLog> MainMenuChecks::ReadPlanetLog(const std::string& text) {
    const json::JsonNode root = SystemRecordParser::ParseDocument(text);
    if (!root.IsArray()) {
        throw JsonReadError(json::JsonError::UnsupportedOperation,
                            "the new-planet log is not an array");
    }
    const std::vector<json::JsonNode> elements = root.Elements();
    std::vector<PlanetLog> log;
    log.reserve(elements.size());
    for (auto element = elements.rbegin(); element != elements.rend(); ++element) {
        log.push_back(EntryOf(*element));
    }
    return log;
}

engine::Routine MainMenuChecks::GETPlanets(std::string uri, RequestCallback action) {
    RequestPlan plan = RequestPlan::Get(std::move(uri), kPlanetsTimeout);
    // Its own failure signal, sent on every connection error: the menu's offline popup.
    plan.useServerDown = false;
    plan.resubmitWithoutStatus = false;
    engine::Ref<MainMenuChecks> self(this);
    plan.owner = [self]() -> engine::Component* { return self.get(); };
    const std::function<bool()> connectionFailed = RequestPattern::WatchConnection(plan);
    // A fetched log replaces the one in memory, so a second start of the menu does not list
    // the same planets twice; a reply that cannot be read changes nothing.
    auto handle = [](const std::string& text) {
        std::vector<PlanetLog> log = ReadPlanetLog(text);
        save::Save(menus::keys::PlanetLog, log);
        HalcyraGlobals::planetLog = std::move(log);
    };
    auto report = [connectionFailed, action](bool received) {
        if (!received && connectionFailed()) {
            ui::Signals::Send(appsignals::NoInternet);
        }
        if (action) {
            action(received);
        }
    };
    return RequestPattern::Run(std::move(plan), std::move(handle), std::move(report));
}

}  // namespace Orvenna::SectorScene::S3
