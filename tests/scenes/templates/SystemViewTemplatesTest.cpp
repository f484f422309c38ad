/*
 * Checks that the templates for the system view have the children, components and textures that
 * other code reaches by index or by name. A template is built once and copied with Instantiate, so
 * several tests style or signal one copy and then look at the template or at another copy for side
 * effects. Textures are found by the first name that contains a key, which makes the order of the
 * lists part of what is tested. Child positions matter in the same way, since the checks reach
 * parts by their index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "builder/CopyMaterial.h"
#include "model/AppSignals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/Effects.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbitVisual.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Light.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/ui/SignalListener.h"
#include "platform/ui/Signals.h"
#include "scenes/SystemViewTemplates.h"
#include "sector/MagnetarPulse.h"
#include "support/AppTest.h"

namespace {

using SystemViewTemplatesTest = AppTest;

// Gives the child's object, or null when GetChild returns none, so the checks can test for a
// missing part before they ask it for a component.
engine::GameObject* ChildAt(engine::GameObject* object, int index) {
    engine::Transform* child = object->transform()->GetChild(index);
    return child ? child->gameObject() : nullptr;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// How the spawner picks a surface texture: the first whose name contains the key.
engine::TexturePtr FirstContaining(const std::vector<engine::TexturePtr>& textures,
                                   const std::string& key) {
    // Case is ignored on both sides, and the loop stops at the first hit, so an earlier entry
    // hides later ones that contain the same key.
    for (const auto& texture : textures) {
        if (Lower(texture->name).find(Lower(key)) != std::string::npos) {
            return texture;
        }
    }
    return nullptr;
}

TEST_F(SystemViewTemplatesTest, BodyTemplateHasTheFiveChildrenTheSpawnerRemovesByIndex) {
    engine::GameObject* body = scenes::BuildSystemBodyTemplate();
    EXPECT_NE(body->GetComponent<space::FloatingObject>(), nullptr);
    EXPECT_NE(body->GetComponent<space::FloatingTarget>(), nullptr);
    EXPECT_NE(body->GetComponent<space::FloatingScaler>(), nullptr);
    EXPECT_FALSE(body->GetComponents<ui::SignalListener>().empty());
    // The count is exact and asserted before the table runs, because an extra or missing child
    // would shift the indices that the cases rely on.
    ASSERT_EQ(body->transform()->childCount(), 5);

    // Each row names a child index, a test for what that child must carry, and the words used when
    // the test fails.
    struct Case {
        int index;
        std::function<bool(engine::GameObject*)> carries;
        const char* what;
    };
    const Case cases[] = {
        {0,
         [](engine::GameObject* o) {
             return o->name == "Light" && o->GetComponent<space::Light>() &&
                    o->GetComponent<space::LightPointer>() &&
                    o->GetComponent<space::LightIntensity>() &&
                    o->GetComponent<ui::SignalListener>();
         },
         "star light"},
        {1,
         [](engine::GameObject* o) {
             // The flare sits on the first child of the billboard; the pointer stays null when
             // that child is missing, so the condition below fails without a crash.
             auto* flare =
                 ChildAt(o, 0) ? ChildAt(o, 0)->GetComponent<space::LensFlare>() : nullptr;
             return o->GetComponent<space::SpriteRenderer>() && flare && flare->material &&
                    ChildAt(o, 1) && ChildAt(o, 1)->GetComponent<space::SpriteRenderer>();
         },
         "billboard with flare and marker"},
        {2,
         [](engine::GameObject* o) {
             auto* visual = o->GetComponent<space::FloatingOrbitVisual>();
             return visual && visual->material;
         },
         "orbit visual"},
        {3, [](engine::GameObject* o) { return o->GetComponent<space::Light>() != nullptr; },
         "system light"},
        {4,
         [](engine::GameObject* o) {
             auto* halo = o->GetComponent<space::SpriteRenderer>();
             return halo && halo->sprite && halo->material();
         },
         "halo"},
    };
    for (const Case& c : cases) {
        engine::GameObject* child = ChildAt(body, c.index);
        // The child is asserted first because the predicates use the object they are given without
        // a check of their own.
        ASSERT_NE(child, nullptr) << c.what;
        EXPECT_TRUE(c.carries(child)) << "child " << c.index << " is not the " << c.what;
    }
}

TEST_F(SystemViewTemplatesTest, BodyCopiesAnswerBillboardSignalsOnTheirOwnBillboard) {
    engine::GameObject* body = scenes::BuildSystemBodyTemplate();
    // Two copies are needed to show that the parts of each answer for themselves and that the
    // links of a copy lead to its own children.
    engine::GameObject* first = engine::GameObject::Instantiate(body);
    engine::GameObject* second = engine::GameObject::Instantiate(body);
    auto* light = ChildAt(first, 0)->GetComponent<space::Light>();
    // The light is switched off beforehand, so that ActivateLight has a visible effect to check at
    // the end.
    light->SetEnabled(false);

    ui::Signals::Send(appsignals::HideBillboard);
    EXPECT_FALSE(ChildAt(first, 1)->activeSelf());
    EXPECT_FALSE(ChildAt(second, 1)->activeSelf());
    // The template is not a live object: its billboard stays active although the signal has hidden
    // those of both copies.
    EXPECT_TRUE(ChildAt(body, 1)->activeSelf());

    // The two signals are separate, one for the billboard and one for the light, and the checks
    // below cover each in turn.
    ui::Signals::Send(appsignals::ShowBillboard);
    ui::Signals::Send(appsignals::ActivateLight);
    EXPECT_TRUE(ChildAt(first, 1)->activeSelf());
    EXPECT_TRUE(light->enabled());
}

TEST_F(SystemViewTemplatesTest, EveryLookKeyFindsItsOwnTexture) {
    const std::vector<engine::TexturePtr> looks = scenes::BuildDefaultSystemObjectTextures();
    const char* const lookKeys[] = {"earthlike",
                                    "earthlike_tidallock",
                                    "Hot Jupiter 2",
                                    "Hot Jupiter 4",
                                    "Hot Jupiter 5",
                                    "puffy",
                                    "Cold Jovian 3",
                                    "Cold Jovian 5",
                                    "Cold Jovian 7",
                                    "Dark Red Jovian 1",
                                    "Dark Red Jovian 2",
                                    "Jovian 3",
                                    "Jovian 6",
                                    "frozenworld",
                                    "venusian",
                                    "waterworld",
                                    "waterworld_tidallock",
                                    "lavaoceans",
                                    "lavaoceans_tidallock",
                                    "chthonian",
                                    "lavaworld",
                                    "hotbarren",
                                    "haumea",
                                    "pulsarplanet",
                                    "Brown Dwarf 1"};
    // Several keys are contained in longer names, so order decides: "Jovian 3" is also part of
    // "Cold Jovian 3", and "earthlike" of "earthlike_tidallock". The shorter name must stand
    // earlier in the list, or the lookup returns the wrong texture and the comparison of the full
    // names fails.
    for (const char* key : lookKeys) {
        engine::TexturePtr found = FirstContaining(looks, key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(Lower(found->name), Lower(key));
    }

    const std::vector<engine::TexturePtr> bodies = scenes::BuildSystemObjectTextures();
    const char* const bodyNames[] = {
        "Mercury", "Venus", "Earth", "Mars",   "Jupiter",  "Saturn", "Uranus",   "Neptune",
        "Pluto",   "Ceres", "Eris",  "Haumea", "Makemake", "Sedna",  "Gonggong", "Quaoar",
        "Orcus",   "Moon",  "Io",    "Titan",  "Triton",   "Dione",  "Titania",  "Dysnomia"};
    // The same holds here, and as case is ignored the clash can be hidden: "Io" is contained in
    // "Dione" and "Titan" in "Titania", so both must come before the longer names. Keep this in
    // mind when adding a body.
    for (const char* name : bodyNames) {
        engine::TexturePtr found = FirstContaining(bodies, name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->name, name);
    }

    for (const auto* list : {&looks, &bodies}) {
        // Index 40 needs at least 41 entries, and the size is asserted first so that the access
        // below stays in range.
        ASSERT_GE(list->size(), 41u);
        // The fallback is reached only when nothing else matches.
        EXPECT_EQ((*list)[40]->name, "generic");
        for (const auto& texture : *list) {
            // Looking up a texture by its own full name must return that very texture. It fails if
            // two entries share a name or if an earlier name contains a later one.
            EXPECT_EQ(FirstContaining(*list, texture->name), texture) << texture->name;
        }
    }
}

TEST_F(SystemViewTemplatesTest, StarCopyStylesItsOwnParts) {
    engine::GameObject* star = scenes::BuildStarTemplate();
    EXPECT_NE(star->GetComponent<input::PitchYaw>(), nullptr);
    EXPECT_NE(star->GetComponent<input::PitchYawAutoRotate>(), nullptr);
    engine::GameObject* first = engine::GameObject::Instantiate(star);
    engine::GameObject* second = engine::GameObject::Instantiate(star);
    ASSERT_NE(ChildAt(first, 0), nullptr);
    ASSERT_NE(ChildAt(ChildAt(first, 0), 1), nullptr);

    // The component that does the styling sits on the model's first child, beside the mesh
    // renderer of the surface.
    auto* look = ChildAt(first, 0)->GetComponent<CopyMaterial>();
    ASSERT_NE(look, nullptr);
    // This styles the first copy only; the second copy and the template are left as they are for
    // the comparison at the end.
    look->StellarObject(engine::Color::red(), "Sun", std::string("Contact binary"));

    // Collects the prominences below the model's first child, in the order in which the hierarchy
    // is searched.
    auto parts = [](engine::GameObject* model) {
        return ChildAt(model, 0)->GetComponentsInChildren<space::Prominence>(true);
    };
    ASSERT_EQ(parts(first).size(), 2u);
    // The references inside the copy must point to the copy's own parts. If they still led to the
    // template, the styling would change the template and so every later copy.
    EXPECT_EQ(look->Prominence1.get(), parts(first)[0]);
    EXPECT_EQ(look->Prominence2.get(), parts(first)[1]);
    EXPECT_EQ(look->corona.get(),
              ChildAt(first, 0)->GetComponentInChildren<space::AtmosphereDepthTex>(true));
    // The colour passed to StellarObject has to arrive at both prominences and at the outer colour
    // of the corona.
    for (space::Prominence* prominence : parts(first)) {
        EXPECT_EQ(prominence->color, engine::Color::red());
    }
    EXPECT_EQ(look->corona->outerColor, engine::Color::red());
    engine::MaterialPtr surface =
        ChildAt(first, 0)->GetComponent<space::MeshRenderer>()->material();
    // For this contact binary the sunspot texture must be the second of the inverse textures.
    EXPECT_EQ(surface->GetTexture(CopyMaterial::kSunspotsTex), look->InverseTextures[1]);

    // Neither the template nor the other copy changed.
    for (engine::GameObject* untouched : {star, second}) {
        for (space::Prominence* prominence : parts(untouched)) {
            // A rebuild count of 0 shows that the styling never touched these prominences, which a
            // comparison of colours alone could miss.
            EXPECT_EQ(prominence->meshRebuiltCount(), 0);
        }
        // The styled surface must have a material of its own; with a shared one, the texture set
        // on the first copy would appear on the others as well.
        EXPECT_NE(ChildAt(untouched, 0)->GetComponent<space::MeshRenderer>()->material(), surface);
    }
}

TEST_F(SystemViewTemplatesTest, TeardropQueueLeavesOrdinaryStarCoronasAlone) {
    engine::GameObject* star = engine::GameObject::Instantiate(scenes::BuildStarTemplate());
    engine::GameObject* teardrop = engine::GameObject::Instantiate(scenes::BuildTeardropTemplate());
    auto* teardropSurface = ChildAt(teardrop, 0);
    // The teardrop keeps a surface object for its styling component, but the mesh on it is not
    // drawn; the sprite on child 1 is what can be seen.
    EXPECT_FALSE(teardropSurface->GetComponent<space::MeshRenderer>()->rendererEnabled);
    EXPECT_NE(ChildAt(teardrop, 1)->GetComponent<space::SpriteRenderer>(), nullptr);

    // The ordinary star is styled first and the teardrop second, and the queues are read only
    // after both calls. If the two shared one corona material, the teardrop's change would show up
    // on the star.
    ChildAt(star, 0)->GetComponent<CopyMaterial>()->StellarObject(engine::Color::white(), "Other",
                                                                  std::nullopt);
    teardropSurface->GetComponent<CopyMaterial>()->StellarObject(engine::Color::white(), "Teardrop",
                                                                 std::string("x"));

    // Reads the queue from the source material of the corona, which is found below the first child
    // of the model.
    auto coronaQueue = [](engine::GameObject* model) {
        return ChildAt(model, 0)
            ->GetComponentInChildren<space::Atmosphere>(true)
            ->sourceMaterial->renderQueue;
    };
    EXPECT_EQ(coronaQueue(star), 3000);
    // Lower queues are drawn earlier, so at 2999 the teardrop's corona comes just before the
    // materials in the usual transparent queue at 3000.
    EXPECT_EQ(coronaQueue(teardrop), 2999);
}

TEST_F(SystemViewTemplatesTest, OtherTemplatesCarryWhatTheSpawnerSets) {
    // Each row joins a builder with a check of the parts its template must have, so a new template
    // needs only one more row.
    struct Case {
        const char* what;
        std::function<engine::GameObject*()> build;
        std::function<bool(engine::GameObject*)> carries;
    };
    const Case cases[] = {
        {"terrestrial", scenes::BuildTerrestrialTemplate,
         [](engine::GameObject* o) {
             auto* planet = o->GetComponent<space::Planet>();
             return planet && planet->material && o->GetComponent<input::PitchYaw>() &&
                    o->GetComponent<input::PitchYawAutoRotate>() &&
                    ChildAt(o, 0)->GetComponent<space::Atmosphere>();
         }},
        {"ring", scenes::BuildRingTemplate,
         [](engine::GameObject* o) {
             auto* ring = o->GetComponent<space::Ring>();
             // The ring's queue of 3002 places it after the coronas at 3000 and 2999.
             return ring && ring->sourceMaterial && ring->sourceMaterial->renderQueue == 3002 &&
                    o->transform()->childCount() > 0;
         }},
        {"planet glow", scenes::BuildPlanetGlowTemplate,
         [](engine::GameObject* o) { return o->GetComponent<space::SpriteRenderer>() != nullptr; }},
        {"orbital line", scenes::BuildOrbitalLineTemplate,
         [](engine::GameObject* o) {
             auto* renderer = o->GetComponent<space::MeshRenderer>();
             return renderer && renderer->material();
         }},
        {"belt", scenes::BuildBeltTemplate,
         [](engine::GameObject* o) { return o->GetComponent<space::SimpleBelt>() != nullptr; }},
        {"funnel", scenes::BuildFunnelTemplate,
         [](engine::GameObject* o) {
             // The funnel and the PCEB template have to pass the same test: a nebula with a source
             // material, and automatic rotation on the same object.
             auto* nebula = o->GetComponent<space::StarfieldNebula>();
             return nebula && nebula->sourceMaterial &&
                    o->GetComponent<input::PitchYawAutoRotate>();
         }},
        {"PCEB", scenes::BuildPCEBTemplate,
         [](engine::GameObject* o) {
             auto* nebula = o->GetComponent<space::StarfieldNebula>();
             return nebula && nebula->sourceMaterial &&
                    o->GetComponent<input::PitchYawAutoRotate>();
         }},
        {"pulsar", scenes::BuildPulsarTemplate,
         [](engine::GameObject* o) { return o->transform()->childCount() >= 6; }},
        {"pulsar jet", scenes::BuildPulsarJetTemplate,
         [](engine::GameObject* o) { return o->transform()->childCount() > 0; }},
        {"black hole", scenes::BuildBlackHoleTemplate,
         [](engine::GameObject* o) {
             // The order of the two children is fixed: the ring comes first and the black hole
             // second.
             return ChildAt(o, 0)->GetComponent<space::Ring>() &&
                    ChildAt(o, 1)->GetComponent<space::BlackHole>();
         }},
        {"magnetar", scenes::BuildMagnetarTemplate,
         [](engine::GameObject* o) { return o->GetComponent<MagnetarPulse>() != nullptr; }},
    };
    for (const Case& c : cases) {
        engine::GameObject* object = c.build();
        ASSERT_NE(object, nullptr) << c.what;
        // The object must be marked as a template, so that it serves only as a source for copies
        // and does not act in the scene itself.
        EXPECT_TRUE(object->IsTemplate()) << c.what;
        EXPECT_TRUE(c.carries(object)) << c.what;
    }

    // The shared assets are built apart from the templates. At least five accretion colours must
    // be there, and each of the listed materials must be set.
    scenes::SystemViewAssets assets = scenes::BuildSystemViewAssets();
    EXPECT_GE(assets.AccretionColors.size(), 5u);
    for (const auto& material : {assets.DefaultSystemPlanet, assets.Earth, assets.BillboardOverlay,
                                 assets.OrbitVisualForBelts, assets.FakeBH}) {
        EXPECT_NE(material, nullptr);
    }
}

}  // namespace
