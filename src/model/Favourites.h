/*
 * Holds one favourite as plain public data and lists its members for saving. A record is either
 * default-built and then filled field by field, or built whole by the long constructor. Fields()
 * pairs each property name with a member pointer, so generic code can walk an instance without
 * naming its members.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// A favourite system, or a favourite body inside a system, of the sector side.
struct Favourites {
    NullableString SYSTEMNAME;
    NullableString SYSTEMTYPE;
    NullableString PAIRTYPE;
    NullableString OBJECTNAME;
    NullableString OBJECTTYPE;
    NullableString PLANETTYPE;
    NullableString PLANETSUBTYPE;
    NullableString ZONECLASS;
    NullableString SUMMARYTEXT;
    // Maps a string key to an int; as a nullable map it can be absent, which is not the same as
    // present with no entries.
    NullableMap<std::string, int> SYSTEMSUMMARY;
    NullableMap<std::string, int> SPTYPES;
    bool VISITED = false;

    Favourites() = default;
    Favourites(NullableString SYSTEMNAME, NullableString SYSTEMTYPE, NullableString PAIRTYPE,
               NullableString OBJECTNAME, NullableString OBJECTTYPE, NullableString PLANETTYPE,
               NullableString PLANETSUBTYPE, NullableString ZONECLASS, NullableString SUMMARYTEXT,
               NullableMap<std::string, int> SYSTEMSUMMARY, NullableMap<std::string, int> SPTYPES,
               bool VISITED);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // A new member needs an entry here as well as a constructor parameter; without the entry
        // it is left out of the schema.
        return std::make_tuple(
            Field("SYSTEMNAME", &Favourites::SYSTEMNAME),
            Field("SYSTEMTYPE", &Favourites::SYSTEMTYPE), Field("PAIRTYPE", &Favourites::PAIRTYPE),
            Field("OBJECTNAME", &Favourites::OBJECTNAME),
            Field("OBJECTTYPE", &Favourites::OBJECTTYPE),
            Field("PLANETTYPE", &Favourites::PLANETTYPE),
            Field("PLANETSUBTYPE", &Favourites::PLANETSUBTYPE),
            Field("ZONECLASS", &Favourites::ZONECLASS),
            Field("SUMMARYTEXT", &Favourites::SUMMARYTEXT),
            Field("SYSTEMSUMMARY", &Favourites::SYSTEMSUMMARY),
            Field("SPTYPES", &Favourites::SPTYPES), Field("VISITED", &Favourites::VISITED));
    }
};
