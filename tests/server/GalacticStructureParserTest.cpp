/*
 * Checks how JSON text becomes GalacticObject records with their catalogues, images and structure
 * layers. Input arrives by two routes: a fixture document loaded by name through the parser
 * component that the base fixture creates, and inline text given straight to the static Parse. The
 * expectations cover full and sparse objects, the defaults of a layer, the gradient keys made from
 * star colours, and which of two error types a malformed document raises.
 */
#include "server/GalacticStructureParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalDataTest.h"
#include "server/JsonReadError.h"

namespace {

using engine::Color;
using engine::Vector3;

class GalacticStructureParserTest : public LocalDataTest {
protected:
    // Wraps the layer text in the smallest document that holds it, an array with one object and
    // one layer. The layer is returned by value because the parsed list is local and ends with
    // this call.
    static GalacticStructureLayer OneLayer(const std::string& layerJson) {
        const auto objects =
            GalacticStructureParser::Parse("[{\"StructureLayers\": [" + layerJson + "]}]");
        return objects.at(0).STRUCTURELAYERS->at(0);
    }
};

TEST_F(GalacticStructureParserTest, AnObjectWithEveryPartIsReadWhole) {
    const std::vector<GalacticObject> objects = parser->GenerateS1("GalacticStructures");
    // Stops the test here if the count is wrong, since objects[0] below does no bounds check.
    ASSERT_EQ(objects.size(), 2u);
    const GalacticObject& p = objects[0];
    EXPECT_EQ(p.NAME, "Pleiades");
    EXPECT_EQ(p.TYPE, "Open cluster");
    EXPECT_EQ(p.GALAXYTYPE, "");
    EXPECT_EQ(p.GROUP, "Milky Way");
    EXPECT_EQ(p.CONSTELLATION, "Taurus");
    EXPECT_EQ(p.WIKIPAGE, "Pleiades");
    EXPECT_EQ(p.PARENT, "Milky Way");
    EXPECT_FLOAT_EQ(p.DIAMETER, 5.2f);
    // Mass and star count stay text, so "0.000001" is compared character for character with no
    // float rounding.
    EXPECT_EQ(p.MASS_SOL, "800");
    EXPECT_EQ(p.NO_STARS_BIL, "0.000001");
    EXPECT_EQ(p.RAJ2000_h, 3);
    EXPECT_EQ(p.RAJ2000_m, 47);
    EXPECT_FLOAT_EQ(p.RAJ2000_s, 24.0f);
    EXPECT_EQ(p.DEJ2000_d, 24);
    EXPECT_EQ(p.DEJ2000_m, 7);
    EXPECT_FLOAT_EQ(p.DEJ2000_s, 0.5f);
    EXPECT_FLOAT_EQ(p.PARALLAX, 7.4f);
    EXPECT_FLOAT_EQ(p.APP_MAG, 1.6f);
    EXPECT_FLOAT_EQ(p.ABS_MAG, -3.6f);
    // The tolerance of EXPECT_FLOAT_EQ scales with the value, so even a redshift this small is
    // really checked; a fixed tolerance such as 1e-4 would also accept 0.
    EXPECT_FLOAT_EQ(p.REDSHIFT, 0.0000189f);
    EXPECT_EQ(p.POSITION, Vector3(10, -20.5f, 30));
    EXPECT_FLOAT_EQ(p.DISTANCE_PC, 136.2f);
    EXPECT_FLOAT_EQ(p.RADIUS_PC, 4.1f);
    ASSERT_EQ(p.CATALOGS->size(), 2u);
    EXPECT_EQ(p.CATALOGS->at(1).CAT, "Mel");
    EXPECT_EQ(p.CATALOGS->at(1).DESIGNATION, "22");
    ASSERT_EQ(p.CI->size(), 1u);
    EXPECT_EQ(p.CI->at(0).OID, 17);
    EXPECT_EQ(p.CI->at(0).NAME, "Alcyone");
    EXPECT_EQ(p.CI->at(0).COLOR, "B7");
    EXPECT_FLOAT_EQ(p.CI->at(0).RADIUS, 9.3f);
    EXPECT_EQ(p.CI->at(0).POSITION, Vector3(1, 2, 3));
    ASSERT_EQ(p.IMAGE->Count(), 2u);
    // Images are looked up by name and give their description.
    EXPECT_EQ(*p.IMAGE->Find("Pleiades_wide"), "With its dust");
    EXPECT_EQ(p.IMAGE->begin()->first, "Pleiades_RW");
    // These two stay unset after parsing, unlike GALAXYTYPE above, which reads as an empty string.
    EXPECT_FALSE(p.TRANSLATED_NAME.has_value());
    EXPECT_FALSE(p.SPRITEIMAGE.has_value());

    const GalacticStructureLayer& stars = p.STRUCTURELAYERS->at(0);
    EXPECT_EQ(stars.TYPE, "Stars");
    EXPECT_EQ(stars.SPTYPE, "B");
    EXPECT_EQ(stars.TEXTYPE, "Star");
    EXPECT_EQ(stars.MATERIAL, "Additive");
    EXPECT_EQ(stars.IGNOREBLOOM, "true");
    EXPECT_FLOAT_EQ(stars.STARSIZE, 1.5f);
    EXPECT_FLOAT_EQ(stars.BRIGHTNESS, 2.0f);
    EXPECT_EQ(stars.ATLAS_GRID_COLROW, 4);
    EXPECT_FLOAT_EQ(stars.RADIUS, 3.0f);
    EXPECT_FLOAT_EQ(stars.SYMMETRY, 0.5f);
    EXPECT_FLOAT_EQ(stars.OFFSET, 0.1f);
    EXPECT_EQ(stars.STARCOUNT, 250);
    EXPECT_EQ(stars.POSITION, Vector3(1, 2, 3));
    EXPECT_EQ(stars.ROTATION, Vector3(10, 20, 30));
    EXPECT_EQ(stars.SCALE, Vector3(1, 1, 2));
    EXPECT_EQ(stars.EXTENTS, Vector3(4, 5, 6));
    // An absent Bias gives 1, as the defaults test below shows, so a 0 here proves that the value
    // came from the document.
    EXPECT_EQ(stars.BIAS, 0.0f) << "a Bias of 0 is taken";
    EXPECT_FLOAT_EQ(stars.CLAMPSIZE, 3.0f);
    EXPECT_FLOAT_EQ(stars.THICKNESSINNER, 0.1f);
    EXPECT_FLOAT_EQ(stars.THICKNESSOUTER, 0.2f);
    EXPECT_FLOAT_EQ(stars.THICKNESSPOWER, 2.0f);
    EXPECT_FLOAT_EQ(stars.TWIST, 45.0f);
    EXPECT_FLOAT_EQ(stars.STARRADIUS_MIN, 0.3f);
    EXPECT_FLOAT_EQ(stars.STARRADIUS_MAX, 0.9f);
    EXPECT_EQ(p.STRUCTURELAYERS->size(), 3u);
}

TEST_F(GalacticStructureParserTest, AnObjectWithoutPartsHasEmptyListsAndZeros) {
    // Copies the second object out of the returned list, which is gone after this statement; at()
    // throws if the fixture has fewer than two objects.
    const GalacticObject orion = parser->GenerateS1("GalacticStructures").at(1);
    EXPECT_EQ(orion.NAME, "Orion Nebula");
    EXPECT_EQ(orion.GROUP, "") << "absent text reads as empty, not null";
    EXPECT_EQ(orion.MASS_SOL, "");
    EXPECT_EQ(orion.PARALLAX, 0.0f);
    EXPECT_EQ(orion.RAJ2000_h, 0);
    EXPECT_EQ(orion.DEJ2000_s, 0.0f);
    // The lists are set but empty, so code that walks them needs no check for an unset value. The
    // ASSERT comes first because dereferencing an unset optional is undefined.
    ASSERT_TRUE(orion.CATALOGS.has_value());
    EXPECT_TRUE(orion.CATALOGS->empty());
    ASSERT_TRUE(orion.CI.has_value());
    EXPECT_TRUE(orion.CI->empty());
    ASSERT_TRUE(orion.IMAGE.has_value());
    EXPECT_TRUE(orion.IMAGE->Empty());
    ASSERT_TRUE(orion.STRUCTURELAYERS.has_value());
    EXPECT_TRUE(orion.STRUCTURELAYERS->empty());
}

TEST_F(GalacticStructureParserTest, LayerDefaultsForBiasAndClampSize) {
    // With just a Type given, Bias falls back to 1 and ClampSize to 10, while the star count falls
    // back to 0 and the text to empty.
    const GalacticStructureLayer layer = OneLayer("{\"Type\": \"Glow\"}");
    EXPECT_EQ(layer.BIAS, 1.0f);
    EXPECT_EQ(layer.CLAMPSIZE, 10.0f);
    EXPECT_EQ(layer.SPTYPE, "");
    EXPECT_EQ(layer.STARCOUNT, 0);
    EXPECT_EQ(OneLayer("{\"Bias\": null, \"ClampSize\": null}").CLAMPSIZE, 10.0f)
        << "null counts as absent";
}

TEST_F(GalacticStructureParserTest, StarColoursBecomeAnOpaqueGradient) {
    // Takes a copy of the layers, because the list from GenerateS1 is a temporary that ends with
    // this statement. The references two and one below point into this copy.
    const auto layers = parser->GenerateS1("GalacticStructures").at(0).STRUCTURELAYERS;

    const auto& two = layers->at(0).STARCOLORS;
    ASSERT_TRUE(two.has_value());
    ASSERT_EQ(two->colorKeys().size(), 2u);
    EXPECT_EQ(two->colorKeys()[0], engine::GradientColorKey(Color::red(), 0.0f));
    EXPECT_EQ(two->colorKeys()[1], engine::GradientColorKey(Color::blue(), 1.0f));
    ASSERT_EQ(two->alphaKeys().size(), 2u);
    // The arguments are alpha, then time: alpha 1 at time 0 and again at time 1, so the gradient
    // is opaque along its whole length.
    EXPECT_EQ(two->alphaKeys()[0], engine::GradientAlphaKey(1.0f, 0.0f));
    EXPECT_EQ(two->alphaKeys()[1], engine::GradientAlphaKey(1.0f, 1.0f));

    const auto& one = layers->at(1).STARCOLORS;
    ASSERT_TRUE(one.has_value());
    // A single colour gives one colour key at time 0, yet the number of alpha keys stays at two.
    ASSERT_EQ(one->colorKeys().size(), 1u);
    EXPECT_EQ(one->colorKeys()[0].time, 0.0f);
    // Colour bytes are divided by 255, so 128 becomes about 0.502 and 255 becomes exactly 1.
    EXPECT_EQ(one->colorKeys()[0].color, Color(128 / 255.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(one->alphaKeys().size(), 2u);

    EXPECT_FALSE(layers->at(2).STARCOLORS.has_value()) << "no colours, no gradient";
}

TEST_F(GalacticStructureParserTest, CreateGradientForNoOneTwoAndThreeColours) {
    const std::vector<float> times = {0.0f, 1.0f};
    // The arguments are the number of colour keys, the number of alpha keys, the colour texts and
    // the key times. Key i takes times[i], so the second of two colours lands at time 1. A count
    // of zero leaves both key lists unset, and a negative count leaves the colour keys unset too.
    const GradientKeys none = GenerateLocalFiles::CreateGradient(0, 2, {}, times);
    EXPECT_FALSE(none.colorKeys.has_value());
    EXPECT_FALSE(none.alphaKeys.has_value());
    EXPECT_FALSE(GenerateLocalFiles::CreateGradient(-1, 2, {}, times).colorKeys.has_value());

    const GradientKeys one = GenerateLocalFiles::CreateGradient(1, 2, {"#00FF00"}, times);
    ASSERT_EQ(one.colorKeys->size(), 1u);
    EXPECT_EQ(one.colorKeys->at(0), engine::GradientColorKey(Color::green(), 0.0f));
    EXPECT_EQ(one.alphaKeys->size(), 2u);

    const GradientKeys two = GenerateLocalFiles::CreateGradient(2, 2, {"red", "no colour"}, times);
    EXPECT_EQ(two.colorKeys->at(0), engine::GradientColorKey(Color::red(), 0.0f));
    EXPECT_EQ(two.colorKeys->at(1), engine::GradientColorKey(Color::black(), 1.0f))
        << "text that is no colour gives black";

    // There are two times, so a third colour is refused with an error instead of being dropped.
    // The same error comes out of Parse when a layer lists three star colours.
    EXPECT_THROW(GenerateLocalFiles::CreateGradient(3, 2, {"red", "green", "blue"}, times),
                 GalacticStructureError);
    EXPECT_THROW(OneLayer(R"({"StarColors": [{"Color": "red"}, {"Color": "green"},
                                             {"Color": "blue"}]})"),
                 GalacticStructureError);
}

TEST_F(GalacticStructureParserTest, MalformedEntriesFailTheWholeDocument) {
    struct Case {
        const char* document;
        bool jsonError;  // else a GalacticStructureError
    };
    // A node of the wrong kind or text that is cut off raises JsonReadError, even after a good
    // entry, as in the row with "ok" followed by 5. A null Astrometry fails too, although a null
    // Bias inside a layer counts as absent. The two image rows are well-formed JSON but clash on
    // the name: "A" twice, then two entries without a name.
    const Case cases[] = {
        {R"({"Name": "not an array"})", true},
        {R"([{"Name": "ok"}, 5])", true},
        {R"([null])", true},
        {R"([{"PhysicalQuantities": 3}])", true},
        {R"([{"Astrometry": null}])", true},
        {R"([{"Photometry": "bright"}])", true},
        {R"([{"Catalogs": [true]}])", true},
        {R"([{"Children": ["Alcyone"]}])", true},
        {R"([{"StructureLayers": [1]}])", true},
        {R"([{"StructureLayers": [{"StarColors": ["red"]}]}])", true},
        {R"([{"Images": [{"Name": "A"}, {"Name": "A"}]}])", false},
        {R"([{"Images": [{"Description": "x"}, {"Description": "y"}]}])", false},
        {R"([{"Name": )", true},
    };
    for (const Case& c : cases) {
        // Adds the document to a failure message, as the rows share the same expectation lines.
        SCOPED_TRACE(c.document);
        if (c.jsonError) {
            EXPECT_THROW(GalacticStructureParser::Parse(c.document), JsonReadError);
        } else {
            EXPECT_THROW(GalacticStructureParser::Parse(c.document), GalacticStructureError);
        }
    }
    // An empty array is a valid document with no objects, not an error.
    EXPECT_TRUE(GalacticStructureParser::Parse("[]").empty());
}

}  // namespace
