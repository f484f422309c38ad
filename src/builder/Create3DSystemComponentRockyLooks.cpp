// The orbit-view sphere of a rocky body: the common start, the named looks of Solar System
// bodies with a material of their own, and the atmosphere hand-over that finishes every look.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "builder/Create3DSystemComponent.h"
#include "builder/RockyLooks.h"
#include "builder/VisitTemplateParts.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Quaternion.h"
#include "platform/maths/Random.h"
#include "platform/space/Effects.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace rockylooks {

using engine::Color;
using engine::GameObject;
using engine::Random;
using engine::Vector3;

namespace {

// Accepting null lets VisualParts::Of ask for components of children that a visual does not have.
template <class T>
T* ComponentOf(GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// --- Named looks

// One Solar System body's row; unset colours stay white.
struct NamedRow {
    const char* name;
    bool atmosphere = false;
    // Both fog values are applied only when the row switches the atmosphere on.
    float innerFog = 0.0f;
    // Unset keeps the atmosphere's own value; Pluto's row is the one that sets it.
    std::optional<float> outerFog = std::nullopt;
    const char* horizon = nullptr;
    const char* inner = nullptr;
    const char* outer = nullptr;
    // The orbit view ends at half of this: 0.01 becomes 0.005 in Finish.
    float height = 0.01f;
    float innerAlphaSharpness = 1.0f;
    Vector3 scattering{2.0f, 1.3f, 1.0f};
    Vector3 lighting{5.0f, 3.0f, 3.0f};
    float waterLevel = 0.0f;
    // Runs after the row's colours and fog are in place but before the planet material is
    // assigned, and may change the parts themselves.
    void (*extra)(RockyLook&) = nullptr;
};

// Used both in the table and in the test that spares the clouds, so the two cannot drift apart.
constexpr const char* kEarth = "Earth";
constexpr const char* kTitan = "Titan";

void EarthClouds(RockyLook& look) {
    // ApplyNamedLook has just hidden the clouds, so they must be switched on again here.
    look.SetCloudsActive(true);
    look.RequestClouds(kDenseClouds);
    const engine::Ref<GameObject>& prefab = look.builder.AuroraPrefab;
    if (!prefab) {
        return;
    }
    GameObject* aurora = GameObject::Instantiate(prefab.get(), look.parts.root->transform());
    auto* curtains = aurora->GetComponent<space::Aurora>();
    if (curtains == nullptr) {
        return;
    }
    // Its own material: the gas giants' auroras keep the template's queue.
    curtains->sourceMaterial = engine::CopyMaterial(curtains->sourceMaterial);
    curtains->sourceMaterial->renderQueue = 3001;
    // The curtains hang under the visual and share its scale, so they reach a tenth of a radius
    // above a sphere of radius 1.
    curtains->radiusMax = 1.1f;
    const Color green(0.0f, 1.0f, 0.0f, 1.0f);
    // Both ends are the same green, which leaves the hue constant along the curtain.
    auto [colors, alphas] = CommonGlobals::CreateGradient(green, green, 0, 1, 1, 1, 0, 1);
    curtains->colors.SetKeys(colors, alphas);
}

// A second, slightly smaller sphere inside the enlarged visual carries the thick lower air.
void VenusShell(RockyLook& look) {
    GameObject* visual = look.parts.root;
    // Removed at once, so that the copy made below does not inherit it and ends up with the one
    // collider added at the end. The pointer is cleared because its target is gone.
    if (look.parts.collider != nullptr) {
        engine::DestroyImmediate(look.parts.collider);
        look.parts.collider = nullptr;
    }
    // The outer sphere is 4 percent larger than the planet: size 10 becomes 10.4. The copy at 0.95
    // of that measures 9.88, just under the nominal size.
    visual->transform()->localScale = Vector3::one() * (look.planetSize * (1.0f + 1.0f / 25.0f));
    visual->transform()->localPosition = Vector3::zero();
    look.builder.CurrentVisual = visual;

    // The copy is taken in the middle of ApplyNamedLook. What that method and Finish set
    // afterwards goes to the outer sphere alone, so the inner air is configured by hand below.
    GameObject* copy = GameObject::Instantiate(visual, visual->transform());
    copy->transform()->localScale = Vector3::one() * 0.95f;
    const VisualParts inner = VisualParts::Of(copy);
    const Color venus = Html("#c79f3a");
    if (inner.atmosphereObject != nullptr) {
        inner.atmosphereObject->SetActive(true);
    }
    if (inner.atmosphere != nullptr) {
        inner.atmosphere->height = 0.08f;
    }
    if (inner.depth != nullptr) {
        inner.depth->horizonColor = venus;
        inner.depth->innerColor = venus;
        inner.depth->outerColor = venus;
        inner.depth->innerAlphaSharpness = 3.0f;
    }
    if (inner.lighting != nullptr) {
        inner.lighting->sunsetSharpness = Vector3(2.0f, 1.3f, 1.0f);
    }
    if (inner.scattering != nullptr) {
        inner.scattering->sunsetSharpness = Vector3(5.0f, 3.0f, 3.0f);
    }
    auto* collider = copy->AddComponent<space::Collider>();
    collider->shape = space::ColliderShape::Sphere;
    // In the copy's local units: with a planet size of 10 this comes to 1.01 x 9.88, about 9.98,
    // so the solid surface lies close to the nominal radius.
    collider->radius = 1.01f;
}

void HaumeaShape(RockyLook& look) {
    Vector3& scale = look.parts.root->transform()->localScale;
    // The scale is a reference into the transform, so y is saved before the vector is overwritten.
    // A scale of 10 becomes (6, 6, 10). A second call would start from 6 and shrink the body, so
    // this runs once per visual.
    const float y = scale.y;
    scale = Vector3(0.6f * y, 0.6f * y, y);
}

void TitanAir(RockyLook& look) {
    // Changes go to a private copy, which keeps other holders of the same material as they were.
    // Null means there is no atmosphere to tint.
    if (engine::Material* material = look.OwnAtmosphereMaterial()) {
        material->SetFloat(space::Atmosphere::kLighting, 1.0f);
        material->SetColor(space::Atmosphere::kAmbientColor, Html("#191919"));
    }
    look.SetCloudsActive(true);
    look.RequestClouds(kDenseClouds);
    if (look.parts.clouds != nullptr) {
        look.parts.clouds->color = Html("#727666");
    }
    // Finish regenerates this texture, so setting the field is enough.
    if (look.parts.cloudDepth != nullptr) {
        look.parts.cloudDepth->alphaDensity = 5.01f;
    }
    look.SetWater(Color::black(), Color::black());
}

// Bodies with a named material but no row of their own (Ceres, Eris, Makemake, the Moon...)
// take the defaults with the atmosphere off.
const NamedRow kNamedRows[] = {
    {.name = kEarth,
     .atmosphere = true,
     .innerFog = -3.0f,
     .horizon = "#94DDFF",
     .inner = "#5DC6FF",
     .outer = "#51CAFF",
     .height = 0.02f,
     .innerAlphaSharpness = -2.5f,
     .waterLevel = 1.0f,
     .extra = EarthClouds},
    {.name = "Mars",
     .atmosphere = true,
     .innerFog = -3.0f,
     .horizon = "#FFA278",
     .inner = "#FF5204",
     .outer = "#FF9B6D",
     .height = 0.02f,
     .scattering = {0.5f, 0.9f, 1.0f},
     .lighting = {1.0f, 1.0f, 2.0f}},
    {.name = "Mercury", .horizon = "#856241", .inner = "#856241", .outer = "#856241"},
    {.name = "Venus",
     .atmosphere = true,
     .innerFog = -3.0f,
     .horizon = "#c79f3a",
     .inner = "#c79f3a",
     .outer = "#c79f3a",
     .extra = VenusShell},
    {.name = "Pluto",
     .atmosphere = true,
     .innerFog = -1.0f,
     .outerFog = -1.6f,
     .horizon = "#386489",
     .outer = "#263F4B",
     .scattering = {0.0f, 0.8f, 1.0f}},
    {.name = "Haumea", .extra = HaumeaShape},
    {.name = "Io", .horizon = "#E59692", .inner = "#A83539", .outer = "#FF0000"},
    {.name = "Triton", .horizon = "#E59692", .inner = "#A83539", .outer = "#FF0000"},
    {.name = kTitan,
     .atmosphere = true,
     .innerFog = -0.3f,
     .horizon = "#0000FF",
     .inner = "#39D49F",
     .outer = "#000000",
     .height = 0.03f,
     .waterLevel = 0.33f,
     .extra = TitanAir},
};

// Null means no row. The table is static, so the returned pointer stays valid.
const NamedRow* RowOf(const std::string& name) {
    for (const NamedRow& row : kNamedRows) {
        if (name == row.name) {
            return &row;
        }
    }
    return nullptr;
}

// A row without a colour passes the current value through, which keeps the default.
Color HtmlOr(const char* text, Color fallback) {
    return text ? Html(text) : fallback;
}

// Last step for named and generated looks alike. Clearing the finish flag skips only the
// atmosphere hand-over; the displacement switch and the texture rebuilds still run.
void Finish(RockyLook& look) {
    const VisualParts& parts = look.parts;
    const LookValues& v = look.values;
    if (look.finish) {
        // The orbit view has one atmosphere, standing for both shells: it ends at half height.
        Create3DSystemComponent::SetCommonPlanetParameters(
            parts.atmosphere, parts.atmosphere, parts.depth, parts.lighting, parts.scattering,
            v.horizon, v.inner, v.outer, v.height, v.innerAlphaSharpness, v.factor, v.scattering.x,
            v.scattering.y, v.scattering.z, v.lighting.x, v.lighting.y, v.lighting.z,
            v.randomHorizon, v.subtype);
    }
    // Any non-zero displacement counts, negative ones included, so looks set only the amount.
    if (parts.planet != nullptr) {
        parts.planet->displace = parts.planet->displacement != 0.0f;
    }
    if (parts.cloudDepth != nullptr) {
        parts.cloudDepth->Regenerate();
    }
    // Has to come after the hand-over, which writes the colours this texture is built from.
    if (parts.depth != nullptr) {
        parts.depth->Regenerate();
    }
}

}  // namespace

// Gathers raw, non-owning pointers once; parts that are absent stay null. VenusShell calls it
// again on its copy to reach the inner sphere's parts.
VisualParts VisualParts::Of(GameObject* visual) {
    VisualParts parts;
    parts.root = visual;
    parts.planet = ComponentOf<space::Planet>(visual);
    parts.water = ComponentOf<space::PlanetWaterGradient>(visual);
    parts.collider = ComponentOf<space::Collider>(visual);
    const RockyVisualParts children = engine::CopyOfParts<RockyVisualParts>(visual);
    parts.atmosphereObject = children.atmosphere.get();
    parts.atmosphere = ComponentOf<space::Atmosphere>(parts.atmosphereObject);
    parts.depth = ComponentOf<space::AtmosphereDepthTex>(parts.atmosphereObject);
    parts.lighting = ComponentOf<space::AtmosphereLightingTex>(parts.atmosphereObject);
    parts.scattering = ComponentOf<space::AtmosphereScatteringTex>(parts.atmosphereObject);
    parts.cloudObject = children.clouds.get();
    parts.clouds = ComponentOf<space::CloudSphere>(parts.cloudObject);
    parts.cloudDepth = ComponentOf<space::CloudSphereDepthTex>(parts.cloudObject);
    parts.extraLayer = children.extraLayer.get();
    return parts;
}

// The parts are looked up here and not refreshed, so code that destroys one must also clear its
// pointer.
RockyLook::RockyLook(Create3DSystemComponent& builder, GameObject* visual, SystemComponent& sc,
                     const NullableString& parentType, float planetSize)
    : builder(builder),
      parts(VisualParts::Of(visual)),
      sc(sc),
      parentType(parentType),
      planetSize(planetSize) {}

// Loads into the builder's current matOld, so ApplyGeneratedLook has to put this body's copy there
// first. The slot name is copied into a string and does not depend on the caller's pointer.
void RockyLook::Request(Labels labels, const char* slot) const {
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    builder.StartCoroutine(HalcyraGlobals::LoadReference(
        std::move(labels), std::nullopt, edition ? edition->genericTexture : engine::TexturePtr{},
        builder.matOld, nullptr, std::optional<std::string>(slot)));
}

// Targets the cloud sphere instead of the planet material. Once the clouds are destroyed the call
// does nothing.
void RockyLook::RequestClouds(Labels labels) const {
    if (parts.clouds == nullptr) {
        return;
    }
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    builder.StartCoroutine(HalcyraGlobals::LoadReference(
        std::move(labels), std::nullopt, edition ? edition->genericTexture : engine::TexturePtr{},
        parts.clouds, nullptr, std::optional<std::string>(kMainTex)));
}

// The two components go with their object, so all three pointers are cleared. Later cloud calls
// and Finish then skip them instead of touching freed parts.
void RockyLook::DestroyClouds() {
    if (parts.cloudObject != nullptr) {
        engine::DestroyImmediate(parts.cloudObject);
    }
    parts.cloudObject = nullptr;
    parts.clouds = nullptr;
    parts.cloudDepth = nullptr;
}

void RockyLook::SetAtmosphereActive(bool on) const {
    if (parts.atmosphereObject != nullptr) {
        parts.atmosphereObject->SetActive(on);
    }
}

void RockyLook::SetCloudsActive(bool on) const {
    if (parts.cloudObject != nullptr) {
        parts.cloudObject->SetActive(on);
    }
}

// One-way switch: false leaves the layer as it is and does not hide it.
void RockyLook::SetExtraLayer(bool on) const {
    if (on && parts.extraLayer != nullptr) {
        parts.extraLayer->SetActive(true);
    }
}

// Each call replaces the material with a new copy. The atmosphere owns the result, so the raw
// pointer is good only until its material is replaced again.
engine::Material* RockyLook::OwnAtmosphereMaterial() const {
    if (parts.atmosphere == nullptr) {
        return nullptr;
    }
    parts.atmosphere->sourceMaterial = engine::CopyMaterial(parts.atmosphere->sourceMaterial);
    return parts.atmosphere->sourceMaterial.get();
}

// An empty optional leaves that colour unchanged, so a look can set one without the other.
void RockyLook::SetWater(std::optional<Color> deep, std::optional<Color> shallow) const {
    if (parts.water == nullptr) {
        return;
    }
    if (deep) {
        parts.water->deep = *deep;
    }
    if (shallow) {
        parts.water->shallow = *shallow;
    }
}

// Needs a non-null material, which the caller has checked. Everything starts switched off, and the
// row then turns on what the body has.
void ApplyNamedLook(RockyLook& look, const engine::MaterialPtr& named) {
    const std::string name = look.sc.NAME.value_or("");
    look.SetAtmosphereActive(false);
    look.SetCloudsActive(false);
    // Only these two have an extra step that shows clouds, so other bodies lose the object
    // altogether.
    if (name != kEarth && name != kTitan) {
        look.DestroyClouds();
    }
    // Static because the row below is held by reference. Its member defaults serve bodies with a
    // material but no row.
    static const NamedRow kOther{.name = ""};
    const NamedRow& row = RowOf(name) ? *RowOf(name) : kOther;
    LookValues& v = look.values;
    v.horizon = HtmlOr(row.horizon, v.horizon);
    v.inner = HtmlOr(row.inner, v.inner);
    v.outer = HtmlOr(row.outer, v.outer);
    v.height = row.height;
    v.innerAlphaSharpness = row.innerAlphaSharpness;
    v.scattering = row.scattering;
    v.lighting = row.lighting;
    if (row.atmosphere) {
        look.SetAtmosphereActive(true);
        if (space::Atmosphere* atmosphere = look.parts.atmosphere) {
            atmosphere->innerFog = row.innerFog;
            if (row.outerFog) {
                atmosphere->outerFog = *row.outerFog;
            }
        }
    }
    if (row.extra != nullptr) {
        row.extra(look);
    }
    named->EnableKeyword("_WATER");
    if (space::Planet* planet = look.parts.planet) {
        planet->material = named;
        // Non-zero, so Finish turns displacement on for named bodies.
        planet->displacement = 0.01f;
        planet->waterLevel = row.waterLevel;
    }
    // Keeps the row's own horizon: with no random draw, SetCommonPlanetParameters also leaves out
    // its subtype recolouring.
    v.randomHorizon = false;
    v.subtype = std::nullopt;
}

// The outcome of the parse is not reported, so callers must pass well-formed colour text.
Color Html(const char* text) {
    Color color;
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

// Takes degrees and converts to the 0 to 1 hue the colour type expects: 180 becomes 0.5.
Color Hsv(float degrees, float saturation, float value) {
    return Color::HSVToRGB(degrees / 360.0f, saturation, value);
}

// Both ends are included, unlike the integer range underneath: (0, 1) asks for Range(0, 2) and
// yields 0 or 1.
int WholeBetween(int low, int high) {
    return Random::Range(low, high + 1);
}

}  // namespace rockylooks

// Collects the parts, draws the common random values, then lets either the named or the generated
// look fill in the rest. Finish applies the collected values, so both paths must have returned
// before it.
void Create3DSystemComponent::SetLowResTerrestrial(engine::GameObject* Visual, SystemComponent& sc,
                                                   const NullableString& parentType,
                                                   float planetSize) {
    if (Visual == nullptr) {
        return;
    }
    using namespace rockylooks;
    // Cleared for each body, since only a tidally locked Earthlike look sets it again.
    currentTidalLock = false;
    RockyLook look(*this, Visual, sc, parentType, planetSize);
    look.extraLayerFlag = WholeBetween(0, 1);
    look.values.factor = GetCalculatedMultiplier(sc);
    // Drawn into locals because C++ leaves the order of evaluating constructor arguments open;
    // this way the same random sequence gives the same angles.
    const float x = engine::Random::Range(0.0f, 180.0f);
    const float y = engine::Random::Range(0.0f, 180.0f);
    const float z = engine::Random::Range(0.0f, 180.0f);
    if (look.parts.cloudObject != nullptr) {
        look.parts.cloudObject->transform()->SetLocalEulerAngles(engine::Vector3(x, y, z));
    }
    Scene3Globals* globals = Scene3Globals::Instance();
    // Without globals there is no material to find and the body takes a generated look.
    engine::MaterialPtr named =
        globals ? Scene3Globals::GetMaterial(sc.NAME.value_or(""), globals->PlanetMaterials)
                : nullptr;
    // A body without a name has no material of its own, whatever a material is called.
    if (named && sc.NAME) {
        ApplyNamedLook(look, named);
    } else {
        ApplyGeneratedLook(look);
    }
    Finish(look);
}

}  // namespace Orvenna::SectorScene
