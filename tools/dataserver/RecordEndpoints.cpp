/*
 * Looks up stored systems by name or by sector cell and reshapes them for the reply. A name lookup
 * returns a whole record, converted on a copy so that the catalogue keeps its local format. A cell
 * lookup returns a short entry per system, with selected fields copied unchanged. Finding nothing
 * is not an error in either case: the reply is then an empty array.
 */
#include "dataserver/RecordEndpoints.h"

#include <charconv>
#include <optional>

#include "dataserver/StoredRecord.h"

namespace dataserver {
namespace {

constexpr const char* kChildLists[] = {"Children", "SatelliteChildren"};

// The local format keeps spectral peculiarities as texts beside the component; the reply
// carries them as {"Code"} objects under "Photometry".
void ToServerComponent(Json& component) {
    if (!component.is_object()) {
        return;
    }
    const auto peculiarities = component.find("SpectralPeculiarities");
    // A value that is present but not an array is still removed, and an empty list takes its
    // place.
    if (peculiarities != component.end()) {
        Json codes = Json::array();
        if (peculiarities->is_array()) {
            for (const Json& code : *peculiarities) {
                codes.push_back({{"Code", code}});
            }
        }
        // The codes are copied out first because erasing ends the iterator. The object is an
        // ordered_json, where adding "Photometry" below may move its elements as well.
        component.erase(peculiarities);
        // An existing "Photometry" object keeps its other fields; anything else, such as null, is
        // replaced, since a key cannot be set on it.
        if (!component.contains("Photometry") || !component["Photometry"].is_object()) {
            component["Photometry"] = Json::object();
        }
        component["Photometry"]["SpectralPeculiarities"] = std::move(codes);
    }
    // Bodies are nested, so both child lists are converted the same way to any depth.
    for (const char* list : kChildLists) {
        const auto children = component.find(list);
        if (children != component.end() && children->is_array()) {
            for (Json& child : *children) {
                ToServerComponent(child);
            }
        }
    }
}

// Stricter than the form's reader of whole numbers: "12" and "-3" pass, while "1e2", "+3", " 3"
// and values beyond int give nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

Json SectorEntry(const Json& record) {
    Json entry = Json::object();
    // A field the record lacks is left out rather than sent as null. The entry keeps the order of
    // this list, since the JSON type preserves insertion order.
    for (const char* key : {"SystemName", "SystemType", "Distance_pc", "SystemAstrometry",
                            "SystemSummary", "SpTypes"}) {
        const auto found = record.find(key);
        if (found != record.end()) {
            entry[key] = *found;
        }
    }
    return entry;
}

}  // namespace

const CatalogueSystem* FindSystem(const Catalogue& catalogue, const std::string& name) {
    // The moon flag is ignored, so moons match as well as stars and planets. A body without a name
    // is passed over.
    const BodyTest names = [&name](const Json& body, bool) {
        const auto found = body.find("Name");
        return found != body.end() && *found == name;
    };
    // System names are tried across the whole catalogue before any body, so a system wins over a
    // body of the same name in an earlier system.
    for (const CatalogueSystem& system : catalogue.systems) {
        if (system.Name() == name) {
            return &system;
        }
    }
    for (const CatalogueSystem& system : catalogue.systems) {
        const Json* components = ListAt(system.record, "SystemComponents");
        if (components != nullptr && FindBody(*components, names) != nullptr) {
            // The pointer leads into the catalogue's own list, so it holds only while that list is
            // left unchanged.
            return &system;
        }
    }
    return nullptr;
}

Json ServerRecord(const CatalogueSystem& system) {
    Json record = system.record;
    record["SECX"] = system.sectorX;
    record["SECY"] = system.sectorY;
    record["SECZ"] = system.sectorZ;
    const auto components = record.find("SystemComponents");
    if (components != record.end() && components->is_array()) {
        for (Json& component : *components) {
            ToServerComponent(component);
        }
    }
    return record;
}

Reply ObjectInfo(const Catalogue& catalogue, const std::string& name) {
    Json reply = Json::array();
    if (const CatalogueSystem* system = FindSystem(catalogue, name)) {
        reply.push_back(ServerRecord(*system));
    }
    return Reply::Document(reply);
}

Reply SystemsInSector(const Catalogue& catalogue, const std::string& x, const std::string& y,
                      const std::string& z) {
    const std::optional<int> cellX = WholeNumber(x);
    const std::optional<int> cellY = WholeNumber(y);
    const std::optional<int> cellZ = WholeNumber(z);
    // Cell 0 is valid: the test asks whether each number was read, not whether it is nonzero.
    if (!cellX || !cellY || !cellZ) {
        return Reply::Error(400, "A sector cell is three whole numbers");
    }
    Json reply = Json::array();
    for (const CatalogueSystem& system : catalogue.systems) {
        if (system.sectorX == *cellX && system.sectorY == *cellY && system.sectorZ == *cellZ) {
            reply.push_back(SectorEntry(system.record));
        }
    }
    return Reply::Document(reply);
}

}  // namespace dataserver
