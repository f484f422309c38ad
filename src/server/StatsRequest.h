#pragma once

#include <string>
#include <string_view>

#include "server/RequestPattern.h"

// What is particular to the database statistics request: its plan, the relabelling of the
// statistics categories and the edition key that picks the nomenclator tables.
class StatsRequest {
public:
    static constexpr const char* Path = "DBStatsV4";
    static constexpr int Timeout = 6;

    static constexpr const char* GalaxyKey = "S1Nom";
    static constexpr const char* SectorKey = "S3Nom";
    static constexpr const char* CombinedKey = "VantorNom";

    // An empty form post; every failure of the reply handling is logged.
    static RequestPlan Plan(std::string uri);

    // The display names of the server's category codes, replaced as substrings in a fixed
    // order ("VariableStar" becomes "Variable Star", "Xray" inside a word "X-ray binary").
    static std::string Relabel(std::string type);

    // "VantorNom" with both edition string tables, "S1Nom" with the galaxy one only, "S3Nom"
    // with the sector one only; empty without either.
    static std::string EditionKey(bool galaxyTable, bool sectorTable);
};
