/*
 * Builds the demo planet behind the menu from a table of looks, one row per kind, and recolours
 * the backdrop star with it. CreateRandomSceneBG picks a kind and a star colour and hands both to
 * CreateSceneBG, which instantiates the edition's planet template, gives it its own material and
 * shapes clouds, water and atmosphere from the row. The helpers work on the parts found by PartsOf
 * and skip those that are null. Order matters: the material must be in place before its textures
 * are requested, and a destroyed cloud sphere must not be touched afterwards.
 */
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "builder/VisitTemplateParts.h"
#include "menus/MainMenuChecks.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/TemplateParts.h"
#include "platform/maths/ClockRandom.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Planet.h"

namespace Orvenna::SectorScene::S3 {
namespace {

using engine::Color;
using engine::Random;

// A float drawn from min to max inclusive; a fixed value when both are the same.
struct Span {
    float min;
    float max;
    // Equal ends return at once without asking the shared generator, so a fixed value uses up no
    // random number. The exact comparison works because Fixed stores the same float in both ends.
    float Draw() const { return min == max ? min : Random::Range(min, max); }
};
constexpr Span Fixed(float value) {
    return {value, value};
}

// Template leaves the water colours as instantiated, Ocean derives both from the drawn hue, and
// Molten pairs the row's shallow colour with a deep one shared by the molten kinds.
enum class Water { Template, Ocean, Molten };
// KeptMaybeDense may load denser clouds onto the template's sphere; Removed destroys the sphere's
// object, so later steps have to test for it.
enum class Clouds { Kept, KeptMaybeDense, Removed };
enum class ExtraLayer { Hidden, WithFlag, Shown };

// How one kind of demo planet looks. Colours are hexadecimal RGB; a null colour is the ocean's
// hue of an ocean world.
struct BackdropLook {
    const char* kind;
    // Runs after BaseSurface on the planet's own copy, so whatever it sets replaces the base
    // value. It is a plain function pointer, so the lambda in a row cannot capture anything.
    void (*material)(engine::Material&);
    const char* mainTexture;
    const char* heightMap;
    Span waterLevel;
    Span displacement;
    Water water;
    // The shallow water of a molten world.
    const char* moltenShallow;
    Clouds clouds;
    ExtraLayer extraLayer;
    bool atmosphereShown;
    // A null horizon or inner colour belongs on an Ocean row: elsewhere the hue is 0, which would
    // come out as dark red. The outer colour goes to Hex without a null test and needs a text in
    // each row.
    const char* horizon;
    const char* inner;
    const char* outer;
    Span innerAlphaSharpness;
    Span atmosphereHeight;
    // The three spans become x, y and z of a sunsetSharpness: light for the lighting texture,
    // scatter for the scattering texture.
    std::array<Span, 3> light;
    std::array<Span, 3> scatter;
};

// The hue of the tinted sunless surfaces runs from red to orange, in degrees.
constexpr int kChthonianHuesBelow = 50;

// BackdropKinds reads its names from these rows, so a new row joins the random draw by itself once
// the array size is raised. Names must be unique, because LookOf stops at the first match.
const std::array<BackdropLook, 4> kLooks = {{
    {"Frozen world",
     [](engine::Material& m) { m.SetFloat("_GlossMapScale", Random::Range(0.0f, 0.35f)); },
     "Frozen1_Albedo",
     "Lava1_Height",
     {0.0f, 0.1f},
     Fixed(0.01f),
     Water::Template,
     nullptr,
     Clouds::Kept,
     ExtraLayer::Hidden,
     true,
     "#92D8D9",
     "#A4B4BE",
     "#8DABB7",
     {1.6f, 2.0f},
     {0.02f, 0.03f},
     {{Fixed(5), {0.4f, 4}, {1, 4}}},
     {{Fixed(1), Fixed(2.11f), Fixed(0.81f)}}},
    {"Lava world",
     [](engine::Material& m) {
         // The base surface has no water emission and a metallic value from 0.3 to 0.7; these
         // lines replace both for lava.
         m.SetFloat("_Smoothness", Random::Range(0.0f, 0.2f));
         m.SetFloat("_Metallic", Random::Range(0.0f, 0.4f));
         m.SetFloat("_WaterEmission", Random::Range(0.2f, 0.3f));
     },
     "Lava1_Albedo",
     "Lava1_Height",
     {0.28f, 0.4f},
     Fixed(0.01f),
     Water::Molten,
     "#F8AD00",
     Clouds::Removed,
     ExtraLayer::Shown,
     true,
     "#E59692",
     "#A83539",
     "#FF0000",
     Fixed(1.79f),
     {0.02f, 0.03f},
     {{Fixed(2), Fixed(1.3f), Fixed(1)}},
     {{Fixed(5), Fixed(3), Fixed(3)}}},
    {"Earthlike",
     [](engine::Material& m) { m.SetFloat("_BumpScale", Random::Range(0.7f, 1.7f)); },
     "Tropical3_Albedo",
     "Lava1_Height",
     {0.02f, 0.6f},
     {0.01f, 0.02f},
     Water::Ocean,
     nullptr,
     Clouds::KeptMaybeDense,
     ExtraLayer::WithFlag,
     true,
     nullptr,
     nullptr,
     "#21E0A6",
     {1.6f, 2.0f},
     {0.02f, 0.03f},
     {{Fixed(2), Fixed(1.3f), Fixed(1)}},
     {{Fixed(1), {1, 4}, {1, 4}}}},
    {"Chthonian",
     [](engine::Material& m) {
         m.SetFloat("_Metallic", Random::Range(0.0f, 0.5f));
         m.SetFloat("_Smoothness", Random::Range(0.0f, 0.12f));
         m.SetFloat("_BumpScale", Random::Range(0.0f, 1.5f));
         const int hue = Random::Range(0, kChthonianHuesBelow);
         // HSVToRGB takes the hue as a fraction: 30 degrees becomes about 0.083, which at
         // saturation 1 is orange (1, 0.5, 0). Saturation 0 gives plain white whatever the hue.
         m.SetColor("_Color", Color::HSVToRGB(static_cast<float>(hue) / 360.0f,
                                              Random::Range(0.0f, 1.0f), 1.0f));
         // Overrides the base queue of 2000, just as the sharpness of -5 below overrides the
         // base's 5.
         m.renderQueue = 3000;
         m.SetFloat("_WaterEmission", Random::Range(0.5f, 1.0f));
         m.SetFloat("_WaterSharpness", -5.0f);
     },
     "Chthonian_Albedo",
     "Alien1_Height",
     Fixed(0.45f),
     Fixed(-0.04f),
     Water::Molten,
     "#CF3C10",
     Clouds::Removed,
     ExtraLayer::Hidden,
     false,
     "#FFD2AA",
     "#CA9E77",
     "#F6B686",
     Fixed(1),
     Fixed(0.01f),
     {{{1, 4}, {-5, -1}, {-5, -1}}},
     {{Fixed(2.11f), Fixed(1), Fixed(0.81f)}}},
}};

// Star colours of the backdrop; red comes up twice as often as the others.
constexpr std::array<const char*, 9> kStarColours = {"#ff0000", "#ff0000", "#ff4b23",
                                                     "#ffbd30", "#ffff5e", "#fffffc",
                                                     "#93dcff", "#ffffbc", "#cfefff"};

// The ocean hues of an ocean world, in degrees.
constexpr float kLeastOceanHue = 150.0f;
constexpr float kMostOceanHue = 240.0f;
constexpr const char* kMoltenAtmosphere = "#985F51";
constexpr const char* kMoltenDeepWater = "#CF1020";
constexpr float kMoltenRayleigh = 0.01f;
constexpr float kScatteringStrength = 12.0f;
// Relative to MainParent, since it is written to localPosition after the planet is parented there.
const engine::Vector3 kPlanetPlace(-7.0f, -1.4f, 0.0f);
constexpr float kPlanetScale = 1.5f;
constexpr const char* kBumpMapLabel = "Alien5";
constexpr const char* kNormalMapLabel = "PlanetDetail4";
constexpr const char* kDenseClouds = "DenseClouds";

// Takes a "#RRGGBB" text that must not be null; colours that may be null are tested before the
// call.
Color Hex(const char* text) {
    Color color = Color::white();
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

// Elements of a braced list are evaluated left to right, so x is drawn before y and y before z.
engine::Vector3 Draw(const std::array<Span, 3>& spans) {
    return {spans[0].Draw(), spans[1].Draw(), spans[2].Draw()};
}

// Compares by content and returns a pointer into the static table, which stays valid for the whole
// run. An unknown kind gives null, which CreateSceneBG turns into an early return.
const BackdropLook* LookOf(const std::string& kind) {
    for (const BackdropLook& look : kLooks) {
        if (kind == look.kind) {
            return &look;
        }
    }
    return nullptr;
}

// The base of every demo planet's surface, before its kind's changes.
engine::MaterialPtr BaseSurface(const engine::MaterialPtr& old) {
    // The edition's material is copied because the writes below would otherwise change the shared
    // one; without it a fresh Standard material serves as the base.
    engine::MaterialPtr surface =
        old ? engine::CopyMaterial(old) : engine::MakeMaterial("Standard");
    surface->SetFloat("_GlossMapScale", Random::Range(0.0f, 0.2f));
    surface->SetFloat("_BumpScale", Random::Range(0.6f, 1.5f));
    surface->SetFloat("_WaterSmoothness", Random::Range(0.0f, 0.3f));
    surface->SetFloat("_WaterEmission", 0.0f);
    surface->SetColor("_Color", Color::white());
    surface->renderQueue = 2000;
    surface->SetFloat("_Metallic", Random::Range(0.3f, 0.7f));
    surface->SetFloat("_WaterSharpness", 5.0f);
    return surface;
}

// The planet's parts as its template orders them: the atmosphere at child 0, the cloud
// sphere at child 1 and the extra layer at child 2.
struct DemoPlanet {
    // The pointers only refer to parts of the instantiated object; the struct owns none of them.
    engine::GameObject* root = nullptr;
    space::Planet* planet = nullptr;
    space::Atmosphere* atmosphere = nullptr;
    space::CloudSphere* clouds = nullptr;
    engine::GameObject* extraLayer = nullptr;
};

// The root must not be null. A missing child, or a child without the expected component, leaves
// its pointer null, and the shaping helpers test for that.
DemoPlanet PartsOf(engine::GameObject* root) {
    DemoPlanet parts{root, root->GetComponent<space::Planet>()};
    const RockyVisualParts children = engine::CopyOfParts<RockyVisualParts>(root);
    if (engine::GameObject* shell = children.atmosphere.get()) {
        parts.atmosphere = shell->GetComponent<space::Atmosphere>();
    }
    if (engine::GameObject* layer = children.clouds.get()) {
        parts.clouds = layer->GetComponent<space::CloudSphere>();
    }
    parts.extraLayer = children.extraLayer.get();
    return parts;
}

// The atmosphere's own material, so that the template's stays as it is.
engine::Material& OwnMaterial(space::Atmosphere& atmosphere) {
    atmosphere.sourceMaterial = atmosphere.sourceMaterial
                                    ? engine::CopyMaterial(atmosphere.sourceMaterial)
                                    : engine::MakeMaterial("SpaceGraphics/Atmosphere");
    return *atmosphere.sourceMaterial;
}

// Does nothing when the planet has no water gradient component.
void ColourWater(const DemoPlanet& parts, const BackdropLook& look, float oceanHue) {
    auto* water = parts.root->GetComponent<space::PlanetWaterGradient>();
    if (water == nullptr || look.water == Water::Template) {
        return;
    }
    if (look.water == Water::Ocean) {
        // Deep and shallow water share one hue. For 180 degrees (0.5) the deep colour is (0, 0.74,
        // 0.74) and the shallow one (0.22, 1, 1).
        water->deep = Color::HSVToRGB(oceanHue, 1.0f, 0.74f);
        water->shallow = Color::HSVToRGB(oceanHue, 0.78f, 1.0f);
        return;
    }
    water->shallow = Hex(look.moltenShallow);
    water->deep = Hex(kMoltenDeepWater);
}

// The depth, lighting and scattering components are each optional; height, scattering strength and
// visibility are set whether or not they exist.
void ShapeAtmosphere(const DemoPlanet& parts, const BackdropLook& look, float oceanHue) {
    space::Atmosphere* atmosphere = parts.atmosphere;
    if (atmosphere == nullptr) {
        return;
    }
    engine::Material& material = OwnMaterial(*atmosphere);
    if (look.water == Water::Molten) {
        material.SetFloat(space::Atmosphere::kRayleighScattering, kMoltenRayleigh);
        atmosphere->tintColor = Hex(kMoltenAtmosphere);
    }
    // The same colour as the deep water in ColourWater, so an ocean world's horizon matches its
    // sea.
    const Color ocean = Color::HSVToRGB(oceanHue, 1.0f, 0.74f);
    if (auto* depth = atmosphere->GetComponent<space::AtmosphereDepthTex>()) {
        depth->horizonColor = look.horizon ? Hex(look.horizon) : ocean;
        depth->innerColor = look.inner ? Hex(look.inner) : ocean;
        depth->outerColor = Hex(look.outer);
        depth->innerAlphaSharpness = look.innerAlphaSharpness.Draw();
    }
    if (auto* lighting = atmosphere->GetComponent<space::AtmosphereLightingTex>()) {
        lighting->sunsetSharpness = Draw(look.light);
    }
    if (auto* scattering = atmosphere->GetComponent<space::AtmosphereScatteringTex>()) {
        scattering->sunsetSharpness = Draw(look.scatter);
    }
    atmosphere->height = look.atmosphereHeight.Draw();
    // Two constants share this name: the qualified one names the material property, the plain one
    // is the value 12 from this file.
    material.SetFloat(space::Atmosphere::kScatteringStrength, kScatteringStrength);
    // A hidden atmosphere, as on the Chthonian row, is still shaped first and then switched off.
    atmosphere->gameObject()->SetActive(look.atmosphereShown);
}

// The kind's surface textures, loaded by label onto the surface; each arrives on its own.
void LoadSurfaceTextures(MainMenuChecks& menu, const BackdropLook& look,
                         const engine::MaterialPtr& surface) {
    // Here kind is the edition's generic texture, not the kind of planet; it stays null without an
    // edition.
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    const engine::TexturePtr kind = edition != nullptr ? edition->genericTexture : nullptr;
    const std::array<std::pair<const char*, const char*>, 4> textures = {{
        {look.mainTexture, "_MainTex"},
        {look.heightMap, "_HeightMap"},
        {kBumpMapLabel, "_BumpMap"},
        {kNormalMapLabel, "_NormalMapR"},
    }};
    // Pairs a texture label with the surface property it fills. The first two labels come from the
    // row, the last two are the same for all kinds.
    for (const auto& [label, property] : textures) {
        menu.StartCoroutine(HalcyraGlobals::LoadReference(std::vector<std::string>{label},
                                                          std::nullopt, kind, surface, nullptr,
                                                          std::optional<std::string>(property)));
    }
}

void ShapeClouds(MainMenuChecks& menu, const DemoPlanet& parts, Clouds clouds) {
    if (parts.clouds == nullptr) {
        return;
    }
    if (clouds == Clouds::Removed) {
        engine::Destroy(parts.clouds->gameObject());
        return;
    }
    // The roll sits behind the kind test, so only KeptMaybeDense uses up a random number. Any
    // result but 1 leaves the template's clouds as they are.
    if (clouds == Clouds::KeptMaybeDense && Random::Range(0, 2) == 1) {
        HalcyraGlobals* edition = HalcyraGlobals::Instance();
        // The target is the cloud sphere itself rather than a material, so no property name is
        // passed.
        menu.StartCoroutine(
            HalcyraGlobals::LoadReference(std::vector<std::string>{kDenseClouds}, std::nullopt,
                                          edition != nullptr ? edition->genericTexture : nullptr,
                                          parts.clouds, nullptr, std::optional<std::string>()));
    }
}

}  // namespace

// The list is built on the first call and keeps the table's order; later calls return the same
// vector, so references to its elements stay valid.
const std::vector<std::string>& MainMenuChecks::BackdropKinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> names;
        for (const BackdropLook& look : kLooks) {
            names.emplace_back(look.kind);
        }
        return names;
    }();
    return kinds;
}

// The repeated red is kept, so a uniform draw over the nine entries gives red 2 times in 9.
const std::vector<std::string>& MainMenuChecks::BackdropStarColours() {
    static const std::vector<std::string> colours(kStarColours.begin(), kStarColours.end());
    return colours;
}

void MainMenuChecks::CreateRandomSceneBG() {
    // Kind and star colour come from a generator of their own, apart from the shared one.
    std::mt19937 generator = engine::ClockRandom::Generator();
    // The name comes from the table itself, so CreateSceneBG will find a look for it.
    const std::string& kind =
        BackdropKinds()[engine::ClockRandom::Index(generator, BackdropKinds().size())];
    const std::string& star =
        BackdropStarColours()[engine::ClockRandom::Index(generator, BackdropStarColours().size())];
    CreateSceneBG(kind, Hex(star.c_str()));
}

// All conditions for a null result are tested before anything is created, so a refused call leaves
// the scene and the star unchanged.
engine::GameObject* MainMenuChecks::CreateSceneBG(const std::string& kind,
                                                  engine::Color starColour) {
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    const BackdropLook* look = LookOf(kind);
    engine::GameObject* parent = MainParent.get();
    if (edition == nullptr || look == nullptr || !edition->VisualPrefab || parent == nullptr) {
        return nullptr;
    }
    // Rolled for all kinds, though only an extra layer set to WithFlag reads it.
    const bool flag = Random::Range(0, 2) == 1;
    const engine::MaterialPtr surface = BaseSurface(edition->CopyMatOld);
    engine::GameObject* root =
        engine::GameObject::Instantiate(edition->VisualPrefab.get(), parent->transform());
    root->name = look->kind;
    root->transform()->localPosition = kPlanetPlace;
    root->transform()->localScale = engine::Vector3(kPlanetScale, kPlanetScale, kPlanetScale);
    const DemoPlanet parts = PartsOf(root);
    // A template without a planet component is still placed and returned, but neither its look nor
    // the star's colour is applied.
    if (parts.planet == nullptr) {
        return root;
    }
    // The planet needs this material before the kind's changes and the texture loads, because both
    // are given this very object; swapping it later would leave the textures on the old one.
    parts.planet->material = engine::CopyMaterial(surface);
    look->material(*parts.planet->material);
    LoadSurfaceTextures(*this, *look, parts.planet->material);
    const float waterLevel = look->waterLevel.Draw();
    const float displacement = look->displacement.Draw();
    // The hue is a fraction of the colour wheel from here on.
    const float oceanHue =
        look->water == Water::Ocean ? Random::Range(kLeastOceanHue, kMostOceanHue) / 360.0f : 0;
    ShapeClouds(*this, parts, look->clouds);
    // Lava shows the layer, Earthlike shows it when the flag is set, and the other two rows hide
    // it.
    if (parts.extraLayer != nullptr) {
        parts.extraLayer->SetActive(look->extraLayer == ExtraLayer::Shown ||
                                    (look->extraLayer == ExtraLayer::WithFlag && flag));
    }
    parts.planet->displacement = displacement;
    parts.planet->waterLevel = waterLevel;
    parts.planet->displace = true;
    // Water and atmosphere receive the same hue, so it is drawn once, before either call.
    ColourWater(parts, *look, oceanHue);
    ShapeAtmosphere(parts, *look, oceanHue);
    if (CopyMaterial* star = starCopyMatscript.get()) {
        star->StellarObject(starColour, "Variable", std::nullopt);
    }
    // The look is tested first because the pointer stays non-null after ShapeClouds has handed the
    // sphere to Destroy.
    if (look->clouds != Clouds::Removed && parts.clouds != nullptr) {
        if (auto* depth = parts.clouds->GetComponent<space::CloudSphereDepthTex>()) {
            depth->Regenerate();
        }
    }
    return root;
}

}  // namespace Orvenna::SectorScene::S3
