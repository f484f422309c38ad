#pragma once

#include <functional>
#include <string>

#include "dataserver/Exchange.h"

namespace dataserver {

// Readers of the shipped records as stored: a value that is absent or of another type reads
// as empty, so that one odd record never fails a reply.

// The text under key; empty when there is none.
std::string TextAt(const Json& object, const char* key);
// The number under key; 0 when there is none.
double NumberAt(const Json& object, const char* key);
// The array under key, or null.
const Json* ListAt(const Json& object, const char* key);

// A body of a component list and whether it lies below a moon ("SatelliteChildren").
using BodyTest = std::function<bool(const Json& body, bool moon)>;

// The first body of the list, depth first, each before its "Children" and then its
// "SatelliteChildren", that passes the test; null when none does.
const Json* FindBody(const Json& list, const BodyTest& test, bool moon = false);
// Every body of the list in the order FindBody tries them.
void ForEachBody(const Json& list, const std::function<void(const Json& body, bool moon)>& visit);

}  // namespace dataserver
