/*
 * Builds the form post that asks for nomenclator tables and picks the list of tables to ask for
 * from an edition key. The keys compared here are the constants StatsRequest::EditionKey returns,
 * so its result can be passed straight in.
 */
#include "server/NomenclatorRequest.h"

#include <utility>

#include "model/NomenclatorKinds.h"
#include "server/StatsRequest.h"

RequestPlan NomenclatorRequest::Plan(std::string uri, const std::string& language,
                                     const std::string& type,
                                     const std::vector<std::string>& subtype) {
    RequestPlan plan = RequestPlan::Post(std::move(uri), Timeout);
    plan.form.AddField("language", language);
    plan.form.AddField("type", type);
    for (std::size_t index = 0; index < subtype.size(); ++index) {
        // Two entries go out as "subtype[0]" and "subtype[1]"; an empty list adds no such field.
        plan.form.AddField("subtype[" + std::to_string(index) + "]", subtype[index]);
    }
    return plan;
}

const std::vector<std::string>& NomenclatorRequest::Subtypes(std::string_view editionKey) {
    // All the lists are built on the first call, whatever the key, and live until the program
    // ends, so the returned references stay valid.
    static const std::vector<std::string> galaxy =
        nomenclator::SubtypesIn(&nomenclator::Kind::galaxyPlace);
    static const std::vector<std::string> sector =
        nomenclator::SubtypesIn(&nomenclator::Kind::sectorPlace);
    static const std::vector<std::string> combined =
        nomenclator::SubtypesIn(&nomenclator::Kind::combinedPlace);
    static const std::vector<std::string> none;
    if (editionKey == StatsRequest::GalaxyKey) {
        return galaxy;
    }
    if (editionKey == StatsRequest::SectorKey) {
        return sector;
    }
    if (editionKey == StatsRequest::CombinedKey) {
        return combined;
    }
    return none;
}
