// Inside a gas giant: the stages of the dive, chosen one per frame from the label distance, and
// the solid core generated under the cloud tops.
#include <optional>
#include <string>
#include <vector>

#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "extras/ScalableText.h"
#include "flight/DistanceCheck.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/maths/ColorUtility.h"
#include "platform/maths/Random.h"
#include "platform/maths/Vector4.h"
#include "platform/space/GravitySource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Signals.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene {

namespace {

using engine::GameObject;
using engine::Random;

// A higher render queue draws later, so 3002 puts the ring after whatever draws at 3000.
constexpr int kRingQueueFront = 3000;
constexpr int kRingQueueBehind = 3002;
constexpr int kCoreSurfaceQueue = 2000;
// The starfield's children: dust, the outer layer, the inner layer.
constexpr int kDust = 0;
constexpr int kOuterLayer = 1;
constexpr int kInnerLayer = 2;

// The core's random looks.
constexpr float kGlossFrom = 0.0f;
constexpr float kFirstGlossTo = 0.2f;
constexpr float kGlossTo = 0.5f;
constexpr float kBumpFrom = 0.6f;
constexpr float kBumpTo = 1.5f;
constexpr float kMetallicFrom = 0.3f;
constexpr float kMetallicTo = 0.7f;
constexpr int kFrequencyFrom = 150;
constexpr int kFrequencyTo = 199;
constexpr float kAmplitudeFrom = 50.0f;
constexpr float kAmplitudeTo = 75.0f;
constexpr float kDisplacementFrom = 1200.0f;
constexpr float kDisplacementTo = 1700.0f;
constexpr float kSeaRadiusScales = 4.0f;
constexpr float kSeaSmoothness = 0.4f;
constexpr float kAtmosphereHeightShare = 0.0625f;
constexpr const char* kCoreSea = "#0C0F33";
constexpr const char* kCoreSuffix = " Core";
constexpr const char* kDetailPlanetType = "Pulsar planet";

const std::vector<std::string> kAlbedoLabels = {"Alien4_Albedo"};
const std::vector<std::string> kDetailLabels = {
    "PlanetDetail1",  "PlanetDetail2",  "PlanetDetail4",  "PlanetDetail5",
    "PlanetDetail6",  "PlanetDetail7",  "PlanetDetail8",  "PlanetDetail10",
    "PlanetDetail12", "PlanetDetail13", "PlanetDetail14", "PlanetDetail15"};
const std::vector<std::string> kBumpLabels = {"Alien5", "Frozen3", "Tropical1", "Tropical2",
                                              "Tropical3"};
const std::vector<std::string> kHeightLabels = {
    "Lava1_Height",     "Alien5_Height",    "Frozen1_Height",  "Barren1_Height",
    "Tropical1_Height", "Tropical2_Height", "Tropical3_Height"};

engine::Color Html(const char* text) {
    engine::Color color;
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

// A null object is ignored, so callers can pass template parts or starfield layers that may be
// absent without testing them first.
void SetShown(GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Switches the whole object that carries the image, not just the image, and does nothing when no
// outer core is set.
void SetOuterCoreShown(bool shown) {
    if (ui::Image* image = Scene3Globals::OuterCore.get()) {
        image->gameObject()->SetActive(shown);
    }
}

// Gives null when there is no starfield or it has too few children: with two children, index 2
// fails the test. SetShown then ignores the null, so a shorter starfield loses a layer but the
// dive goes on.
GameObject* StarfieldLayer(int index) {
    GameObject* field = Scene3Globals::JovianStarfield.get();
    if (field == nullptr || index >= field->transform()->childCount()) {
        return nullptr;
    }
    return field->transform()->GetChild(index)->gameObject();
}

// The core's atmosphere and haze, which the first graphics profile shows only deep inside.
void SetCoreSkyShown(GameObject* core, bool shown) {
    // Other graphics profiles return here, so for them GoDeeper leaves the atmosphere and haze as
    // BuildCore set them.
    if (core == nullptr || HalcyraGlobals::GraphicsProfile != 1) {
        return;
    }
    const TerrainPlanetParts parts = TerrainPlanetParts::Of(core);
    SetShown(parts.atmosphereObject, shown);
    SetShown(parts.haze, shown);
}

// The material a core part draws with, as its own copy so that no other planet changes.
engine::MaterialPtr OwnCopy(engine::MaterialPtr& slot) {
    // The slot is a reference, so the part itself now holds the copy. Settings written through the
    // returned pointer therefore show on that part.
    slot = engine::CopyMaterial(slot);
    return slot;
}

}  // namespace

// A pure choice from its arguments: the order of the tests is the order of the stages, and the
// flags record which stages are done. With om 1,000,000 and all flags clear, a ship suddenly at dl
// 90,000 gets DiveIn, Deeper, InnerLayerOff and then NearCore on successive calls. Moving a test
// changes which stage goes first.
DistanceCheck::GiantRow DistanceCheck::ChooseGiantRow(const GiantState& state, double dl,
                                                      double om) {
    // For om 1,000,000 the inner view begins below 400,000 and the last starfield limit is 100,000
    // + 3,000 = 103,000.
    const double inner = kInnerViewShare * om;
    const double last = om / 10.0 + kLastStarfieldOffset;
    if (dl < om && !state.coreMode) {
        return GiantRow::DiveIn;
    }
    // No test of coreMode is needed: for a positive om, inner is less than om, so DiveIn would
    // have been chosen above if the core were not there yet.
    if (dl < inner && !state.flipStarfields) {
        return GiantRow::Deeper;
    }
    // Both this test and the one above are strict, so a ship at exactly the inner distance keeps
    // its current stage.
    if (dl > inner && state.flipStarfields) {
        return GiantRow::BackUp;
    }
    if (dl < last && !state.flipLastStarfield) {
        return GiantRow::InnerLayerOff;
    }
    if (dl > last && state.flipLastStarfield) {
        return GiantRow::InnerLayerOn;
    }
    // Applying this row or the next changes no flag tested here, so they are chosen again on every
    // call while the distance holds. What they do must bear repeating.
    if (dl < kNearCore && state.coreMode) {
        return GiantRow::NearCore;
    }
    if (dl >= kNearCore && dl < om && state.coreMode) {
        return GiantRow::BetweenCoreAndClouds;
    }
    // Comes after BackUp and InnerLayerOn on purpose. A ship that leaps from the depths to beyond
    // om first gets those rows and only then loses the core, so for om 1,000,000 both starfield
    // flags are clear again by the next dive.
    if (dl > om && state.coreMode) {
        return GiantRow::ClimbOut;
    }
    // Reached beyond the clouds with no core, or at exactly om with one.
    return GiantRow::Rings;
}

// Takes a snapshot of the flags, picks one row and applies it. The row changes the flags
// themselves, which is what lets the next call move on to a later stage.
void DistanceCheck::GiantSteps(ScalableText& label, double dl) {
    const GiantState state{Scene3Globals::isJovianCore, flipStarfields, flipLastStarfield};
    const GiantRow row = ChooseGiantRow(state, dl, Scene3Globals::oblateMedian);
    ApplyGiantRow(row, label, dl);
    lastGiantRow_ = row;
    ++giantRowsApplied_;
    // Runs after the row so that it sees isJovianCore as the row left it: already true on the call
    // that dives in, already false on the one that climbs out.
    CoreLandingOffer(dl);
}

void DistanceCheck::ApplyGiantRow(GiantRow row, ScalableText& label, double dl) {
    CameraMoveJoystick* move = cameraMoveJoystick.get();
    switch (row) {
        case GiantRow::DiveIn:
            BuildCore(label);
            break;
        case GiantRow::Deeper:
            GoDeeper();
            break;
        case GiantRow::BackUp:
            BackUp();
            break;
        case GiantRow::InnerLayerOff:
        case GiantRow::InnerLayerOn:
            SetInnerLayer(row == GiantRow::InnerLayerOn);
            // One toggle serves both rows, because ChooseGiantRow picks Off only while the flag is
            // clear and On only while it is set.
            flipLastStarfield = !flipLastStarfield;
            break;
        case GiantRow::NearCore:
            SetMinimumSpeed(oldSpeed);
            break;
        case GiantRow::BetweenCoreAndClouds:
            // Holds the minimum at the maximum, as BuildCore does on entry, so slow flight comes
            // back only with the NearCore row or on climbing out. Without a controller the saved
            // speed stands in.
            SetMinimumSpeed(move != nullptr ? move->speedMax : oldSpeed);
            break;
        case GiantRow::ClimbOut:
            ClimbOut();
            break;
        case GiantRow::Rings:
            Rings(dl);
            break;
    }
}

void DistanceCheck::GoDeeper() {
    ui::Signals::Send(appsignals::ShakeOff);
    if (Scene3Globals::JovianStarfield) {
        SetShown(StarfieldLayer(kDust), false);
        SetShown(StarfieldLayer(kOuterLayer), false);
        SetShown(StarfieldLayer(kInnerLayer), true);
        SetShown(innerCore.get(), true);
        SetOuterCoreShown(false);
        SetCoreSkyShown(jovianCoreGO.get(), true);
    }
    // Flipped even when there is no starfield to switch. Otherwise Deeper would be chosen again on
    // every call and block the rows after it.
    flipStarfields = !flipStarfields;
}

void DistanceCheck::BackUp() {
    ui::Signals::Send(appsignals::ShakeOn);
    SetShown(innerCore.get(), false);
    SetOuterCoreShown(true);
    if (Scene3Globals::JovianStarfield) {
        // Dust returns only if the setting allows it, while the outer layer returns regardless.
        if (HalcyraGlobals::jovianDust) {
            SetShown(StarfieldLayer(kDust), true);
        }
        SetShown(StarfieldLayer(kOuterLayer), true);
        SetShown(StarfieldLayer(kInnerLayer), false);
    }
    flipStarfields = !flipStarfields;
}

// Ends the stay inside the giant that BuildCore began. Clearing isJovianCore lets DiveIn be chosen
// again, and a later dive then builds a new core with newly drawn looks instead of reusing this
// one.
void DistanceCheck::ClimbOut() {
    ui::Signals::Send(appsignals::ShieldOff);
    ui::Signals::Send(appsignals::ShakeOff);
    // ForceField reads this flag on contact, so from here on a touch makes the shield flare and
    // fade again instead of staying lit.
    HalcyraGlobals::isInsideJovian = false;
    SetOuterCoreShown(false);
    if (GameObject* core = jovianCoreGO.get()) {
        engine::DestroyImmediate(core);
    }
    Scene3Globals::isJovianCore = false;
    SetMinimumSpeed(oldSpeed);
    SetShown(Scene3Globals::JovianStarfield.get(), false);
    SetRingQueue(kRingQueueBehind);
}

// The flag remembers which queue was set here last, so each crossing of 3,000,000 writes the
// material once. Going out to 3,000,000 sets 3000; coming back to 2,999,999 sets 3002; further
// calls on the same side do nothing. At 110,000 or less the queue is left alone.
void DistanceCheck::Rings(double dl) {
    if (dl >= kRingFar && !flipRingMat) {
        SetRingQueue(kRingQueueFront);
        flipRingMat = !flipRingMat;
    } else if (dl > kNearCore && dl < kRingFar && flipRingMat) {
        SetRingQueue(kRingQueueBehind);
        flipRingMat = !flipRingMat;
    }
}

void DistanceCheck::CoreLandingOffer(double dl) {
    if (!Scene3Globals::isJovianCore) {
        return;
    }
    // showLandingButton makes the button and the shared flag change once per crossing instead of
    // on every call. At exactly 100,700 neither branch runs, so the offer stays as it was.
    if (dl < kCoreLanding && !showLandingButton) {
        ShowWalkButton(true);
        Scene3Globals::showPlayerButton = true;
        showLandingButton = true;
    } else if (dl > kCoreLanding && showLandingButton) {
        ShowWalkButton(false);
        Scene3Globals::showPlayerButton = false;
        showLandingButton = false;
    }
}

void DistanceCheck::SetInnerLayer(bool active) const {
    if (Scene3Globals::JovianStarfield) {
        SetShown(StarfieldLayer(kInnerLayer), active);
    }
}

// --- The core

void DistanceCheck::BuildCore(ScalableText& label) {
    ui::Signals::Send(appsignals::ShieldOn);
    ui::Signals::Send(appsignals::ShakeOn);
    // Set along with the ShieldOn signal: the signal lights the shield, and this flag keeps
    // ForceField from starting a fade at the next contact.
    HalcyraGlobals::isInsideJovian = true;
    SetOuterCoreShown(true);

    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    GameObject* giant = label.parent.get();
    // The core becomes a child of the giant. Without the globals instance or a giant there is no
    // core, and the rest of the dive still runs.
    GameObject* core =
        edition != nullptr && giant != nullptr
            ? GameObject::Instantiate(edition->LargeTerrestrialPrefab.get(), giant->transform())
            : nullptr;
    if (core != nullptr) {
        jovianCoreGO = core;
        // Switched off while it is dressed and on again afterwards, so its parts are enabled anew
        // with the values set here and not the template's.
        core->SetActive(false);
        // Undoes the scale inherited from the giant: with a ParentSize of 4 the local scale is
        // 0.25, which under a parent scaled by 4 comes out as 1. A size of zero falls back to 1 to
        // avoid dividing by it.
        const float size = HalcyraGlobals::ParentSize;
        core->transform()->localScale =
            engine::Vector3::one() * (size != 0.0f ? 1.0f / size : 1.0f);
        // The template's parts by their template index, before any of them is removed.
        TerrainPlanetParts parts = TerrainPlanetParts::Of(core);
        engine::DestroyImmediate(parts.cloudObject);
        engine::DestroyImmediate(parts.extraLayer);
        // These are plain pointers to what was just destroyed, so they are cleared before the
        // dressing steps get the parts.
        parts.cloudObject = parts.extraLayer = nullptr;
        parts.clouds = nullptr;
        DressCoreSurface(parts);
        DressCoreSeasAndSky(parts);
        core->name = label.objectName + kCoreSuffix;
        SetShown(parts.atmosphereObject, false);
        core->SetActive(true);
        SetShown(parts.secondOceanObject, true);
        // Under this profile the haze stays off as well, until GoDeeper shows both through
        // SetCoreSkyShown.
        if (HalcyraGlobals::GraphicsProfile == 1) {
            SetShown(parts.atmosphereObject, false);
            SetShown(parts.haze, false);
        }
    }
    // Set even if no core could be built, or DiveIn would be chosen again on every call and the
    // later stages would never come.
    Scene3Globals::isJovianCore = true;
    if (CameraMoveJoystick* move = cameraMoveJoystick.get()) {
        move->speedMin = move->speedMax;
    }
    SetShown(Scene3Globals::JovianStarfield.get(), true);
    SetRingQueue(kRingQueueFront);
}

// Needs the globals instance, which BuildCore has already checked by the time it has a core. The
// material holder and the terrain share one copied material, so each setting below reaches both
// and the source material stays unchanged.
void DistanceCheck::DressCoreSurface(TerrainPlanetParts& parts) {
    HalcyraGlobals* edition = HalcyraGlobals::Instance();
    engine::MaterialPtr surface = engine::CopyMaterial(edition->CopyMat);
    if (parts.materialHolder != nullptr) {
        parts.materialHolder->material = surface;
    }
    if (parts.terrain != nullptr) {
        parts.terrain->material = surface;
    }
    surface->SetFloat("_GlossMapScale", Random::Range(kGlossFrom, kFirstGlossTo));
    surface->SetFloat("_BumpScale", Random::Range(kBumpFrom, kBumpTo));
    surface->SetColor("_Color", engine::Color::white());
    surface->SetFloat("_AlbedoShift", 0.0f);
    surface->SetFloat("_Metallic", Random::Range(kMetallicFrom, kMetallicTo));
    surface->renderQueue = kCoreSurfaceQueue;

    const engine::TexturePtr placeholder = edition->genericTexture;
    space::TerrainHeightMapLayer* noHeightMap = nullptr;
    // The texture loads are coroutines, so the method does not wait for them and the core may be
    // switched on before they finish.
    StartCoroutine(HalcyraGlobals::LoadReference(kAlbedoLabels, std::nullopt, placeholder, surface,
                                                 noHeightMap,
                                                 std::optional<std::string>("_MainTex")));
    StartCoroutine(HalcyraGlobals::LoadReference(
        kDetailLabels, std::optional<std::string>(kDetailPlanetType), placeholder, surface,
        noHeightMap, std::optional<std::string>("_NormalMapR")));
    StartCoroutine(HalcyraGlobals::LoadReference(kBumpLabels, std::nullopt, placeholder, surface,
                                                 noHeightMap,
                                                 std::optional<std::string>("_BumpMap")));

    if (parts.simplex != nullptr) {
        // The integer range leaves out its upper end, so the + 1 lets 199 be drawn as well: whole
        // frequencies from 150 to 199.
        parts.simplex->frequency =
            static_cast<float>(Random::Range(kFrequencyFrom, kFrequencyTo + 1));
        parts.simplex->amplitude = Random::Range(kAmplitudeFrom, kAmplitudeTo);
    }
    auto* gravity = parts.root->AddComponent<space::GravitySource>();
    gravity->mass = static_cast<float>(CommonGlobals::mass);
    // ForceField searches this list when a dissolve ends. Once the core is active, its source
    // counts as ground for the pilot, so the ship lets the pilot out instead of leaving the orbit.
    CommonGlobals::GravitySources.emplace_back(gravity);
    if (parts.simplex != nullptr) {
        parts.simplex->ridged = true;
    }
    if (parts.heightMap != nullptr) {
        parts.heightMap->displacement = Random::Range(kDisplacementFrom, kDisplacementTo);
        StartCoroutine(HalcyraGlobals::LoadReference(kHeightLabels, std::nullopt, placeholder,
                                                     surface, parts.heightMap,
                                                     std::optional<std::string>("_HeightMap")));
    }
    surface->SetFloat("_GlossMapScale", Random::Range(kGlossFrom, kGlossTo));
}

void DistanceCheck::DressCoreSeasAndSky(TerrainPlanetParts& parts) {
    const engine::Color sea = Html(kCoreSea);
    // Both oceans get this same radius; a TerrestrialScale of 1,000 gives 4,000.
    const double seaRadius = kSeaRadiusScales * HalcyraGlobals::TerrestrialScale;
    if (parts.ocean != nullptr) {
        parts.ocean->radius = seaRadius;
        parts.ocean->smallestTriangleSize = HalcyraGlobals::triangleSize;
        engine::MaterialPtr own = OwnCopy(parts.ocean->material);
        own->SetMainColor(sea);
        own->SetFloat("_Smoothness", kSeaSmoothness);
    }
    if (parts.secondOcean != nullptr) {
        parts.secondOcean->radius = seaRadius;
        parts.secondOcean->ground = parts.terrain;
        parts.secondOcean->smallestTriangleSize = HalcyraGlobals::triangleSize;
        OwnCopy(parts.secondOcean->material)->SetMainColor(sea);
    }
    if (parts.depth != nullptr) {
        parts.depth->horizonColor = parts.depth->innerColor = parts.depth->outerColor =
            engine::Color::black();
    }
    if (parts.atmosphere != nullptr) {
        // The share is one sixteenth, so a TerrestrialScale of 1,600 gives an atmosphere 100 high.
        parts.atmosphere->height = HalcyraGlobals::TerrestrialScale * kAtmosphereHeightShare;
        engine::MaterialPtr sky = OwnCopy(parts.atmosphere->sourceMaterial);
        sky->SetVector(space::Atmosphere::kScatteringTerms, engine::Vector4(0, 0, 0, 0));
        sky->SetVector(space::Atmosphere::kScatteringOuter,
                       engine::Vector4(1, 0.25f, 0.25f, 0.05f));
    }
    engine::DestroyImmediate(parts.underAtmosphereObject);
    parts.underAtmosphereObject = nullptr;
    parts.underAtmosphere = nullptr;
    // The core has no rocks or plants.
    for (space::TerrainObjectScatterer*& scatterer : parts.scatterers) {
        engine::DestroyImmediate(scatterer);
        // The loop variable refers to the pointer inside parts, so this empties the entry itself
        // and leaves no pointer to a destroyed scatterer.
        scatterer = nullptr;
    }
}

}  // namespace Orvenna::SectorScene
