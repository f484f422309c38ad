// The looks of gas giants: texture by label, tint, band flow, inner starfield and tails.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "builder/BuilderShared.h"
#include "builder/Create3DSystemComponent.h"
#include "builder/VisitTemplateParts.h"
#include "core/CommonGlobals.h"
#include "extras/ScalableText.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Image.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Random;
using Labels = std::vector<std::string>;

constexpr const char* kExtraTextures = "ExtraTextures";
constexpr const char* kJovianDustKey = "JovianDust";
// A speed of 5 becomes 2 once ConfigureJovian divides it by this for a giant with a tail.
constexpr float kTailSpinDivisor = 2.5f;
constexpr float kOuterCoreAlpha = 0.6f;

// The second target of a gas giant's texture request: none.
struct NoSecondTarget {};

Color Hsv(float hue, float saturation, float value) {
    return Color::HSVToRGB(hue, saturation, value);
}

// An absent text matches nothing. The comparison is exact and case-sensitive, so "Dark red" and
// "Dark Red" are different words here.
bool Is(const std::optional<std::string>& text, const char* value) {
    return text && *text == value;
}

bool IsAny(const std::optional<std::string>& text, std::initializer_list<const char*> values) {
    for (const char* value : values) {
        if (Is(text, value)) {
            return true;
        }
    }
    return false;
}

// A part the template does not carry is skipped, so callers can ask for any layer without testing
// it first.
void SetShown(const engine::Ref<GameObject>& part, bool active) {
    if (GameObject* object = part.get()) {
        object->SetActive(active);
    }
}

JovianParts LayersOf(GameObject* jovian) {
    return engine::CopyOfParts<JovianParts>(jovian);
}

bool HasExtraTextures() {
    return CommonGlobals::CheckAssetPack(kExtraTextures);
}

// The named giants of the Solar System: texture label (none keeps the template's) and the
// colours of the starfield seen from inside.
struct SolarGiant {
    const char* name;
    // Null means ConfigureJovian leaves the label list empty and starts no texture load.
    const char* label;
    const char* first;
    const char* second;
};
// ConfigureJovian looks a giant up here by its exact name. A match takes the fixed colours below
// and skips GeneratedGiantLook altogether.
constexpr SolarGiant kSolarGiants[] = {
    {"Jupiter", "Jupiter", "#8c8471", "#866007"},
    {"Saturn", "Saturn", "#c8b48e", "#e0d2b9"},
    {"Neptune", nullptr, "#4775fe", "#3241a9"},
    {"Uranus", "Uranus", "#d2f9fa", "#d2f9fa"},
};

// Band flow by the texture the giant wears: a fixed value, or a range drawn from.
struct FlowRow {
    // An initializer_list merely points at its array. The array lives as long as the table because
    // the rows are brace-initialised in place; a row copied out of a function's local would be
    // left pointing at a dead array.
    std::initializer_list<const char*> textures;
    float low;
    float high;
};
// A texture missing from this table keeps the flow strength ConfigureJovian set earlier. Equal
// bounds, as for "Jovian 5", mean a fixed 0.45 with no random draw.
const FlowRow kFlowRows[] = {
    {{"Jovian 5"}, 0.45f, 0.45f},
    {{"Jovian 4", "Hot Jupiter 1", "Hot Jupiter 5"}, 0.5f, 1.0f},
    {{"Jovian 2", "Cold Jovian 5", "Cold Jovian 7", "Hot Jupiter 3"}, 0.4f, 0.8f},
};

struct StarfieldRow {
    std::initializer_list<const char*> textures;
    const char* first;
    const char* second;
};
// No texture stands in two rows, so row order does not matter now; with a duplicate, FindRow would
// take the earlier row.
const StarfieldRow kStarfieldRows[] = {
    {{"Brown Dwarf 1"}, "#854730", "#9b330c"},
    {{"Cold Jovian 1", "Cold Jovian 2"}, "#f5e983", "#fef0c9"},
    {{"Cold Jovian 3"}, "#2e63ff", "#558eff"},
    {{"Cold Jovian 4", "Cold Jovian 5", "Cold Jovian 6", "Cold Jovian 7"}, "#3b7694", "#778fbf"},
    {{"Dark Red Jovian 1", "Dark Red Jovian 2"}, "#580000", "#612c2c"},
    {{"Hot Jupiter 4", "Jovian 1", "Jovian 4"}, "#8c8471", "#866007"},
    {{"Hot Jupiter 1", "Hot Jupiter 2"}, "#f3e99d", "#d53036"},
    {{"Hot Jupiter 3"}, "#66002f", "#4a0038"},
    {{"Hot Jupiter 5", "Hot Jupiter 6"}, "#f6c5b7", "#e36b77"},
    {{"Hot Jupiter 7"}, "#a22aeb", "#7a4161"},
    {{"Jovian 2", "Jovian 6"}, "#c8a676", "#b7afa4"},
    {{"Jovian 3"}, "#bf8361", "#a7cdd6"},
    {{"Jovian 5"}, "#2c511b", "#8c7040"},
};

// Works for any row type with a textures member. It scans rows in order, compares names exactly
// and returns a pointer into the table itself, so the result needs no freeing. Null means no row
// lists the texture, and callers then leave their values alone.
template <class Row>
const Row* FindRow(const Row* begin, const Row* end, const std::string& texture) {
    for (const Row* row = begin; row != end; ++row) {
        for (const char* name : row->textures) {
            if (texture == name) {
                return row;
            }
        }
    }
    return nullptr;
}

// The whole list goes to LoadReference as the candidate labels, unlike the other looks, which
// settle on one label first.
const Labels kTDwarfLabels = {"Cold Jovian 5", "Brown Dwarf 1", "Jovian 5", "Cold Jovian 7"};
const Labels kColdDwarfLabels = {"Jovian 1", "Cold Jovian 1", "Cold Jovian 2", "Cold Jovian 4",
                                 "Cold Jovian 7"};

// What one giant's look decides before it is applied.
struct JovianLook {
    // Empty means that no texture load is started and the giant keeps what its template wears.
    Labels labels;
    // White stays in place for a generated giant whose texture has no row in kStarfieldRows.
    Color first = Color::white();
    Color second = Color::white();
};

// Passing one colour twice gives a gradient of a single hue, which is how MakeAurora uses it.
engine::Gradient StarColors(Color first, Color second) {
    auto [colors, alphas] = CommonGlobals::CreateGradient(first, second, 0, 1, 1, 1, 0, 1);
    engine::Gradient gradient;
    gradient.SetKeys(colors, alphas);
    return gradient;
}

// The material is copied before it is changed, so the new ambient colour does not reach other
// objects that share the old one. Each call makes a fresh copy.
void SetAmbient(space::GasGiant& giant, Color ambient) {
    giant.sourceMaterial = engine::CopyMaterial(giant.sourceMaterial);
    giant.sourceMaterial->SetColor(space::GasGiant::kAmbientColor, ambient);
}

// A hot giant: flow, and a texture (or none) by the record's colour word.
void HotGiantLook(space::GasGiant& giant, const NullableString& subtype,
                  const NullableString& color, int tintFlag, JovianLook& look) {
    giant.flowSpeed = Random::Range(5.0f, 10.0f);
    if (!color) {
        // Hue 0.1666 is yellow, 60 degrees. The random saturation runs from white at 0 to full
        // yellow at 1, and a tintFlag of 1 keeps the template's tint.
        if (tintFlag == 0) {
            giant.color = Hsv(0.1666f, Random::Range(0.0f, 1.0f), 1.0f);
        }
        // Without the pack the texture is "Hot Jupiter 5". With it, integer ranges leave out their
        // upper bound, so ultra hot giants draw 1 to 3 and the others 3 to 7.
        int n = 5;
        if (HasExtraTextures()) {
            const bool ultra = IsAny(subtype, {"Ultra hot Jupiter", "Ultra hot Neptune"});
            n = ultra ? Random::Range(1, 4) : Random::Range(3, 8);
        }
        look.labels = {"Hot Jupiter " + std::to_string(n)};
    } else if (Is(color, "Blue")) {
        look.labels = {"Cold Jovian 5"};
    } else if (Is(color, "Pink")) {
        look.labels = {"Hot Jupiter 5"};
    } else if (Is(color, "Dark red")) {
        look.labels = {HasExtraTextures() ? "Dark Red Jovian 1" : "Dark Red Jovian 2"};
    } else if (Is(color, "Dark")) {
        look.labels = {"Dark Red Jovian 2"};
    }
}

// A cool or temperate giant: icy blue-green bands, or the banded browns of a Jupiter.
void CoolGiantLook(space::GasGiant& giant, GameObject* jovian, const NullableString& subtype,
                   int tintFlag, JovianLook& look) {
    // Shows the surface layer about half the time, undoing the hiding GeneratedGiantLook did just
    // before.
    SetShown(LayersOf(jovian).surfaceLayer, Random::Range(0, 2) == 1);
    if (IsAny(subtype, {"Neptune-like", "Ice giant"})) {
        giant.flowSpeed = Random::Range(5.0f, 10.0f);
        // Drawn once and shared by both tints below, so a pale texture gets the same hue at a
        // higher saturation. A draw of 180 degrees gives 0.5.
        const float hue = Random::Range(50.0f, 270.0f) / 360.0f;
        if (tintFlag == 0) {
            giant.color = Hsv(hue, Random::Range(0.0f, 0.6f), 1.0f);
        }
        const int n = HasExtraTextures() ? Random::Range(1, 8) : 5;
        // These textures are pale: they always take a stronger tint.
        if (n == 1 || n == 2 || n == 7) {
            giant.color = Hsv(hue, Random::Range(0.5f, 0.8f), 1.0f);
        }
        look.labels = {"Cold Jovian " + std::to_string(n)};
        return;
    }
    if (tintFlag == 0) {
        giant.color = Hsv(0.166f, Random::Range(0.0f, 1.0f), 1.0f);
    }
    giant.flowSpeed = Random::Range(3.0f, 5.0f);
    // Draws 1 to 6 with the pack, and "Jovian 1" without it.
    const int n = HasExtraTextures() ? Random::Range(1, 7) : 1;
    look.labels = {"Jovian " + std::to_string(n)};
}

// Besides "TDwarf", the caller sends "YDwarf" and "Rogue" here, and both take the second branch.
void DwarfLook(space::GasGiant& giant, const NullableString& planetType, JovianLook& look) {
    if (Is(planetType, "TDwarf")) {
        look.labels = kTDwarfLabels;
        giant.color = Color::magenta();
    } else {
        look.labels = kColdDwarfLabels;
        giant.color = Html("#4E4EFF");
        giant.brightness = 1.0f;
    }
    giant.flowSpeed = Random::Range(5.0f, 10.0f);
    // Replaces the black ambient that ConfigureJovian set before choosing the look.
    SetAmbient(giant, Color(0.5f, 0.5f, 0.5f, 1.0f));
}

// The subtype is tested before the dwarf types, so a "Rogue" whose subtype is "Hot Jupiter" gets
// the hot look. When nothing matches, the surface layer is hidden and the template's texture and
// tint stay.
void GeneratedGiantLook(space::GasGiant& giant, GameObject* jovian,
                        const NullableString& planetType, const NullableString& subtype,
                        const NullableString& color, JovianLook& look) {
    // Either 0 or 1, so about half of the giants get a random tint.
    const int tintFlag = Random::Range(0, 2);
    SetShown(LayersOf(jovian).surfaceLayer, false);
    if (IsAny(subtype, {"Hot Jupiter", "Ultra hot Jupiter", "Hot Neptune", "Ultra hot Neptune"})) {
        HotGiantLook(giant, subtype, color, tintFlag, look);
    } else if (IsAny(subtype, {"Jupiter-like", "Neptune-like", "Ice giant", "Gas giant"}) ||
               Is(planetType, "Unknown")) {
        CoolGiantLook(giant, jovian, subtype, tintFlag, look);
    } else if (IsAny(planetType, {"TDwarf", "YDwarf", "Rogue"})) {
        DwarfLook(giant, planetType, look);
    }
}

// Looks both tables up by the name of the texture in mainTex at the moment of the call. A name in
// neither table leaves the flow strength and starfield colours as they were chosen before.
void ApplyTextureKeyedSettings(space::GasGiant& giant, JovianLook& look) {
    const std::string texture = giant.mainTex ? giant.mainTex->name : std::string();
    if (const FlowRow* row = FindRow(std::begin(kFlowRows), std::end(kFlowRows), texture)) {
        giant.flowStrength = row->low == row->high ? row->low : Random::Range(row->low, row->high);
    }
    if (const StarfieldRow* row =
            FindRow(std::begin(kStarfieldRows), std::end(kStarfieldRows), texture)) {
        look.first = Html(row->first);
        look.second = Html(row->second);
    }
}

void MakeAurora(const engine::Ref<GameObject>& prefab, GameObject* jovian, float startAtTop,
                Color color) {
    if (!prefab) {
        return;
    }
    GameObject* aurora = GameObject::Instantiate(prefab.get(), jovian->transform());
    if (auto* curtains = aurora->GetComponent<space::Aurora>()) {
        curtains->startAtTop = startAtTop;
        curtains->colors = StarColors(color, color);
    }
}

}  // namespace

// Dresses a gas giant in a fixed order: hidden label, base flow, inner starfield, look, texture
// request, then tail or texture-keyed settings. The starfield is coloured last, since several
// earlier steps can still change look.first and look.second.
void Create3DSystemComponent::ConfigureJovian(const std::string& name,
                                              const NullableString& planetType,
                                              const NullableString& planetSubtype,
                                              const NullableString& color, GameObject* jovian,
                                              float axialTilt, bool tail) {
    if (jovian == nullptr) {
        return;
    }
    // The label is made and registered before the gas giant component is checked, so an object
    // without that component still gets one.
    GameObject* label = GameObject::Create("HiddenText", jovian->transform());
    auto* text = label->AddComponent<ScalableText>();
    text->objectName = name;
    text->parent = jovian;
    label->transform()->localScale = engine::Vector3::one();
    label->SetActive(false);
    Scene3Globals::FlightModeTexts.emplace_back(text);

    jovianComponent = jovian->GetComponent<space::GasGiant>();
    space::GasGiant* giant = jovianComponent.get();
    if (giant == nullptr) {
        return;
    }
    // A starting value: Jupiter's own range or a row of kFlowRows can replace it below.
    giant->flowStrength = Random::Range(1.0f, 2.0f);

    GameObject* inner =
        Instantiate(StarfieldInfinitePrefab, DustParent ? DustParent->transform() : nullptr);
    Scene3Globals::JovianStarfield = inner;
    if (inner != nullptr) {
        inner->SetActive(false);
        // Dust is hidden when the setting is off, and also on graphics profile 1 while no choice
        // has been saved. Once the key exists, jovianDust alone decides.
        const bool dustOff = !HalcyraGlobals::jovianDust || (HalcyraGlobals::GraphicsProfile == 1 &&
                                                             !save::KeyExists(kJovianDustKey));
        if (dustOff) {
            SetShown(engine::CopyOfParts<JovianStarfieldParts>(inner).dust, false);
        }
    }
    // Must come before the look is chosen, or it would wipe out the grey ambient of DwarfLook.
    SetAmbient(*giant, Color::black());

    JovianLook look;
    const SolarGiant* solar = nullptr;
    for (const SolarGiant& candidate : kSolarGiants) {
        if (name == candidate.name) {
            solar = &candidate;
        }
    }
    GameObject* pivot = PlanetParent.get();
    if (solar != nullptr) {
        if (pivot != nullptr) {
            // The Solar System's giants keep their real tilt and turn with the system view.
            engine::DestroyImmediate(pivot->GetComponent<input::PitchYawAutoRotate>());
            engine::DestroyImmediate(pivot->GetComponent<input::PitchYaw>());
            pivot->transform()->SetLocalEulerAngles(engine::Vector3(axialTilt, 0, 0));
        }
        giant->flowSpeed = Random::Range(5.0f, 10.0f);
        if (solar->label != nullptr) {
            look.labels = {solar->label};
        }
        // Jupiter flows more gently than the other three: strength 0.2 to 0.6 in place of 1 to 2,
        // and speed 3 to 5 in place of 5 to 10.
        if (name == "Jupiter") {
            giant->flowStrength = Random::Range(0.2f, 0.6f);
            giant->flowSpeed = Random::Range(3.0f, 5.0f);
        } else if (name == "Saturn") {
            if (GameObject* layer = LayersOf(jovian).surfaceLayer.get()) {
                engine::DestroyImmediate(layer);
            }
            MakeAurora(AuroraPrefab, jovian, 1.0f, Color::magenta());
            MakeAurora(AuroraPrefab, jovian, 0.0f, Color::red());
        }
        look.first = Html(solar->first);
        look.second = Html(solar->second);
    } else {
        GeneratedGiantLook(*giant, jovian, planetType, planetSubtype, color, look);
    }
    if (!look.labels.empty()) {
        StartCoroutine(HalcyraGlobals::LoadReference(look.labels, std::nullopt,
                                                     HalcyraGlobals::Instance()->genericTexture,
                                                     giant, NoSecondTarget{}, std::nullopt));
    }

    // Super-puffs and tailed giants share this branch: the gas giant component and cloud layer go
    // off, and one random hue colours what replaces them. The texture-keyed settings are skipped,
    // so look.first stays that hue.
    if (Is(planetSubtype, "Super-puff") || tail) {
        const float hue = Random::Range(0.0f, 360.0f) / 360.0f;
        SetShown(LayersOf(jovian).cloudLayer, false);
        giant->SetEnabled(false);
        look.first = Hsv(hue, 0.5f, 1.0f);
        GameObject* madeTail = nullptr;
        for (const auto& orbit : Scene3Globals::SubStellarOrbits) {
            if (!orbit || orbit->gameObject()->name != name) {
                continue;
            }
            // Whole turns are dropped before the test: 400 becomes 40 and takes JovianTailPrefab,
            // while 630 becomes 270 and takes JovianTailPrefabPlus.
            const double angle = std::fmod(orbit->angle, 360.0);
            const bool trailing = angle > 30.0 && angle < 250.0;
            madeTail = Instantiate(trailing ? JovianTailPrefab : JovianTailPrefabPlus,
                                   jovian->transform());
        }
        // Null for the Solar System's giants, whose auto-rotation was destroyed above, so their
        // spin is not divided.
        auto* spin = pivot ? pivot->GetComponent<input::PitchYawAutoRotate>() : nullptr;
        if (tail && spin != nullptr) {
            spin->speed /= kTailSpinDivisor;
        }
        // A super-puff without a tail uses the same prefab for its glow alone. The dust goes, and
        // the glow fades from the giant's own tint to a pale version of the random hue.
        if (!tail && madeTail != nullptr) {
            const JovianTailParts parts = engine::CopyOfParts<JovianTailParts>(madeTail);
            if (GameObject* dust = parts.dust.get()) {
                engine::DestroyImmediate(dust);
            }
            GameObject* first = parts.glow.get();
            if (auto* depth = first ? first->GetComponent<space::AtmosphereDepthTex>() : nullptr) {
                depth->innerColor = giant->color;
                depth->horizonColor = look.first;
                depth->outerColor = Hsv(hue, 0.15f, 1.0f);
            }
        }
    } else {
        ApplyTextureKeyedSettings(*giant, look);
    }

    if (inner != nullptr) {
        // The true argument asks for inactive objects as well, which matters because inner was
        // switched off above.
        for (space::Starfield* field : inner->GetComponentsInChildren<space::Starfield>(true)) {
            field->starColors = StarColors(look.first, look.second);
        }
    }
    if (ui::Image* core = Scene3Globals::OuterCore.get()) {
        core->color = Color(look.first.r, look.first.g, look.first.b, kOuterCoreAlpha);
    }
    // The early returns above leave the object with its old name.
    jovian->name = name;
}

}  // namespace Orvenna::SectorScene
