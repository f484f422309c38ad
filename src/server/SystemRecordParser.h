#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/CatalogInfo.h"
#include "model/ObjectInfo.h"
#include "model/SummaryKinds.h"
#include "model/SystemComponent.h"
#include "platform/json/JsonNode.h"

// Turns the system JSON format, shared by the data server's replies and the local
// databases, into ObjectInfo records with their component trees. The two sources differ in a
// few keys (Variant). Every failure is a JsonReadError; nothing is caught here.
class SystemRecordParser {
public:
    enum class Variant { Server, Local };

    // The spectral type codes of a system's "SpTypes", in the order they are read.
    static constexpr std::array<const char*, 19> SpectralCodes = {
        "UKN", "C", "M", "B", "D", "W", "O",   "F",  "A", "MS",
        "SC",  "G", "L", "T", "Y", "S", "LBV", "OB", "K"};

    // The counts of a "SpTypes" object for the codes above, in their order; other codes are
    // left out.
    static save::OrderedMap<std::string, int> SpectralCounts(const json::JsonNode& types);

    // The counts of a "SystemSummary" object for the kinds one reader takes, in its order,
    // under their summary keys; the local variant leaves out what only the data server counts.
    static save::OrderedMap<std::string, int> SummaryCounts(const json::JsonNode& summary,
                                                            SummaryPlace place,
                                                            Variant variant = Variant::Server);

    // Parses document text; JsonReadError when it is not JSON or nests too deep.
    static json::JsonNode ParseDocument(std::string_view text);

    // One record per element of a system array, in document order.
    static std::vector<ObjectInfo> Systems(const json::JsonNode& array, Variant variant);
    static ObjectInfo System(const json::JsonNode& object, Variant variant);
    // A component array ("SystemComponents", "Children", "SatelliteChildren"); an absent or
    // empty array gives an empty list.
    static std::vector<ComponentPtr> Components(const json::JsonNode& array, Variant variant);

    // The "Catalogs" array of a component or a galactic object; each element must be an object.
    static std::vector<CatalogInfo> Catalogs(const json::JsonNode& array);

    // Nearest integer, ties to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    static int RoundHalfToEven(float value);
    // X, Y, Z in parsecs from the distance and the two angles.
    static void SetPosition(ObjectInfo& info);
    // The ten-parsec cell holding the position.
    static void SetSectorFromPosition(ObjectInfo& info);
};
