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

std::vector<ObjectInfo> ParseSystems(const std::string& text, Variant variant) {
    return SystemRecordParser::Systems(SystemRecordParser::ParseDocument(text), variant);
}

ObjectInfo ParseOne(const std::string& system, Variant variant) {
    std::vector<ObjectInfo> systems = ParseSystems("[" + system + "]", variant);
    EXPECT_EQ(systems.size(), 1u);
    return systems.empty() ? ObjectInfo() : systems.front();
}

// One component parsed from the text of its object.
SystemComponent ParseComponent(const std::string& component, Variant variant = Variant::Server) {
    const json::JsonNode node = SystemRecordParser::ParseDocument("[" + component + "]");
    std::vector<ComponentPtr> components = SystemRecordParser::Components(node, variant);
    EXPECT_EQ(components.size(), 1u);
    return components.empty() ? SystemComponent() : *components.front();
}

std::vector<std::pair<std::string, int>> Entries(const NullableMap<std::string, int>& map) {
    std::vector<std::pair<std::string, int>> entries;
    if (map) {
        for (const auto& entry : *map) {
            entries.emplace_back(entry.first, entry.second);
        }
    }
    return entries;
}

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
    EXPECT_FALSE(c.CHILDREN.has_value());
    EXPECT_FALSE(c.MOONCHILDREN.has_value());
    ASSERT_TRUE(c.CATALOGS.has_value());
    EXPECT_TRUE(c.CATALOGS->empty());
    ASSERT_TRUE(c.SPECTRALPECULIARITIES.has_value());
    EXPECT_TRUE(c.SPECTRALPECULIARITIES->empty());
}

TEST(SystemRecordParserTest, ComponentKeysEdgeCases) {
    EXPECT_EQ(
        ParseComponent(R"({"GiantType": "Cold Jovian", "TerrestrialType": "Rocky"})").PLANETSUBTYPE,
        "Cold Jovian");
    EXPECT_EQ(ParseComponent(R"({"GiantType": null, "TerrestrialType": "Rocky"})").PLANETSUBTYPE,
              "Rocky");
    EXPECT_FALSE(ParseComponent(R"({"Main": null})").MAIN);
    EXPECT_TRUE(ParseComponent(R"({"Main": true})").MAIN);
    EXPECT_EQ(ParseComponent(R"({"Albedo": 0.3})").ALBEDO, "0.3");
    EXPECT_EQ(ParseComponent(R"({"Discovered": "2016.9"})").DISCOVERED_YEAR, 2016);
    EXPECT_EQ(ParseComponent(R"({"OrbitalMechanics": {"Period_days": "11.186"}})").PERIOD_DAYS,
              11.186f);
    EXPECT_EQ(ParseComponent(R"({"OrbitalMechanics": 5})").SMAXIS_AU, 0.0f)
        << "a guarded key under a plain value reads as absent";
    EXPECT_EQ(ParseComponent(R"({"Photometry": {"Base1": "G"}})").BASE1, "G");
}

// Grams per cubic centimetre stay in DENSITY; the value relative to Earth only stands in.
TEST(SystemRecordParserTest, DensityKeepsGramsPerCubicCentimetre) {
    const struct {
        const char* physics;
        float density;
    } cases[] = {
        {R"({"Density_gcm3": 5.5, "Density_earth": 1.0})", 5.5f},
        {R"({"Density_gcm3": 5.5})", 5.5f},
        {R"({"Density_earth": 1.0})", 1.0f},
        {R"({"Density_gcm3": null, "Density_earth": 0.9})", 0.9f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            ParseComponent(std::string(R"({"PhysicalQuantities": )") + c.physics + "}").DENSITY,
            c.density)
            << c.physics;
    }
}

TEST(SystemRecordParserTest, ChildListsAreNullOnlyWhenAbsent) {
    const SystemComponent c = ParseComponent(
        R"({"Name": "A", "Children": [], "SatelliteChildren": [{"Name": "Moon",
            "Children": [{"Name": "Sub"}]}]})");
    ASSERT_TRUE(c.CHILDREN.has_value());
    EXPECT_TRUE(c.CHILDREN->empty());
    ASSERT_TRUE(c.MOONCHILDREN.has_value());
    ASSERT_EQ(c.MOONCHILDREN->size(), 1u);
    const SystemComponent& moon = *c.MOONCHILDREN->front();
    EXPECT_EQ(moon.NAME, "Moon");
    ASSERT_TRUE(moon.CHILDREN.has_value());
    EXPECT_EQ(moon.CHILDREN->front()->NAME, "Sub");
}

TEST(SystemRecordParserTest, CataloguesAndPeculiaritiesByVariant) {
    const std::string text = R"({"Catalogs": [{"Code": "HD", "Designation": "209458"},
        {"Code": "HIP"}], "Photometry": {"SpectralPeculiarities": [{"Code": "e"}, {"Code": "p"}]},
        "SpectralPeculiarities": ["var"]})";
    const SystemComponent server = ParseComponent(text, Variant::Server);
    ASSERT_EQ(server.CATALOGS->size(), 2u);
    EXPECT_EQ((*server.CATALOGS)[0].CAT, "HD");
    EXPECT_EQ((*server.CATALOGS)[0].DESIGNATION, "209458");
    EXPECT_EQ((*server.CATALOGS)[1].DESIGNATION, "");
    EXPECT_THAT(*server.SPECTRALPECULIARITIES, ElementsAre("e", "p"));
    EXPECT_THAT(*ParseComponent(text, Variant::Local).SPECTRALPECULIARITIES, ElementsAre("var"));
}

TEST(SystemRecordParserTest, AstrometryOfComponentsIsReadOnlyFromTheServer) {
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
        try {
            ParseSystems(document, Variant::Server);
            ADD_FAILURE() << "parsed: " << document;
        } catch (const JsonReadError& error) {
            EXPECT_TRUE(error.IsAccessFailure()) << document;
        }
    }
}

TEST(SystemRecordParserTest, LocalPeculiaritiesMayBeTextAndPhotometryPlain) {
    const SystemComponent c =
        ParseComponent(R"({"Photometry": "G2V", "SpectralPeculiarities": [1]})", Variant::Local);
    EXPECT_THAT(*c.SPECTRALPECULIARITIES, ElementsAre("1"));
}

TEST(SystemRecordParserTest, DocumentsThatAreNotJsonOrNestTooDeep) {
    EXPECT_THROW(ParseSystems("[{", Variant::Server), JsonReadError);
    std::string deep = "[";
    for (int i = 0; i < 70; ++i) {
        deep += R"({"Children": [)";
    }
    try {
        ParseSystems(deep, Variant::Server);
        ADD_FAILURE() << "a 140-level document parsed";
    } catch (const JsonReadError& error) {
        EXPECT_EQ(error.Kind(), json::JsonError::TooDeep);
        EXPECT_TRUE(error.IsAccessFailure());
    }
}

TEST(SystemRecordParserTest, SystemObjectFields) {
    const ObjectInfo info = ParseOne(
        R"({"SystemName": "HD 209458", "SystemType": "Single Star", "AGNType": null,
            "Distance_pc": "48.3", "SECX": 3.9, "SECY": -2, "SECZ": "1",
            "ExtendedConstellation": "Pegasus", "PairType": "",
            "OrbitalMechanics": {"Period_days": 3.5},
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
    EXPECT_FALSE(info.PAIRTYPE.has_value());
    EXPECT_EQ(info.PERIOD_DAYS, 3.5f);
    EXPECT_FALSE(info.CATALOGS.has_value());
    ASSERT_EQ(info.COMPONENT->size(), 1u);
    EXPECT_EQ(info.COMPONENT->front()->NAME, "HD 209458 b");
    EXPECT_TRUE(info.SYSTEMSUMMARY->Empty());
    EXPECT_TRUE(info.SPTYPES->Empty());

    const ObjectInfo local = ParseOne(
        R"({"SystemName": "x", "SECX": 3, "ExtendedConstellation": "Pegasus"})", Variant::Local);
    EXPECT_EQ(local.SECTORX, 0);
    EXPECT_FALSE(local.CONSTELLATION.has_value());
}

TEST(SystemRecordParserTest, SummaryCountsInTableOrderMoonOnlyFromTheServer) {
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
    const std::string text = R"({"SystemName": "S", "Distance_pc": 20, "SECY": 7,
        "SystemAstrometry": {"RAJ2000_deg": 90, "DEJ2000_deg": 0}})";
    const ObjectInfo local = ParseOne(text, Variant::Local);
    EXPECT_NEAR(local.X, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(local.Y, 20.0f);
    EXPECT_FLOAT_EQ(local.Z, 0.0f);
    EXPECT_EQ(local.SECTORX, 0);
    EXPECT_EQ(local.SECTORY, 2);
    EXPECT_EQ(local.SECTORZ, 0);

    const ObjectInfo server = ParseOne(text, Variant::Server);
    EXPECT_FLOAT_EQ(server.Y, 20.0f);
    EXPECT_EQ(server.SECTORY, 7) << "the server's cell wins over the position";

    const ObjectInfo north = ParseOne(R"({"Distance_pc": 35,
        "SystemAstrometry": {"RAJ2000_deg": 180, "DEJ2000_deg": 90}})",
                                      Variant::Local);
    EXPECT_FLOAT_EQ(north.Z, 35.0f);
    EXPECT_EQ(north.SECTORZ, 4) << "3.5 rounds to the even 4";
}

TEST(SystemRecordParserTest, LocalSectorTiesGoToEven) {
    const struct {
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
    const std::string oneAngle = R"({"SystemName": "R", "Distance_pc": 10,
        "SystemAstrometry": {"RAJ2000_deg": 45}})";
    const ObjectInfo local = ParseOne(oneAngle, Variant::Local);
    EXPECT_EQ(local.RAJ2000_deg, 45.0f);
    EXPECT_EQ(local.X, 0.0f);
    EXPECT_EQ(ParseOne(oneAngle, Variant::Server).RAJ2000_deg, 0.0f);

    ObjectInfo solar = ParseOne(R"({"SystemName": "The Solar System"})", Variant::Local);
    EXPECT_EQ(solar.X, 0.0f);
    EXPECT_EQ(solar.SECTORX, 0);
    const ObjectInfo other = ParseOne(R"({"SystemName": "Elsewhere"})", Variant::Local);
    EXPECT_EQ(other.X + other.Y + other.Z, 0.0f) << "no known position";
}

TEST(SystemRecordParserTest, LocalDatabaseKeepsDocumentOrder) {
    engine::TextAsset asset{"SmallDB", R"([{"SystemName": "A"}, {"SystemName": "B"}])"};
    GenerateLocalFiles parser;
    const std::vector<ObjectInfo> systems = parser.ParseComponents(asset);
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[0].NAME, "A");
    EXPECT_EQ(systems[1].NAME, "B");
    EXPECT_TRUE(parser.ParseComponents(engine::TextAsset{"Comparison", "[]"}).empty());
    EXPECT_THROW(parser.ParseComponents(engine::TextAsset{"Broken", "[1]"}), JsonReadError);
}

TEST(SystemRecordParserTest, ComponentParsersOfBothOwners) {
    const json::JsonNode node =
        SystemRecordParser::ParseDocument(R"([{"Astrometry": {"RAJ2000_h": 5}}])");
    EXPECT_EQ(CommonGlobals::component(node).front()->RAJ2000_h, 5);
    EXPECT_EQ(GenerateLocalFiles().component(node).front()->RAJ2000_h, 0);
    EXPECT_TRUE(CommonGlobals::component(json::JsonNode()).empty());
}

}  // namespace
