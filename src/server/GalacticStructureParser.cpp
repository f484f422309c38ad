/*
 * Turns JSON text into GalacticObject records. Parse insists on an array at the root and hands
 * each element to Object, which reads the lists through the helpers below and the plain fields
 * directly. Layers calls back into the public Layer method for each element, and Layer builds its
 * star-colour gradient with CreateGradient followed by ToGradient. The only data shared between
 * calls is the constant list of key times. An exception in one record leaves Parse without a
 * result, so a caller gets either all the records or none.
 */
#include "server/GalacticStructureParser.h"

#include <cstddef>
#include <utility>

#include "platform/maths/ColorUtility.h"
#include "server/LocalJson.h"
#include "server/SystemRecordParser.h"

namespace {

using json::JsonNode;
using localjson::LookInto;
using localjson::RequireContainer;

// Every layer gradient spans the structure from its centre (0) to its edge (1).
const std::vector<float> kLayerTimes = {0.0f, 1.0f};

// The keys are parameters because one node can hold several vectors: a layer keeps its position
// under X, Y, Z and its rotation under RotX, RotY, RotZ.
engine::Vector3 ReadVector(const JsonNode& node, const char* x, const char* y, const char* z) {
    return {node[x].AsFloat(), node[y].AsFloat(), node[z].AsFloat()};
}

std::vector<ChildrenInfo> Children(const JsonNode& array) {
    std::vector<ChildrenInfo> children;
    for (const JsonNode& element : array.Elements()) {
        // Checked before any field is read, so a plain value in the array, such as a number, ends
        // the parse with an error that names the place.
        RequireContainer(element, "an element of \"Children\"");
        children.emplace_back(element["OID"].AsInt(), element["Name"].AsString(),
                              element["COLOR"].AsString(), element["Radius"].AsFloat(),
                              ReadVector(element, "X", "Y", "Z"));
    }
    return children;
}

save::OrderedMap<std::string, std::string> Images(const JsonNode& array) {
    save::OrderedMap<std::string, std::string> images;
    for (const JsonNode& element : array.Elements()) {
        RequireContainer(element, "an element of \"Images\"");
        const std::string name = element["Name"].AsString();
        // TryAdd refuses a name that is already in the map. The second image is reported as an
        // error, so neither description silently replaces the other.
        if (!images.TryAdd(name, element["Description"].AsString())) {
            throw GalacticStructureError("two images are named \"" + name + "\"");
        }
    }
    return images;
}

// There is no container check here because Layer makes it for each element.
std::vector<GalacticStructureLayer> Layers(const JsonNode& array) {
    std::vector<GalacticStructureLayer> layers;
    for (const JsonNode& element : array.Elements()) {
        layers.push_back(GalacticStructureParser::Layer(element));
    }
    return layers;
}

// Keeps the colour texts as written, in document order. They become colours only in
// CreateGradient, where the position in this list also picks the key's time.
std::vector<std::string> StarColors(const JsonNode& array) {
    std::vector<std::string> colors;
    for (const JsonNode& element : array.Elements()) {
        RequireContainer(element, "an element of \"StarColors\"");
        colors.push_back(element["Color"].AsString());
    }
    return colors;
}

}  // namespace

std::vector<GalacticObject> GalacticStructureParser::Parse(std::string_view text) {
    const JsonNode root =
        localjson::RequireArray(SystemRecordParser::ParseDocument(text), "the galactic structures");
    std::vector<GalacticObject> objects;
    objects.reserve(root.Count());
    for (const JsonNode& element : root.Elements()) {
        objects.push_back(Object(element));
    }
    return objects;
}

GalacticObject GalacticStructureParser::Object(const json::JsonNode& node) {
    RequireContainer(node, "a galactic object");
    GalacticObject object;
    object.CATALOGS = SystemRecordParser::Catalogs(node["Catalogs"]);
    object.CI = Children(node["Children"]);
    object.IMAGE = Images(node["Images"]);
    object.STRUCTURELAYERS = Layers(node["StructureLayers"]);

    object.NAME = node["Name"].AsString();
    object.TYPE = node["Type"].AsString();
    object.GALAXYTYPE = node["GalaxyType"].AsString();
    object.GROUP = node["Group"].AsString();
    object.CONSTELLATION = node["ExtendedConstellation"].AsString();
    object.WIKIPAGE = node["WikiPage"].AsString();
    object.PARENT = node["Parent"].AsString();

    // An absent sub-object is let through and its fields are then read from the absent node, while
    // a plain value in its place throws. The same holds for "Astrometry" and "Photometry" below.
    const JsonNode physics = LookInto(node, "PhysicalQuantities");
    object.DIAMETER = physics["Diameter"].AsFloat();
    object.MASS_SOL = physics["Mass_sol"].AsString();
    object.NO_STARS_BIL = physics["NoStars_bil"].AsString();

    const JsonNode astrometry = LookInto(node, "Astrometry");
    object.RAJ2000_h = astrometry["RAJ2000_h"].AsInt();
    object.RAJ2000_m = astrometry["RAJ2000_m"].AsInt();
    object.RAJ2000_s = astrometry["RAJ2000_s"].AsFloat();
    object.DEJ2000_d = astrometry["DEJ2000_d"].AsInt();
    object.DEJ2000_m = astrometry["DEJ2000_m"].AsInt();
    object.DEJ2000_s = astrometry["DEJ2000_s"].AsFloat();
    // Assigned only when the key is present, so a record without a parallax keeps the field's
    // initial value and can't be confused with one that states a number.
    if (astrometry.HasKey("Parallax")) {
        object.PARALLAX = astrometry["Parallax"].AsFloat();
    }

    const JsonNode photometry = LookInto(node, "Photometry");
    object.APP_MAG = photometry["Apparent_mag"].AsFloat();
    object.ABS_MAG = photometry["Absolute_mag"].AsFloat();
    object.REDSHIFT = photometry["Redshift"].AsFloat();

    object.POSITION = ReadVector(node, "X", "Y", "Z");
    object.DISTANCE_PC = node["Distance_pc"].AsFloat();
    object.RADIUS_PC = node["Radius_pc"].AsFloat();
    return object;
}

GalacticStructureLayer GalacticStructureParser::Layer(const json::JsonNode& node) {
    RequireContainer(node, "an element of \"StructureLayers\"");
    // Read ahead of the other fields because the number of colours decides the number of gradient
    // keys at the end.
    const std::vector<std::string> colors = StarColors(node["StarColors"]);

    GalacticStructureLayer layer;
    layer.TYPE = node["Type"].AsString();
    layer.SPTYPE = node["Base1"].AsString();
    layer.TEXTYPE = node["TexType"].AsString();
    layer.MATERIAL = node["Material"].AsString();
    layer.IGNOREBLOOM = node["IgnoreBloom"].AsString();
    layer.STARSIZE = node["Size"].AsFloat();
    layer.BRIGHTNESS = node["Brightness"].AsFloat();
    layer.ATLAS_GRID_COLROW = node["Grid"].AsInt();
    layer.RADIUS = node["Radius"].AsFloat();
    layer.SYMMETRY = node["Symmetry"].AsFloat();
    layer.OFFSET = node["Offset"].AsFloat();
    layer.STARCOUNT = node["StarCount"].AsInt();
    layer.POSITION = ReadVector(node, "X", "Y", "Z");
    layer.ROTATION = ReadVector(node, "RotX", "RotY", "RotZ");
    layer.SCALE = ReadVector(node, "ScaleX", "ScaleY", "ScaleZ");
    layer.EXTENTS = ReadVector(node, "ExtX", "ExtY", "ExtZ");
    // The presence test matters for Bias and ClampSize: an absent key gives 1 or 10, but a key
    // that is present is used even when its value is 0.
    layer.BIAS = node.HasKey("Bias") ? node["Bias"].AsFloat() : 1.0f;
    layer.CLAMPSIZE = node.HasKey("ClampSize") ? node["ClampSize"].AsFloat() : 10.0f;
    layer.THICKNESSINNER = node["ThicknessInner"].AsFloat();
    layer.THICKNESSOUTER = node["ThicknessOuter"].AsFloat();
    layer.THICKNESSPOWER = node["ThicknessPower"].AsFloat();
    layer.TWIST = node["Twist"].AsFloat();
    layer.STARRADIUS_MIN = node["StarRadiusMin"].AsFloat();
    layer.STARRADIUS_MAX = node["StarRadiusMax"].AsFloat();

    // One key per star colour. As kLayerTimes holds two times, no colours gives no gradient, one
    // colour gives a single key at 0, two give keys at 0 and 1, and a third makes CreateGradient
    // throw.
    const int keyCount = static_cast<int>(colors.size());
    layer.STARCOLORS = ToGradient(CreateGradient(keyCount, 2, colors, kLayerTimes));
    return layer;
}

GradientKeys GalacticStructureParser::CreateGradient(int gradientKeys, int alphaKeys,
                                                     const std::vector<std::string>& gradientColors,
                                                     const std::vector<float>& gradientTimes) {
    // Comes before the other checks, so a count of 0 returns null keys even when the lists are
    // empty or alphaKeys is below 2.
    if (gradientKeys < 1) {
        return {};
    }
    // The cast relies on the test above: a negative int would turn into a huge unsigned count.
    const auto keyCount = static_cast<std::size_t>(gradientKeys);
    // Keeps the indexing in the loop below within both lists. Three colours with the two layer
    // times fail here, since 2 < 3; lists longer than the count are accepted and their extra
    // entries ignored.
    if (gradientColors.size() < keyCount || gradientTimes.size() < keyCount) {
        throw GalacticStructureError("a gradient of " + std::to_string(gradientKeys) +
                                     " colours has only " + std::to_string(gradientTimes.size()) +
                                     " times");
    }
    // The first two alpha entries are written below without a further test, so the list must hold
    // at least two.
    if (alphaKeys < 2) {
        throw GalacticStructureError("a gradient needs two alpha keys");
    }
    std::vector<engine::GradientColorKey> colorKeys(keyCount);
    for (std::size_t i = 0; i < keyCount; ++i) {
        // Text that is no colour gives black rather than failing the whole recipe.
        engine::Color color = engine::Color::black();
        engine::ColorUtility::TryParseHtmlString(gradientColors[i], color);
        colorKeys[i] = engine::GradientColorKey(color, gradientTimes[i]);
    }
    // Entries past the second would keep their default-constructed value; Layer asks for exactly
    // two.
    std::vector<engine::GradientAlphaKey> alpha(static_cast<std::size_t>(alphaKeys));
    alpha[0] = engine::GradientAlphaKey(1.0f, 0.0f);
    alpha[1] = engine::GradientAlphaKey(1.0f, 1.0f);
    return {std::move(colorKeys), std::move(alpha)};
}

// Both lists are dereferenced, so both must be present. The null pair that CreateGradient returns
// for a layer without star colours passes through here and leaves STARCOLORS empty.
std::optional<engine::Gradient> GalacticStructureParser::ToGradient(const GradientKeys& keys) {
    if (!keys.colorKeys || !keys.alphaKeys) {
        return std::nullopt;
    }
    engine::Gradient gradient;
    gradient.SetKeys(*keys.colorKeys, *keys.alphaKeys);
    return gradient;
}
