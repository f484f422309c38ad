#pragma once

#include <string>

#include "dataserver/Catalogue.h"
#include "dataserver/Exchange.h"

namespace dataserver {

// The system named name, else the system holding a body of that name (a star of a pair, a
// planet, a moon), as the information panel asks for the record of the object it shows.
const CatalogueSystem* FindSystem(const Catalogue& catalogue, const std::string& name);

// A stored record in the server's reply format: the sector cell given as "SECX", "SECY",
// "SECZ", and spectral peculiarities as {"Code"} objects under "Photometry".
Json ServerRecord(const CatalogueSystem& system);

// "ObjectInfoV4/<name>": an array with the record, empty for a name nothing answers to.
Reply ObjectInfo(const Catalogue& catalogue, const std::string& name);

// "SystemsInSectorV4/<x>/<y>/<z>/": the systems of that ten-parsec cell; 400 when a
// coordinate is not a whole number.
Reply SystemsInSector(const Catalogue& catalogue, const std::string& x, const std::string& y,
                      const std::string& z);

}  // namespace dataserver
