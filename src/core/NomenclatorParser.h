#pragma once

#include <string>
#include <vector>

#include "model/Asterism.h"
#include "model/Constellation.h"
#include "model/DefaultInfo.h"
#include "model/GalaxyType.h"
#include "model/PlanetClass.h"
#include "model/StarClassRecords.h"
#include "platform/json/JsonNode.h"

// The reference lists read from one nomenclator text, in the order of its elements.
struct NomenclatorSet {
    std::vector<DefaultInfo> diskTypes, blackholeTypes, simbadTypes, planetTypes, planetStatuses,
        planetSubTypes, spectralInfos, systemTypes, galacticStructures, catalogs, pulsarTypes,
        yerkesClasses, zoneClasses, discMethods, facilities;
    std::vector<Asterism> asterisms;
    std::vector<Constellation> constellations;
    std::vector<PlanetClass> planetClasses;
    std::vector<GalaxyType> GalaxyTypes;
    std::vector<SpectralClass> spectralClasses;
};

// Reads a nomenclator text: a JSON array whose elements name their kind in "SUBTYPE".
// Elements of another kind, or of none, are passed over; missing fields read as empty text,
// 0 or empty collections, and every entry gets its translation maps, possibly empty.
class NomenclatorParser {
public:
    // The document's root; throws JsonReadError when the text is not JSON or not an array.
    static json::JsonNode ParseDocument(const std::string& text);
    static NomenclatorSet Parse(const std::string& text);

    static DefaultInfo ReadDefaultInfo(const json::JsonNode& element);
    static Asterism ReadAsterism(const json::JsonNode& element);
    static Constellation ReadConstellation(const json::JsonNode& element);
    static PlanetClass ReadPlanetClass(const json::JsonNode& element);
    static GalaxyType ReadGalaxyType(const json::JsonNode& element);
    static SpectralClass ReadSpectralClass(const json::JsonNode& element);
};
