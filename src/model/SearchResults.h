/*
 * Holds one search hit and lists its nine fields for the save serializers, which write them in
 * that order and find them by name when reading.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One hit of the object search; COMPONENTS maps a body's name to its kind.
struct SearchResults {
    // Null until set, unlike the list and dictionaries below.
    NullableString NAME;
    NullableString SYSTEMNAME;
    float DISTANCE_PC = 0.0f;
    int SECX = 0;
    int SECY = 0;
    int SECZ = 0;
    // This and the next two start empty, not null. A stored hit without them therefore reads as
    // empty, while a stored null still makes them null.
    NullableMap<std::string, int> SYSTEMSUMMARY = save::OrderedMap<std::string, int>{};
    NullableList<std::string> SPTYPES = std::vector<std::string>{};
    NullableMap<std::string, std::string> COMPONENTS = save::OrderedMap<std::string, std::string>{};

    SearchResults() = default;
    SearchResults(NullableString NAME, NullableString SYSTEMNAME, float DISTANCE_PC, int SECX,
                  int SECY, int SECZ, NullableMap<std::string, int> SYSTEMSUMMARY,
                  NullableList<std::string> SPTYPES,
                  NullableMap<std::string, std::string> COMPONENTS);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // These strings are the stored property names; after a rename, values saved under the old
        // name are skipped.
        return std::make_tuple(
            Field("NAME", &SearchResults::NAME), Field("SYSTEMNAME", &SearchResults::SYSTEMNAME),
            Field("DISTANCE_PC", &SearchResults::DISTANCE_PC), Field("SECX", &SearchResults::SECX),
            Field("SECY", &SearchResults::SECY), Field("SECZ", &SearchResults::SECZ),
            Field("SYSTEMSUMMARY", &SearchResults::SYSTEMSUMMARY),
            Field("SPTYPES", &SearchResults::SPTYPES),
            Field("COMPONENTS", &SearchResults::COMPONENTS));
    }
};
