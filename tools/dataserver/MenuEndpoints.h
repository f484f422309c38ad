#pragma once

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "dataserver/Catalogue.h"
#include "dataserver/Exchange.h"

namespace dataserver {

// "PlanetsV4": every planet of the shipped database with a discovery year, as "ADD" events of
// the new-planet log, the newest last (the app reads the log from its end).
Reply NewPlanets(const Catalogue& catalogue);

// The planted flags per edition and country, counted while the server runs.
class Leaderboard {
public:
    explicit Leaderboard(const Catalogue& catalogue) : catalogue_(catalogue) {}

    // "CountryIncrease": one more flag for "Country" in the edition "appCode"; 400 for an
    // edition or a country the app does not know.
    Reply Increase(const Form& form);
    // "CountryLeaderboard/<appCode>": the countries of the edition with their flags, most
    // first; 404 for an unknown edition.
    Reply Counts(const std::string& appCode) const;

private:
    const Catalogue& catalogue_;
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, int> flags_;
};

}  // namespace dataserver
