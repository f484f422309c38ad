#pragma once

#include "dataserver/Catalogue.h"
#include "dataserver/Exchange.h"

namespace dataserver {

// The counts the statistics charts show, taken from the shipped database, with the app's
// version as the newest of every edition.
Json Statistics(const Catalogue& catalogue);

// "DBStatsV4": an array holding the statistics object.
Reply DBStats(const Catalogue& catalogue);

// "NomenclatorsV3": the shipped nomenclator entries of the tables named subtype[0],
// subtype[1], ...; the entries carry every translation, so "language" changes nothing.
Reply Nomenclators(const Catalogue& catalogue, const Form& form);

}  // namespace dataserver
