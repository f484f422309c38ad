#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

#include "dataserver/Catalogue.h"
#include "dataserver/Exchange.h"

namespace dataserver {

// The object search over the shipped database. Counts are known at once, so a page never
// says "Pending"; each page's query id still answers the count request, as the app may ask.
class Search {
public:
    // The counts kept for the count request; the oldest queries are forgotten first, so that a
    // server running for long keeps a bounded table.
    static constexpr std::size_t DefaultKeptQueries = 10000;

    explicit Search(const Catalogue& catalogue, std::size_t keptQueries = DefaultKeptQueries)
        : catalogue_(catalogue), keptQueries_(keptQueries) {}

    // "SearchObjectsV4": the page skip .. skip + limit of the systems matching the filter,
    // with the query id and the total count. Body filters (kinds of body, planet classes,
    // quantity ranges, tidal lock, catalogue) must all hold on one star, planet or disk; moons
    // are not searched. The shipped records hold no constellation, so it is not answered. A number
    // field that is not a finite number in range is refused with 400.
    Reply Objects(const Form& form);
    // "SearchStringsV4": the count of an earlier query; 404 for a query id never given out or
    // forgotten since.
    Reply Count(const Form& form) const;

private:
    const Catalogue& catalogue_;
    std::size_t keptQueries_;
    mutable std::mutex mutex_;
    std::map<std::size_t, int> counts_;  // by query number, oldest first
    std::size_t nextQuery_ = 1;
};

}  // namespace dataserver
