/*
 * Rebuilds the sector view from the stored list of systems. CreateSector loads the list, fixes the
 * shared displacement, clears the objects of the last build and then places the systems one by
 * one, each as a spawned object dressed with billboards or models. AddBillboards turns a system's
 * counts and spectral codes into calls of CreateExtraBillboard, which clones the first child of
 * the spawned object. That child therefore has to stay intact and active until the billboards are
 * done. The displacement lives in Scene3Globals and must be set before the first system is placed,
 * because placement subtracts it.
 */
#include <array>
#include <exception>
#include <string_view>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/maths/Random.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Renderer.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/ScaleShift.h"
#include "sector/Scene3Globals.h"

namespace {

constexpr float kBillboardScalerMultiplier = 0.3f;
constexpr double kBillboardScalerRangeAU = 200.0;
constexpr float kXrayPulsarScale = 0.7f;

// Survey and catalogue designations that would crowd the view with labels; only shown when
// every name is asked for.
constexpr std::array<std::string_view, 22> kCatalogPrefixes = {
    "2MASS", "WISE", "UGPS", "SIMP",  "CFB", "UCA", "SAO",  "BD ", "CD ", "LP ",   "SCR",
    "APM",   "PM ",  "L ",   "DENIS", "LAW", "TYC", "NLTT", "UPM", "[",   "Stein", "Gaia"};

// Matches at the start of the name and with exact case. The trailing blank in entries such as "L "
// or "PM " is part of the match: "L 97-12" counts as a designation, while "Luyten's Star" does
// not.
bool HasCatalogPrefix(const std::string& name) {
    for (std::string_view prefix : kCatalogPrefixes) {
        if (name.starts_with(prefix)) {
            return true;
        }
    }
    return false;
}

// A null summary and a missing key both give 0, so callers can add up several keys without checks.
int Count(const NullableMap<std::string, int>& summary, const char* key) {
    if (!summary) {
        return 0;
    }
    const int* found = summary->Find(key);
    return found ? *found : 0;
}

bool IsActive(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The colour a spectral code is looked up under.
std::string ColourCode(const std::string& code) {
    if (code.starts_with("W")) {
        return "W";
    }
    if (code == "MS" || code == "SC") {
        return "MS";
    }
    if (code == "D") {
        return "DA";
    }
    return code;
}

bool IsDwarfCode(const std::string& code) {
    return code == "L" || code == "T" || code == "Y";
}

void SetSprite(engine::GameObject* object, const engine::SpritePtr& sprite) {
    if (auto* renderer = object->GetComponent<space::SpriteRenderer>()) {
        renderer->sprite = sprite;
    }
}

void HideGlow(engine::GameObject* copy) {
    if (copy->transform()->childCount() > 0) {
        copy->transform()->GetChild(0)->gameObject()->SetActive(false);
    }
}

engine::GameObject* InstantiateUnder(const engine::Ref<engine::GameObject>& prefab,
                                     engine::Transform* parent) {
    if (!prefab) {
        engine::Log::Line("FloatingSpawnerSector: a billboard template is missing in scene data");
        return nullptr;
    }
    return engine::GameObject::Instantiate(prefab.get(), parent);
}

// Where a system stands from the current cell's corner in scene units; the scene's up axis is
// the catalogue's z.
engine::Vector3 CellOffset(const Systems& system) {
    // Cells are 10 parsecs wide. With sectorX at 2, a system at X 23.5 lies 3.5 parsecs into the
    // cell, and that is multiplied by ParsecToScene.
    constexpr float toScene = FloatingSpawnerSector::ParsecToScene;
    return engine::Vector3((system.X - 10.0f * Scene3Globals::sectorX) * toScene,
                           (system.Z - 10.0f * Scene3Globals::sectorZ) * toScene,
                           (system.Y - 10.0f * Scene3Globals::sectorY) * toScene);
}

// A pulsar with its jet under parent; null without a pulsar template.
engine::GameObject* MakePulsar(engine::Transform* parent) {
    engine::GameObject* pulsar = InstantiateUnder(Scene3Globals::PulsarPrefab, parent);
    if (pulsar != nullptr && Scene3Globals::PulsarJetPrefab) {
        engine::GameObject::Instantiate(Scene3Globals::PulsarJetPrefab.get(), pulsar->transform());
    }
    return pulsar;
}

// An X-ray binary: a pulsar and a black hole under object that pulse in turn and scale as one
// body. False, changing nothing, without their templates.
bool MakeXrayPair(engine::GameObject* object, space::FloatingScaler* added,
                  engine::Vector3 offset) {
    engine::Transform* parent = object->transform();
    engine::GameObject* pulsar = MakePulsar(parent);
    engine::GameObject* blackHole = InstantiateUnder(Scene3Globals::BlackHolePrefab, parent);
    if (pulsar == nullptr || blackHole == nullptr) {
        return false;
    }
    // The scaler made for the single billboard goes first, and immediately, so that the list
    // gathered next holds the other scalers of the object.
    engine::DestroyImmediate(added);
    std::vector<space::FloatingScaler*> scalers = object->GetComponents<space::FloatingScaler>();
    if (!scalers.empty()) {
        scalers[0]->scaledTransform = parent;
    }
    auto* shift = object->AddComponent<ScaleShift>();
    shift->firstObject = pulsar;
    shift->SecondObject = blackHole;
    shift->mMaxScale = kXrayPulsarScale;
    pulsar->transform()->localScale = engine::Vector3::one() * shift->mMaxScale;
    blackHole->transform()->localScale = engine::Vector3::one() * shift->mMinScale;
    // The offset arrives already multiplied by BillboardScatter. Dividing it out returns the raw
    // random vector with components between -1 and 1, or zero for a centred billboard, and both
    // bodies share it.
    const engine::Vector3 place = offset / FloatingSpawnerSector::BillboardScatter;
    pulsar->transform()->localPosition = place;
    blackHole->transform()->localPosition = place;
    parent->localRotation = engine::Quaternion::identity();
    // The pair pulses as one body: the second scaler would fight the first over the object.
    if (scalers.size() > 1) {
        engine::DestroyImmediate(scalers[1]);
    }
    if (parent->childCount() > 1) {
        parent->GetChild(1)->localScale = engine::Vector3::one();
    }
    return true;
}

}  // namespace

// Finds the first system whose name matches the info panel's text or the opened object, and stores
// its cell offset. Since placement subtracts this value, that system lands exactly on the origin
// point and the others shift with it. Without a list or a match the displacement stays zero.
void FloatingSpawnerSector::CheckDisplacement() {
    Scene3Globals::displacement = engine::Vector3::zero();
    if (!Scene3Globals::Systems) {
        return;
    }
    const ui::Text* current = Scene3Globals::InfoPanelCurrentObject.get();
    const std::shared_ptr<ObjectInfo>& opened = Scene3Globals::objInfo;
    for (const Systems& system : *Scene3Globals::Systems) {
        // The null check comes first because two missing names would otherwise compare as equal.
        const bool named = system.NAME && ((current && *system.NAME == current->text) ||
                                           (opened && system.NAME == opened->NAME));
        if (!named) {
            continue;
        }
        Scene3Globals::displacement = CellOffset(system);
        return;
    }
}

void FloatingSpawnerSector::DestroyEarlierSystems() {
    // Without the package's own despawning, a rebuilt view replaces the objects of the last one.
    for (space::FloatingObject* earlier : Instances()) {
        engine::DestroyImmediate(earlier->gameObject());
    }
}

void FloatingSpawnerSector::CreateSector() {
    try {
        // A failed read returns before anything is destroyed, so the previous view stays as it
        // was.
        Scene3Globals::Systems = save::Load(CurrentSectorKey, std::vector<Systems>{});
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot read the sector list: ") + failure.what());
        return;
    }
    // The order matters: the displacement is derived from the list just loaded, and the old
    // objects must go before new ones are spawned, or the clearing would take the new ones too.
    CheckDisplacement();
    DestroyEarlierSystems();
    ResetScene();
    RecreateScene2();
    BuildPrefabs();

    // A copy: placing a system may not change the list being walked.
    const std::vector<Systems> systems = *Scene3Globals::Systems;
    for (std::size_t i = 0; i < systems.size(); ++i) {
        PlaceSystem(systems[i], static_cast<int>(i));
    }
    if (IsActive(Scene3Globals::Scene3) && Scene3Globals::Scene2) {
        Scene3Globals::Scene2->SetActive(false);
    }
}

void FloatingSpawnerSector::PlaceSystem(const Systems& s, int index) {
    const engine::Vector3 offset = CellOffset(s) - Scene3Globals::displacement;
    space::FloatingPoint* origin = Scene3Globals::Instance()->Scene2Parent.get();
    space::FloatingPosition position = origin ? origin->position : space::FloatingPosition();
    position += engine::Vector3d(offset);
    space::FloatingObject* instance = Spawn(position, index);
    if (instance == nullptr) {
        engine::Log::Line("FloatingSpawnerSector: no system template to spawn");
        return;
    }
    const std::string name = s.NAME.value_or("");
    auto* target = instance->GetComponent<space::FloatingTarget>();
    if (target != nullptr) {
        target->SetObjectName(name);
        target->warpName = name;
    }

    // The first child is the pattern for the billboards, so it is hidden only after they are made;
    // copies of an inactive object would be inactive too.
    AddBillboards(s, instance);
    engine::Transform* root = instance->transform();
    if (root->childCount() > 0) {
        root->GetChild(0)->gameObject()->SetActive(false);
    }

    if (IsActive(Scene3Globals::Scene3)) {
        return;
    }
    const int names = CommonGlobals::showAllStarNames;
    // At 1 a plain name like "Sirius" is shown but "Gaia DR3 1234" is not; at 2 both are. With
    // other values no label is made.
    if ((names == 1 && !HasCatalogPrefix(name)) || names == 2) {
        Scene3Globals::addPinText(name, target, 1.0f);
    }
}

// Draws spectral codes first and then the counts of objects that are not ordinary stars. The
// running n goes out as the billboard index, of which only zero has a special effect: it puts the
// billboard in the centre, while other values scatter it.
void FloatingSpawnerSector::AddBillboards(const Systems& s, space::FloatingObject* instance) {
    const int stars = Count(s.SYSTEMSUMMARY, "Star") + Count(s.SYSTEMSUMMARY, "VariableStar") +
                      Count(s.SYSTEMSUMMARY, "EnvelopedStar");
    const int brownDwarfs = Count(s.SYSTEMSUMMARY, "BrownDwarf");
    const int blackHoles = Count(s.SYSTEMSUMMARY, "BlackHole") + Count(s.SYSTEMSUMMARY, "SBH");
    const int neutronStars = Count(s.SYSTEMSUMMARY, "NeutronStar");
    const int magnetars = Count(s.SYSTEMSUMMARY, "Magnetar");
    const int xrays = Count(s.SYSTEMSUMMARY, "Xray");

    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    int n = 0;
    const int limit = stars + brownDwarfs;
    bool dwarf = false;
    if (s.SPTYPES) {
        // n counts codes, not stars. With the codes G twice and then M once and a limit of 3, G
        // gets the indices 0 and 1, n becomes 1, M gets index 1 and n ends at 2.
        for (const auto& [code, count] : *s.SPTYPES) {
            engine::Color colour = CommonGlobals::GetColor(ColourCode(code));
            for (int k = 0; k < count; ++k) {
                if (IsDwarfCode(code)) {
                    // Remembering the dwarf keeps the brown dwarf count below from being drawn a
                    // second time. White leaves the sprite's own colours untinted.
                    dwarf = true;
                    colour = white;
                }
                if (n < limit) {
                    CreateExtraBillboard(n + k, instance, colour, code);
                }
            }
            if (n < limit) {
                n += 1;
            }
        }
    }
    // Starting from n 0, a count of 2 uses the indices 0 and 2 and leaves n at 2, so the next kind
    // is scattered around the centred one.
    const auto others = [&](int count, const char* key) {
        for (int m = 0; m < count; ++m) {
            CreateExtraBillboard(n + 2 * m, instance, white, key);
        }
        n += count;
    };
    others(blackHoles, "Black Hole");
    others(neutronStars, "Pulsar");
    if (!dwarf) {
        others(brownDwarfs, "Brown Dwarf");
    }
    others(magnetars, "Magnetar");
    others(xrays, "Xray");
    if (s.SYSTEMTYPE == "Single Planet") {
        CreateExtraBillboard(n + 1, instance, white, "T");
    }
}

void FloatingSpawnerSector::CreateExtraBillboard(int index, space::FloatingObject* instance,
                                                 engine::Color newCol, const std::string& key) {
    engine::Transform* parent = instance->transform();
    if (parent->childCount() == 0) {
        engine::Log::Line("FloatingSpawnerSector: the system template has no billboard");
        return;
    }
    engine::GameObject* copy =
        engine::GameObject::Instantiate(parent->GetChild(0)->gameObject(), parent);
    // All three are drawn whatever the index, so the sequence of random numbers stays the same.
    const float rx = engine::Random::Range(-1.0f, 1.0f);
    const float ry = engine::Random::Range(-1.0f, 1.0f);
    const float rz = engine::Random::Range(-1.0f, 1.0f);
    const engine::Vector3 offset =
        index != 0 ? engine::Vector3(rx, ry, rz) * BillboardScatter : engine::Vector3::zero();
    copy->transform()->localPosition = offset;

    // Each billboard gets its own scaler on the spawned object, aimed at the clone's transform, so
    // one system can carry several.
    auto* scaler = instance->gameObject()->AddComponent<space::FloatingScaler>();
    scaler->multiplier = kBillboardScalerMultiplier;
    scaler->range = space::FloatingLength(kBillboardScalerRangeAU, space::LengthUnit::AU);
    scaler->scaledTransform = copy->transform();

    if (auto* renderer = copy->GetComponent<space::SpriteRenderer>()) {
        renderer->color = newCol;
    }
    if (copy->transform()->childCount() > 0) {
        if (auto* glow = copy->transform()->GetChild(0)->GetComponent<space::SpriteRenderer>()) {
            glow->color = newCol;
        }
    }

    // A compact object replaces the billboard with its own model at the same place.
    const auto replace = [&](engine::GameObject* model) {
        if (model == nullptr) {
            return;
        }
        // The scaler is moved to the model before the clone is destroyed, or it would be left with
        // a dead transform. Without a model nothing changes and the tinted billboard stays.
        scaler->scaledTransform = model->transform();
        model->transform()->localPosition = offset;
        parent->localRotation = engine::Quaternion::identity();
        engine::DestroyImmediate(copy);
    };

    if (key == "UKN") {
        SetSprite(copy, Scene3Globals::UnknownStarSprite);
        HideGlow(copy);
    } else if (key == "Black Hole") {
        replace(InstantiateUnder(Scene3Globals::BlackHolePrefab, parent));
    } else if (key == "Magnetar") {
        replace(InstantiateUnder(Scene3Globals::MagnetarPrefab, parent));
    } else if (key == "Pulsar") {
        replace(MakePulsar(parent));
    } else if (key == "Xray") {
        // On success the pair has destroyed this scaler as well, so it must not be used after the
        // call. On failure the clone remains as the visible billboard.
        if (MakeXrayPair(instance->gameObject(), scaler, offset)) {
            engine::DestroyImmediate(copy);
        }
    } else if (key == "L" || key == "Brown Dwarf") {
        SetSprite(copy, Scene3Globals::LdwarfStarSprite);
        HideGlow(copy);
    } else if (key == "T" || key == "Y") {
        SetSprite(copy, Scene3Globals::YdwarfStarSprite);
        HideGlow(copy);
    } else {
        SetSprite(copy, Scene3Globals::DefaultStarSprite);
    }
}
