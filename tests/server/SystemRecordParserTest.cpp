/*
 * Feeds small JSON texts to the record parser and checks the fields that come out, mostly through
 * three helpers that wrap a text, parse it and hand back plain values. A text passes through
 * ParseDocument to a node, then through Systems or Components under a Variant, Server or Local,
 * which decides which keys are read. Many tests parse one text under both variants, because the
 * same key may be used by one and ignored by the other. The rest pin down defaults, conversions
 * between text and numbers, rounding, positions derived from angles, and the errors raised for
 * texts of the wrong shape. The last tests reach the parser through GenerateLocalFiles and
 * CommonGlobals. No state is shared between tests.
 */
#include "server/SystemRecordParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/CommonGlobals.h"
#include "platform/engine/TextAsset.h"
#include "server/GenerateLocalFiles.h"
#include "server/JsonReadError.h"

namespace {

using testing::ElementsAre;
using Variant = SystemRecordParser::Variant;

// Runs both stages in one call, so an error from reading the text and one from walking the nodes
// reach a test the same way.
std::vector<ObjectInfo> ParseSystems(const std::string& text, Variant variant) {
    return SystemRecordParser::Systems(SystemRecordParser::ParseDocument(text), variant);
}

// Adds the brackets because a document must be an array at its top level. The size check is an
// EXPECT since gtest's ASSERT macros only work in functions returning void; the fallback on the
// last line keeps front() from being called on an empty vector.
ObjectInfo ParseOne(const std::string& system, Variant variant) {
    std::vector<ObjectInfo> systems = ParseSystems("[" + system + "]", variant);
    EXPECT_EQ(systems.size(), 1u);
    return systems.empty() ? ObjectInfo() : systems.front();
}

// One component parsed from the text of its object.
SystemComponent ParseComponent(const std::string& component, Variant variant = Variant::Server) {
    // Components takes the array node itself, so the object is wrapped in a list of one here as
    // well.
    const json::JsonNode node = SystemRecordParser::ParseDocument("[" + component + "]");
    std::vector<ComponentPtr> components = SystemRecordParser::Components(node, variant);
    EXPECT_EQ(components.size(), 1u);
    // Components are held through pointers; dereferencing copies the component out, so the result
    // outlives the local list.
    return components.empty() ? SystemComponent() : *components.front();
}

// Flattens a nullable map into pairs that ElementsAre can compare, keeping the order in which the
// map iterates. A null map and an empty one both give an empty vector, so a test that cares about
// the difference has to look at the map itself.
std::vector<std::pair<std::string, int>> Entries(const NullableMap<std::string, int>& map) {
    std::vector<std::pair<std::string, int>> entries;
    if (map) {
        for (const auto& entry : *map) {
            entries.emplace_back(entry.first, entry.second);
        }
    }
    return entries;
}

// Pins the defaults of keys that are missing. Masses and radii start at 1 and the period at 100,
// not at 0, so a reader of these fields can't take a nonzero value as proof that the catalogue had
// one.
TEST(SystemRecordParserTest, BareComponentHoldsTheValuesACatalogueLacks) {
    const SystemComponent c = ParseComponent(R"({"Name": "b", "Type": "Planet"})");
    EXPECT_EQ(c.NAME, "b");
    EXPECT_EQ(c.TYPE, "Planet");
    for (float value : {c.MASS_EARTH, c.RADIUS_EARTH, c.MASS_SOL, c.RADIUS_SOL, c.MASS_JUPITER,
                        c.RADIUS_JUPITER, c.RADIUS_KM}) {
        EXPECT_EQ(value, 1.0f);
    }
    EXPECT_EQ(c.PERIOD_DAYS, 100.0f);
    EXPECT_EQ(c.BASE1, "");
    EXPECT_EQ(c.DENSITY, 0.0f);
    EXPECT_FALSE(c.MAIN);
    EXPECT_FALSE(c.STATUS.has_value());
    // The two child lists are null when absent, whereas catalogues and peculiarities below are
    // present but empty. Code that walks children has to test for null first.
    EXPECT_FALSE(c.CHILDREN.has_value());
    EXPECT_FALSE(c.MOONCHILDREN.has_value());
    ASSERT_TRUE(c.CATALOGS.has_value());
    EXPECT_TRUE(c.CATALOGS->empty());
    ASSERT_TRUE(c.SPECTRALPECULIARITIES.has_value());
    EXPECT_TRUE(c.SPECTRALPECULIARITIES->empty());
}

TEST(SystemRecordParserTest, ComponentKeysEdgeCases) {
    // With both subtypes given, GiantType wins and TerrestrialType is ignored. In the next check a
    // null GiantType counts as absent, so the terrestrial value gets through.
    EXPECT_EQ(
        ParseComponent(R"({"GiantType": "Cold Jovian", "TerrestrialType": "Rocky"})").PLANETSUBTYPE,
        "Cold Jovian");
    EXPECT_EQ(ParseComponent(R"({"GiantType": null, "TerrestrialType": "Rocky"})").PLANETSUBTYPE,
              "Rocky");
    EXPECT_FALSE(ParseComponent(R"({"Main": null})").MAIN);
    EXPECT_TRUE(ParseComponent(R"({"Main": true})").MAIN);
    // Values convert to the type of the field: the number 0.3 becomes the text "0.3", while the
    // text "2016.9" below becomes the year 2016, its fraction dropped and not rounded up to 2017.
    EXPECT_EQ(ParseComponent(R"({"Albedo": 0.3})").ALBEDO, "0.3");
    EXPECT_EQ(ParseComponent(R"({"Discovered": "2016.9"})").DISCOVERED_YEAR, 2016);
    EXPECT_EQ(ParseComponent(R"({"OrbitalMechanics": {"Period_days": "11.186"}})").PERIOD_DAYS,
              11.186f);
    EXPECT_EQ(ParseComponent(R"({"OrbitalMechanics": 5})").SMAXIS_AU, 0.0f)
        << "a guarded key under a plain value reads as absent";
    EXPECT_EQ(ParseComponent(R"({"Photometry": {"Base1": "G"}})").BASE1, "G");
}

// Every key a data-server component can carry lands in its own field (each value differs).
TEST(SystemRecordParserTest, EveryComponentKeyFillsItsField) {
    // Each value carries the position of its key in the text: the 13th key, RingSize, holds 13.5
    // and the 18th, Pulse, holds "t18". A failed check therefore shows which key landed in the
    // wrong field. Booleans can't carry a number and are all true, so 15 to 17 and 33 are skipped.
    // Halves are exact in a float, which lets the checks use EXPECT_EQ without a tolerance.
    const SystemComponent c = ParseComponent(
        R"({"PairType": "t1", "Main": true, "Status": "t3", "PlanetType": "t4", "GiantType": "t5",
        "ZoneClass": "t6", "MassClass": "t7", "CompositionClass": "t8",
        "AtmosphereClass": "t9", "HabitableClass": "t10", "Albedo": "t11",
        "Color": "t12", "RingSize": 13.5, "WaterEmission": 14.5, "Retrograde": true,
        "Tail": true, "TidalLock": true, "Pulse": "t18", "Discovered": 19,
        "DiscoveryMethod": "t20", "Facility": "t21",
        "OrbitalMechanics": {"SMAxis_au": 22.5, "SMAxis_km": 23.5,
        "SMAxisMin_AU": 24.5, "SMAxisMax_AU": 25.5, "SMAxisAvg": 26.5,
        "Period_days": 27.5, "Eccentricity": 28.5, "Inclination_deg": 29.5,
        "Node_deg": 30.5, "InclinationMin_deg": 31.5, "InclinationMax_deg": 32.5,
        "Retrograde": true},
        "Astrometry": {"RAJ2000_h": 34, "RAJ2000_m": 35, "RAJ2000_s": 36.5,
        "DEJ2000_d": 37, "DEJ2000_m": 38, "DEJ2000_s": 39.5, "Parallax": 40.5,
        "BarycentricPeriod_s": 41.5, "BarycentricRotation_hz": 42.5},
        "PhysicalQuantities": {"Radius_sol": 43.5, "Radius_km": 44.5, "Mass_sol": 45.5,
        "Radius_jup": 46.5, "Mass_jup": 47.5, "Age": 48.5, "Mass_earth": 49.5,
        "Radius_earth": 50.5, "Density_gcm3": 51.5, "Volume_earth": 52.5,
        "Gravity_earth": 53.5, "MagneticFieldStrength_gauss": 54.5,
        "Circumference_km": 55.5, "Circumference_AU": 56.5, "Oblateness": 57.5,
        "AxialTilt": 58.5},
        "Temperature": {"TemperatureMin_K": 59.5, "TemperatureMax_K": 60.5,
        "EstimatedTemperature_K": 61.5, "BlackbodyTemperature_KeV": 62.5},
        "Photometry": {"Base1": "t63", "Base1SpecMin": "t64", "Base1SpecSep": "t65",
        "Base1SpecMax": "t66", "BaseSep": "t67", "Base2": "t68", "Base2SpecMin": "t69",
        "Base2SpecSep": "t70", "Base2SpecMax": "t71", "YerkesMin": "t72",
        "YerkesSep": "t73", "YerkesMax": "t74", "Luminosity_sol": 75.5,
        "Luminosity_erg/s": 76.5, "Redshift": 77.5}})");
    EXPECT_EQ(c.PAIRTYPE, "t1") << "PairType";
    EXPECT_TRUE(c.MAIN) << "Main";
    EXPECT_EQ(c.STATUS, "t3") << "Status";
    EXPECT_EQ(c.PLANETTYPE, "t4") << "PlanetType";
    // GiantType and TerrestrialType share this field, so only one of them can appear in the text
    // above.
    EXPECT_EQ(c.PLANETSUBTYPE, "t5") << "GiantType";
    EXPECT_EQ(c.ZONECLASS, "t6") << "ZoneClass";
    EXPECT_EQ(c.MASSCLASS, "t7") << "MassClass";
    EXPECT_EQ(c.COMPCLASS, "t8") << "CompositionClass";
    EXPECT_EQ(c.ATMOCLASS, "t9") << "AtmosphereClass";
    EXPECT_EQ(c.HABCLASS, "t10") << "HabitableClass";
    EXPECT_EQ(c.ALBEDO, "t11") << "Albedo";
    EXPECT_EQ(c.COLOR, "t12") << "Color";
    EXPECT_EQ(c.RINGSIZE, 13.5f) << "RingSize";
    EXPECT_EQ(c.WATER_EMISSION, 14.5f) << "WaterEmission";
    // There are two Retrograde keys. The one at the top of the component fills RETROGRADE, and the
    // one inside OrbitalMechanics fills ORBIT_RETROGRADE, checked further down.
    EXPECT_TRUE(c.RETROGRADE) << "Retrograde";
    EXPECT_TRUE(c.TAIL) << "Tail";
    EXPECT_TRUE(c.TIDALLOCK) << "TidalLock";
    EXPECT_EQ(c.PULSE, "t18") << "Pulse";
    EXPECT_EQ(c.DISCOVERED_YEAR, 19) << "Discovered";
    EXPECT_EQ(c.DISC_METHOD, "t20") << "DiscoveryMethod";
    EXPECT_EQ(c.FACILITY, "t21") << "Facility";
    EXPECT_EQ(c.SMAXIS_AU, 22.5f) << "SMAxis_au";
    EXPECT_EQ(c.SMAXIS_KM, 23.5f) << "SMAxis_km";
    EXPECT_EQ(c.SMAXISMIN_AU, 24.5f) << "SMAxisMin_AU";
    EXPECT_EQ(c.SMAXISMAX_AU, 25.5f) << "SMAxisMax_AU";
    EXPECT_EQ(c.SMAXISAVG_AU, 26.5f) << "SMAxisAvg";
    EXPECT_EQ(c.PERIOD_DAYS, 27.5f) << "Period_days";
    EXPECT_EQ(c.ECCENTRICITY, 28.5f) << "Eccentricity";
    EXPECT_EQ(c.INCLINATION_DEG, 29.5f) << "Inclination_deg";
    EXPECT_EQ(c.NODE_DEG, 30.5f) << "Node_deg";
    EXPECT_EQ(c.INCLINATIONMIN_DEG, 31.5f) << "InclinationMin_deg";
    EXPECT_EQ(c.INCLINATIONMAX_DEG, 32.5f) << "InclinationMax_deg";
    EXPECT_TRUE(c.ORBIT_RETROGRADE) << "Retrograde";
    // Hours, degrees and minutes are compared as whole numbers; only the seconds carry a fraction.
    EXPECT_EQ(c.RAJ2000_h, 34) << "RAJ2000_h";
    EXPECT_EQ(c.RAJ2000_m, 35) << "RAJ2000_m";
    EXPECT_EQ(c.RAJ2000_s, 36.5f) << "RAJ2000_s";
    EXPECT_EQ(c.DEJ2000_d, 37) << "DEJ2000_d";
    EXPECT_EQ(c.DEJ2000_m, 38) << "DEJ2000_m";
    EXPECT_EQ(c.DEJ2000_s, 39.5f) << "DEJ2000_s";
    EXPECT_EQ(c.PARALLAX, 40.5f) << "Parallax";
    EXPECT_EQ(c.BARYCENTRICPER_S, 41.5f) << "BarycentricPeriod_s";
    EXPECT_EQ(c.BARYCENTRICROT_HZ, 42.5f) << "BarycentricRotation_hz";
    EXPECT_EQ(c.RADIUS_SOL, 43.5f) << "Radius_sol";
    EXPECT_EQ(c.RADIUS_KM, 44.5f) << "Radius_km";
    EXPECT_EQ(c.MASS_SOL, 45.5f) << "Mass_sol";
    EXPECT_EQ(c.RADIUS_JUPITER, 46.5f) << "Radius_jup";
    EXPECT_EQ(c.MASS_JUPITER, 47.5f) << "Mass_jup";
    EXPECT_EQ(c.AGE, 48.5f) << "Age";
    EXPECT_EQ(c.MASS_EARTH, 49.5f) << "Mass_earth";
    EXPECT_EQ(c.RADIUS_EARTH, 50.5f) << "Radius_earth";
    EXPECT_EQ(c.DENSITY, 51.5f) << "Density_gcm3";
    EXPECT_EQ(c.VOLUME, 52.5f) << "Volume_earth";
    EXPECT_EQ(c.GRAVITY, 53.5f) << "Gravity_earth";
    EXPECT_EQ(c.MAGNETICSTR_GAUSS, 54.5f) << "MagneticFieldStrength_gauss";
    EXPECT_EQ(c.CIRC_KM, 55.5f) << "Circumference_km";
    EXPECT_EQ(c.CIRC_AU, 56.5f) << "Circumference_AU";
    EXPECT_EQ(c.OBLATENESS, 57.5f) << "Oblateness";
    EXPECT_EQ(c.AXIALTILT, 58.5f) << "AxialTilt";
    EXPECT_EQ(c.TEMPERATURE_MIN, 59.5f) << "TemperatureMin_K";
    EXPECT_EQ(c.TEMPERATURE_MAX, 60.5f) << "TemperatureMax_K";
    EXPECT_EQ(c.EST_TEMPERATURE, 61.5f) << "EstimatedTemperature_K";
    EXPECT_EQ(c.BLACKBODYTEMP_KEV, 62.5f) << "BlackbodyTemperature_KeV";
    EXPECT_EQ(c.BASE1, "t63") << "Base1";
    EXPECT_EQ(c.BASE1SPECMIN, "t64") << "Base1SpecMin";
    EXPECT_EQ(c.BASE1SPECSEP, "t65") << "Base1SpecSep";
    EXPECT_EQ(c.BASE1SPECMAX, "t66") << "Base1SpecMax";
    EXPECT_EQ(c.BASESEP, "t67") << "BaseSep";
    EXPECT_EQ(c.BASE2, "t68") << "Base2";
    EXPECT_EQ(c.BASE2SPECMIN, "t69") << "Base2SpecMin";
    EXPECT_EQ(c.BASE2SPECSEP, "t70") << "Base2SpecSep";
    EXPECT_EQ(c.BASE2SPECMAX, "t71") << "Base2SpecMax";
    EXPECT_EQ(c.YERKESMIN, "t72") << "YerkesMin";
    EXPECT_EQ(c.YERKESSEP, "t73") << "YerkesSep";
    EXPECT_EQ(c.YERKESMAX, "t74") << "YerkesMax";
    EXPECT_EQ(c.LUMINOSITY_SOL, 75.5f) << "Luminosity_sol";
    EXPECT_EQ(c.LUMINOSITY_ERG, 76.5f) << "Luminosity_erg/s";
    EXPECT_EQ(c.REDSHIFT, 77.5f) << "Redshift";
}

// Grams per cubic centimetre stay in DENSITY; the value relative to Earth only stands in.
TEST(SystemRecordParserTest, DensityKeepsGramsPerCubicCentimetre) {
    // Shows the order of preference: grams win when both are given (5.5 over 1.0), and a null gram
    // value counts as absent, so 0.9 is used. The relative value is stored as it stands, with no
    // conversion to grams.
    const struct {
        const char* physics;
        float density;
    } cases[] = {
        {R"({"Density_gcm3": 5.5, "Density_earth": 1.0})", 5.5f},
        {R"({"Density_gcm3": 5.5})", 5.5f},
        {R"({"Density_earth": 1.0})", 1.0f},
        {R"({"Density_gcm3": null, "Density_earth": 0.9})", 0.9f},
    };
    // Each physics text is set into a component, giving for example {"PhysicalQuantities":
    // {"Density_earth": 1.0}}. The streamed text identifies the failing case.
    for (const auto& c : cases) {
        EXPECT_EQ(
            ParseComponent(std::string(R"({"PhysicalQuantities": )") + c.physics + "}").DENSITY,
            c.density)
            << c.physics;
    }
}

TEST(SystemRecordParserTest, ChildListsAreNullOnlyWhenAbsent) {
    // A has an empty Children list, which must come back present and empty, not null. Its moon
    // sits in the other list and has a child of its own, so the text also shows that components
    // are parsed recursively, whichever list they are in.
    const SystemComponent c = ParseComponent(
        R"({"Name": "A", "Children": [], "SatelliteChildren": [{"Name": "Moon",
            "Children": [{"Name": "Sub"}]}]})");
    ASSERT_TRUE(c.CHILDREN.has_value());
    EXPECT_TRUE(c.CHILDREN->empty());
    ASSERT_TRUE(c.MOONCHILDREN.has_value());
    ASSERT_EQ(c.MOONCHILDREN->size(), 1u);
    // A reference into c, which owns the list and so keeps the moon alive to the end of the test.
    const SystemComponent& moon = *c.MOONCHILDREN->front();
    EXPECT_EQ(moon.NAME, "Moon");
    ASSERT_TRUE(moon.CHILDREN.has_value());
    EXPECT_EQ(moon.CHILDREN->front()->NAME, "Sub");
}

TEST(SystemRecordParserTest, CataloguesAndPeculiaritiesByVariant) {
    // The text gives peculiarities in two places with different contents, so the result tells
    // which one was read. Server takes the Code of each object under Photometry, giving e and p;
    // Local takes the plain list at the top of the component, giving var.
    const std::string text = R"({"Catalogs": [{"Code": "HD", "Designation": "209458"},
        {"Code": "HIP"}], "Photometry": {"SpectralPeculiarities": [{"Code": "e"}, {"Code": "p"}]},
        "SpectralPeculiarities": ["var"]})";
    const SystemComponent server = ParseComponent(text, Variant::Server);
    ASSERT_EQ(server.CATALOGS->size(), 2u);
    EXPECT_EQ((*server.CATALOGS)[0].CAT, "HD");
    EXPECT_EQ((*server.CATALOGS)[0].DESIGNATION, "209458");
    // The second catalogue entry has no Designation; it is kept, with an empty text.
    EXPECT_EQ((*server.CATALOGS)[1].DESIGNATION, "");
    EXPECT_THAT(*server.SPECTRALPECULIARITIES, ElementsAre("e", "p"));
    EXPECT_THAT(*ParseComponent(text, Variant::Local).SPECTRALPECULIARITIES, ElementsAre("var"));
}

TEST(SystemRecordParserTest, AstrometryOfComponentsIsReadOnlyFromTheServer) {
    // Local skips the right ascension parts yet still takes the parallax from the same object, so
    // the Astrometry block as a whole can't be ignored for that variant.
    const std::string text = R"({"Astrometry": {"RAJ2000_h": 22, "RAJ2000_m": 3,
        "RAJ2000_s": 10.77, "DEJ2000_d": -18, "DEJ2000_m": 52, "Parallax": 20.6}})";
    const SystemComponent server = ParseComponent(text, Variant::Server);
    EXPECT_EQ(server.RAJ2000_h, 22);
    EXPECT_EQ(server.DEJ2000_d, -18);
    EXPECT_EQ(server.RAJ2000_s, 10.77f);
    const SystemComponent local = ParseComponent(text, Variant::Local);
    EXPECT_EQ(local.RAJ2000_h, 0);
    EXPECT_EQ(local.RAJ2000_s, 0.0f);
    EXPECT_EQ(local.PARALLAX, 20.6f);
}

// Each text makes the whole parse fail with an error the request log reports.
TEST(SystemRecordParserTest, LookingInsidePlainValuesFailsTheParse) {
    // Each text puts a plain value, a null or an object where another shape is needed, at a
    // different depth: the list of systems, a component, a catalogue entry, Photometry, a
    // peculiarity, a grandchild. A null Photometry fails although a missing one is fine, as the
    // bare component above shows. The last text has an object at the top level in place of the
    // array.
    const char* documents[] = {
        R"([1])",
        R"([null])",
        R"([{"SystemComponents": ["star"]}])",
        R"([{"SystemComponents": [{"Catalogs": [1, 2]}]}])",
        R"([{"SystemComponents": [{"Photometry": "G2V"}]}])",
        R"([{"SystemComponents": [{"Photometry": null}]}])",
        R"([{"SystemComponents": [{"Photometry": {"SpectralPeculiarities": ["e"]}}]}])",
        R"([{"SystemComponents": [{"Children": [{"Children": [true]}]}]}])",
        R"({"SystemName": "not an array"})",
    };
    for (const char* document : documents) {
        // A try block is used in place of EXPECT_THROW because the test also has to look inside
        // the error. An exception of another type isn't caught here and fails the test through
        // gtest.
        try {
            ParseSystems(document, Variant::Server);
            ADD_FAILURE() << "parsed: " << document;
        } catch (const JsonReadError& error) {
            EXPECT_TRUE(error.IsAccessFailure()) << document;
        }
    }
}

TEST(SystemRecordParserTest, LocalPeculiaritiesMayBeTextAndPhotometryPlain) {
    // Under Local the plain Photometry value, which fails a Server parse, does no harm. The number
    // in the peculiarity list is taken as the text "1".
    const SystemComponent c =
        ParseComponent(R"({"Photometry": "G2V", "SpectralPeculiarities": [1]})", Variant::Local);
    EXPECT_THAT(*c.SPECTRALPECULIARITIES, ElementsAre("1"));
}

TEST(SystemRecordParserTest, DocumentsThatAreNotJsonOrNestTooDeep) {
    EXPECT_THROW(ParseSystems("[{", Variant::Server), JsonReadError);
    // Every turn opens an object and an array, so 70 turns add 140 levels to the first bracket.
    // Nothing is closed again, so the text is also incomplete; getting TooDeep shows that the
    // depth limit stops the reader before it meets the end.
    std::string deep = "[";
    for (int i = 0; i < 70; ++i) {
        deep += R"({"Children": [)";
    }
    try {
        ParseSystems(deep, Variant::Server);
        ADD_FAILURE() << "a 140-level document parsed";
    } catch (const JsonReadError& error) {
        EXPECT_EQ(error.Kind(), json::JsonError::TooDeep);
        // Nesting too deep counts as an access failure as well, like the shape errors in the test
        // above.
        EXPECT_TRUE(error.IsAccessFailure());
    }
}

TEST(SystemRecordParserTest, SystemObjectFields) {
    // Mixes numbers and numeric texts on purpose. "48.3" is read as a float, "1" as a whole
    // number, and the sector 3.9 is cut to 3, not rounded to 4.
    const ObjectInfo info = ParseOne(
        R"({"SystemName": "HD 209458", "SystemType": "Single Star", "AGNType": null,
            "Distance_pc": "48.3", "SECX": 3.9, "SECY": -2, "SECZ": "1",
            "ExtendedConstellation": "Pegasus", "PairType": "",
            "OrbitalMechanics": {"Period_days": 3.5, "SMAxis_au": 0.05, "Eccentricity": 0.01,
                                 "Inclination_deg": 86.7},
            "SystemComponents": [{"Name": "HD 209458 b"}]})",
        Variant::Server);
    EXPECT_EQ(info.NAME, "HD 209458");
    EXPECT_EQ(info.SYSTEMTYPE, "Single Star");
    EXPECT_EQ(info.AGNTYPE, "null") << "a null read as text, as the reader gives it";
    EXPECT_EQ(info.DISTANCE_PC, 48.3f);
    EXPECT_EQ(info.SECTORX, 3);
    EXPECT_EQ(info.SECTORY, -2);
    EXPECT_EQ(info.SECTORZ, 1);
    EXPECT_EQ(info.CONSTELLATION, "Pegasus");
    // An empty text for PairType reads as no value, while the null AGNType above turns into the
    // four letters "null". Code testing whether such a field is set must expect both results.
    EXPECT_FALSE(info.PAIRTYPE.has_value());
    EXPECT_EQ(info.PERIOD_DAYS, 3.5f);
    EXPECT_EQ(info.SMAXIS_AU, 0.05f);
    EXPECT_EQ(info.ECCENTRICITY, 0.01f);
    EXPECT_EQ(info.INCLINATION_DEG, 86.7f);
    // A system without catalogues has a null list, unlike a component, whose list is then empty.
    EXPECT_FALSE(info.CATALOGS.has_value());
    ASSERT_EQ(info.COMPONENT->size(), 1u);
    EXPECT_EQ(info.COMPONENT->front()->NAME, "HD 209458 b");
    // Both count maps exist even though the text has neither key, so they can be read without a
    // null check.
    EXPECT_TRUE(info.SYSTEMSUMMARY->Empty());
    EXPECT_TRUE(info.SPTYPES->Empty());

    // Under Local the sector and constellation keys are ignored. The sector would come from the
    // position, and this record has no distance or angles, so it stays 0 in spite of SECX 3.
    const ObjectInfo local = ParseOne(
        R"({"SystemName": "x", "SECX": 3, "ExtendedConstellation": "Pegasus"})", Variant::Local);
    EXPECT_EQ(local.SECTORX, 0);
    EXPECT_FALSE(local.CONSTELLATION.has_value());
}

TEST(SystemRecordParserTest, SummaryCountsInTableOrderMoonOnlyFromTheServer) {
    // The counts are out of order in the text so that the order of the result can only come from
    // the parser's own table. BH comes out as BlackHole, the text "2" as the number 2, the null
    // Star is dropped, and so is Q, which the result doesn't list.
    const std::string text =
        R"({"SystemSummary": {"Moon": 3, "BH": 1, "Planet": "2", "Star": null},
            "SpTypes": {"K": 1, "M": 2, "Q": 9}})";
    const ObjectInfo server = ParseOne(text, Variant::Server);
    using Entry = std::pair<std::string, int>;
    EXPECT_THAT(Entries(server.SYSTEMSUMMARY),
                ElementsAre(Entry{"BlackHole", 1}, Entry{"Planet", 2}, Entry{"Moon", 3}));
    EXPECT_THAT(Entries(server.SPTYPES), ElementsAre(Entry{"M", 2}, Entry{"K", 1}));
    EXPECT_THAT(Entries(ParseOne(text, Variant::Local).SYSTEMSUMMARY),
                ElementsAre(Entry{"BlackHole", 1}, Entry{"Planet", 2}));
}

TEST(SystemRecordParserTest, RoundsHalfToEven) {
    // Ties go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4, and -2.5
    // gives -2. 0.49999997 is the largest float below one half; adding 0.5 in float arithmetic
    // yields exactly 1, so rounding by adding a half and cutting would return 1 here. 1e10 doesn't
    // fit an int and is held at the largest one, since a plain cast of it is undefined in C++.
    const struct {
        float value;
        int rounded;
    } cases[] = {{2.5f, 2}, {3.5f, 4},  {-2.5f, -2}, {-3.5f, -4},        {2.4999f, 2},
                 {0.5f, 0}, {-0.5f, 0}, {1.5f, 2},   {0.49999997f, 0},   {-2.6f, -3},
                 {2.6f, 3}, {-0.0f, 0}, {0.0f, 0},   {1e10f, 2147483647}};
    for (const auto& c : cases) {
        EXPECT_EQ(SystemRecordParser::RoundHalfToEven(c.value), c.rounded) << c.value;
    }
}

TEST(SystemRecordParserTest, PositionFromAnglesAndSectorOfLocalRecords) {
    // At right ascension 90 and declination 0 the whole distance lies along Y: x = 20 cos 0 cos 90
    // = 0, y = 20 cos 0 sin 90 = 20, z = 20 sin 0 = 0. A cell is 10 parsecs wide, so Local gets
    // sector 20 / 10 = 2 and ignores SECY.
    const std::string text = R"({"SystemName": "S", "Distance_pc": 20, "SECY": 7,
        "SystemAstrometry": {"RAJ2000_deg": 90, "DEJ2000_deg": 0}})";
    const ObjectInfo local = ParseOne(text, Variant::Local);
    // This check needs a tolerance because the cosine of 90 degrees, computed from a rounded pi,
    // isn't exactly zero.
    EXPECT_NEAR(local.X, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(local.Y, 20.0f);
    EXPECT_FLOAT_EQ(local.Z, 0.0f);
    EXPECT_EQ(local.SECTORX, 0);
    EXPECT_EQ(local.SECTORY, 2);
    EXPECT_EQ(local.SECTORZ, 0);

    const ObjectInfo server = ParseOne(text, Variant::Server);
    EXPECT_FLOAT_EQ(server.Y, 20.0f);
    EXPECT_EQ(server.SECTORY, 7) << "the server's cell wins over the position";

    // At declination 90 the right ascension no longer matters and the distance goes into Z. 35 /
    // 10 = 3.5 is a tie, which ties this test to the rounding rule above.
    const ObjectInfo north = ParseOne(R"({"Distance_pc": 35,
        "SystemAstrometry": {"RAJ2000_deg": 180, "DEJ2000_deg": 90}})",
                                      Variant::Local);
    EXPECT_FLOAT_EQ(north.Z, 35.0f);
    EXPECT_EQ(north.SECTORZ, 4) << "3.5 rounds to the even 4";
}

TEST(SystemRecordParserTest, LocalSectorTiesGoToEven) {
    const struct {
        // With both angles 0 the distance goes straight into X, so each case checks the rounding
        // of distance / 10. A negative distance lands on the negative side: -25 gives -2.5 and
        // then -2. 24.999 gives just under 2.5 and falls to 2 without being a tie.
        float distance;
        int sector;
    } cases[] = {{25, 2}, {35, 4}, {-25, -2}, {-35, -4}, {24.999f, 2}};
    for (const auto& c : cases) {
        const ObjectInfo info =
            ParseOne(R"({"Distance_pc": )" + std::to_string(c.distance) +
                         R"(, "SystemAstrometry": {"RAJ2000_deg": 0, "DEJ2000_deg": 0}})",
                     Variant::Local);
        EXPECT_EQ(info.SECTORX, c.sector) << c.distance;
    }
}

TEST(SystemRecordParserTest, AnglesWithoutAPosition) {
    // A position needs both angles. Local keeps the single angle it was given but leaves the
    // coordinates at 0; for the same text Server leaves the angle at 0 too.
    const std::string oneAngle = R"({"SystemName": "R", "Distance_pc": 10,
        "SystemAstrometry": {"RAJ2000_deg": 45}})";
    const ObjectInfo local = ParseOne(oneAngle, Variant::Local);
    EXPECT_EQ(local.RAJ2000_deg, 45.0f);
    EXPECT_EQ(local.X, 0.0f);
    EXPECT_EQ(ParseOne(oneAngle, Variant::Server).RAJ2000_deg, 0.0f);

    // The Solar System and a system with no position data both end up at the origin, so zero
    // coordinates alone don't tell them apart.
    ObjectInfo solar = ParseOne(R"({"SystemName": "The Solar System"})", Variant::Local);
    EXPECT_EQ(solar.X, 0.0f);
    EXPECT_EQ(solar.SECTORX, 0);
    const ObjectInfo other = ParseOne(R"({"SystemName": "Elsewhere"})", Variant::Local);
    EXPECT_EQ(other.X + other.Y + other.Z, 0.0f) << "no known position";
}

TEST(SystemRecordParserTest, LocalDatabaseKeepsDocumentOrder) {
    // In spite of its name, ParseComponents returns whole systems, in the order of the document.
    engine::TextAsset asset{"SmallDB", R"([{"SystemName": "A"}, {"SystemName": "B"}])"};
    GenerateLocalFiles parser;
    const std::vector<ObjectInfo> systems = parser.ParseComponents(asset);
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0].NAME, "A");
    EXPECT_EQ(systems[1].NAME, "B");
    // An empty array is a valid database with no systems. A wrong shape, as in the next check, is
    // thrown on to the caller and not turned into an empty list.
    EXPECT_TRUE(parser.ParseComponents(engine::TextAsset{"Comparison", "[]"}).empty());
    EXPECT_THROW(parser.ParseComponents(engine::TextAsset{"Broken", "[1]"}), JsonReadError);
}

TEST(SystemRecordParserTest, ComponentParsersOfBothOwners) {
    // The hour angle shows which variant each owner uses: CommonGlobals reads it as Server does
    // and gets 5, GenerateLocalFiles as Local does and gets 0.
    const json::JsonNode node =
        SystemRecordParser::ParseDocument(R"([{"Astrometry": {"RAJ2000_h": 5}}])");
    EXPECT_EQ(CommonGlobals::component(node).front()->RAJ2000_h, 5);
    EXPECT_EQ(GenerateLocalFiles().component(node).front()->RAJ2000_h, 0);
    // A default-made node gives an empty list here and doesn't throw.
    EXPECT_TRUE(CommonGlobals::component(json::JsonNode()).empty());
}

}  // namespace
