#include "server/NomenclatorRequest.h"

#include <utility>

#include "server/StatsRequest.h"

namespace {

const std::vector<std::string> kGalaxySubtypes{
    "OV",           "PlanetStatus",  "S1_Categories", "GalaxyType", "Constellation",
    "DiskType",     "BlackHoleType", "PlanetClass",   "SimbadType", "SpectralClass",
    "SpectralInfo", "SystemType",    "YerkesClass",   "ZoneClass",  "Catalog",
    "NSType",       "DetectionTech", "Facility"};

const std::vector<std::string> kSectorSubtypes{"HC",
                                               "PlanetStatus",
                                               "Asterism",
                                               "Constellation",
                                               "DiskType",
                                               "BlackHoleType",
                                               "PlanetClass",
                                               "SimbadType",
                                               "SpectralClass",
                                               "SpectralInfo",
                                               "SystemType",
                                               "YerkesClass",
                                               "ZoneClass",
                                               "Catalog",
                                               "NSType",
                                               "PlanetSubType2",
                                               "PlanetType2",
                                               "DetectionTech",
                                               "Facility"};

const std::vector<std::string> kCombinedSubtypes{
    "NEWS",          "PlanetStatus", "S1_Categories",  "GalaxyType",  "Asterism",
    "Constellation", "DiskType",     "BlackHoleType",  "PlanetClass", "SimbadType",
    "SpectralClass", "SpectralInfo", "SystemType",     "YerkesClass", "ZoneClass",
    "Catalog",       "NSType",       "PlanetSubType2", "PlanetType2", "DetectionTech",
    "Facility"};

const std::vector<std::string> kNoSubtypes;

}  // namespace

RequestPlan NomenclatorRequest::Plan(std::string uri, const std::string& language,
                                     const std::string& type,
                                     const std::vector<std::string>& subtype) {
    RequestPlan plan = RequestPlan::Post(std::move(uri), Timeout);
    plan.form.AddField("language", language);
    plan.form.AddField("type", type);
    for (std::size_t index = 0; index < subtype.size(); ++index) {
        plan.form.AddField("subtype[" + std::to_string(index) + "]", subtype[index]);
    }
    return plan;
}

const std::vector<std::string>& NomenclatorRequest::Subtypes(std::string_view editionKey) {
    if (editionKey == StatsRequest::GalaxyKey) {
        return kGalaxySubtypes;
    }
    if (editionKey == StatsRequest::SectorKey) {
        return kSectorSubtypes;
    }
    if (editionKey == StatsRequest::CombinedKey) {
        return kCombinedSubtypes;
    }
    return kNoSubtypes;
}
