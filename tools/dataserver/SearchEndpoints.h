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
    explicit Search(const Catalogue& catalogue) : catalogue_(catalogue) {}

    // "SearchObjectsV4": the page skip .. skip + limit of the systems matching the filter,
    // with the query id and the total count. Body filters (kinds of body, planet classes,
    // quantity ranges, tidal lock, catalogue) must all hold on one star, planet or disk; moons
    // are not searched. The shipped records hold no constellation, so it is not answered.
    Reply Objects(const Form& form);
    // "SearchStringsV4": the count of an earlier query; 404 for a query id never given out.
    Reply Count(const Form& form) const;

private:
    const Catalogue& catalogue_;
    mutable std::mutex mutex_;
    std::map<std::string, int> counts_;
    std::size_t nextQuery_ = 1;
};

}  // namespace dataserver
