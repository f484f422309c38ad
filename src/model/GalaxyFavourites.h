/*
 * Keeps one galaxy-side favourite as public data, together with the list of its members for
 * generic code. Default-built records have a false flag and are filled afterwards; the long
 * constructor sets everything at once.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"

// A favourite galactic object of the galaxy side.
struct GalaxyFavourites {
    NullableString OBJECTNAME;
    NullableString OBJECTTYPE;
    NullableString GALAXYTYPE;
    NullableString IMAGENAME;
    NullableString SUMMARYTEXT;
    bool VISITED = false;

    GalaxyFavourites() = default;
    GalaxyFavourites(NullableString OBJECTNAME, NullableString OBJECTTYPE,
                     NullableString GALAXYTYPE, NullableString IMAGENAME,
                     NullableString SUMMARYTEXT, bool VISITED);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // Each entry holds a member pointer, not a value, so the list needs no instance and can be
        // built at compile time.
        return std::make_tuple(Field("OBJECTNAME", &GalaxyFavourites::OBJECTNAME),
                               Field("OBJECTTYPE", &GalaxyFavourites::OBJECTTYPE),
                               Field("GALAXYTYPE", &GalaxyFavourites::GALAXYTYPE),
                               Field("IMAGENAME", &GalaxyFavourites::IMAGENAME),
                               Field("SUMMARYTEXT", &GalaxyFavourites::SUMMARYTEXT),
                               Field("VISITED", &GalaxyFavourites::VISITED));
    }
};
