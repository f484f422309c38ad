/*
 * Builds template objects from a table of cases and checks the part references registered on each
 * one, then checks them again on an instantiated copy. RegisteredOn looks up the parts object of a
 * root, walks its Refs() tuple, turns the references into game objects with ObjectOf and asks
 * Inside whether they sit under that root. A missing part lowers the present count, while a
 * reference that still points into the original raises the outside count of the copy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

#include "builder/VisitTemplateParts.h"
#include "core/PopupLabels.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "scenes/BuilderTemplates.h"
#include "scenes/HalcyraScene.h"
#include "scenes/MenuPlanetTemplate.h"
#include "scenes/RockyBodyTemplate.h"
#include "scenes/SystemViewTemplates.h"
#include "scenes/TipWindowPopupTemplate.h"
#include "sector/SystemViewParts.h"
#include "support/AppTest.h"

namespace {

using TemplatePartsRegistrationTest = AppTest;

// A component answers with the object it sits on, a game object with itself. The test has to be if
// constexpr, so that the branch not taken is discarded for T and a GameObject needs no
// gameObject() method.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& part) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return part.get();
    } else {
        return part ? part->gameObject() : nullptr;
    }
}

// Climbs from the object's own transform, so root counts as inside itself. The object must not be
// null; RegisteredOn checks that before it calls.
bool Inside(engine::GameObject* object, engine::GameObject* root) {
    for (engine::Transform* at = object->transform(); at != nullptr; at = at->parent()) {
        if (at == root->transform()) {
            return true;
        }
    }
    return false;
}

// How many parts root registers (-1 when it registers none) and how many of them lie outside
// it.
struct Registered {
    int present = -1;
    int outside = 0;
};

template <class Parts>
Registered RegisteredOn(engine::GameObject* root) {
    Registered seen;
    Parts* parts = engine::FindParts<Parts>(root);
    if (parts == nullptr) {
        return seen;
    }
    // A parts object was found, so counting starts at zero; going on from -1 would leave the total
    // one short.
    seen.present = 0;
    // The references in the tuple differ in type, so std::apply unpacks them and the comma fold
    // calls count once for each.
    std::apply(
        [&](auto&... part) {
            const auto count = [&](engine::GameObject* object) {
                if (object != nullptr) {
                    ++seen.present;
                    seen.outside += Inside(object, root) ? 0 : 1;
                }
            };
            (count(ObjectOf(part)), ...);
        },
        parts->Refs());
    return seen;
}

// Each template registers the parts it has, all inside it; so does every copy, inside the copy
// and not the template it came from. The counts leave out the parts a template does not have
// (a system-view star has no nebula, a teardrop no second prominence, the body template no model
// until a layout adds one).
TEST_F(TemplatePartsRegistrationTest, EveryTemplateRegistersItsOwnParts) {
    struct Case {
        const char* name;
        // std::function lets plain builder functions stand beside lambdas that bind an argument,
        // such as the material of the jovian case.
        std::function<engine::GameObject*()> build;
        std::function<Registered(engine::GameObject*)> read;
        int present;
    };
    const engine::MaterialPtr jovian = engine::MakeMaterial("SpaceGraphics/GasGiant");
    const Case cases[] = {
        {"system body", scenes::BuildSystemBodyTemplate, RegisteredOn<SystemBodyParts>, 7},
        {"star", scenes::BuildStarTemplate, RegisteredOn<StarBodyParts>, 4},
        {"visited star", scenes::BuildVisitedStarTemplate, RegisteredOn<StarBodyParts>, 5},
        {"teardrop", scenes::BuildTeardropTemplate, RegisteredOn<StarBodyParts>, 4},
        {"terrestrial", scenes::BuildTerrestrialTemplate, RegisteredOn<TerrestrialParts>, 1},
        {"pulsar", scenes::BuildPulsarTemplate, RegisteredOn<PulsarParts>, 6},
        {"black hole", scenes::BuildBlackHoleTemplate, RegisteredOn<BlackHoleParts>, 2},
        {"visited black hole", scenes::BuildVisitedBlackHoleTemplate, RegisteredOn<BlackHoleParts>,
         4},
        {"rocky visual", scenes::BuildRockyVisualTemplate, RegisteredOn<RockyVisualParts>, 3},
        {"menu planet", scenes::BuildMenuPlanetTemplate, RegisteredOn<RockyVisualParts>, 3},
        {"jovian", [&jovian] { return scenes::BuildJovianTemplate(jovian); },
         RegisteredOn<JovianParts>, 3},
        {"jovian tail", [] { return scenes::BuildJovianTailTemplate("JovianTail"); },
         RegisteredOn<JovianTailParts>, 2},
        {"jovian starfield", scenes::BuildJovianStarfieldTemplate,
         RegisteredOn<JovianStarfieldParts>, 3},
        {"one-button popup", scenes::BuildGeneric1ButtonPopupTemplate, RegisteredOn<PopupLabels>,
         7},
        {"tip window", scenes::BuildTipWindowPopupTemplate, RegisteredOn<PopupLabels>, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* original = c.build();
        const Registered own = c.read(original);
        EXPECT_EQ(own.present, c.present);
        EXPECT_EQ(own.outside, 0);
        // A copied reference that was not moved over to the copy would leave present unchanged and
        // raise outside: a star copy with one such reference would read 4 present and 1 outside.
        engine::GameObject* copy = engine::GameObject::Instantiate(original, nullptr);
        const Registered copied = c.read(copy);
        EXPECT_EQ(copied.present, c.present);
        EXPECT_EQ(copied.outside, 0);
    }
}

}  // namespace
