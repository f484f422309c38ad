/*
 * Checks which weather a landing brings and what it looks like. The rule from name, subtype, hint
 * and tidal lock to a weather kind is tried alone as a table; the other tests land a real
 * character and inspect the weather object hung on it. Light and heavy variants are told apart by
 * which numbered children are active, so those tests depend on the child order of the weather
 * objects. Landing picks a first weather, and a later snow or dust hint may bring another.
 */
#include <gtest/gtest.h>

#include <string>

#include "flight/WalkingPlayerFixture.h"
#include "model/AppSignals.h"
#include "platform/engine/Time.h"
#include "platform/maths/Random.h"
#include "platform/services/AudioSource.h"
#include "platform/ui/Signals.h"

namespace {

using engine::GameObject;
using Weather = Orvenna::SectorScene::S3::Player::Weather;
using Player = Orvenna::SectorScene::S3::Player;

// Titan, Enceladus and Europa share a subtype yet expect three different results, so rows that
// name a world have to be tried before the subtype decides. "NoSignal" stands for the landing
// itself, the other signals for hints that come later.
TEST(PlayerWeatherRule, TheFirstMatchingRowOfTheTableApplies) {
    struct Case {
        const char* name;
        const char* subtype;
        const char* signal;
        // Turns off the rain of an Earthlike world: the two Kepler-442 b rows with "NoSignal"
        // differ in nothing else.
        bool tidalLock;
        Weather expected;
    };
    const Case cases[] = {
        {"Kepler-10 b", "Lava world", "NoSignal", false, Weather::Embers},
        // Embers come only with the landing; a lava world's later hints change nothing.
        {"Kepler-10 b", "Lava world", "Dust", false, Weather::None},
        {"Enceladus", "Frozen world", "NoSignal", false, Weather::LightSnow},
        {"Pluto", "Frozen world", "NoSignal", false, Weather::LightSnow},
        {"Titan", "Frozen world", "NoSignal", false, Weather::MethaneRain},
        {"Titan", "Frozen world", "Snow", false, Weather::None},
        {"Europa", "Frozen world", "NoSignal", false, Weather::RandomSnow},
        // The Earth snows only near a pole, never rains at landing, and gets no dust.
        {"Earth", "Earthlike", "Snow", false, Weather::RandomSnow},
        {"Earth", "Earthlike", "NoSignal", false, Weather::None},
        {"Earth", "Earthlike", "Dust", false, Weather::None},
        {"Mars", "Desert world", "Snow", false, Weather::RandomSnow},
        {"Mars", "Desert world", "Dust", false, Weather::Dust},
        {"Kepler-442 b", "Earthlike", "NoSignal", false, Weather::Rain},
        {"Kepler-442 b", "Earthlike", "NoSignal", true, Weather::None},
        {"Kepler-442 b", "Earthlike", "Snow", false, Weather::None},
        {"Corot-7 b", "Chthonian planet", "NoSignal", false, Weather::Chthonian},
        {"Corot-7 b", "Chthonian planet", "Dust", false, Weather::Chthonian},
        {"Kepler-22 b", "Ocean world", "NoSignal", false, Weather::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Player::WeatherRule(c.name, c.subtype, c.signal, c.tidalLock), c.expected)
            << c.name << " / " << c.subtype << " / " << c.signal;
    }
}

class PlayerWeatherTest : public WalkingPlayerFixture {
protected:
    // Looks only at the character's direct children and gives null when none matches. It needs a
    // landed character, and the name must include the "(Clone)" ending.
    GameObject* WeatherNamed(const std::string& name) const {
        for (engine::Transform* child : Character()->transform()->children()) {
            if (child->gameObject()->name == name) {
                return child->gameObject();
            }
        }
        return nullptr;
    }
    // Reads the child's own switch, so the answer does not depend on whether the weather as a
    // whole is paused.
    static bool Shown(GameObject* weather, int child) {
        return weather->transform()->GetChild(child)->gameObject()->activeSelf();
    }
    // The character's gear looks: default, cold, rain.
    GameObject* Gear() const {
        // The gear is found by position, as the last child of the model, which is the character's
        // first child. Anything appended to the model after it would be taken for the gear.
        engine::Transform* model = Character()->transform()->GetChild(0);
        return model->GetChild(model->childCount() - 1)->gameObject();
    }
};

TEST_F(PlayerWeatherTest, TitansMethaneRainFallsWithTheWeatherSettingOff) {
    CommonGlobals::weather = false;
    AddPlanet("Titan", "Frozen world");
    PlaceShip(1.0);
    Land();
    ASSERT_NE(Character(), nullptr);
    EXPECT_NE(WeatherNamed("MethaneRain(Clone)"), nullptr);
    // The player's reference and the character's child have to be one object, not two rains.
    EXPECT_EQ(player->weather.get(), WeatherNamed("MethaneRain(Clone)"));
}

TEST_F(PlayerWeatherTest, EnceladusGetsLightSnowAndColdGear) {
    AddPlanet("Enceladus", "Frozen world");
    PlaceShip(1.0);
    Land();
    GameObject* snow = WeatherNamed("HeavySnow(Clone)");
    ASSERT_NE(snow, nullptr);
    for (int child = 0; child < 8; ++child) {
        // Light snow uses the same object as heavy snow with parts switched off: among the first
        // eight children only 1, 2 and 3 stay on.
        const bool hidden = child == 0 || (child >= 4 && child <= 7);
        EXPECT_EQ(Shown(snow, child), !hidden) << child;
    }
    EXPECT_FALSE(Shown(Gear(), 0));
    EXPECT_TRUE(Shown(Gear(), 1));
}

TEST_F(PlayerWeatherTest, HeavySnowKeepsEveryChildAndMutesTheFirst) {
    AddPlanet("Earth", "Earthlike");
    PlaceShip(1.0);
    Land();
    // Asks for the heavy variant directly, because landing on the Earth brings no weather and a
    // frozen world would choose at random.
    player->ConfigureWeather("Snow", true);
    GameObject* snow = player->weather.get();
    ASSERT_NE(snow, nullptr);
    for (int child = 0; child < 8; ++child) {
        EXPECT_TRUE(Shown(snow, child)) << child;
    }
    // The child itself stays active, as the loop above demands; only its sound component is off.
    EXPECT_FALSE(snow->transform()
                     ->GetChild(0)
                     ->gameObject()
                     ->GetComponent<services::AudioSource>()
                     ->enabled());
    // The new weather takes the place of the snow, so the reference is read again. Light rain
    // keeps children 0, 6 and 7 and hides 1 to 5.
    player->ConfigureWeather("Rain", false);
    GameObject* rain = player->weather.get();
    for (int child = 0; child < 8; ++child) {
        EXPECT_EQ(Shown(rain, child), child == 0 || child > 5) << child;
    }
}

// The Earth: no weather at landing, snow and cold gear when the landing was near a pole.
TEST_F(PlayerWeatherTest, TheEarthSnowsOnlyWithTheSnowHint) {
    AddPlanet("Earth", "Earthlike");
    // The direction along x puts the ship over the equator. The tests that pass no direction land
    // near a pole.
    PlaceShip(1.0, {1.0, 0.0, 0.0});
    Land(1);
    ASSERT_NE(Character(), nullptr);
    EXPECT_EQ(player->weather.get(), nullptr);
    EXPECT_TRUE(Shown(Gear(), 0));
    // An equator landing gives the dust hint, which the Earth ignores.
    engine::Loop::Run(3);
    // Shows that the hint has already gone out, so the missing weather below means it was ignored
    // and not that it is still to come.
    EXPECT_TRUE(Walker()->sendSignal);
    EXPECT_EQ(player->weather.get(), nullptr);
    ui::Signals::Send(appsignals::WeatherSnow);
    ASSERT_NE(player->weather.get(), nullptr);
    EXPECT_EQ(player->weather->name, "HeavySnow(Clone)");
    EXPECT_TRUE(Shown(Gear(), 1));
}

TEST_F(PlayerWeatherTest, APolarLandingSendsTheSnowHintOnce) {
    AddPlanet("Mars", "Desert world");
    int snow = 0;
    int dust = 0;
    ui::Signals::Bind(player, appsignals::WeatherSnow, [&snow](const std::string&) { ++snow; });
    ui::Signals::Bind(player, appsignals::WeatherDust, [&dust](const std::string&) { ++dust; });
    PlaceShip(0.5);
    // Ten steps give a hint repeated on every frame the chance to show up as a count above 1.
    Land(10);
    EXPECT_EQ(snow, 1);
    EXPECT_EQ(dust, 0);
    EXPECT_EQ(player->weather->name, "HeavySnow(Clone)");
}

TEST_F(PlayerWeatherTest, AFrozenWorldSnowsHeavilyInAboutHalfTheLandings) {
    AddPlanet("Europa", "Frozen world");
    int heavy = 0;
    constexpr int kLandings = 40;
    // A fixed seed makes the forty landings the same on every run, so the bounds below cannot fail
    // by chance.
    engine::Random::InitState(7);
    for (int landing = 0; landing < kLandings; ++landing) {
        PlaceShip(1.0);
        Land(1);
        GameObject* snow = player->weather.get();
        ASSERT_NE(snow, nullptr);
        // Child 0 is on in heavy snow and off in light snow, so it tells the variants apart.
        heavy += Shown(snow, 0) ? 1 : 0;
        Board(1);
    }
    // Of 40 landings, 11 to 29 may be heavy: wide enough for a fair draw, yet a rule that always
    // picks one variant fails.
    EXPECT_GT(heavy, kLandings / 4);
    EXPECT_LT(heavy, kLandings * 3 / 4);
}

TEST_F(PlayerWeatherTest, LavaAndChthonianWorldsAreDeadlyButOnlyLavaGlows) {
    struct Case {
        const char* subtype;
        bool embers;
    };
    for (const Case& c : {Case{"Lava world", true}, Case{"Chthonian planet", false}}) {
        SCOPED_TRACE(c.subtype);
        AddPlanet("Hot", c.subtype);
        PlaceShip(1.0);
        Land(1);
        // Both subtypes set the same deadly flag, so the flag alone cannot tell whether embers
        // should fall.
        EXPECT_TRUE(Scene3Globals::isLavaWorld);
        EXPECT_EQ(WeatherNamed("FireEmbers(Clone)") != nullptr, c.embers);
        Board(1);
        RemovePlanet();
    }
}

// The weather runs 60 s, pauses 60 s and so on; a swim at a step ends the cycle as it is.
TEST_F(PlayerWeatherTest, TheWeatherAlternatesEveryMinuteUntilASwim) {
    AddPlanet("Titan", "Frozen world");
    // No sea to swim in: the test says when the character swims.
    parts.oceanObject->SetActive(false);
    PlaceShip(1.0);
    Land(1);
    GameObject* rain = player->weather.get();
    ASSERT_NE(rain, nullptr);
    // Waits from the present moment, so the calls add up: the checks fall about 59, 61, 121, 181
    // and 301 s after the landing.
    const auto at = [](double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        engine::Loop::RunUntil([until] { return engine::Time::timeAsDouble() >= until; }, 2000);
    };
    at(59.0);
    EXPECT_TRUE(rain->activeSelf());
    at(2.0);
    EXPECT_FALSE(rain->activeSelf());
    at(60.0);
    EXPECT_TRUE(rain->activeSelf());
    // Set in the second rainy minute, before the step at 180 s that would switch the rain off.
    Scene3Globals::isSwimming = true;
    at(60.0);
    EXPECT_TRUE(rain->activeSelf());
    Scene3Globals::isSwimming = false;
    // A cycle still running would have the rain off at 181 s and again at 301 s. Finding it on
    // both times shows that the end of the swim does not start the cycle anew.
    at(120.0);
    EXPECT_TRUE(rain->activeSelf()) << "the cycle ended with the swim";
}

}  // namespace
