/*
 * Checks what AddRings hangs on a body for a given name and ring size. Each test makes a bare
 * object, calls the builder on it, then reads the new children back through Parts, which gives
 * their kinds in order, and All, which gives the components themselves. Giants and belt-bearing
 * dwarf planets are chosen by name, while other bodies depend on the ring size passed in. The
 * tests also check that the template ring keeps its own material.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuilderTest.h"
#include "platform/space/Ring.h"

namespace {

using engine::Color;
using engine::GameObject;

class PlanetaryRingsTest : public BuilderTest {
protected:
    // The body needs no planet component, because AddRings is given its name and ring size
    // separately.
    GameObject* NewBody(const std::string& name) { return GameObject::Create(name, ShipRoot()); }

    // What the body carries, in child order: "ring" or "belt".
    static std::vector<std::string> Parts(GameObject* body) {
        // A child with neither component adds nothing to the list, so unrelated children do not
        // disturb the comparison.
        std::vector<std::string> parts;
        for (engine::Transform* child : body->transform()->children()) {
            GameObject* object = child->gameObject();
            if (object->GetComponent<space::Ring>() != nullptr) {
                parts.emplace_back("ring");
            } else if (object->GetComponent<space::SimpleBelt>() != nullptr) {
                parts.emplace_back("belt");
            }
        }
        return parts;
    }
    // Looks at direct children only and takes at most one T from each, in child order. An index
    // here therefore matches the order in which the builder's parts hang on the body.
    template <class T>
    static std::vector<T*> All(GameObject* body) {
        std::vector<T*> out;
        for (engine::Transform* child : body->transform()->children()) {
            if (auto* component = child->gameObject()->GetComponent<T>()) {
                out.push_back(component);
            }
        }
        return out;
    }
};

TEST_F(PlanetaryRingsTest, TheGiantsRingsHaveTheirOwnRadiiTexturesAndLight) {
    const Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    struct Case {
        const char* name;
        std::vector<std::string> parts;
        float inner;
        float outer;
        engine::TexturePtr Builder::*texture;  // null: the template's
        Color color;
        float brightness;
        bool shadow;
    };
    const Case cases[] = {
        {"Saturn", {"ring"}, 1.5f, 2.5f, nullptr, Color::white(), 1.0f, true},
        {"Uranus", {"belt", "ring"}, 1.9f, 2.0f, &Builder::uranusRing, Color::cyan(), 1.0f, false},
        // The second belt lies just outside the ring.
        {"Neptune", {"belt", "ring", "belt"}, 2.2f, 2.8f, &Builder::neptuneRing, grey, 1.0f, false},
        // Jupiter's faint ring borrows Uranus's texture, greyed and dimmed.
        {"Jupiter", {"belt", "ring"}, 1.36f, 1.51f, &Builder::uranusRing, grey, 0.7f, false},
    };
    // Read before any ring is added, so the Saturn row is compared with the texture the template
    // started with.
    const engine::TexturePtr templateTexture =
        builder->RingPrefab->GetComponent<space::Ring>()->mainTex;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* body = NewBody(c.name);
        // The ring size is zero for all four giants, yet they get rings: their radii come from the
        // name. The null argument means there is no walkable version to dress.
        builder->AddRings(c.name, body, nullptr, 0.0f);
        EXPECT_EQ(Parts(body), c.parts);
        // The check on Parts does not stop the test, so at(0) is used to throw if no ring was
        // added instead of reading past the end.
        space::Ring* ring = All<space::Ring>(body).at(0);
        EXPECT_EQ(ring->radiusInner, c.inner);
        EXPECT_EQ(ring->radiusOuter, c.outer);
        // The row holds a pointer to a Builder member, which is applied to the fixture's builder
        // only here. Jupiter and Uranus name the same member and so expect the same texture.
        EXPECT_EQ(ring->mainTex, c.texture ? builder->*c.texture : templateTexture);
        EXPECT_EQ(ring->color, c.color);
        EXPECT_EQ(ring->brightness, c.brightness);
        EXPECT_EQ(ring->sourceMaterial->GetFloat(space::Ring::kLightingStrength), 1.0f);
        EXPECT_EQ(ring->GetComponent<space::RingShadow>()->enabled(), c.shadow);
        EXPECT_EQ(ring->GetComponent<space::RingLightingTex>()->regeneratedCount(), 1);
        // The global holds one ring material at a time, so it is compared inside the loop, before
        // the next body's ring replaces it.
        EXPECT_EQ(Scene3Globals::RingMat, ring->sourceMaterial);
        EXPECT_NE(ring->sourceMaterial,
                  builder->RingPrefab->GetComponent<space::Ring>()->sourceMaterial)
            << "the template's material stays as it was";
    }
}

TEST_F(PlanetaryRingsTest, ThinBeltsAreDustLanesOnTheMoonLayer) {
    GameObject* body = NewBody("Neptune");
    builder->AddRings("Neptune", body, nullptr, 0.0f);
    const std::vector<space::SimpleBelt*> belts = All<space::SimpleBelt>(body);
    // Stops the test on a wrong count, since both entries are indexed below.
    ASSERT_EQ(belts.size(), 2u);
    EXPECT_EQ(belts[0]->innerRadius, 1.8f);
    EXPECT_EQ(belts[0]->outerRadius, 2.0f);
    EXPECT_EQ(belts[0]->asteroidCount, 5000);
    EXPECT_EQ(belts[1]->innerRadius, 2.18f);
    EXPECT_EQ(belts[1]->asteroidCount, 3000);
    for (space::SimpleBelt* belt : belts) {
        EXPECT_EQ(belt->thickness, 0.005f);
        EXPECT_EQ(belt->bias, 0.5f);
        EXPECT_EQ(belt->radiusMin, 0.0005f);
        EXPECT_EQ(belt->radiusMax, 0.0015f);
        EXPECT_EQ(belt->gameObject()->layer, 3);
        // The belt's first child is checked apart from the belt, because setting an object's layer
        // does not by itself show that its children were given it too.
        EXPECT_EQ(belt->transform()->GetChild(0)->gameObject()->layer, 3);
    }
}

// These belts use far larger numbers than the thin ones: a thickness of 100 against 0.005, and
// radii in the tens or hundreds of thousands against about 2.
TEST_F(PlanetaryRingsTest, HaumeaAndQuaoarGetWideBeltsOnBothVersionsAndNoFlatRing) {
    struct Case {
        const char* name;
        float inner;
        float outer;
        float rockMax;
        engine::Vector3 scale;
    };
    // Haumea's belt is squeezed to 0.6 along x only, while Quaoar's keeps an even scale of one.
    for (const Case& c : {Case{"Haumea", 29000, 30000, 150, engine::Vector3(0.6f, 1, 1)},
                          Case{"Quaoar", 200000, 210000, 1500, engine::Vector3::one()}}) {
        SCOPED_TRACE(c.name);
        GameObject* visual = NewBody(c.name);
        GameObject* walkable = NewBody(std::string(c.name) + " walkable");
        builder->AddRings(c.name, visual, walkable, 0.0f);
        // One AddRings call must dress both objects, so each is expected to hold its own belt with
        // the same values.
        for (GameObject* body : {visual, walkable}) {
            EXPECT_EQ(Parts(body), std::vector<std::string>{"belt"});
            space::SimpleBelt* belt = All<space::SimpleBelt>(body).at(0);
            EXPECT_EQ(belt->innerRadius, c.inner);
            EXPECT_EQ(belt->outerRadius, c.outer);
            EXPECT_EQ(belt->radiusMax, c.rockMax);
            EXPECT_EQ(belt->thickness, 100.0f);
            EXPECT_EQ(belt->asteroidCount, 2000);
            EXPECT_EQ(belt->transform()->localScale, c.scale);
        }
    }
}

// The ring size becomes the outer radius, so 12 gives a ring from 5 to 12. Lighting strength is 0
// here, where the giants' rings have 1.
TEST_F(PlanetaryRingsTest, AnyOtherBodyGetsAnUnlitRingOutToItsRingSize) {
    GameObject* body = NewBody("J1407 b");
    builder->AddRings("J1407 b", body, nullptr, 12.0f);
    ASSERT_EQ(Parts(body), std::vector<std::string>{"ring"});
    space::Ring* ring = All<space::Ring>(body).at(0);
    EXPECT_EQ(ring->radiusInner, 5.0f);
    EXPECT_EQ(ring->radiusOuter, 12.0f);
    EXPECT_EQ(ring->mainTex, globals->J1407_Ring);
    EXPECT_EQ(ring->sourceMaterial->GetFloat(space::Ring::kLightingStrength), 0.0f);

    GameObject* plain = NewBody("Kepler-22 b");
    builder->AddRings("Kepler-22 b", plain, nullptr, 0.0f);
    EXPECT_TRUE(Parts(plain).empty()) << "a body without a ring size gets no ring";
}

}  // namespace
