/*
 * Turns the state of the sector scene into plain text, read from the scene's shared globals and
 * from the saved sector list. The helpers append to one string that the entry function owns, so
 * the order of the calls is the order of the text. Bodies come first, one line each, put together
 * from the body's object, its orbit component and its catalogue record, which is matched by the
 * object's name. The saved sector cell follows, even when no system is laid out.
 */
#include "scenes/LaidOutSystemSummary.h"

#include <exception>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/save/SaveFile.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/RichText.h"
#include "scenes/SceneShared.h"
#include "scenes/SystemSummary.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"

namespace scenes {

namespace {

std::string Vector(const engine::Vector3d& v) {
    return "(" + FineNumber(v.x) + ", " + FineNumber(v.y) + ", " + FineNumber(v.z) + ")";
}

// A uniform scale prints as one number, so (2, 2, 2) becomes the text for 2. The comparison is
// exact, so axes that differ by a rounding error print as a full vector.
std::string ScaleText(const engine::Vector3& scale) {
    if (scale.x == scale.y && scale.y == scale.z) {
        return FineNumber(scale.x);
    }
    return Vector(engine::Vector3d(scale));
}

// The text of the body's own name label, made under it by the spawner; empty without one.
std::string LabelOf(const engine::GameObject& body) {
    // The label is found by name alone: a body called "Vega" needs an object "Vega Text" in its
    // hierarchy. A match without a rich text does not end the search.
    const std::string labelName = body.name + " Text";
    for (engine::GameObject* object : body.Hierarchy(true)) {
        if (object->name != labelName) {
            continue;
        }
        if (auto* label = object->GetComponentInChildren<ui::RichText>(true)) {
            return label->text();
        }
    }
    return {};
}

// The catalogue record the body was built from; null for a body the record does not list.
ComponentPtr RecordOf(const std::string& name) {
    // Both the system record and its component list can be absent, and either case gives null,
    // which the caller takes as no period to print.
    const std::shared_ptr<ObjectInfo>& info = Scene3Globals::objInfo;
    if (!info || !info->COMPONENT) {
        return nullptr;
    }
    return CommonGlobals::FindComponent(name, *info->COMPONENT, nullptr, true).second;
}

void AppendBody(std::string& out, space::FloatingObject& body, const space::FloatingPoint* mc) {
    const engine::GameObject& object = *body.gameObject();
    const std::string* kind = CommonGlobals::ObjectTypes.Find(object.name);
    out.append("  ").append(object.name);
    // A mass centre has no pin, so no kind to tell.
    if (kind != nullptr) {
        out.append(" [").append(*kind).append("]");
    }
    // Without a mass centre there is no origin to measure from, so the position is left out and
    // the rest of the line still prints. Positions are in metres: an offset of three times
    // AU_TO_Meters along x gives 3 for x.
    if (mc != nullptr) {
        const engine::Vector3d at = space::FloatingPosition::Vector(mc->position, body.position) /
                                    static_cast<double>(Scene3Globals::AU_TO_Meters);
        out.append(" at ").append(Vector(at)).append(" AU");
    }
    const auto* orbit = object.GetComponent<space::FloatingOrbit>();
    // A radius of zero counts as no orbit, which drops the period along with the radius.
    if (orbit != nullptr && orbit->radius.meters() > 0.0) {
        out.append(", orbit ")
            .append(FineNumber(orbit->radius.meters() / Scene3Globals::AU_TO_Meters))
            .append(" AU");
        // The period comes from the catalogue record, not from the orbit component, so a body the
        // record does not list shows its radius without a period.
        const ComponentPtr record = RecordOf(object.name);
        if (record && PeriodIsKnown(*record)) {
            out.append(" every ").append(FineNumber(record->PERIOD_DAYS)).append(" days");
        }
    }
    out.append(", scale ").append(ScaleText(object.transform()->localScale));
    const std::string label = LabelOf(object);
    if (!label.empty()) {
        out.append(", label \"").append(label).append("\"");
    }
    out.append("\n");
}

void AppendSector(std::string& out) {
    out.append("Sector cell (")
        .append(std::to_string(Scene3Globals::sectorX))
        .append(", ")
        .append(std::to_string(Scene3Globals::sectorY))
        .append(", ")
        .append(std::to_string(Scene3Globals::sectorZ))
        .append(")");
    if (!save::KeyExists(FloatingSpawnerSector::CurrentSectorKey)) {
        out.append(": no list yet\n");
        return;
    }
    std::vector<Systems> systems;
    // A saved list that fails to load becomes a line of the text, so the bodies already appended
    // are not lost to an exception.
    try {
        systems = save::Load<std::vector<Systems>>(FloatingSpawnerSector::CurrentSectorKey);
    } catch (const std::exception& failure) {
        out.append(": the saved list cannot be read (").append(failure.what()).append(")\n");
        return;
    }
    out.append(": ").append(std::to_string(systems.size())).append(" systems\n");
    for (const Systems& s : systems) {
        out.append("  ").append(s.NAME.value_or("Unknown"));
        out.append(" (").append(s.SYSTEMTYPE.value_or("Unknown")).append(")");
        out.append(", ").append(FineNumber(s.DISTANCE_PC)).append(" pc");
        out.append(" at ").append(Vector(engine::Vector3d(s.X, s.Y, s.Z))).append(" pc\n");
    }
}

}  // namespace

std::string LaidOutSystemSummary() {
    std::string out;
    const std::shared_ptr<ObjectInfo>& info = Scene3Globals::objInfo;
    FloatingSpawnerSystem* spawner = Scene3Globals::SystemSpawner.get();
    // The record gives the heading and the spawner gives the bodies, so both must be there before
    // either is used.
    if (!info || spawner == nullptr) {
        out.append("No system is laid out\n");
    } else {
        out.append("Laid out: ").append(info->NAME.value_or("Unknown"));
        out.append(" (").append(info->SYSTEMTYPE.value_or("Unknown")).append(")\n");
        const space::FloatingPoint* mc = Scene3Globals::MC.get();
        for (space::FloatingObject* body : spawner->Instances()) {
            AppendBody(out, *body, mc);
        }
    }
    AppendSector(out);
    return out;
}

}  // namespace scenes
