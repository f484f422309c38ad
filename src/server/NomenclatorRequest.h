#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "server/RequestPattern.h"

// What is particular to the nomenclator request: its form and the tables each edition asks
// for. The core keeps the reply (it reads it first).
class NomenclatorRequest {
public:
    static constexpr const char* Path = "NomenclatorsV3";
    static constexpr const char* SaveKey = "Nomenclators";
    static constexpr int Timeout = 6;

    // The fields "language", "type" and "subtype[0]" onwards, in list order.
    static RequestPlan Plan(std::string uri, const std::string& language, const std::string& type,
                            const std::vector<std::string>& subtype);

    // The edition code and the nomenclator tables of an edition key, in request order;
    // empty for any other key.
    static const std::vector<std::string>& Subtypes(std::string_view editionKey);
};
