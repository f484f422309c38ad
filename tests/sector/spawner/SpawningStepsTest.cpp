/*
 * Checks single creation steps of the spawner: copying the body template, adding an orbit,
 * choosing a surface material and registering a body's parts. The tests call these steps directly
 * on the fixture's spawner rather than opening a system. Two of them look at the layouts from
 * different sides: one compares the names of the children a layout keeps, the other the part
 * references that must follow the removals. Expected child names are read from the first template,
 * so renaming a template child does not break them, while reordering the children does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpawnerTest.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Quaternion.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/SignalListener.h"
#include "sector/SystemViewParts.h"

namespace {

using SpawningStepsTest = SpawnerTest;

// Lists the direct children in sibling order, which matters because the expected lists are
// compared element by element.
std::vector<std::string> ChildNames(engine::GameObject* object) {
    std::vector<std::string> names;
    for (engine::Transform* child : object->transform()->children()) {
        names.push_back(child->gameObject()->name);
    }
    return names;
}

TEST_F(SpawningStepsTest, EachBodyKindKeepsItsChildrenOfTheTemplate) {
    const std::vector<std::string> body = ChildNames(spawner->prefabs.front().get());
    ASSERT_GE(body.size(), 5u);
    // The kinds with a model get this copied holder in first place, ahead of the template children
    // they keep.
    const std::string holder = "Object(Clone)";
    struct Case {
        const char* type;
        std::vector<std::string> children;
        bool listens;
    };
    // By index the template's children are 0 light, 1 billboard, 2 orbit visual, 3 system light
    // and 4 halo. A planet drops 0, 1 and 3, so its list is the holder, then 2 and 4. A star keeps
    // these five and is the one kind here with a signal listener.
    const Case cases[] = {
        {"Star", {body[0], body[1], body[2], body[3], body[4]}, true},
        {"Disk", {body[1], body[2], body[4]}, false},
        {"Brown dwarf", {holder, body[2], body[3], body[4]}, false},
        {"Planet", {holder, body[2], body[4]}, false},
        {"Satellite", {holder, body[2], body[4]}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        space::FloatingObject* instance =
            spawner->createInstance(space::FloatingPosition(1.0, 2.0, 3.0), "Kelo b", c.type);
        ASSERT_NE(instance, nullptr);
        engine::GameObject* object = instance->gameObject();
        EXPECT_EQ(ChildNames(object), c.children);
        EXPECT_EQ(object->name, "Kelo b");
        EXPECT_EQ(object->GetComponent<space::FloatingTarget>()->warpName, "Kelo b");
        EXPECT_EQ(object->GetComponents<ui::SignalListener>().empty(), !c.listens);
        EXPECT_EQ(instance->position, space::FloatingPosition(1.0, 2.0, 3.0));
        if (c.children.front() == holder) {
            engine::Transform* model = object->transform()->GetChild(0);
            // The angle between the rotations is compared because a quaternion and its negation
            // stand for the same rotation, yet differ component by component.
            EXPECT_LT(engine::Quaternion::Angle(model->localRotation,
                                                engine::Quaternion::Euler(180.0f, 0.0f, 0.0f)),
                      1e-2f);
            float scale = std::string(c.type) == "Brown dwarf" ? 0.3f : 1.0f;
            EXPECT_FLOAT_EQ(model->localScale.x, scale);
        }
    }
    // The holder model it copies does not stay behind.
    for (engine::Transform* child : spawner->transform()->children()) {
        EXPECT_NE(child->gameObject()->name, "Object");
    }
}

TEST_F(SpawningStepsTest, WithoutABodyTemplateNothingIsSpawned) {
    // With no template the step must stop before it creates anything: it returns null, logs the
    // body's name and leaves the spawner without children.
    spawner->prefabs.clear();
    EXPECT_EQ(spawner->createInstance(space::FloatingPosition(), "Kelo b", "Planet"), nullptr);
    EXPECT_TRUE(log.Contains("no body template for Kelo b"));
    EXPECT_EQ(spawner->transform()->childCount(), 0);
}

TEST_F(SpawningStepsTest, PutsABodyOnItsOrbitRoundItsParent) {
    space::FloatingObject* parent = ParentPoint("Kelo");
    space::FloatingObject* body =
        spawner->createInstance(space::FloatingPosition(), "Kelo b", "Planet");
    // Distances go in as scene units. The radius is stored in AU, so 2 * AU becomes 2.0, while the
    // offset stays in scene units.
    space::FloatingOrbit* orbit =
        spawner->addFloatingOrbit(body, parent, 1.25 * AU, 2.0f * AU, 90.0f, {5.0f, 10.0f, 0.0f});
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->parentPoint.get(), parent);
    EXPECT_EQ(orbit->radius.unit, space::LengthUnit::AU);
    EXPECT_DOUBLE_EQ(orbit->radius.value, 2.0);
    // The expected product is rounded to float because the stored offset has float precision. At
    // this size neighbouring floats lie 16384 units apart, far more than EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(orbit->offset.x, static_cast<double>(static_cast<float>(1.25 * AU)));
    EXPECT_DOUBLE_EQ(orbit->angle, 90.0);
    EXPECT_FLOAT_EQ(orbit->tilt.y, 10.0f);
    // A second call reuses the orbit.
    EXPECT_EQ(spawner->addFloatingOrbit(body, parent, 0.0, AU, 0.0f, {}), orbit);
}

TEST_F(SpawningStepsTest, SurfaceMaterialTakesTheFirstTextureThatNamesTheBody) {
    const std::vector<engine::TexturePtr>& textures = spawner->DefaultSystemObjectTextures;
    ASSERT_GT(textures.size(), 40u);
    struct Case {
        const char* key;
        const char* texture;
    };
    // The second key shows that case is ignored and that the shorter name earthlike does not win
    // for a longer key.
    const Case cases[] = {
        {"earthlike", "earthlike"},
        {"EARTHLIKE_tidallock", "earthlike_tidallock"},
        {"Hot Jupiter 4", "Hot Jupiter 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::MaterialPtr material = spawner->FindTextureAndSetMaterial(textures, c.key);
        ASSERT_TRUE(material->mainTexture());
        EXPECT_EQ(material->mainTexture()->name, c.texture);
        // The texture goes on a new material, so the shared default is not changed; the shader
        // still matches that default.
        EXPECT_NE(material, spawner->DefaultSystemPlanet);
        EXPECT_EQ(material->shaderName, spawner->DefaultSystemPlanet->shaderName);
    }
    // A key that names no texture falls back to the entry at index 40, hence the size check above.
    EXPECT_EQ(spawner->FindTextureAndSetMaterial(textures, "Vulcan")->mainTexture(), textures[40]);
    // A list without its fallback gives a material without a texture, and says so.
    EXPECT_EQ(spawner->FindTextureAndSetMaterial({}, "Vulcan")->mainTexture(), nullptr);
    EXPECT_TRUE(log.Contains("no texture for Vulcan"));
}

// A spawned body's parts are its own children, not the template's, and follow the removals of
// its layout: what a layout drops reads as null, and the model holder it adds is registered.
TEST_F(SpawningStepsTest, ABodysPartsAreTheChildrenItsLayoutKeeps) {
    engine::GameObject* body = spawner->prefabs.front().get();
    struct Case {
        const char* type;
        bool light, billboard, systemLight, model;
    };
    const Case cases[] = {
        {"Star", true, true, true, false},
        {"Disk", false, true, false, false},
        {"Brown dwarf", false, false, true, true},
        {"Planet", false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        space::FloatingObject* instance =
            spawner->createInstance(space::FloatingPosition(), "Kelo b", c.type);
        ASSERT_NE(instance, nullptr);
        engine::GameObject* object = instance->gameObject();
        const SystemBodyParts* parts = engine::PartsOf<SystemBodyParts>(object);
        ASSERT_NE(parts, nullptr);
        // False for a null part, and also for a part that still belongs to the template.
        const auto ownChild = [object](const engine::Ref<engine::GameObject>& part) {
            return part && part->transform()->parent() == object->transform();
        };
        EXPECT_EQ(ownChild(parts->light), c.light);
        EXPECT_EQ(ownChild(parts->billboard), c.billboard);
        EXPECT_EQ(ownChild(parts->systemLight), c.systemLight);
        EXPECT_EQ(ownChild(parts->model), c.model);
        EXPECT_TRUE(ownChild(parts->orbitVisual));
        EXPECT_TRUE(ownChild(parts->halo));
        // ownChild is false for a reference into the template too, so dropped parts are checked
        // for null separately.
        EXPECT_EQ(parts->light.get() != nullptr, c.light);
        EXPECT_EQ(parts->systemLight.get() != nullptr, c.systemLight);
        // Flare and marker hang under the billboard, not directly under the body, so the flare
        // must read as null once the billboard is dropped.
        if (c.billboard) {
            EXPECT_EQ(parts->flare->transform()->parent(), parts->billboard->transform());
            EXPECT_EQ(parts->marker->transform()->parent(), parts->billboard->transform());
        } else {
            EXPECT_EQ(parts->flare.get(), nullptr);
        }
        if (c.model) {
            EXPECT_EQ(object->transform()->GetChild(0)->gameObject(), parts->model.get());
        }
    }
    // The template keeps its own parts, all of them.
    const SystemBodyParts* original = engine::PartsOf<SystemBodyParts>(body);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->light->transform()->parent(), body->transform());
    EXPECT_EQ(original->systemLight->transform()->parent(), body->transform());
    EXPECT_EQ(original->model.get(), nullptr);
}

}  // namespace
