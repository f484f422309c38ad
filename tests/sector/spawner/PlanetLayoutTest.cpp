/*
 * Builds single exoplanets directly through the spawner, without opening a system, and inspects
 * the object tree that results. A body's first child is a holder, and the holder's first child is
 * the model; a ring hangs beside the model, while the retracted mark hangs below it. The tests
 * mostly build a second planet that differs in the one field under test, so that the effect can be
 * pinned on that field. The helpers find a built body by its name, which means that names must not
 * repeat within a test.
 */
#include <gtest/gtest.h>

#include <string>

#include "SpawnerTest.h"
#include "model/SaveTypes.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"

namespace {

// The branches of an exoplanet's layout that depend on one field each: rings, the retracted
// mark, the tight-system range and the flattening.
class PlanetLayoutTest : public SpawnerTest {
protected:
    void SetUp() override {
        SpawnerTest::SetUp();
        // Open is not used here, so the scene has to be reset by hand before anything is built in
        // it.
        spawner->ResetScene();
    }

    // Spawning hands nothing back to the test, so the body is looked up by name afterwards. The
    // result is null if nothing of that name was built.
    engine::GameObject* Build(const ComponentPtr& sc, space::FloatingObject* parent) {
        spawner->CreateSubStellarObject(sc, parent, "Star");
        return Spawned(sc->NAME.value_or(""));
    }

    static engine::Transform* Holder(engine::GameObject* body) {
        return body->transform()->GetChild(0);
    }

    static engine::GameObject* Model(engine::GameObject* body) {
        return Holder(body)->GetChild(0)->gameObject();
    }

    // Searches all children of the holder, since the ring's position among them is not fixed.
    // Returns null for a body without a ring.
    static space::Ring* RingOf(engine::GameObject* body) {
        engine::Transform* holder = Holder(body);
        for (int i = 0; i < holder->childCount(); ++i) {
            if (auto* ring = holder->GetChild(i)->gameObject()->GetComponent<space::Ring>()) {
                return ring;
            }
        }
        return nullptr;
    }

    static space::FloatingLength Range(engine::GameObject* body) {
        return body->GetComponent<space::FloatingScaler>()->range;
    }

    // A giant, whose look adds no glow of its own.
    static ComponentPtr Giant(const std::string& name) {
        ComponentPtr sc = Planet(name, 2.0f);
        sc->PLANETTYPE = "Giant planet";
        sc->PLANETSUBTYPE = "Ice giant";
        return sc;
    }
};

TEST_F(PlanetLayoutTest, AnExoplanetWithARingSizeGetsTheBandedRing) {
    space::FloatingObject* star = ParentPoint("J1407");
    ComponentPtr ringed = Giant("J1407 b");
    ringed->RINGSIZE = 90.0f;
    space::Ring* ring = RingOf(Build(ringed, star));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->mainTex, Scene3Globals::Instance()->J1407_Ring);
    EXPECT_FLOAT_EQ(ring->radiusInner, 1.8f);
    EXPECT_FLOAT_EQ(ring->radiusOuter, 3.0f);

    EXPECT_EQ(RingOf(Build(Giant("J1407 c"), star)), nullptr) << "a ring size of 0 has none";
}

TEST_F(PlanetLayoutTest, ARetractedPlanetCarriesAFaintMark) {
    space::FloatingObject* star = ParentPoint("Kelo");
    ComponentPtr retracted = Giant("Kelo b");
    retracted->STATUS = "Retracted";
    engine::GameObject* model = Model(Build(retracted, star));
    // An ordinary planet's model has one child, as the end of the test shows, so a count of 2
    // means that the mark was added behind it.
    ASSERT_EQ(model->transform()->childCount(), 2);
    auto* mark =
        model->transform()->GetChild(1)->gameObject()->GetComponent<space::SpriteRenderer>();
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->sprite, spawner->RetractedPlanet);
    EXPECT_EQ(mark->color, engine::Color(1.0f, 1.0f, 1.0f, 0.2f));

    ComponentPtr confirmed = Giant("Kelo c");
    confirmed->STATUS = "Confirmed";
    EXPECT_EQ(Model(Build(confirmed, star))->transform()->childCount(), 1);
}

TEST_F(PlanetLayoutTest, APlanetOfATightMultipleSystemIsScaledAtATenthOfAnAU) {
    struct Case {
        const char* systemType;
        double parentRange;  // AU
        bool tight;
    };
    // The rows vary one condition at a time: the first meets both, the second fails on the system
    // type and the third on the parent's range.
    const Case cases[] = {
        {"Binary system", 0.5, true},
        {"Single Star", 0.5, false},
        {"Binary system", 1.0, false},  // only a range below 1 AU counts
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.systemType) + " " + std::to_string(c.parentRange));
        // The system type reaches the planet's layout through the saved record; it is not passed
        // to the build call.
        save::Save("ObjectInfo", *System("Saved", c.systemType, {}));
        space::FloatingObject* star = ParentPoint("Kelo");
        // The parent needs its scaler and range before the planet is built, because the layout
        // compares that range with 1 AU.
        star->gameObject()->AddComponent<space::FloatingScaler>()->range =
            space::FloatingLength(c.parentRange, space::LengthUnit::AU);
        // The running number gives each planet its own name. The scene is not reset between rows,
        // and a repeated name could find an earlier planet.
        const space::FloatingLength range =
            Range(Build(Giant("Kelo " + std::to_string(index++)), star));
        EXPECT_EQ(range.unit, space::LengthUnit::AU);
        if (c.tight) {
            EXPECT_DOUBLE_EQ(range.value, 0.1);
        } else {
            EXPECT_GT(range.value, 1.0);
        }
    }
}

TEST_F(PlanetLayoutTest, AnOblatePlanetIsFlattenedFromItsHeight) {
    // The template's own scale shows which axis each factor comes from.
    spawner->TerrestrialPrefab->transform()->localScale = engine::Vector3(2.0f, 3.0f, 4.0f);
    space::FloatingObject* star = ParentPoint("Kelo");
    ComponentPtr oblate = Giant("Kelo b");
    oblate->OBLATENESS = 0.5f;
    const engine::Vector3 scale = Model(Build(oblate, star))->transform()->localScale;
    EXPECT_FLOAT_EQ(scale.x, 2.0f);
    // Height and depth both become 3 x 0.5 = 1.5, while the width keeps its 2.
    EXPECT_FLOAT_EQ(scale.y, 1.5f);
    EXPECT_FLOAT_EQ(scale.z, 1.5f);

    // Without an oblateness the template's scale is passed on unchanged on all three axes.
    const engine::Vector3 round = Model(Build(Giant("Kelo c"), star))->transform()->localScale;
    EXPECT_EQ(round, engine::Vector3(2.0f, 3.0f, 4.0f));
}

}  // namespace
