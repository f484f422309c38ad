/*
 * Follows a component that holds references to a template's parts through copying. The fixture
 * builds a template with a nested child and puts the parts on its root; the tests then instantiate
 * it and compare the copy's references with the objects found by walking the copy's own hierarchy.
 * References into the copied tree must move to the copy, while one to an object outside it must
 * come through unchanged.
 */
#include <tuple>

#include <gtest/gtest.h>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "support/platform/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Lamp : public engine::Component {};

// A template's parts: two children (one nested), a component on one, and something shared that
// lies outside the template.
struct LampParts {
    Ref<GameObject> shade;
    Ref<GameObject> bulb;
    Ref<Lamp> lamp;
    Ref<GameObject> shared;
    // std::tie yields references to the members, not copies, so code that walks the tuple can
    // reassign the fields themselves.
    auto Refs() { return std::tie(shade, bulb, lamp, shared); }
};

class TemplatePartsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefab = GameObject::CreateTemplate("Lamp");
        GameObject* shade = GameObject::Create("Shade", prefab->transform());
        GameObject* bulb = GameObject::Create("Bulb", shade->transform());
        shared = GameObject::Create("Room");
        // The parts go on last because the struct needs pointers to objects that already exist;
        // the bulb gains its Lamp while the struct is being built.
        prefab->AddComponent<engine::TemplateParts<LampParts>>(
            LampParts{shade, bulb, bulb->AddComponent<Lamp>(), shared});
    }

    GameObject* prefab = nullptr;
    GameObject* shared = nullptr;
};

TEST_F(TemplatePartsTest, ACopysPartsAreTheCopysOwnAndSharedObjectsStayShared) {
    GameObject* copy = GameObject::Instantiate(prefab);
    LampParts* parts = engine::PartsOf<LampParts>(copy);
    ASSERT_NE(parts, nullptr);
    GameObject* shade = copy->transform()->GetChild(0)->gameObject();
    GameObject* bulb = shade->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(parts->shade.get(), shade);
    EXPECT_EQ(parts->bulb.get(), bulb);
    EXPECT_EQ(parts->lamp.get(), bulb->GetComponent<Lamp>());
    EXPECT_EQ(parts->shared.get(), shared);

    const LampParts* original = engine::PartsOf<LampParts>(prefab);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->shade.get(), prefab->transform()->GetChild(0)->gameObject())
        << "the template keeps its own parts";
}

TEST_F(TemplatePartsTest, ACopyOfACopyAndAPartDestroyedOnACopy) {
    GameObject* first = GameObject::Instantiate(prefab);
    // The source is itself a copy, so its references must move once more: the second shade hangs
    // under second, not under first.
    GameObject* second = GameObject::Instantiate(first);
    LampParts* firstParts = engine::PartsOf<LampParts>(first);
    LampParts* secondParts = engine::PartsOf<LampParts>(second);
    ASSERT_NE(firstParts, nullptr);
    ASSERT_NE(secondParts, nullptr);
    EXPECT_EQ(secondParts->shade->transform()->parent(), second->transform());

    // The shade's child goes with it, so the Lamp on the bulb vanishes without being destroyed
    // directly.
    engine::DestroyImmediate(firstParts->shade.get());
    EXPECT_FALSE(firstParts->shade);
    EXPECT_FALSE(firstParts->lamp) << "the component went with its object";
    EXPECT_TRUE(secondParts->shade);
    EXPECT_TRUE(engine::PartsOf<LampParts>(prefab)->bulb);
}

TEST_F(TemplatePartsTest, AnObjectWithoutPartsIsNamedInTheLog) {
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(engine::PartsOf<LampParts>(plain), nullptr);
    EXPECT_EQ(engine::PartsOf<LampParts>(nullptr), nullptr);
    EXPECT_TRUE(log.Contains("Plain has no template parts"));
}

}  // namespace
