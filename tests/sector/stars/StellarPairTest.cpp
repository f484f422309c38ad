/*
 * Checks the close pairs that CreateStellarPair builds: contact, ellipsoidal, semi-detached and
 * polar systems, plus a pair type without a layout. Build calls the spawner and returns the root
 * from its pair field; the tests then pick the models under that root by their clone names and
 * compare place, scale and turn. Passing a parent puts the pair inside a system, which changes its
 * sprites, label size and range, while no parent leaves it on its own. Roots, rotation scripts and
 * the pulsing funnel are also registered in Scene3Globals, and the tests that count rotation
 * scripts need that list to start empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/PitchYaw.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Light.h"
#include "platform/space/Planet.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/ui/RichText.h"
#include "sector/ScaleShift.h"
#include "sector/stars/StarsTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares the position relative to the object's own parent, so a funnel under a star is measured
// from that star. The null assertion leaves this helper but not the calling test.
void ExpectAt(GameObject* object, Vector3 position) {
    ASSERT_NE(object, nullptr);
    EXPECT_NEAR(object->transform()->localPosition.x, position.x, 1e-5f) << object->name;
    EXPECT_NEAR(object->transform()->localPosition.y, position.y, 1e-5f) << object->name;
    EXPECT_NEAR(object->transform()->localPosition.z, position.z, 1e-5f) << object->name;
}

// Looks at direct children and keeps their order, so the first entry is the earliest sibling of
// that name. Parts nested deeper, such as a funnel on a star's surface, are not found here. The
// parent must not be null.
std::vector<GameObject*> ChildrenNamed(GameObject* parent, const std::string& name) {
    std::vector<GameObject*> found;
    for (engine::Transform* child : parent->transform()->children()) {
        if (child->gameObject()->name == name) {
            found.push_back(child->gameObject());
        }
    }
    return found;
}

class StellarPairTest : public StarsTest {
protected:
    // Returns whatever the spawner's pair field holds after the call. With the default null parent
    // the pair stands on its own.
    GameObject* Build(const std::string& pairtype, const ComponentPtr& sc1, const ComponentPtr& sc2,
                      space::FloatingObject* parent = nullptr,
                      const std::string& systemtype = "Binary system") {
        spawner->CreateStellarPair("Pair system", pairtype, systemtype, sc1, sc2, parent);
        return spawner->pair.get();
    }

    // A floating body on an orbit of radius AU round the mass centre.
    space::FloatingObject* OrbitingParent(float radiusAU) {
        GameObject* object = GameObject::Create("Parent star", scene);
        auto* point = object->AddComponent<space::FloatingObject>();
        auto* orbit = object->AddComponent<space::FloatingOrbit>();
        orbit->parentPoint = mc;
        orbit->radius = space::FloatingLength(radiusAU, space::LengthUnit::AU);
        return point;
    }
};

// These settings belong to the root and not to the stars on it. With no parent the range is a
// fixed 50 AU and the label has size 6; the test of a pair inside a system has other values for
// both.
TEST_F(StellarPairTest, TheRootIsAPickableTargetWithItsOwnRotation) {
    GameObject* root = Build("Contact binary", Body("A", "Star"), Body("B", "Star"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "Pair system");
    EXPECT_EQ(root->transform()->parent(), Scene3Globals::Scene3->transform());
    EXPECT_EQ(Scene3Globals::BinaryPairs.back().get(), root);

    auto* target = root->GetComponent<space::FloatingTarget>();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->warpName, "Pair system");
    EXPECT_DOUBLE_EQ(target->warpDistance.meters(), 1e8);
    EXPECT_EQ(CommonGlobals::FloatingTargets->back().get(), target);
    auto* scaler = root->GetComponent<space::FloatingScaler>();
    EXPECT_DOUBLE_EQ(scaler->range.value, 50.0);
    EXPECT_EQ(scaler->range.unit, space::LengthUnit::AU);
    EXPECT_DOUBLE_EQ(scaler->multiplier, 0.15);
    auto* rotate = root->GetComponent<input::PitchYawAutoRotate>();
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->delay, 0.0f);
    EXPECT_EQ(rotate->speed, 50.0f);
    // The acceleration is a tenth of the speed, 50 / 10 = 5; the disk and the spinning star below
    // keep the same ratio.
    EXPECT_EQ(rotate->acceleration, 5.0f);
    // The root registers its rotation first. Disks and spinning stars come after it, so their
    // tests look elsewhere in the list.
    EXPECT_EQ(Scene3Globals::PairAutoRotateScripts.front().get(), rotate);
    EXPECT_EQ(*CommonGlobals::ObjectTypes.Find("Pair system"), "binaryPair");
    ASSERT_NE(LabelUnder(root, root->name), nullptr);
    EXPECT_EQ(LabelUnder(root, root->name)->fontSize, 6.0f);
}

// The first star sits at +1.25 and the second at -1.25, turned half round so that the two
// teardrops point opposite ways. The second is also shrunk to 0.6, although both components have
// the same type and mass.
TEST_F(StellarPairTest, AContactBinaryOnItsOwnShowsItsMeshes) {
    GameObject* root = Build("Contact binary", Body("A", "Star"), Body("B", "Star"));
    std::vector<GameObject*> drops = ChildrenNamed(root, "Teardrop(Clone)");
    ASSERT_EQ(drops.size(), 2u);
    ExpectAt(drops[0], Vector3(1.25f, 0, 0));
    ExpectAt(drops[1], Vector3(-1.25f, 0, 0));
    // The angle is worked out from the stored rotation, so it is compared with a tolerance.
    EXPECT_NEAR(drops[1]->transform()->localEulerAngles().z, 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(drops[1]->transform()->localScale.x, 0.6f);
    EXPECT_FLOAT_EQ(drops[0]->transform()->localScale.x, 1.0f);
    for (GameObject* drop : drops) {
        // Child 0 of a teardrop is its mesh and child 1 its sprite. A pair on its own shows the
        // first and hides the second.
        EXPECT_TRUE(Child(drop, 0)->GetComponent<space::MeshRenderer>()->rendererEnabled);
        EXPECT_FALSE(Child(drop, 1)->activeSelf());
    }
    GameObject* light = ChildNamed(drops[0], "Light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetComponent<space::Light>()->type, space::LightType::Directional);
    EXPECT_NE(light->GetComponent<space::LightPointer>(), nullptr);
}

// Uses the same two teardrops as a contact binary, but at 2 and -2 instead of 1.25 and -1.25, and
// with the second star at full size.
TEST_F(StellarPairTest, AnEllipsoidalBinarySitsWiderWithoutShrinkingItsSecond) {
    GameObject* root = Build("Ellipsoidal binary", Body("A", "Star"), Body("B", "Star"));
    std::vector<GameObject*> drops = ChildrenNamed(root, "Teardrop(Clone)");
    ASSERT_EQ(drops.size(), 2u);
    ExpectAt(drops[0], Vector3(2, 0, 0));
    ExpectAt(drops[1], Vector3(-2, 0, 0));
    EXPECT_FLOAT_EQ(drops[1]->transform()->localScale.x, 1.0f);
}

// A parent reverses the choice between mesh and sprite. The mesh has its renderer switched off and
// the sprite object stays active.
TEST_F(StellarPairTest, AContactBinaryInsideASystemKeepsItsSpritesAndScalesToItsParent) {
    GameObject* root =
        Build("Contact binary", Body("A", "Star"), Body("B", "Star"), OrbitingParent(1.0f));
    for (GameObject* drop : ChildrenNamed(root, "Teardrop(Clone)")) {
        EXPECT_FALSE(Child(drop, 0)->GetComponent<space::MeshRenderer>()->rendererEnabled);
        EXPECT_TRUE(Child(drop, 1)->activeSelf());
    }
    auto* scaler = root->GetComponent<space::FloatingScaler>();
    // The parent's orbit radius of 1 AU gives a range of 5 AU, in place of the fixed 50 of a pair
    // without a parent.
    EXPECT_NEAR(scaler->range.value, 5.0, 1e-3);
    auto* orbit = root->GetComponent<space::FloatingOrbit>();
    ASSERT_NE(orbit, nullptr);
    EXPECT_EQ(orbit->parentPoint->gameObject()->name, "Parent star");
    ASSERT_NE(LabelUnder(root, root->name), nullptr);
    EXPECT_EQ(LabelUnder(root, root->name)->fontSize, 32.0f);
}

// PAIRTYPE on the component sends its children to the pair builder. The first two become the
// teardrops, and none of the three, the third included, gets a body of its own.
TEST_F(StellarPairTest, AComponentWithAPairTypeHandsItsFirstTwoChildrenToThePair) {
    OpenSystem("Triple system", 20.0f);
    ComponentPtr top = Body("V Pair", "Star", std::string("G"));
    top->PAIRTYPE = "Contact binary";
    ComponentPtr a = Body("V Pair A", "Star", std::string("G"));
    ComponentPtr b = Body("V Pair B", "Star", std::string("K"));
    ComponentPtr c = Body("V Pair C", "Star", std::string("M"));
    top->CHILDREN = std::vector<ComponentPtr>{a, b, c};
    BuildMember(top, 20.0f, 700.0f);

    // Taken from the spawner and not by name, because the component's own body is called "V Pair"
    // as well and a search could return either one.
    GameObject* root = spawner->pair.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "V Pair");
    EXPECT_EQ(ChildrenNamed(root, "Teardrop(Clone)").size(), 2u);
    // The pair circles the component's own body, which orbits the mass centre.
    space::FloatingPoint* star = root->GetComponent<space::FloatingOrbit>()->parentPoint.get();
    ASSERT_NE(star, nullptr);
    EXPECT_NE(star->gameObject(), root);
    EXPECT_EQ(star->gameObject()->name, "V Pair");
    EXPECT_EQ(star->GetComponent<space::FloatingOrbit>()->parentPoint.get(), mc);
    for (const char* member : {"V Pair A", "V Pair B", "V Pair C"}) {
        EXPECT_EQ(GameObject::Find(member), nullptr) << member;
    }
    // A pair built inside a component keeps its sprites.
    EXPECT_TRUE(Child(ChildrenNamed(root, "Teardrop(Clone)")[0], 1)->activeSelf());
}

// With a pulsar as the companion, the semi-detached layout leaves out the disk, the funnel and the
// teardrop. The hole and the pulsar are then the two models checked, 2.7 to either side of the
// root.
TEST_F(StellarPairTest, ABlackHoleFeedingOnAPulsarBuildsNoDiskAndNoFunnel) {
    GameObject* root =
        Build("Semi-detached disk", Body("BH", "Stellar black hole"), Body("PSR", "Pulsar"));
    EXPECT_TRUE(ChildrenNamed(root, "PCEB(Clone)").empty());
    EXPECT_EQ(CountNamed(root, "Funnel(Clone)"), 0);
    EXPECT_EQ(Scene3Globals::FunnelPulse.get(), nullptr);
    EXPECT_TRUE(ChildrenNamed(root, "Teardrop(Clone)").empty());
    // The single entry is the root's own rotation; a disk would have added a second.
    EXPECT_EQ(Scene3Globals::PairAutoRotateScripts.size(), 1u);

    std::vector<GameObject*> holes = ChildrenNamed(root, "BlackHole(Clone)");
    ASSERT_EQ(holes.size(), 1u);
    // In this layout the first component goes to the negative side, the reverse of a contact
    // binary, where the first teardrop is at +1.25.
    ExpectAt(holes[0], Vector3(-2.7f, 0, 0));
    EXPECT_FLOAT_EQ(holes[0]->transform()->localScale.x, 0.75f);
    EXPECT_EQ(Child(holes[0], 0)->GetComponent<space::Ring>()->radiusOuter, 6.0f);
    std::vector<GameObject*> pulsars = ChildrenNamed(root, "Pulsar(Clone)");
    ASSERT_EQ(pulsars.size(), 1u);
    ExpectAt(pulsars[0], Vector3(2.7f, 0, 0));
    EXPECT_NEAR(pulsars[0]->transform()->localEulerAngles().y, 25.0f, 1e-3f);
    EXPECT_FLOAT_EQ(pulsars[0]->transform()->localScale.x, 1.0f);
    EXPECT_FALSE(Child(pulsars[0], 4)->activeSelf());
}

// The counterpart of the pulsar case: a star as the companion brings the disk round the hole and a
// funnel on the donor.
TEST_F(StellarPairTest, ABlackHoleFeedingOnAStarGetsTheDiskAndTheFunnel) {
    // Has to run before Build, because the disk is coloured while the pair is being built.
    LoadSpectralColours();
    GameObject* root = Build("Semi-detached disk", Body("BH", "Stellar black hole"),
                             Body("Donor", "Star", std::string("K")));
    std::vector<GameObject*> disks = ChildrenNamed(root, "PCEB(Clone)");
    ASSERT_EQ(disks.size(), 1u);
    ExpectAt(disks[0], Vector3(-2.7f, 0, 0));
    EXPECT_FLOAT_EQ(disks[0]->transform()->localScale.x, 0.3f);
    auto* disk = disks[0]->GetComponent<space::StarfieldNebula>();
    // The disk takes the donor's colour, class K, although it sits at the black hole's place.
    EXPECT_EQ(disk->color, CommonGlobals::GetColor(std::string("K")));
    EXPECT_EQ(disk->sourceTexture, Scene3Globals::PCEBcolorless);
    auto* diskRotation = disks[0]->GetComponent<input::PitchYawAutoRotate>();
    EXPECT_EQ(diskRotation->delay, -1.0f);
    // The negative speed turns the disk against the root, whose speed is 50.
    EXPECT_EQ(diskRotation->speed, -200.0f);
    EXPECT_EQ(diskRotation->acceleration, 20.0f);
    EXPECT_EQ(Scene3Globals::PairAutoRotateScripts.back().get(), diskRotation);

    // The funnel leaves the donor's surface.
    std::vector<GameObject*> drops = ChildrenNamed(root, "Teardrop(Clone)");
    ASSERT_EQ(drops.size(), 1u);
    ExpectAt(drops[0], Vector3(2.7f, 0, 0));
    GameObject* funnel = ChildNamed(Child(drops[0], 0), "Funnel(Clone)");
    ASSERT_NE(funnel, nullptr);
    // Measured from the donor's surface at +2.7, so the negative x points towards the hole at
    // -2.7.
    ExpectAt(funnel, Vector3(-0.23f, 0, 0));
    auto* nebula = funnel->GetComponent<space::StarfieldNebula>();
    EXPECT_EQ(Scene3Globals::FunnelPulse.get(), nebula);
    EXPECT_EQ(nebula->starCount, 100);
    // The pulse settings are read from the funnel's material. The check on the prefab below makes
    // sure they went to a copy, as a shared material would carry them into later funnels.
    EXPECT_EQ(nebula->sourceMaterial->GetFloat(Scene3Globals::NebulaPulse), 1.0f);
    EXPECT_EQ(nebula->sourceMaterial->GetFloat(Scene3Globals::NebulaPulseSpeed), 400.0f);
    EXPECT_EQ(nebula->sourceMaterial->GetFloat("_HorizontalBrightness"), 0.3f);
    // The template's material is not touched.
    EXPECT_FALSE(Scene3Globals::FunnelPrefab->GetComponent<space::StarfieldNebula>()
                     ->sourceMaterial->HasProperty(Scene3Globals::NebulaPulseSpeed));
}

// A planet as the second component replaces the teardrop at +2.7. The funnel then hangs under the
// root and not on a donor's surface, so its place, scale and turn are set relative to the root.
TEST_F(StellarPairTest, APlanetRoundAWhiteDwarfTakesTheCompanionsPlace) {
    LoadSpectralColours();
    // The planet's class would recolour the dwarf if a last material pass ran.
    GameObject* root = Build("Semi-detached disk", Body("WD", "White Dwarf", std::string("DA")),
                             Body("WD b", "Planet", std::string("M")));
    EXPECT_TRUE(ChildrenNamed(root, "Teardrop(Clone)").empty());
    std::vector<GameObject*> planets = ChildrenNamed(root, "Terrestrial(Clone)");
    ASSERT_EQ(planets.size(), 1u);
    ExpectAt(planets[0], Vector3(2.7f, 0, 0));
    EXPECT_NEAR(planets[0]->transform()->localEulerAngles().y, 25.0f, 1e-3f);
    const std::string look =
        planets[0]->GetComponent<space::Planet>()->material->mainTexture()->name;
    // Any of three textures is accepted, so the test does not depend on which one the spawner
    // picks.
    EXPECT_TRUE(look == "Hot Jupiter 2" || look == "Hot Jupiter 4" || look == "Hot Jupiter 5")
        << look;

    std::vector<GameObject*> stars = ChildrenNamed(root, "Star(Clone)");
    ASSERT_EQ(stars.size(), 1u);
    ExpectAt(stars[0], Vector3(-2.7f, 0, 0));
    // The dwarf must not turn by itself or react to input, so both components have to be gone from
    // it.
    EXPECT_EQ(stars[0]->GetComponent<input::PitchYawAutoRotate>(), nullptr);
    EXPECT_EQ(stars[0]->GetComponent<input::PitchYaw>(), nullptr);
    GameObject* light = ChildNamed(stars[0], "Light");
    ASSERT_NE(light, nullptr);
    // A point light with a very long range here, where the teardrop layouts use a directional
    // light.
    EXPECT_EQ(light->GetComponent<space::Light>()->type, space::LightType::Point);
    EXPECT_EQ(light->GetComponent<space::Light>()->range, 1e14f);

    std::vector<GameObject*> funnels = ChildrenNamed(root, "Funnel(Clone)");
    ASSERT_EQ(funnels.size(), 1u);
    ExpectAt(funnels[0], Vector3(0.7f, 0, 0));
    EXPECT_FLOAT_EQ(funnels[0]->transform()->localScale.x, 7.0f);
    EXPECT_NEAR(funnels[0]->transform()->localEulerAngles().y, 25.0f, 1e-3f);
    EXPECT_FLOAT_EQ(funnels[0]->GetComponent<space::StarfieldNebula>()->brightness, 0.1f);

    engine::Color dwarfColour = CommonGlobals::GetColor(std::string("DA"));
    engine::MaterialPtr surface =
        Child(stars[0], 0)->GetComponent<space::MeshRenderer>()->material();
    // Loaded colours make this telling: "DA" is aabbff and the planet's "M" is ff2200, so a pass
    // using the planet's class would show at once on the rim or on the disk.
    EXPECT_EQ(surface->GetColor("_RimColor"), dwarfColour);
    EXPECT_EQ(ChildrenNamed(root, "PCEB(Clone)")[0]->GetComponent<space::StarfieldNebula>()->color,
              dwarfColour);
}

// An "Xray" companion puts the black hole and the pulsar in the same spot, at -2.7, and a
// ScaleShift on the root holds both so that it can change their sizes.
TEST_F(StellarPairTest, AnXrayPairPulsesBetweenItsPulsarAndItsBlackHole) {
    GameObject* root = Build("Semi-detached disk", Body("Accretor", "Star", std::string("K")),
                             Body("Source", "Xray"));
    std::vector<GameObject*> holes = ChildrenNamed(root, "BlackHole(Clone)");
    std::vector<GameObject*> pulsars = ChildrenNamed(root, "Pulsar(Clone)");
    ASSERT_EQ(holes.size(), 1u);
    ASSERT_EQ(pulsars.size(), 1u);
    ExpectAt(holes[0], Vector3(-2.7f, 0, 0));
    ExpectAt(pulsars[0], Vector3(-2.7f, 0, 0));
    auto* shift = root->GetComponent<ScaleShift>();
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(shift->firstObject.get(), pulsars[0]);
    EXPECT_EQ(shift->SecondObject.get(), holes[0]);
    // The hole starts at the smallest scale of the shift, compared with the script's own field so
    // that the limit can change without breaking the test.
    EXPECT_FLOAT_EQ(holes[0]->transform()->localScale.x, shift->mMinScale);
    EXPECT_EQ(Child(holes[0], 0)->GetComponent<space::Ring>()->mainTex,
              globals->AccretionColors[3]);
}

// Both members are star models here, at 3 and -3. The first is laid over by 90 degrees and spins,
// and the second carries the disk.
TEST_F(StellarPairTest, AnIntermediatePolarFunnelsFromItsSpinningStar) {
    GameObject* root = Build("Intermediate polar", Body("A", "Star"), Body("B", "White Dwarf"));
    std::vector<GameObject*> stars = ChildrenNamed(root, "Star(Clone)");
    ASSERT_EQ(stars.size(), 2u);
    ExpectAt(stars[0], Vector3(3, 0, 0));
    ExpectAt(stars[1], Vector3(-3, 0, 0));
    EXPECT_NEAR(stars[0]->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    // The spin, the scale of 1.3 and the funnel all sit on the surface, child 0 of the star, so
    // the funnel turns along with the surface and not with the star's root.
    GameObject* surface = Child(stars[0], 0);
    auto* spin = surface->GetComponent<input::PitchYawAutoRotate>();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->speed, 500.0f);
    EXPECT_EQ(spin->acceleration, 50.0f);
    EXPECT_FLOAT_EQ(surface->transform()->localScale.x, 1.3f);
    GameObject* funnel = ChildNamed(surface, "Funnel(Clone)");
    ASSERT_NE(funnel, nullptr);
    EXPECT_EQ(Scene3Globals::FunnelPulse.get(), funnel->GetComponent<space::StarfieldNebula>());
    // The disk hangs under the second star, whereas the semi-detached layout puts it directly
    // under the root.
    GameObject* disk = ChildNamed(stars[1], "PCEB(Clone)");
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->GetComponent<input::PitchYawAutoRotate>()->speed, 200.0f);
    // Root, spinning star and disk turn with the slider.
    EXPECT_EQ(Scene3Globals::PairAutoRotateScripts.size(), 3u);
}

// The first component is the donor and sits on the positive side, unlike in the disk layout. Its
// partner is a star model shrunk to 0.08, and the stream hangs on the donor's mesh.
TEST_F(StellarPairTest, ASemiDetachedArcStreamsFromItsTeardropToASmallStar) {
    LoadSpectralColours();
    GameObject* root = Build("Semi-detached arc", Body("Donor", "Star", std::string("K")),
                             Body("B", "White Dwarf"));
    std::vector<GameObject*> drops = ChildrenNamed(root, "Teardrop(Clone)");
    std::vector<GameObject*> stars = ChildrenNamed(root, "Star(Clone)");
    // Sizes are asserted before indexing, since reading element 0 of an empty vector is undefined.
    ASSERT_EQ(drops.size(), 1u);
    ASSERT_EQ(stars.size(), 1u);
    ExpectAt(drops[0], Vector3(3, 0, 0));
    ExpectAt(stars[0], Vector3(-3, 0, 0));
    EXPECT_FLOAT_EQ(stars[0]->transform()->localScale.x, 0.08f);
    // The members must have no rotation or input handling of their own, so the stream keeps
    // pointing from one to the other as the root turns.
    for (GameObject* member : {drops[0], stars[0]}) {
        EXPECT_EQ(member->GetComponent<input::PitchYawAutoRotate>(), nullptr) << member->name;
        EXPECT_EQ(member->GetComponent<input::PitchYaw>(), nullptr) << member->name;
    }
    // On its own the pair shows the teardrop's mesh, not its sprite.
    EXPECT_TRUE(Child(drops[0], 0)->GetComponent<space::MeshRenderer>()->rendererEnabled);
    EXPECT_FALSE(Child(drops[0], 1)->activeSelf());

    GameObject* arc = ChildNamed(Child(drops[0], 0), "Funnel(Clone)");
    ASSERT_NE(arc, nullptr);
    // Measured from the donor's mesh at +3, so the negative x leads towards the small star at -3.
    ExpectAt(arc, Vector3(-0.38f, 0, 0));
    auto* nebula = arc->GetComponent<space::StarfieldNebula>();
    ASSERT_NE(nebula, nullptr);
    EXPECT_EQ(Scene3Globals::FunnelPulse.get(), nebula);
    EXPECT_EQ(nebula->color, CommonGlobals::GetColor(std::string("K")));
    // The stream is flat, 0.01 high against 0.4 in the other two directions. It takes the donor's
    // colour and 600 stars, where the funnel of the disk layout has 100.
    EXPECT_EQ(nebula->size, Vector3(0.4f, 0.01f, 0.4f));
    EXPECT_EQ(nebula->starCount, 600);
    EXPECT_FLOAT_EQ(nebula->starRadiusMin, 0.15f);
    EXPECT_FLOAT_EQ(nebula->starRadiusMax, 0.25f);
    EXPECT_FLOAT_EQ(nebula->clampSizeMin, 150.0f);
    EXPECT_TRUE(nebula->pulse);
    EXPECT_EQ(nebula->sourceTexture, Scene3Globals::Arc);
    GameObject* light = ChildNamed(drops[0], "Light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->GetComponent<space::Light>()->type, space::LightType::Directional);
}

// Two different outcomes: an unlisted pair type still gives a root with its label, while a missing
// second component gives no root at all.
TEST_F(StellarPairTest, AnUnknownPairTypeBuildsTheRootAlone) {
    GameObject* root = Build("Detached", Body("A", "Star"), Body("B", "Star"));
    ASSERT_NE(root, nullptr);
    // Only the name label hangs under it.
    EXPECT_EQ(root->transform()->childCount(), 1);
    // Calls the spawner directly and searches by name, because the spawner's pair field may still
    // hold the root built above.
    spawner->CreateStellarPair("Broken", "Contact binary", "Binary system", Body("A", "Star"),
                               nullptr, nullptr);
    EXPECT_EQ(GameObject::Find("Broken"), nullptr);
}

}  // namespace
