// Stars, brown dwarfs and rogue giants, black holes, nuclei, magnetars and pulsars.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "builder/BodyKinds.h"
#include "builder/BuilderShared.h"
#include "builder/CopyMaterial.h"
#include "builder/Create3DSystemComponent.h"
#include "builder/VisitTemplateParts.h"
#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "sector/RotateAxisTilt.h"
#include "sector/Scene3Globals.h"
#include "sector/StarPulseAnimation.h"
#include "sector/SystemViewParts.h"

namespace Orvenna::SectorScene {

namespace {

using namespace bodykinds;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr std::array<const char*, 5> kYoungStarWords = {"T Tau", "Pre-main", "Young", "Herbig",
                                                        "Post-AGB"};
// A gas giant standing in for a brown dwarf without moons to measure it by.
constexpr float kDwarfSizeInTerrestrialScales = 10.0f;
constexpr float kMaxDwarfSize = 1000000.0f;
constexpr float kPairSquash = 0.85f;
// Oblateness times 200 multiplies the spin: 0.005 leaves the speed as it is, 0.1 makes it 20 times
// as fast.
constexpr float kOblateSpin = 200.0f;
constexpr float kLDwarfCorona = 0.03f;
constexpr float kMaxPulsarSpin = 80.0f;
constexpr float kPulsarSpinPeriods = 20.0f;
constexpr float kMagnetarNebulaSpin = -20.0f;

const Color kDefaultFirst = Color::cyan();
const Color kDefaultSecond = Color::magenta();

template <class T>
T* On(const engine::Ref<GameObject>& part) {
    GameObject* object = part.get();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

bool IsYoungStar(const NullableString& type) {
    return std::any_of(kYoungStarWords.begin(), kYoungStarWords.end(),
                       [&type](const char* word) { return Contains(type, word); });
}

bool IsCoolDwarf(const NullableString& base1) {
    return Is(base1, "T") || Is(base1, "Y");
}

input::PitchYawAutoRotate* AutoRotation(GameObject* object) {
    return object ? object->GetComponent<input::PitchYawAutoRotate>() : nullptr;
}

engine::Gradient MakeGradient(Color first, Color second) {
    auto [colors, alphas] = CommonGlobals::CreateGradient(first, second, 0, 1, 1, 1, 0, 1);
    engine::Gradient gradient;
    gradient.SetKeys(colors, alphas);
    return gradient;
}

// The pulse of the prominences by the catalogue's PULSE word; other words keep the template's.
void ApplyPulse(StarPulseAnimation& pulse, const NullableString& word) {
    if (Is(word, "Short")) {
        pulse.pr1Rmax = pulse.pr2Rmax = 1.8f;
        pulse.duration = 0.3f;
    } else if (Is(word, "Erruption") || Is(word, "Diameter") || Is(word, "Erratic")) {
        pulse.pr1Rmax = pulse.pr2Rmax = 1.8f;
        pulse.duration = 3.5f;
        pulse.erratic = pulse.erratic || Is(word, "Erratic");
    }
}

// Picks the style name and, on the way, sets the surface's pulse, so the call matters beyond its
// result. The Sun returns first and keeps the template's pulse.
std::string StarStyle(const SystemComponent& sc, GameObject* surface) {
    if (Is(sc.NAME, "Sun")) {
        return "Sun";
    }
    if (auto* pulse = surface ? surface->GetComponent<StarPulseAnimation>() : nullptr) {
        ApplyPulse(*pulse, sc.PULSE);
    }
    if (Is(sc.PULSE, "Spots") || Is(sc.PULSE, "Rotate")) {
        return "Variable";
    }
    // The random number is drawn before the L test, so an L star uses one up as well and later
    // draws do not shift with the class.
    if (engine::Random::Range(0, 2) == 1 && !Is(sc.BASE1, "L")) {
        return "Inverse";
    }
    return Is(sc.BASE1, "L") ? "L" : "Other";
}

// The tiling and twist of an accretion ring, on its own copy of the ring material.
void TwistRing(space::Ring* ring) {
    // Both numbers are drawn before the null check, so a missing ring does not shift the random
    // draws that follow.
    const int tiling = engine::Random::Range(1, 3);
    const float twist = engine::Random::Range(-3.0f, -1.0f);
    if (ring == nullptr) {
        return;
    }
    ring->sourceMaterial = engine::CopyMaterial(ring->sourceMaterial);
    ring->sourceMaterial->SetInt(space::Ring::kDetailTiling, tiling);
    ring->sourceMaterial->SetFloat(space::Ring::kDetailTwist, twist);
}

// An entry past the end of the list leaves the ring's texture as it was, and a missing ring is
// ignored.
void SetRingTexture(space::Ring* ring, std::size_t entry) {
    const std::vector<engine::TexturePtr>& textures = Scene3Globals::Instance()->AccretionColors;
    if (ring != nullptr && entry < textures.size()) {
        ring->mainTex = textures[entry];
    }
}

// The companion star a stellar black hole feeds on: the system's single stars in their order,
// until one of the four codes that end the walk has been taken.
std::pair<std::string, Color> CompanionClass() {
    // With no stars listed the companion stays a blue B star. Each star replaces the one before
    // until UKN, O, A or W is taken: G, A, K gives A, while F, G gives G, the last in the list.
    std::string code = "B";
    Color color = Color::blue();
    for (const auto& [entryCode, entryColor] : Scene3Globals::SystemSpectrum) {
        if (code != "UKN" && code != "O" && code != "A" && code != "W") {
            code = entryCode;
            color = entryColor;
        }
    }
    return {code, color};
}

// Ring texture entry and background gradient of a stellar black hole by its companion's class.
struct AccretionLook {
    int entry;  // -1 keeps the template's texture
    Color first;
    Color second;
};
// Classes without a branch, such as B or O, get entry -1 and the default cyan and magenta
// background. DA begins with D and takes entry 1.
AccretionLook AccretionLookOf(const std::string& code) {
    if (code == "F" || code == "G") {
        return {2, Color::white(), Color::yellow()};
    }
    if (code == "M" || code.find('C') != std::string::npos) {
        return {4, Color::red(), Color::magenta()};
    }
    if (code == "K") {
        return {3, Color::yellow(), Color::red()};
    }
    if (code.rfind('D', 0) == 0) {
        return {1, Color::white(), Color::cyan()};
    }
    return {-1, kDefaultFirst, kDefaultSecond};
}

// Compares the squared distance with 1e-10, so colours closer than 0.00001 count as equal despite
// float rounding.
bool DiffersFromGreen(Color color) {
    const Color d = color - Color::green();
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a >= 1e-10f;
}

// Sets the common look of a nucleus jet; CreateNucleus then overrides size and lifetime for some
// types.
void SetJet(space::ParticleSystem* jet, Color a, Color b) {
    if (jet == nullptr) {
        return;
    }
    jet->startColor = space::MinMaxColor(a, b);
    jet->emissionRate = 4.0f;
    jet->sizeOverLifetime = 1.0f;
    jet->startSpeed = 3.0f;
    jet->startSize = 1.0f;
}

}  // namespace

void Create3DSystemComponent::SetBackgroundGradient(Color first, Color second) {
    if (space::StarfieldInfinite* stars = starfield.get()) {
        // The gradient is put in place before the rebuild, so that the mesh is built with the new
        // colours.
        stars->starColors = MakeGradient(first, second);
        stars->RebuildMesh();
    }
}

float Create3DSystemComponent::GetRadiusScale(SystemComponent& parentSysComp) {
    float largest = 0.0f;
    if (parentSysComp.MOONCHILDREN) {
        for (const ComponentPtr& moon : *parentSysComp.MOONCHILDREN) {
            if (!moon) {
                continue;
            }
            largest = std::max(largest, moon->RADIUS_KM);
            // Moons measured here count 71492 km per Jupiter radius.
            for (auto [radius, km] : {std::pair{moon->RADIUS_EARTH, kKmPerEarthRadius},
                                      std::pair{moon->RADIUS_JUPITER, 71492.0f}}) {
                // A radius of exactly 1 counts as not given. A converted radius that beats the
                // largest so far is also written to the moon's RADIUS_KM, so the call changes the
                // moons it measures.
                if (radius != 1.0f && radius * km > largest) {
                    largest = radius * km;
                    moon->RADIUS_KM = largest;
                }
            }
        }
        // Nothing above the placeholder 1 was found, so the moons give no usable measure and a
        // fixed scale is returned.
        if (largest == 1.0f) {
            return 10.0f;
        }
        // Moons without a radius cannot measure their planet: it keeps scale 1, and its moons
        // are sized by their own radii.
        const bool anyMoon =
            std::any_of(parentSysComp.MOONCHILDREN->begin(), parentSysComp.MOONCHILDREN->end(),
                        [](const ComponentPtr& moon) { return moon != nullptr; });
        if (largest == 0.0f && anyMoon) {
            return 1.0f;
        }
    }
    const ObjectInfo* system = Scene3Globals::objInfo.get();
    // Here largest is 0 when there was no moon at all, and the division then gives 0. In the Solar
    // System the parent's own radius does not enter the result.
    if (largest == 0.0f || (system != nullptr && Is(system->NAME, "The Solar System"))) {
        return largest / HalcyraGlobals::TerrestrialScale;
    }
    const float scale = parentSysComp.RADIUS_KM / largest;
    // The scale is used as a divisor, so a zero, negative or non-finite ratio becomes 1.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

// Builds the star from its template in steps: nebula, surface look, shape, then, for a cool dwarf
// or a planet, the swap for a gas giant. The object comes back switched off and entered in
// RocketStarVisuals; null means that the star or its replacement could not be instantiated.
GameObject* Create3DSystemComponent::CreateStar(SystemComponent& sc, Color color) {
    GameObject* star = Instantiate(StarPrefab, ShipRoot());
    if (star == nullptr) {
        return nullptr;
    }
    const bool young = IsYoungStar(sc.TYPE);
    const StarBodyParts parts = engine::CopyOfParts<StarBodyParts>(star);
    if (GameObject* nebula = parts.nebula.get(); young && nebula != nullptr) {
        nebula->SetActive(true);
        if (auto* field = nebula->GetComponent<space::StarfieldNebula>()) {
            field->starColors = MakeGradient(color, color);
        }
    }
    GameObject* surface = parts.surface.get();
    auto* look = surface ? surface->GetComponent<CopyMaterial>() : nullptr;
    auto* pulse = surface ? surface->GetComponent<StarPulseAnimation>() : nullptr;
    if (look != nullptr && pulse != nullptr) {
        // A copy's pulse breathes the copy's own prominences, which its look found on waking.
        pulse->Prominence1 = look->Prominence1;
        pulse->Prominence2 = look->Prominence2;
    }
    const std::string style = StarStyle(sc, surface);
    if (look != nullptr) {
        look->StellarObject(color, style, currentPairType);
    }

    star->name = sc.NAME.value_or("");
    input::PitchYawAutoRotate* spin = AutoRotation(star);
    if (currentPairType) {
        // A star in a pair is narrowed on y and z, which leaves it longest along x; its spin is
        // stopped so that the long axis stays put.
        star->transform()->localScale = Vector3(1.0f, kPairSquash, kPairSquash);
        if (spin != nullptr) {
            spin->speed = 0.0f;
        }
    }
    if (sc.OBLATENESS > 0.0f) {
        // The reference lets the change reach the transform. It works on the scale the pair step
        // left: 0.85 with oblateness 0.1 becomes 0.765. The spin is multiplied, so a pair's zero
        // speed stays zero.
        Vector3& scale = star->transform()->localScale;
        scale.y -= sc.OBLATENESS * scale.y;
        if (spin != nullptr) {
            spin->speed *= sc.OBLATENESS * kOblateSpin;
        }
    }
    if (Is(sc.BASE1, "L") && surface != nullptr) {
        // An L dwarf shows no prominences; its corona is thin.
        for (GameObject* prominence : {parts.prominence1.get(), parts.prominence2.get()}) {
            if (prominence != nullptr) {
                engine::DestroyImmediate(prominence);
            }
        }
        if (auto* corona = On<space::Atmosphere>(parts.corona)) {
            corona->height = kLDwarfCorona;
        }
    }

    GameObject* object = star;
    const bool giant = IsCoolDwarf(sc.BASE1) || Is(sc.TYPE, kPlanet);
    if (giant) {
        // This destroys the star, so for a giant the pointers and parts taken from it must not be
        // used from here on; object is the one to work with.
        object = ReplaceByGasGiant(sc, star);
    }
    if (object == nullptr) {
        return nullptr;
    }
    object->SetActive(false);
    if (!young && !IsCoolDwarf(sc.BASE1)) {
        // A star without an envelope loses its nebula; a rogue giant, in the same place, its
        // haze.
        GameObject* second =
            giant ? engine::CopyOfParts<JovianParts>(object).haze.get() : parts.nebula.get();
        if (second != nullptr) {
            engine::Destroy(second);
        }
    }
    Scene3Globals::RocketStarVisuals.emplace_back(object);
    return object;
}

// Takes over the star and destroys it at once, so a null result leaves neither star nor giant. The
// radius must be settled before GetRadiusScale is called, and the scale before the size.
GameObject* Create3DSystemComponent::ReplaceByGasGiant(SystemComponent& sc, GameObject* star) {
    engine::DestroyImmediate(star);
    // The earlier planet parent is destroyed before its reference is overwritten below; otherwise
    // it would stay in the scene beside the new one.
    if (GameObject* previous = PlanetParent.get()) {
        engine::DestroyImmediate(previous);
    }
    PlanetParent = Instantiate(PlanetParentPrefab, ShipRoot());
    // A radius of 1 means not given. The Earth radius is preferred and the Jupiter radius is the
    // fallback; with neither, RADIUS_KM stays 1.
    if (sc.RADIUS_KM == 1.0f) {
        if (sc.RADIUS_EARTH != 1.0f) {
            sc.RADIUS_KM = sc.RADIUS_EARTH * kKmPerEarthRadius;
        } else if (sc.RADIUS_JUPITER != 1.0f) {
            sc.RADIUS_KM = sc.RADIUS_JUPITER * kKmPerJupiterRadius;
        }
    }
    HalcyraGlobals::ParentScale = GetRadiusScale(sc);
    GameObject* giant =
        Instantiate(JovianPrefab, PlanetParent ? PlanetParent->transform() : ShipRoot());
    if (giant == nullptr) {
        return nullptr;
    }
    Scene3Globals::RocketVisuals.emplace_back(giant);
    // BASE1 has a value when it is read here: CreateStar calls this for a planet or for class T or
    // Y, which give TDwarf and YDwarf.
    const NullableString planetType =
        Is(sc.TYPE, kPlanet) ? NullableString("Rogue") : NullableString(*sc.BASE1 + "Dwarf");
    ConfigureJovian(sc.NAME.value_or(""), planetType, std::nullopt, sc.COLOR, giant, sc.AXIALTILT,
                    false);
    const float parentScale = HalcyraGlobals::ParentScale;
    // A scale of 0 means there were no moons to measure by, and it cannot be a divisor. The size
    // is then ten terrestrial scales, 10000 for a scale of 1000, and at most 1000000.
    HalcyraGlobals::ParentSize =
        parentScale == 0.0f
            ? std::min(HalcyraGlobals::TerrestrialScale * kDwarfSizeInTerrestrialScales,
                       kMaxDwarfSize)
            : sc.RADIUS_KM / parentScale;
    giant->transform()->localScale = Vector3::one() * HalcyraGlobals::ParentSize;
    return giant;
}

// The colour passed in is not used: the look comes from the companion star that CompanionClass
// picks. Its class decides the ring texture and the background, its colour the tint. The hole is
// returned switched off.
GameObject* Create3DSystemComponent::CreateStellarBlackHole(SystemComponent& sc, Color color) {
    (void)color;
    const auto [code, companion] = CompanionClass();
    GameObject* hole = Instantiate(BlackHolePrefab, ShipRoot());
    if (hole == nullptr) {
        return nullptr;
    }
    hole->name = sc.NAME.value_or("");
    const BlackHoleParts parts = engine::CopyOfParts<BlackHoleParts>(hole);
    // A stellar black hole shows no jets.
    for (GameObject* jet : {parts.jetNorth.get(), parts.jetSouth.get()}) {
        if (jet != nullptr) {
            engine::DestroyImmediate(jet);
        }
    }
    auto* ring = On<space::Ring>(parts.ring);
    const AccretionLook look = AccretionLookOf(code);
    if (look.entry >= 0) {
        SetRingTexture(ring, static_cast<std::size_t>(look.entry));
    }
    SetBackgroundGradient(look.first, look.second);
    TwistRing(ring);
    hole->SetActive(false);
    // A green companion leaves the template's tint in place.
    if (auto* lensing = On<space::BlackHole>(parts.hole); lensing && DiffersFromGreen(companion)) {
        lensing->tintColor = companion;
    }
    return hole;
}

// Both jets first get a common look; the type then decides whether they stay and how large the
// ring is and which texture it has. A type without a branch keeps those first jets and the
// template's ring. Unlike the other bodies built here, the hole is not switched off.
GameObject* Create3DSystemComponent::CreateNucleus(SystemComponent& sc, Color color) {
    (void)color;
    GameObject* hole = Instantiate(BlackHolePrefab, ShipRoot());
    if (hole == nullptr) {
        return nullptr;
    }
    hole->name = sc.NAME.value_or("");
    const Color a = Html("#3E5D8A");
    const Color b = Html("#2F4663");
    const BlackHoleParts parts = engine::CopyOfParts<BlackHoleParts>(hole);
    if (auto* lensing = On<space::BlackHole>(parts.hole)) {
        lensing->tintColor = b;
    }
    GameObject* jets[2] = {parts.jetNorth.get(), parts.jetSouth.get()};
    const Vector3 jetPositions[2] = {Vector3(0, 5, 0), Vector3(0, -5, 0)};
    for (int index = 0; index < 2; ++index) {
        if (jets[index] != nullptr) {
            jets[index]->transform()->localPosition = jetPositions[index];
            SetJet(jets[index]->GetComponent<space::ParticleSystem>(), a, b);
        }
    }
    // Skips a missing jet or one without particles. It must not run once the jets are destroyed,
    // since the array would still hold their old pointers.
    auto eachJet = [&jets](auto&& apply) {
        for (GameObject* jet : jets) {
            if (auto* particles = jet ? jet->GetComponent<space::ParticleSystem>() : nullptr) {
                apply(*particles);
            }
        }
    };

    auto* ring = On<space::Ring>(parts.ring);
    const NullableString& type = sc.TYPE;
    // This test comes first, so a type that contains kLINER loses its jets even if it begins with
    // kSeyfert.
    if (Is(type, kIntermediateMassBlackHole) || Contains(type, kLINER)) {
        for (GameObject* jet : jets) {
            if (jet != nullptr) {
                engine::DestroyImmediate(jet);
            }
        }
        if (ring != nullptr) {
            ring->radiusOuter = 3.0f;
        }
        SetRingTexture(ring, 0);
    } else if (Is(type, kQuasar) || Is(type, kBlazar) || Is(type, kRadioGalaxyCore)) {
        if (ring != nullptr) {
            ring->radiusOuter = 7.0f;
        }
        SetRingTexture(ring, 3);
    } else if (Is(type, kBLLac)) {
        // Drawn once outside the lambda so that both jets get the same size and lifetime.
        const float size = engine::Random::Range(0.2f, 1.8f);
        const int lifetime = engine::Random::Range(1, 4);
        eachJet([size, lifetime](space::ParticleSystem& jet) {
            jet.startLifetime = static_cast<float>(lifetime);
            jet.sizeOverLifetime = size;
        });
        const int outer = engine::Random::Range(3, 7);
        if (ring != nullptr) {
            ring->radiusOuter = static_cast<float>(outer);
        }
        SetRingTexture(ring, 3);
    } else if (Is(type, kSupermassiveBlackHole) || (type && type->rfind(kSeyfert, 0) == 0)) {
        eachJet([](space::ParticleSystem& jet) {
            jet.sizeOverLifetime = 0.4f;
            jet.startLifetime = 1.0f;
        });
        if (ring != nullptr) {
            ring->radiusOuter = 3.0f;
        }
        SetRingTexture(ring, 3);
    }
    // Checked after the type's branch, so a Dustless system hides the ring whatever texture and
    // radius it was given.
    const ObjectInfo* system = Scene3Globals::objInfo.get();
    if (system != nullptr && Is(system->AGNTYPE, "Dustless")) {
        if (GameObject* ringObject = parts.ring.get()) {
            ringObject->SetActive(false);
        }
    }
    TwistRing(ring);
    return hole;
}

GameObject* Create3DSystemComponent::CreateMagnetar(SystemComponent& sc, Color color) {
    (void)color;
    GameObject* magnetar = Instantiate(Scene3Globals::MagnetarPrefab, ShipRoot());
    if (magnetar == nullptr) {
        return nullptr;
    }
    // The nebula hangs under the magnetar and so disappears with it when that is switched off
    // below. If it cannot be created the magnetar is still built.
    if (GameObject* nebula = Instantiate(Scene3Globals::PCEBPrefab, magnetar->transform())) {
        if (auto* spin = AutoRotation(nebula)) {
            spin->speed = kMagnetarNebulaSpin;
        }
        if (auto* field = nebula->GetComponent<space::StarfieldNebula>()) {
            field->color = Color::white();
        }
    }
    magnetar->name = sc.NAME.value_or("");
    magnetar->SetActive(false);
    SetBackgroundGradient(kDefaultFirst, kDefaultSecond);
    Scene3Globals::RocketStarVisuals.emplace_back(magnetar);
    return magnetar;
}

GameObject* Create3DSystemComponent::CreatePulsar(SystemComponent& sc, Color color) {
    (void)color;
    GameObject* pulsar = Instantiate(Scene3Globals::PulsarPrefab, ShipRoot());
    if (pulsar == nullptr) {
        return nullptr;
    }
    pulsar->name = sc.NAME.value_or("");
    auto* tilt = pulsar->GetComponent<RotateAxisTilt>();
    // A period of 0 would mean dividing by zero, so the template's speed stays.
    if (tilt != nullptr && sc.BARYCENTRICPER_S != 0.0f) {
        // A period of 1 gives speed 20 and 0.25 gives 80; shorter periods are held at 80.
        tilt->rotSpeed = std::min(kPulsarSpinPeriods / sc.BARYCENTRICPER_S, kMaxPulsarSpin);
    }
    pulsar->SetActive(false);
    SetBackgroundGradient(kDefaultFirst, kDefaultSecond);
    Scene3Globals::RocketStarVisuals.emplace_back(pulsar);
    return pulsar;
}

}  // namespace Orvenna::SectorScene
