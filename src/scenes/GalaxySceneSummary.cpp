/*
 * Describes the galaxy scene as text by reading its live objects and the shared scene globals. The
 * entry point starts from the current selection, then writes either the arm map alone or the built
 * structure or black hole, followed by the galaxy model if there is one. The view functions append
 * to one stream; the galaxy and structure views gather their entries in a second stream first,
 * because the count in the heading is known only after the loop. Selection and satellite distances
 * follow the user's unit, while star and marker coordinates stay in parsecs.
 */
#include "scenes/GalaxySceneSummary.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string_view>

#include "core/CommonGlobals.h"
#include "galaxy/Create3DGalacticStructure.h"
#include "galaxy/FloatingSpawnerGalaxy.h"
#include "galaxy/FloatingSpawnerOrionMap.h"
#include "galaxy/Scene1Globals.h"
#include "galaxy/TouchObjectCommon.h"
#include "galaxy/TouchSpiralCommon.h"
#include "platform/engine/Find.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Starfield.h"
#include "platform/text/NumberFormat.h"
#include "scenes/SceneShared.h"

namespace scenes {

namespace {

using Orvenna::GalaxyScene::FloatingSpawnerGalaxy;
using Orvenna::GalaxyScene::FloatingSpawnerOrionMap;
using Orvenna::GalaxyScene::Scene1Globals;
using Orvenna::GalaxyScene::S1::Create3DGalacticStructure;

constexpr double kLightYearsPerParsec = 3.26156;
constexpr std::string_view kClone = "(Clone)";

// A distance in parsecs in the user's unit, in thousands from a thousand on.
std::string Distance(double parsecs) {
    const bool lightYears = CommonGlobals::DistanceType == 1;
    const double value = lightYears ? parsecs * kLightYearsPerParsec : parsecs;
    const char* unit = lightYears ? "ly" : "pc";
    // The threshold applies after conversion: 400 parsecs prints in pc, but in light years it is
    // about 1304.6 and so prints as roughly 1.3 kly.
    if (std::abs(value) >= 1000.0) {
        return Number(value / 1000.0) + " k" + unit;
    }
    return Number(value) + " " + unit;
}

// How far the object's floating point is from the origin (the selection), in parsecs.
double ParsecsFromSelection(const engine::GameObject& object) {
    // One unit of the floating position stands for kPlacementDivisor parsecs, so multiplying
    // restores the real distance. An object without a FloatingObject counts as lying at the
    // origin.
    const auto* point = object.GetComponent<space::FloatingObject>();
    return point != nullptr
               ? point->position.ToMeters().magnitude() * FloatingSpawnerGalaxy::kPlacementDivisor
               : 0.0;
}

// Accepts a null spawner and then reports zero satellites. Refs that are empty and satellites
// without a FloatingTarget are skipped before counting, so the number matches the lines.
void GalaxyView(std::ostringstream& out, const engine::GameObject& model,
                const FloatingSpawnerGalaxy* spawner) {
    out << "Galaxy shown: " << ShownName(model) << "\n";
    int satellites = 0;
    std::ostringstream lines;
    if (spawner != nullptr) {
        for (const engine::Ref<engine::GameObject>& satellite : spawner->SatelliteGalaxies) {
            const auto* target =
                satellite ? satellite->GetComponent<space::FloatingTarget>() : nullptr;
            if (target == nullptr) {
                continue;
            }
            ++satellites;
            lines << "  " << target->warpName << ": " << Distance(ParsecsFromSelection(*satellite))
                  << " from the selection";
            const auto* touch = satellite->GetComponent<TouchObjectCommon>();
            // A catalogue distance of zero or less is treated as unknown, and the part about the
            // Sun is left out.
            if (touch != nullptr && touch->GalObj && touch->GalObj->DISTANCE_PC > 0.0f) {
                lines << ", " << Distance(touch->GalObj->DISTANCE_PC) << " from the Sun";
            }
            lines << "\n";
        }
    }
    out << "Satellite galaxies (" << satellites << "):\n" << lines.str();
    std::string regions;
    for (const engine::Ref<input::TouchSelectable>& selectable : Scene1Globals::TouchSelectables) {
        // The selectable sits on a child of the region, so the region's name is read from the
        // parent. An empty Ref or a selectable without a parent is passed over.
        engine::Transform* region = selectable ? selectable->transform()->parent() : nullptr;
        if (region == nullptr) {
            continue;
        }
        regions += (regions.empty() ? "" : ", ") + region->gameObject()->name;
        if (selectable->isSelected()) {
            regions += " (selected)";
        }
    }
    out << "Regions: " << (regions.empty() ? "none" : regions) << "\n";
}

template <class Field>
void FieldLine(std::ostringstream& out, const char* kind, const Field& field) {
    out << kind << " starfield: " << field.starCount << " stars of radius "
        << Number(field.starRadiusMin) << " to " << Number(field.starRadiusMax);
    // Decided at compile time for each field type, so a starfield type without a radius member
    // still compiles and just omits this part.
    if constexpr (requires { field.radius; }) {
        out << ", radius " << Number(field.radius);
    }
    if (field.mainTexture) {
        out << ", texture " << field.mainTexture->name;
    }
    out << "\n";
}

// The first matching starfield type decides the line. A layer with none of them is described as a
// star, sized by its x scale alone, which presumes a uniform scale.
void LayerLine(std::ostringstream& out, int index, const engine::GameObject& layer) {
    out << "  " << index << ". ";
    if (const auto* field = layer.GetComponent<space::StarfieldElliptical>()) {
        FieldLine(out, "Elliptical", *field);
    } else if (const auto* field = layer.GetComponent<space::StarfieldSpiral>()) {
        FieldLine(out, "Spiral", *field);
    } else if (const auto* field = layer.GetComponent<space::StarfieldBox>()) {
        FieldLine(out, "Box", *field);
    } else if (const auto* field = layer.GetComponent<space::StarfieldDome>()) {
        FieldLine(out, "Dome", *field);
    } else {
        out << "Star, size " << Number(layer.transform()->localScale.x) << "\n";
    }
}

void StructureView(std::ostringstream& out, const engine::GameObject& structure) {
    std::ostringstream layers;
    int count = 0;
    for (engine::Transform* child : structure.transform()->children()) {
        const std::string& name = child->gameObject()->name;
        // These children are not layers of the structure. Skipping them before the counter
        // advances keeps the numbering free of gaps.
        if (name == "Light" || name == "SectorStars(Clone)") {
            continue;
        }
        LayerLine(layers, ++count, *child->gameObject());
    }
    out << "Structure layers (" << count << "):\n" << layers.str();
    std::ostringstream members;
    int named = 0;
    for (const engine::Ref<engine::GameObject>& star : Scene1Globals::CustomStars) {
        const auto* target = star ? star->GetComponent<space::FloatingTarget>() : nullptr;
        if (target == nullptr) {
            continue;
        }
        ++named;
        // Dividing by the member scale turns the scene position back into parsecs from the
        // structure's centre.
        const engine::Vector3 at =
            star->transform()->localPosition / Create3DGalacticStructure::kMemberPositionScale;
        members << "  " << target->warpName << ": " << Number(at.x) << ", " << Number(at.y) << ", "
                << Number(at.z) << " pc from the centre\n";
    }
    // The first number covers every entry of CustomStars, the second just those with a
    // FloatingTarget, which are the ones listed. Five entries of which two have a target give "(5,
    // 2 labelled)" and two lines.
    out << "Member stars (" << Scene1Globals::CustomStars.size() << ", " << named << " labelled):\n"
        << members.str();
}

// The arm map as the screen shows it: every marker's name, kind and place on the map, in
// parsecs from the object it is centred on.
void ArmMapView(std::ostringstream& out, const FloatingSpawnerOrionMap& map) {
    out << "Arm map centred on " << CommonGlobals::CurrentName.value_or("the Sun") << ", "
        << map.Structures.size() << " markers:\n";
    for (const engine::Ref<engine::GameObject>& marker : map.Structures) {
        const auto* point = marker ? marker->GetComponent<space::FloatingObject>() : nullptr;
        if (point == nullptr) {
            continue;
        }
        const engine::Vector3d at = point->position.ToMeters() / FloatingSpawnerOrionMap::kMapScale;
        // The kind is looked up by the marker's object name, so the name has to equal the table's
        // key; otherwise "?" is printed.
        const std::string* type = CommonGlobals::ObjectTypes.Find(marker->name);
        out << "  " << marker->name << " [" << (type != nullptr ? *type : "?")
            << "]: " << Number(at.x) << ", " << Number(at.y) << ", " << Number(at.z) << " pc\n";
    }
}

}  // namespace

std::string GalaxySceneSummary() {
    std::ostringstream out;
    const std::optional<GalacticObject>& selection = Scene1Globals::foundObj;
    // Everything below reads through the selection, so an empty one ends the summary here.
    if (!selection) {
        return "The galaxy scene has no selection\n";
    }
    out << "Galaxy scene: " << selection->NAME.value_or("") << " (" << selection->TYPE.value_or("")
        << ")";
    if (selection->DISTANCE_PC > 0.0f) {
        out << ", " << Distance(selection->DISTANCE_PC) << " from the Sun";
    }
    out << "\n";
    // A toggled arm map replaces the other views, hence the early return; a map that exists but is
    // not toggled falls through to them.
    if (const auto* map = engine::FindFirstObjectByType<FloatingSpawnerOrionMap>();
        map != nullptr && map->isOrionToggled) {
        ArmMapView(out, *map);
        return out.str();
    }
    const auto* builder = engine::FindFirstObjectByType<Create3DGalacticStructure>();
    // Null both when there is no builder and when its structure is gone, and the branches below
    // treat the two cases alike.
    const engine::GameObject* built = builder ? builder->instantiatedStructure.get() : nullptr;
    // Tested before the general case, so a structure containing a black hole gets this fixed
    // sentence instead of a list of layers.
    if (built != nullptr && built->GetComponentInChildren<space::BlackHole>() != nullptr) {
        out << "Black hole view: the central black hole with its accretion ring and two jets\n";
    } else if (built != nullptr) {
        StructureView(out, *built);
    }
    // A structure opened from the galaxy view is built beside the galaxy model, which stays.
    if (const engine::GameObject* model = Scene1Globals::MilkyWay.get()) {
        GalaxyView(out, *model, engine::FindFirstObjectByType<FloatingSpawnerGalaxy>());
    } else if (built == nullptr) {
        // Reached only when both the galaxy model and a built structure are absent.
        out << "Nothing was built\n";
    }
    return out.str();
}

}  // namespace scenes
