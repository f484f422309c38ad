/*
 * Builds a favourite in one step from values the caller hands over; strings and maps are moved,
 * the flag is copied.
 */
#include "model/Favourites.h"

#include <utility>

// The nine strings share one type, so two swapped arguments still compile; keep the order here, in
// the header and at the callers alike.
Favourites::Favourites(NullableString SYSTEMNAME, NullableString SYSTEMTYPE,
                       NullableString PAIRTYPE, NullableString OBJECTNAME,
                       NullableString OBJECTTYPE, NullableString PLANETTYPE,
                       NullableString PLANETSUBTYPE, NullableString ZONECLASS,
                       NullableString SUMMARYTEXT, NullableMap<std::string, int> SYSTEMSUMMARY,
                       NullableMap<std::string, int> SPTYPES, bool VISITED)
    : SYSTEMNAME(std::move(SYSTEMNAME)),
      SYSTEMTYPE(std::move(SYSTEMTYPE)),
      PAIRTYPE(std::move(PAIRTYPE)),
      OBJECTNAME(std::move(OBJECTNAME)),
      OBJECTTYPE(std::move(OBJECTTYPE)),
      PLANETTYPE(std::move(PLANETTYPE)),
      PLANETSUBTYPE(std::move(PLANETSUBTYPE)),
      ZONECLASS(std::move(ZONECLASS)),
      SUMMARYTEXT(std::move(SUMMARYTEXT)),
      SYSTEMSUMMARY(std::move(SYSTEMSUMMARY)),
      SPTYPES(std::move(SPTYPES)),
      VISITED(VISITED) {}
