/*
 * Builds a sector scene with a wired system spawner for the star tests and holds the shortcuts
 * they share. A test describes bodies with Body, sets the open system with OpenSystem, and builds
 * through BuildSingle or BuildMember, which call the spawner with mostly fixed orbit arguments. It
 * then walks the resulting objects with the lookup helpers. The scene lists and the open system
 * are global state, so SetUp has to run before a test builds or reads them.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/ObjectInfo.h"
#include "model/StarClassRecords.h"
#include "model/SystemComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingObject.h"
#include "platform/ui/RichText.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "scenes/SystemSpawnerTemplate.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"
#include "sector/globals/SectorTest.h"

// A sector scene with the system spawner as the scene wires it (templates, assets and the
// mass-centre point), started, with the scene lists a freshly opened system has.
class StarsTest : public SectorTest {
protected:
    // Metres in one AU. Expected distances are written in AU and multiplied by this, because
    // CalculateOrbit returns metres.
    static constexpr float kAU = Scene3Globals::AU_TO_Meters;

    void SetUp() override {
        SectorTest::SetUp();
        globals = scenes::BuildSectorGlobals(*scene);
        globals->defaultStarSprite = engine::MakeSprite("DefaultStar");
        spawner = scenes::BuildSystemSpawner(*scene, globals);
        // A fatal failure here keeps googletest from running the test body, which uses spawner
        // without checking it.
        ASSERT_NE(spawner, nullptr);
        mc = globals->mc->GetComponent<space::FloatingObject>();
        engine::Loop::Step();

        // Emplaced after the step, so a test starts with empty lists whatever the first step put
        // there.
        CommonGlobals::FloatingTargets.emplace();
        Scene3Globals::OrbitTrails.emplace();
        Scene3Globals::FloatingOrbits.emplace();
        Scene3Globals::RVScripts.emplace();
        Scene3Globals::Billboards.emplace();
        Scene3Globals::SystemLights.emplace();
        Scene3Globals::Lights.emplace();
    }

    // Distinct colours for the classes the tests use, so material passes can be told apart.
    static void LoadSpectralColours() {
        // Gives a class the single category "0" with one colour, both as COLOR and as the
        // REALCOLOR of "V", so either field yields the same answer.
        auto spectral = [](const char* code, const char* colour) {
            SpectralClass entry;
            entry.CODE = code;
            NOM_SpectralCategories category;
            category.CODE = "0";
            category.COLOR = colour;
            category.REALCOLOR = save::OrderedMap<std::string, std::string>{};
            category.REALCOLOR->Set("V", colour);
            entry.CATEGORIES = std::vector<NOM_SpectralCategories>{category};
            return entry;
        };
        CommonGlobals::spectralClasses = {spectral("DA", "aabbff"), spectral("M", "ff2200"),
                                          spectral("G", "ffee00"), spectral("K", "ff8800")};
    }

    // BASE1 stays null unless given; an empty string is a separate case. The axis is left unset,
    // which makes the spawner choose one for a planet.
    static ComponentPtr Body(const std::string& name, const std::string& type,
                             NullableString base1 = std::nullopt) {
        auto sc = std::make_shared<SystemComponent>();
        sc->NAME = name;
        sc->TYPE = type;
        sc->BASE1 = std::move(base1);
        sc->MASS_SOL = 1.0f;
        sc->PERIOD_DAYS = 100.0f;
        return sc;
    }

    // The opened system: its type and axis, as the creation steps read them.
    static std::shared_ptr<ObjectInfo> OpenSystem(const std::string& systemType, float smaxis,
                                                  std::vector<ComponentPtr> components = {}) {
        auto info = std::make_shared<ObjectInfo>();
        info->NAME = "Test system";
        info->SYSTEMTYPE = systemType;
        info->SMAXIS_AU = smaxis;
        info->COMPONENT = std::move(components);
        // Both globals share this one object, so a later change through the returned pointer shows
        // in both.
        Scene3Globals::objInfo = info;
        CommonGlobals::currentObjectInfo = info;
        return info;
    }

    // A single component as the system spawner builds it.
    void BuildSingle(const ComponentPtr& sc) {
        // The axis is 1 AU and the period 100. The true flag sets this call apart from
        // BuildMember's false.
        spawner->CreateStellarObject(sc, "", 0.0f, sc->RADIUS_SOL, true, 0, 1.0f, 100.0f, 0.0f, 0.0,
                                     mc, 0.0f);
    }

    // A member of a multiple system orbiting the mass centre.
    void BuildMember(const ComponentPtr& sc, float smaxis, float period, int index = 0,
                     const std::string& pairtype = "") {
        // Equal masses and no eccentricity put the member at half the axis: smaxis 10 gives a
        // radius of 5 AU, in metres, and a ctf of 0. An even index gives angle 90, an odd one -90.
        auto [angle, radius, ctf] = spawner->CalculateOrbit(index, smaxis, 0.0f, 1.0f, 1.0f);
        spawner->CreateStellarObject(sc, pairtype, angle, radius, false, index, smaxis, period,
                                     0.0f, ctf, mc, smaxis);
    }

    // Passes null through and returns null past the last child, so nested calls such as
    // Child(Child(body, 0), 1) need one null check at the end.
    static engine::GameObject* Child(engine::GameObject* object, int index) {
        if (object == nullptr || index >= object->transform()->childCount()) {
            return nullptr;
        }
        return object->transform()->GetChild(index)->gameObject();
    }

    static engine::GameObject* ChildNamed(engine::GameObject* object, const std::string& name) {
        engine::Transform* found = object ? object->transform()->Find(name) : nullptr;
        return found ? found->gameObject() : nullptr;
    }

    // The 3D name label that addSystemPinText put under object; null when there is none.
    static ui::RichText* LabelUnder(engine::GameObject* object, const std::string& name) {
        engine::Transform* label = object ? object->transform()->Find(name + " Text") : nullptr;
        return label ? label->gameObject()->GetComponentInChildren<ui::RichText>(true) : nullptr;
    }

    // Unlike the lookups above, this needs a root that is not null. Names must match in full, so
    // copies of a template are counted under their "(Clone)" name.
    static int CountNamed(engine::GameObject* root, const std::string& name) {
        int count = 0;
        for (engine::GameObject* object : root->Hierarchy(true)) {
            count += object->name == name ? 1 : 0;
        }
        return count;
    }

    // Plain pointers into the scene, filled by SetUp; the fixture does not delete them.
    Scene3Globals* globals = nullptr;
    FloatingSpawnerSystem* spawner = nullptr;
    space::FloatingObject* mc = nullptr;
};
