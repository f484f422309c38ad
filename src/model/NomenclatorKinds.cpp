/*
 * Keeps one table of subtypes with a place per edition, and derives an edition's request list from
 * it by dropping the zero places and sorting the rest.
 */
#include "model/NomenclatorKinds.h"

#include <algorithm>

namespace nomenclator {

const std::vector<Kind>& AllKinds() {
    // subtype, galaxy, sector and combined places
    static const std::vector<Kind> kinds = {
        {"OV", 1, 0, 0},
        {"HC", 0, 1, 0},
        {"NEWS", 0, 0, 1},
        {PlanetStatus, 2, 2, 2},
        {GalacticStructures, 3, 0, 3},
        {GalaxyType, 4, 0, 4},
        {Asterism, 0, 3, 5},
        {Constellation, 5, 4, 6},
        {DiskType, 6, 5, 7},
        {BlackHoleType, 7, 6, 8},
        {PlanetClass, 8, 7, 9},
        {SimbadType, 9, 8, 10},
        {SpectralClass, 10, 9, 11},
        {SpectralInfo, 11, 10, 12},
        {SystemType, 12, 11, 13},
        {YerkesClass, 13, 12, 14},
        {ZoneClass, 14, 13, 15},
        {Catalog, 15, 14, 16},
        {NSType, 16, 15, 17},
        {PlanetSubType, 0, 16, 18},
        {PlanetType, 0, 17, 19},
        {DetectionTech, 17, 18, 20},
        {Facility, 18, 19, 21},
    };
    return kinds;
}

std::vector<std::string> SubtypesIn(EditionPlace place) {
    // Pointers are enough here, because the table is a constant static that outlives the call and
    // never reallocates.
    std::vector<const Kind*> chosen;
    for (const Kind& kind : AllKinds()) {
        if (kind.*place > 0) {
            chosen.push_back(&kind);
        }
    }
    // Makes the places, not the row order, decide the result: sectorPlace yields "HC" (1),
    // "PlanetStatus" (2), "Asterism" (3) and so on. Places must differ within an edition, since
    // std::sort leaves the order of equal ones open.
    std::sort(chosen.begin(), chosen.end(),
              [place](const Kind* a, const Kind* b) { return a->*place < b->*place; });
    std::vector<std::string> subtypes;
    subtypes.reserve(chosen.size());
    for (const Kind* kind : chosen) {
        subtypes.emplace_back(kind->subtype);
    }
    return subtypes;
}

}  // namespace nomenclator
