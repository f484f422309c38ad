/*
 * Reads single values from stored records and walks their component trees. FindBody does the
 * recursion, and ForEachBody reuses it with a test that never passes.
 */
#include "dataserver/StoredRecord.h"

namespace dataserver {

std::string TextAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

double NumberAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

const Json* ListAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    // Points into the object, so it must not outlive it.
    return found != object.end() && found->is_array() ? &*found : nullptr;
}

const Json* FindBody(const Json& list, const BodyTest& test, bool moon) {
    if (!list.is_array()) {
        return nullptr;
    }
    for (const Json& body : list) {
        // Entries that are not objects are skipped along with anything inside them.
        if (!body.is_object()) {
            continue;
        }
        if (test(body, moon)) {
            return &body;
        }
        const auto children = body.find("Children");
        if (children != body.end()) {
            // The flag is handed on unchanged, so a child of a moon is still a moon.
            if (const Json* found = FindBody(*children, test, moon)) {
                return found;
            }
        }
        const auto moons = body.find("SatelliteChildren");
        if (moons != body.end()) {
            // From here down the flag stays true.
            if (const Json* found = FindBody(*moons, test, true)) {
                return found;
            }
        }
    }
    return nullptr;
}

void ForEachBody(const Json& list, const std::function<void(const Json& body, bool moon)>& visit) {
    FindBody(list, [&visit](const Json& body, bool moon) {
        visit(body, moon);
        // Returning true would end the walk at this body.
        return false;
    });
}

}  // namespace dataserver
