/*
 * Builds a log event from its arguments; the seven texts are taken by value and moved into the
 * members, so a caller that passes temporaries pays for no extra copy.
 */
#include "model/PlanetLog.h"

#include <utility>

PlanetLog::PlanetLog(NullableString EVENTNAME, NullableString SYSTEMNAME, NullableString OBJECTNAME,
                     NullableString ZONECLASS, NullableString PLANETTYPE,
                     NullableString TERRESTRIALTYPE, NullableString GIANTTYPE, bool VISITED)
    : EVENTNAME(std::move(EVENTNAME)),
      SYSTEMNAME(std::move(SYSTEMNAME)),
      OBJECTNAME(std::move(OBJECTNAME)),
      ZONECLASS(std::move(ZONECLASS)),
      PLANETTYPE(std::move(PLANETTYPE)),
      TERRESTRIALTYPE(std::move(TERRESTRIALTYPE)),
      GIANTTYPE(std::move(GIANTTYPE)),
      VISITED(VISITED) {}
