/*
 * Builds systems of two partners as a visit shows them and checks where each partner, disk, funnel
 * and light ends up. BuildPair fills the fixture's system and builds from the first partner; the
 * result is one root whose children the tests find by name. The kind and the partners' types
 * decide whether a partner becomes a teardrop, a visited star, a hole, a pulsar or a giant.
 * Positions are local, so the parent that a funnel or disk hangs under matters as much as its
 * numbers. Shared results go to Scene3Globals, CommonGlobals and a counted gravity signal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuilderTest.h"
#include "builder/HtmlColor.h"
#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/ColorUtility.h"
#include "platform/space/GasGiant.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Light.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/ui/SignalListener.h"
#include "sector/ScaleShift.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Three spectral classes with colours of their own, so a look shows whose colour it took.
using buildertest::Html;
// These have to match the hex values that SetUp gives classes O and M, which are written there
// without the hash.
const Color kO = Html("#8080FF");
const Color kM = Html("#FF8000");

SpectralClass Class(const char* code, const char* hex) {
    SpectralClass spectral;
    spectral.CODE = code;
    spectral.CATEGORIES = std::vector<NOM_SpectralCategories>{{code, hex, 0.0f, std::nullopt}};
    return spectral;
}

class VisitedPairTest : public BuilderTest {
protected:
    void SetUp() override {
        // The base fixture goes first, then the known spectral classes replace the list. The
        // listener writes to the fixture through this, so it must not receive signals after the
        // test is gone.
        BuilderTest::SetUp();
        CommonGlobals::spectralClasses = {Class("O", "8080FF"), Class("M", "FF8000"),
                                          Class("DA", "FFFFFF")};
        GameObject* listener = GameObject::Create("GravityListener");
        listener->AddComponent<ui::SignalListener>(
            appsignals::SetGravity,
            [this](ui::SignalListener&, const std::string&) { ++gravitySignals; });
    }

    static ComponentPtr Partner(const std::string& name, const std::string& type,
                                NullableString base1) {
        ComponentPtr body = Body(name, type);
        body->BASE1 = std::move(base1);
        return body;
    }

    // A pair system of the two partners, built the way a visit of the first one asks.
    GameObject* BuildPair(const std::string& pairtype, const ComponentPtr& sc1,
                          const ComponentPtr& sc2,
                          const std::string& systemtype = "Binary system") {
        // The system must hold both partners before the build starts: Build receives the first
        // partner and the pair type, and the second can be reached only through COMPONENT.
        system->NAME = "Pair";
        system->SYSTEMTYPE = systemtype;
        system->PAIRTYPE = pairtype;
        system->COMPONENT = std::vector<ComponentPtr>{sc1, sc2};
        return Build(sc1, pairtype);
    }

    static std::vector<GameObject*> Children(GameObject* object) {
        std::vector<GameObject*> out;
        for (engine::Transform* child : object->transform()->children()) {
            out.push_back(child->gameObject());
        }
        return out;
    }
    // Looks at direct children only. nth counts from 0 and drops just when a name matches, because
    // the right side of the && is otherwise skipped: with nth 1 the first match is passed over and
    // the second returned. The result is null when there are too few.
    static GameObject* Named(GameObject* parent, const std::string& name, int nth = 0) {
        for (GameObject* child : Children(parent)) {
            if (child->name == name && nth-- == 0) {
                return child;
            }
        }
        return nullptr;
    }
    static int LiveGravitySources() {
        int count = 0;
        // Entries can stay in the list as empty references, so its size alone could include
        // sources of pairs from earlier cases.
        for (const auto& source : CommonGlobals::GravitySources) {
            count += source ? 1 : 0;
        }
        return count;
    }
    static Color SpriteColor(GameObject* teardrop) {
        return At<space::SpriteRenderer>(teardrop, 1)->color;
    }
    // Accepts null so that a missing disk or funnel fails its assertion instead of crashing.
    static space::StarfieldNebula* Nebula(GameObject* object) {
        return object ? object->GetComponent<space::StarfieldNebula>() : nullptr;
    }
    static const Vector3& Position(GameObject* object) {
        return object->transform()->localPosition;
    }
    static const Vector3& Scale(GameObject* object) { return object->transform()->localScale; }

    int gravitySignals = 0;
};

TEST_F(VisitedPairTest, EveryPairStandsOnATurningRootThatIsListedAndCallsForGravity) {
    for (const char* kind : {"Contact binary", "Ellipsoidal binary", "Intermediate polar",
                             "Semi-detached disk", "Semi-detached arc", "Algol type"}) {
        SCOPED_TRACE(kind);
        // Cleared for each kind so that one entry means this pair alone. The signal count runs on,
        // so it is compared with its value before the build.
        Scene3Globals::RocketStarVisuals.clear();
        const int signalsBefore = gravitySignals;
        GameObject* root = BuildPair(kind, Partner("A", "Star", "O"), Partner("B", "Star", "M"));
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->name, "Pair");
        EXPECT_EQ(root->transform()->parent(), ShipRoot());
        EXPECT_TRUE(root->activeSelf());
        auto* spin = root->GetComponent<input::PitchYawAutoRotate>();
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->speed, -50.0f);
        EXPECT_EQ(spin->acceleration, 5.0f);
        EXPECT_EQ(spin->delay, 0.0f);
        ASSERT_EQ(Scene3Globals::RocketStarVisuals.size(), 1u);
        EXPECT_EQ(Scene3Globals::RocketStarVisuals[0], root);
        EXPECT_EQ(gravitySignals, signalsBefore + 1);
    }
    // Relies on the last kind in the loop, Algol type, being the one without a model; a kind added
    // after it would change what is checked.
    EXPECT_EQ(Children(Scene3Globals::RocketStarVisuals[0].get()).size(), 0u)
        << "a kind without a model of its own is a bare root";
}

TEST_F(VisitedPairTest, TeardropPairsSpaceAndSizeTheirStarsByKind) {
    struct Case {
        const char* kind;
        float x;
        float secondScale;
    };
    // The stars stand at +x and -x, so a contact pair is 2.5 apart with the second at 0.6 size,
    // and an ellipsoidal pair 4 apart with equal sizes.
    for (const Case& c : {Case{"Contact binary", 1.25f, 0.6f}, Case{"Ellipsoidal binary", 2, 1}}) {
        SCOPED_TRACE(c.kind);
        GameObject* root = BuildPair(c.kind, Partner("A", "Star", "O"), Partner("B", "Star", "M"));
        engine::Loop::Step();  // the turn outlives the partners' own spin
        GameObject* first = Named(root, "Teardrop(Clone)", 0);
        GameObject* second = Named(root, "Teardrop(Clone)", 1);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(Position(first), Vector3(c.x, 0, 0));
        EXPECT_EQ(Position(second), Vector3(-c.x, 0, 0));
        EXPECT_NEAR(second->transform()->localEulerAngles().z, 180.0f, 1e-3f);
        EXPECT_EQ(Scale(first), Vector3::one());
        EXPECT_EQ(Scale(second), Vector3::one() * c.secondScale);
        // The stretched mesh shows, the far-off glow hides and keeps its star's colour.
        for (auto [teardrop, color] : {std::pair{first, kO}, std::pair{second, kM}}) {
            EXPECT_TRUE(At<space::MeshRenderer>(teardrop, 0)->rendererEnabled);
            EXPECT_FALSE(ChildAt(teardrop, 1)->activeSelf());
            EXPECT_EQ(SpriteColor(teardrop), color);
        }
        GameObject* light = Named(first, "Light");
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->GetComponent<space::Light>()->type, space::LightType::Directional);
        EXPECT_NE(light->GetComponent<space::LightPointer>(), nullptr);
        EXPECT_EQ(Named(second, "Light"), nullptr);
        // Both teardrops count as sources. The second case still expects 2 and not 4, so the first
        // pair's sources must be gone by then.
        EXPECT_EQ(LiveGravitySources(), 2);
    }
}

TEST_F(VisitedPairTest, AnIntermediatePolarFunnelsFromASpinningStarOntoTheDwarfsDisk) {
    GameObject* root = BuildPair("Intermediate polar", Partner("A", "Star", "M"),
                                 Partner("B", "White Dwarf", "DA"));
    GameObject* first = Named(root, "VisitedStar(Clone)", 0);
    GameObject* second = Named(root, "VisitedStar(Clone)", 1);
    ASSERT_NE(second, nullptr);
    // Checked with no frame run, so the scripts are already gone when the build returns. Left in
    // place, they could turn the star out of the 90 degree tilt; the spin sits on the surface
    // child instead.
    EXPECT_EQ(first->GetComponent<input::PitchYawAutoRotate>(), nullptr);
    EXPECT_EQ(second->GetComponent<input::PitchYaw>(), nullptr);
    EXPECT_EQ(Position(first), Vector3(3, 0, 0));
    EXPECT_NEAR(first->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(Position(second), Vector3(-3, 0, 0));
    EXPECT_EQ(Scale(second), Vector3::one() * 0.24f);

    GameObject* surface = ChildAt(first, 0);
    EXPECT_EQ(Scale(surface), Vector3(1.3f, 1, 1.3f));
    auto* surfaceSpin = surface->GetComponent<input::PitchYawAutoRotate>();
    ASSERT_NE(surfaceSpin, nullptr);
    EXPECT_EQ(surfaceSpin->speed, 500.0f);
    EXPECT_EQ(surfaceSpin->acceleration, 50.0f);

    GameObject* disk = Named(second, "PCEB(Clone)");
    ASSERT_NE(Nebula(disk), nullptr);
    // The disk hangs under the second star but takes the colour of the first, the M star that
    // feeds it.
    EXPECT_EQ(Nebula(disk)->color, kM);
    EXPECT_EQ(Nebula(disk)->size, Vector3(20, 1, 20));
    EXPECT_EQ(Nebula(disk)->sourceTexture, Scene3Globals::PCEBcolorless);
    GameObject* funnel = Named(surface, "Funnel(Clone)");
    ASSERT_NE(Nebula(funnel), nullptr);
    // FunnelPulse is global and must refer to the funnel just built, not to one of an earlier
    // pair.
    EXPECT_EQ(Scene3Globals::FunnelPulse.get(), Nebula(funnel));
    EXPECT_EQ(Nebula(funnel)->sourceMaterial->GetFloat(Scene3Globals::NebulaPulseSpeed), 400.0f);
    ASSERT_EQ(Scene3Globals::PairAutoRotateScripts.size(), 2u);
    EXPECT_EQ(Scene3Globals::PairAutoRotateScripts[1]->speed, 200.0f);
    EXPECT_NE(Named(first, "Light"), nullptr);
    // Visited stars add no gravity source, unlike the two teardrops of a contact pair.
    EXPECT_EQ(LiveGravitySources(), 0);
}

TEST_F(VisitedPairTest, ASemiDetachedDiskInASingleStarSystemIsFedByAHotJupiter) {
    GameObject* root = BuildPair("Semi-detached disk", Partner("Star", "Star", "M"),
                                 Partner("b", "Planet", std::nullopt), "Single Star");
    GameObject* giant = Named(root, "b");
    ASSERT_NE(giant, nullptr) << "the giant goes by its record's name";
    // A giant visited alone goes under PlanetParent; in a pair JovianParent is the root, so the
    // giant turns with it.
    EXPECT_EQ(Scene3Globals::JovianParent.get(), root->transform());
    ASSERT_EQ(Scene3Globals::RocketVisuals.size(), 1u);
    EXPECT_EQ(Scene3Globals::RocketVisuals[0], giant);
    EXPECT_EQ(giant->layer, 0);
    EXPECT_EQ(Position(giant), Vector3(2.7f, 0, 0));
    EXPECT_NEAR(giant->transform()->localEulerAngles().y, 25.0f, 1e-3f);

    GameObject* star = Named(root, "VisitedStar(Clone)");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(Position(star), Vector3(-2.7f, 0, 0));
    GameObject* light = Named(star, "Light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(Position(light), Vector3(-266, 0, 0));

    // A star accretor is painted yellow, and the disk and funnel take the colour too.
    GameObject* disk = Named(root, "PCEB(Clone)");
    ASSERT_NE(disk, nullptr);
    // The star's class is M, yet its colour kM does not show: a star accretor overrides it.
    EXPECT_EQ(Nebula(disk)->color, Color::yellow());
    EXPECT_EQ(Position(disk), Vector3(-2.7f, 0, 0));
    auto* diskSpin = disk->GetComponent<input::PitchYawAutoRotate>();
    EXPECT_EQ(diskSpin->delay, -1.0f);
    EXPECT_EQ(diskSpin->speed, -200.0f);
    GameObject* funnel = Named(root, "Funnel(Clone)");
    ASSERT_NE(funnel, nullptr);
    // The giant's funnel stands on the root, between the giant at 2.7 and the star at -2.7, so its
    // position is measured from the pair's centre.
    EXPECT_EQ(Position(funnel), Vector3(0.7f, 0, 0));
    EXPECT_EQ(Scale(funnel), Vector3::one() * 7.0f);
    EXPECT_EQ(Nebula(funnel)->brightness, 0.1f);
    EXPECT_EQ(
        Nebula(funnel)->sourceMaterial->GetFloat(space::StarfieldNebula::kHorizontalBrightness),
        0.1f);
}

TEST_F(VisitedPairTest, ABlackHoleFedByAStarHasItsDiskAndTheFunnelLeavesTheDonor) {
    // The first partner here is the accretor, placed at -2.7, and the second the donor at 2.7.
    GameObject* root = BuildPair("Semi-detached disk", Partner("X-1", "Stellar black hole", {}),
                                 Partner("Donor", "Star", "O"));
    GameObject* hole = Named(root, "BlackHole(Clone)");
    GameObject* donor = Named(root, "Teardrop(Clone)");
    ASSERT_NE(hole, nullptr);
    ASSERT_NE(donor, nullptr);
    EXPECT_EQ(Scale(hole), Vector3::one() * 0.75f);
    EXPECT_EQ(Position(hole), Vector3(-2.7f, 0, 0));
    EXPECT_EQ(At<space::Ring>(hole, 0)->radiusOuter, 6.0f);
    EXPECT_EQ(Position(donor), Vector3(2.7f, 0, 0));
    EXPECT_EQ(SpriteColor(donor), kO);
    EXPECT_EQ(Nebula(Named(root, "PCEB(Clone)"))->color, kO);
    // The funnel hangs under the donor's surface, so -0.23 is measured from there and not from the
    // root.
    GameObject* funnel = Named(ChildAt(donor, 0), "Funnel(Clone)");
    ASSERT_NE(funnel, nullptr);
    EXPECT_EQ(Position(funnel), Vector3(-0.23f, 0, 0));
    // A turn of -20 degrees reads back as 340.
    EXPECT_NEAR(funnel->transform()->localEulerAngles().y, 340.0f, 1e-3f);
    EXPECT_EQ(
        Nebula(funnel)->sourceMaterial->GetFloat(space::StarfieldNebula::kHorizontalBrightness),
        0.3f);
    EXPECT_EQ(LiveGravitySources(), 2) << "the donor and the lensing hole pull";
}

TEST_F(VisitedPairTest, ABlackHoleWithAPulsarDonorGetsNeitherDiskNorFunnel) {
    GameObject* root = BuildPair("Semi-detached disk", Partner("Hole", "Stellar black hole", {}),
                                 Partner("PSR", "Pulsar", {}));
    EXPECT_EQ(Named(root, "Teardrop(Clone)"), nullptr) << "the pulsar takes the donor's place";
    GameObject* pulsar = Named(root, "Pulsar(Clone)");
    ASSERT_NE(pulsar, nullptr);
    EXPECT_EQ(Position(pulsar), Vector3(2.7f, 0, 0));
    EXPECT_EQ(At<space::ParticleSystem>(pulsar, 4)->maxParticles, 15);
    EXPECT_EQ(At<space::ParticleSystem>(pulsar, 5)->startSpeed, -1.0f);
    EXPECT_EQ(Named(root, "PCEB(Clone)"), nullptr);
    // The pulsar feeds no funnel, so the global pulse reference has to be empty as well.
    EXPECT_EQ(Scene3Globals::FunnelPulse.get(), nullptr);
    EXPECT_EQ(LiveGravitySources(), 2);
}

TEST_F(VisitedPairTest, AnXrayPairTakesTurnsBetweenThePulsarAndTheBlackHole) {
    GameObject* root = BuildPair("Semi-detached disk", Partner("Acc", "Neutron star", "K"),
                                 Partner("Xray", "Xray", "M"));
    auto* shift = root->GetComponent<ScaleShift>();
    ASSERT_NE(shift, nullptr);
    GameObject* pulsar = Named(root, "Pulsar(Clone)");
    GameObject* hole = Named(root, "BlackHole(Clone)");
    EXPECT_EQ(shift->firstObject.get(), pulsar);
    EXPECT_EQ(shift->SecondObject.get(), hole);
    // The hole starts at the smallest scale while the pulsar stands at 0.3, so the two begin out
    // of step for ScaleShift to trade.
    EXPECT_EQ(Scale(hole), Vector3::one() * shift->mMinScale);
    EXPECT_EQ(Scale(pulsar), Vector3::one() * 0.3f);
    // Entry 3 is also what a K companion gives a lone black hole.
    EXPECT_EQ(At<space::Ring>(hole, 0)->mainTex, globals->AccretionColors[3]) << "a K feeder";
    EXPECT_EQ(LiveGravitySources(), 3) << "donor, pulsar and lensing hole";
}

TEST_F(VisitedPairTest, ABrownDwarfDonorIsATeardropOnlyWithASpectralClass) {
    struct Case {
        NullableString base1;
        bool giant;
    };
    // A missing class and an empty one count alike: the dwarf becomes a gas giant named after its
    // record. With M it is a teardrop.
    for (const Case& c : {Case{"M", false}, Case{std::nullopt, true}, Case{"", true}}) {
        SCOPED_TRACE(c.base1.value_or("(none)"));
        Scene3Globals::RocketVisuals.clear();
        GameObject* root = BuildPair("Semi-detached disk", Partner("Acc", "White Dwarf", "DA"),
                                     Partner("BD", "Brown Dwarf", c.base1));
        engine::Loop::Step();
        EXPECT_EQ(Named(root, "BD") != nullptr, c.giant);
        EXPECT_EQ(Named(root, "Teardrop(Clone)") != nullptr, !c.giant);
        GameObject* accretor = Named(root, "VisitedStar(Clone)");
        ASSERT_NE(accretor, nullptr);
        EXPECT_EQ(Named(accretor, "Light") != nullptr, c.giant)
            << "with a giant donor the accretor lights the giant";
        if (c.giant) {
            EXPECT_TRUE(Named(accretor, "Light")->GetComponent<space::SpaceLight>()->treatAsPoint);
            // The search starts at the root: with a teardrop donor the funnel would hang under the
            // donor's surface instead.
            GameObject* funnel = Named(root, "Funnel(Clone)");
            ASSERT_NE(funnel, nullptr) << "a giant's funnel stands on the root";
            EXPECT_NEAR(funnel->transform()->localEulerAngles().y, 25.0f, 1e-3f);
        }
    }
}

TEST_F(VisitedPairTest, ASemiDetachedArcStreamsFromTheTeardropRoundASmallDwarf) {
    // The order is the reverse of a disk pair's: the first partner is the donor at 3, the second
    // the dwarf at -3, shrunk to 0.08.
    GameObject* root = BuildPair("Semi-detached arc", Partner("Donor", "Star", "M"),
                                 Partner("WD", "White Dwarf", "DA"));
    GameObject* donor = Named(root, "Teardrop(Clone)");
    GameObject* dwarf = Named(root, "VisitedStar(Clone)");
    ASSERT_NE(dwarf, nullptr);
    EXPECT_EQ(Position(donor), Vector3(3, 0, 0));
    EXPECT_EQ(Position(dwarf), Vector3(-3, 0, 0));
    EXPECT_EQ(Scale(dwarf), Vector3::one() * 0.08f);
    EXPECT_EQ(SpriteColor(donor), kM);
    GameObject* arc = Named(ChildAt(donor, 0), "Funnel(Clone)");
    ASSERT_NE(Nebula(arc), nullptr);
    EXPECT_EQ(Nebula(arc)->sourceTexture, Scene3Globals::Arc);
    EXPECT_EQ(Nebula(arc)->starCount, 600);
    EXPECT_EQ(Nebula(arc)->sourceMaterial->GetFloat(space::StarfieldNebula::kRadiusBias), -1.0f);
    EXPECT_EQ(Scene3Globals::FunnelPulse.get(), Nebula(arc));
    EXPECT_NE(Named(donor, "Light"), nullptr);
    // The teardrop alone is a source; the visited star adds none, as with the intermediate polar.
    EXPECT_EQ(LiveGravitySources(), 1);
}

TEST_F(VisitedPairTest, APairWithAMissingPartnerIsLoggedAndNotBuilt) {
    system->SYSTEMTYPE = "Binary system";
    ComponentPtr lone = Partner("Lone", "Star", "O");
    // The second entry is there but null, so counting entries would not reveal the gap. The build
    // has to notice it before it lists a root or sends the gravity signal.
    system->COMPONENT = std::vector<ComponentPtr>{lone, nullptr};
    EXPECT_EQ(Build(lone, "Contact binary"), nullptr);
    EXPECT_TRUE(log.Contains("lacks its two partners"));
    EXPECT_TRUE(Scene3Globals::RocketStarVisuals.empty());
    EXPECT_EQ(gravitySignals, 0);
}

}  // namespace
