/*
 * Gives the data server tests a small catalogue with known contents. Four JSON texts hold the
 * data, and SetUp() turns them into one `catalogue` before each test, two through the catalogue's
 * own readers and two as plain JSON. The helpers go the other way, from a reply's text to JSON and
 * from a JSON list to the strings under one key. Tests count their expected values from these
 * texts, so a change here can change results there.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataserver/Catalogue.h"
#include "dataserver/Exchange.h"

// A catalogue of four systems in the shipped format: the Solar System at the origin, a
// triple with a mass centre and a planet round its third star, a far star with a black hole,
// and a southern star with a giant planet. Small enough to count by hand.
class CatalogueTest : public ::testing::Test {
protected:
    // SystemSummary and SpTypes are written by hand beside the components they count, so an added
    // object needs both places changed. Alpha Centauri, say, has two stars and one variable star,
    // with one each of M, G and K. Earth has no Discovered or Status, which keeps it out of the
    // yearly and status lists and the planet log.
    static constexpr const char* kSystems = R"([
{"SystemName":"The Solar System","SystemType":"Single Star","Distance_pc":0,
 "SystemSummary":{"Star":1,"Planet":1},"SpTypes":{"G":1},
 "SystemComponents":[{"Name":"Sun","Type":"Star","Children":[
   {"Name":"Earth","Type":"Planet","PlanetType":"Terrestrial","TerrestrialType":"Earthlike",
    "ZoneClass":"Warm","SatelliteChildren":[{"Name":"Moon","Type":"Natural"}]}]}]},
{"SystemName":"Alpha Centauri","SystemType":"Ternary system","Distance_pc":1.3475,
 "SystemAstrometry":{"RAJ2000_deg":219.90085,"DEJ2000_deg":-60.83562},
 "SystemSummary":{"Star":2,"VariableStar":1,"Planet":1},"SpTypes":{"M":1,"G":1,"K":1},
 "SystemComponents":[
   {"Name":"Alpha Centauri AB","Type":"Mass Center","Children":[
     {"Name":"Alpha Centauri A","Type":"Star"},{"Name":"Alpha Centauri B","Type":"Star"}]},
   {"Name":"Proxima Centauri","Type":"Variable Star","SpectralPeculiarities":["e","var"],
    "Photometry":{"Base1":"M"},"Children":[
     {"Name":"Proxima Centauri b","Type":"Planet","PlanetType":"Terrestrial",
      "TerrestrialType":"Earthlike","ZoneClass":"Warm","Status":"Confirmed","Discovered":2016}]}]},
{"SystemName":"Far Star","SystemType":"Single Star","Distance_pc":31,
 "SystemAstrometry":{"RAJ2000_deg":90,"DEJ2000_deg":0},
 "SystemSummary":{"Star":1,"BH":1},"SpTypes":{"B":1},
 "SystemComponents":[
   {"Name":"Far Star A","Type":"Star","Catalogs":[{"Code":"HIP","Designation":"12345"}]},
   {"Name":"Far Hole","Type":"Stellar black hole"}]},
{"SystemName":"South Star","SystemType":"Single Star","Distance_pc":20,
 "SystemAstrometry":{"RAJ2000_deg":270,"DEJ2000_deg":0},
 "SystemSummary":{"Star":1,"Planet":1},"SpTypes":{"K":1},
 "SystemComponents":[{"Name":"South Star A","Type":"Star","Children":[
   {"Name":"South Star b","Type":"Planet","PlanetType":"Giant planet","GiantType":"Hot Jupiter",
    "ZoneClass":"Hot","Status":"Candidate","Discovered":2004}]}]}
])";

    // Each row has a SUBTYPE of its own, so the names that come back show which tables were
    // picked.
    static constexpr const char* kNomenclators = R"([
{"SUBTYPE":"BlackHoleType","CODE":"SBH","NAME":"Stellar black hole"},
{"SUBTYPE":"DiskType","CODE":"DD","NAME":"Debris disk"},
{"SUBTYPE":"Constellation","CODE":"CEN","NAME":"Centaurus"},
{"SUBTYPE":"ZoneClass","CODE":"W","NAME":"Warm"}
])";

    // "Moon" lists "fr" before "de", so a lookup that took the first entry instead of matching the
    // code would show.
    static constexpr const char* kTranslations = R"([
{"englishText":"Moon","translations":[{"code":"fr","translatedText":"Lune"},
                                      {"code":"de","translatedText":"Mond"}]},
{"englishText":"days","translations":[{"code":"de","translatedText":"Tage"}]}
])";

    static constexpr const char* kCountries = R"([
{"Country":"France","Language":"fr","Translation":[{"code":"de","value":"Frankreich"}]},
{"Country":"Spain","Language":"es","Translation":[{"code":"it","value":"Spagna"}]}
])";

    void SetUp() override {
        catalogue.systems = dataserver::Catalogue::ReadSystems(kSystems);
        catalogue.nomenclators = dataserver::Json::parse(kNomenclators);
        catalogue.translations = dataserver::Json::parse(kTranslations);
        catalogue.ReadCountries(dataserver::Json::parse(kCountries));
    }

    // A reply's body as JSON; fails the test for a body that is not.
    static dataserver::Json Body(const dataserver::Reply& reply) {
        // With exceptions off, bad JSON gives a discarded value, so the test fails with the body's
        // text instead of a parse exception.
        dataserver::Json body = dataserver::Json::parse(reply.body, nullptr, false);
        EXPECT_FALSE(body.is_discarded()) << reply.body;
        return body;
    }

    // Keeps the list's order and duplicates; at() throws when an entry lacks the key, which fails
    // the test.
    static std::vector<std::string> Strings(const dataserver::Json& list, const char* key) {
        std::vector<std::string> values;
        for (const dataserver::Json& entry : list) {
            values.push_back(entry.at(key).get<std::string>());
        }
        return values;
    }

    dataserver::Catalogue catalogue;
};
