/*
 * Builds a galaxy-side favourite from the caller's values, moving the strings and copying the
 * flag.
 */
#include "model/GalaxyFavourites.h"

#include <utility>

// All five strings have the same type, so the compiler cannot catch swapped arguments.
GalaxyFavourites::GalaxyFavourites(NullableString OBJECTNAME, NullableString OBJECTTYPE,
                                   NullableString GALAXYTYPE, NullableString IMAGENAME,
                                   NullableString SUMMARYTEXT, bool VISITED)
    : OBJECTNAME(std::move(OBJECTNAME)),
      OBJECTTYPE(std::move(OBJECTTYPE)),
      GALAXYTYPE(std::move(GALAXYTYPE)),
      IMAGENAME(std::move(IMAGENAME)),
      SUMMARYTEXT(std::move(SUMMARYTEXT)),
      VISITED(VISITED) {}
