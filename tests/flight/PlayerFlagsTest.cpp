/*
 * Lands a walking player on a test planet and checks how country flags are planted, recorded and
 * reported to the server. A test usually adds the planet, places the ship, lands and then presses
 * the flag button, in that order, since the flag is planted where the landed character stands.
 * Requests go to a server on the local machine and are answered in real time, so those tests step
 * until a log line appears. The last test turns the planet under the character with the time
 * slider and checks who is attached to what.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "flight/WalkingPlayerFixture.h"
#include "menus/LeaderboardsAdapter.h"
#include "platform/engine/Animator.h"
#include "platform/input/PitchYaw.h"
#include "platform/save/SaveFile.h"
#include "platform/space/AutoRotate.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/Renderer.h"
#include "platform/space/TerrainObjectScatterer.h"
#include "platform/ui/Slider.h"
#include "sector/SectorKeys.h"
#include "server/BuildSettings.h"
#include "server/RequestPattern.h"
#include "support/ShippedDataServer.h"
#include "support/platform/StepUntil.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Adds to the walking player a chosen country, a switch to a given server and a view of the flags
// that still exist.
class PlayerFlagsTest : public WalkingPlayerFixture {
protected:
    void SetUp() override {
        WalkingPlayerFixture::SetUp();
        // The country has to be saved before a flag is planted, because the request to the server
        // carries it.
        save::Save(sectorkeys::SelectedCountry, std::string("France"));
    }
    // Call this before the flag button is pressed, so that the request already finds the address
    // and the online mode.
    void Online(const std::string& address) {
        BuildSettings::Set("offline", "false");
        BuildSettings::Set("server_address", address);
    }
    std::vector<GameObject*> Flags() const {
        std::vector<GameObject*> live;
        for (const auto& placed : player->PlacedFlags) {
            // A handle tests false once its object is gone, so only living flags are counted.
            if (placed) {
                live.push_back(placed.get());
            }
        }
        return live;
    }
};

TEST(CountryIncreasePlan, PostsTheEditionsCodeAndTheCountryUnciphered) {
    struct Case {
        int scene;
        const char* code;
    };
    // The scene number selects the code sent to the server. Scene 1 gives HC, the code whose
    // leaderboard is read further down.
    for (const Case& c : {Case{0, "OV"}, Case{1, "HC"}, Case{2, "Vantor"}}) {
        const RequestPlan plan =
            Orvenna::SectorScene::S3::Player::CountryIncreasePlan("u", c.scene, "Peru");
        EXPECT_EQ(plan.method, RequestPlan::Method::Post);
        EXPECT_EQ(plan.timeout, 15);
        // The form is posted in plain text, unlike the leaderboard reply, which has to be
        // decrypted before it can be read.
        EXPECT_FALSE(plan.enciphered);
        // The lists are compared element by element, so the order of the two fields counts as
        // well.
        EXPECT_EQ(plan.form.Fields(),
                  (std::vector<web::Form::Field>{{"appCode", c.code}, {"Country", "Peru"}}));
    }
}

// With multiple flags on every tap plants one more flag and lists the planet again, but the
// country is counted on the server only for the first flag on the planet.
TEST_F(PlayerFlagsTest, EachTapPlantsAFlagButThePlanetCountsOnce) {
    testsupport::ShippedDataServer server;
    Online(server.BaseUrl());
    // The app has to share the server's key and vector, or the leaderboard reply at the end could
    // not be read.
    CommonGlobals::SetCipher(testsupport::ShippedDataServer::Key(),
                             testsupport::ShippedDataServer::Iv());
    CommonGlobals::multipleFlags = true;
    CommonGlobals::scene = 1;
    AddPlanet("Earth", "Earthlike");
    PlaceShip(1.0);
    Land(20);
    for (int tap = 0; tap < 3; ++tap) {
        Press(globals->PlaceFlagButton);
        engine::Loop::Run(2);
    }
    // The reply arrives over a real socket, so no fixed number of frames would be sure to cover
    // it.
    ASSERT_TRUE(
        testsupport::StepUntil([this] { return log.Contains("Request finished successfully!"); }));
    // The extra frames give a wrongly sent second request a chance to show up in the log before
    // the count.
    engine::Loop::Run(2);
    EXPECT_EQ(log.Count("Request finished successfully!"), 1u);
    EXPECT_EQ(Flags().size(), 3u);
    // With multiple flags on, planting does not mark the planet as done, which is why the later
    // taps still plant.
    EXPECT_FALSE(Scene3Globals::isFlagPlaced);
    // The list keeps duplicates, one entry for each flag, both in memory and in the save.
    const std::vector<std::string> earth(3, "Earth");
    EXPECT_EQ(CommonGlobals::visitedPlanets, earth);
    EXPECT_EQ(save::Load<std::vector<std::string>>(sectorkeys::VisitedPlanets), earth);

    // The count is read with a separate client straight from the server, so it shows what was
    // stored and not what the app believes.
    httplib::Client client("127.0.0.1", server.Port());
    const httplib::Result reply = client.Get("/CountryLeaderboard/HC");
    ASSERT_TRUE(reply);
    const auto counts = Orvenna::SectorScene::S3::LeaderboardsAdapter::ReadCounts(
        CommonGlobals::Decrypt(reply->body));
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].first, "France");
    EXPECT_EQ(counts[0].second, 1);
}

TEST_F(PlayerFlagsTest, AFlagStandsWhereTheCharacterIsAndShowsTheCountry) {
    AddPlanet("Moonless", "Earthlike");
    // The air has to be gone before the flag is planted; the animator that waves the cloth is then
    // expected to be off.
    parts.atmosphereObject->SetActive(false);
    auto texture = std::make_shared<engine::Texture>();
    globals->FlagMat->SetMainTexture(texture);
    PlaceShip(1.0);
    Land(20);
    Press(globals->PlaceFlagButton);
    engine::Loop::Run(1);
    ASSERT_EQ(Flags().size(), 1u);
    GameObject* planted = Flags()[0];
    EXPECT_EQ(player->flag.get(), planted);
    // Sharing the character's parent keeps the flag and the character in the same frame when that
    // parent moves.
    EXPECT_EQ(planted->transform()->parent(), Character()->transform()->parent());
    EXPECT_LT(
        space::FloatingPosition::Distance(planted->GetComponent<space::FloatingObject>()->position,
                                          Walker()->GetPosition()),
        0.05);
    EXPECT_FALSE(planted->GetComponent<engine::Animator>()->enabled()) << "no air, no wind";
    // The cloth is the first child of the planted object, so the order of the children matters
    // here.
    auto* cloth =
        planted->transform()->GetChild(0)->gameObject()->GetComponent<space::SkinnedMeshRenderer>();
    EXPECT_EQ(cloth->material()->shaderName, "Particles/Standard Unlit");
    EXPECT_EQ(cloth->material()->mainTexture(), texture);
    // The terrain component is on at first, so that it can set the flag down on the ground, and is
    // switched off after that.
    EXPECT_TRUE(planted->GetComponent<space::TerrainObject>()->enabled());
    engine::Loop::Run(10);
    EXPECT_FALSE(planted->GetComponent<space::TerrainObject>()->enabled())
        << "a second later the flag stays where the terrain put it";
}

// With multiple flags off a planet takes one flag; landing on it again keeps the button away,
// and boarding shrinks the last flag until the next landing.
TEST_F(PlayerFlagsTest, OneFlagPerPlanetWithMultipleFlagsOff) {
    AddPlanet("Earth", "Earthlike");
    PlaceShip(1.0);
    Land(20);
    EXPECT_FALSE(Scene3Globals::isFlagPlaced);
    Press(globals->PlaceFlagButton);
    EXPECT_TRUE(Scene3Globals::isFlagPlaced);
    Board();
    // Boarding keeps the flag object and only scales it to a twentieth; the next landing brings it
    // back to full size.
    EXPECT_EQ(player->flag->transform()->localScale, Vector3::one() * 0.05f);
    Land();
    // Landing again on the same planet must not clear the mark, or a second flag could be planted.
    EXPECT_TRUE(Scene3Globals::isFlagPlaced);
    EXPECT_EQ(player->flag->transform()->localScale, Vector3::one());
}

// A server that answers 401 for ever is asked a bounded number of times, not for ever.
TEST_F(PlayerFlagsTest, AnUnauthorisedReplyIsResubmittedABoundedNumberOfTimes) {
    httplib::Server server;
    // The handler runs on the server's thread while the test reads the count on its own, hence the
    // atomic.
    std::atomic<int> asked{0};
    server.Post("/CountryIncrease", [&asked](const httplib::Request&, httplib::Response& reply) {
        ++asked;
        reply.status = 401;
    });
    // Binding comes before the thread starts, so the port is known when the address is built.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&server] { server.listen_after_bind(); });
    Online("http://127.0.0.1:" + std::to_string(port) + "/");
    AddPlanet("Earth", "Earthlike");
    PlaceShip(1.0);
    Land(20);
    Press(globals->PlaceFlagButton);
    // The failure is logged once the app has given up, so the number of requests no longer changes
    // after this.
    ASSERT_TRUE(
        testsupport::StepUntil([this] { return log.Contains("Request failed (status:401)"); }));
    // Stopping has to come before the join, because the listener thread stays in its loop until
    // the server is stopped.
    server.stop();
    listener.join();
    // The first request is not a resubmission, so it is counted on top of the limit.
    EXPECT_EQ(asked.load(), 1 + RequestPattern::MaxResubmissions);
    ASSERT_EQ(Flags().size(), 1u) << "the flag is planted whatever the reply";
}

TEST_F(PlayerFlagsTest, TheSliderTurnsThePlanetAndTheCharacterRidesAlong) {
    AddPlanet("Earth", "Earthlike");
    CommonGlobals::multipleFlags = true;
    PlaceShip(1.0);
    Land(20);
    Press(globals->PlaceFlagButton);
    ui::Slider* slider = Scene3Globals::PlayerTimeSlider.get();
    ASSERT_NE(player->planetRotateScript.get(), nullptr);
    // While the player walks, the planet's own turning by finger is off. Boarding has to bring it
    // back, as checked at the end.
    EXPECT_FALSE(parts.root->Parent()->GetComponent<input::PitchYaw>()->enabled());
    // The sign multiplies the slider value, so 5 on the slider becomes -5 around the up axis.
    Scene3Globals::inverseOrbit = -1;
    slider->SetValue(5.0f);
    EXPECT_EQ(player->planetRotateScript->angularVelocity, Vector3(0.0f, -5.0f, 0.0f));
    // The inner clouds get the same speed as the ground, so the two do not drift apart.
    EXPECT_EQ(player->innerCloudsphereRotateScript->angularVelocity, Vector3(0.0f, -5.0f, 0.0f));
    // While the planet turns, the character and the flag hang on its root and are carried round
    // with it. The character gives up its own floating position for that time, and the terrain
    // component keeps it on the ground.
    EXPECT_EQ(Character()->transform()->parent(), parts.root->transform());
    EXPECT_EQ(Character()->GetComponent<space::FloatingObject>(), nullptr);
    EXPECT_EQ(player->flag->transform()->parent(), parts.root->transform());
    EXPECT_TRUE(Character()->GetComponent<space::TerrainObject>()->enabled());
    // The planet is already turning, so this second value only changes the speed.
    slider->SetValue(8.0f);
    EXPECT_EQ(player->planetRotateScript->angularVelocity, Vector3(0.0f, -8.0f, 0.0f));
    engine::Loop::Run(8);

    slider->SetValue(0.0f);
    EXPECT_EQ(player->planetRotateScript->angularVelocity, Vector3::zero());
    EXPECT_EQ(Character()->transform()->parent(), parts.root->transform())
        << "the character waits for the surface under it";
    // The turn has brought other ground under the character. Only when the collider has a chunk
    // there can the character be let go without falling through.
    parts.collider->RequestChunkAt(Walker()->GetPosition());
    engine::Loop::Run(3);
    // Everything done at the start of the turn is undone: the parents return, the floating
    // position is back and the terrain component is off.
    EXPECT_EQ(Character()->transform()->parent(), player->PlayerParent->transform());
    EXPECT_NE(Character()->GetComponent<space::FloatingObject>(), nullptr);
    EXPECT_EQ(player->flag->transform()->parent(), player->PlayerParent->transform());
    EXPECT_FALSE(Character()->GetComponent<space::TerrainObject>()->enabled());
    EXPECT_NEAR(Height(), 0.0, 0.05);

    Board();
    EXPECT_TRUE(parts.root->Parent()->GetComponent<input::PitchYaw>()->enabled());
    // After boarding the planet is left with a tiny positive spin instead of zero, although
    // inverseOrbit is still -1.
    EXPECT_EQ(player->planetRotateScript->angularVelocity, Vector3(0.0f, 0.000001f, 0.0f));
}

}  // namespace
