/*
 * Stores one log event as seven optional texts and a flag, with Fields() naming them for generic
 * code.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// One event of the new-planet log.
struct PlanetLog {
    NullableString EVENTNAME;
    NullableString SYSTEMNAME;
    NullableString OBJECTNAME;
    NullableString ZONECLASS;
    NullableString PLANETTYPE;
    NullableString TERRESTRIALTYPE;
    NullableString GIANTTYPE;
    // Needs its initialiser, as a bool without one would be indeterminate in a default-built
    // local.
    bool VISITED = false;

    PlanetLog() = default;
    // Seven texts in a row look alike to the compiler, so swapped arguments go unnoticed; keep to
    // declaration order.
    PlanetLog(NullableString EVENTNAME, NullableString SYSTEMNAME, NullableString OBJECTNAME,
              NullableString ZONECLASS, NullableString PLANETTYPE, NullableString TERRESTRIALTYPE,
              NullableString GIANTTYPE, bool VISITED);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // The quoted names are the property names, independent of the C++ identifiers.
        return std::make_tuple(
            Field("EVENTNAME", &PlanetLog::EVENTNAME), Field("SYSTEMNAME", &PlanetLog::SYSTEMNAME),
            Field("OBJECTNAME", &PlanetLog::OBJECTNAME), Field("ZONECLASS", &PlanetLog::ZONECLASS),
            Field("PLANETTYPE", &PlanetLog::PLANETTYPE),
            Field("TERRESTRIALTYPE", &PlanetLog::TERRESTRIALTYPE),
            Field("GIANTTYPE", &PlanetLog::GIANTTYPE), Field("VISITED", &PlanetLog::VISITED));
    }
};
