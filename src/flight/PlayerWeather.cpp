// Surface weather: which weather a landed planet gets, and its 60-second cycle.
#include <array>
#include <optional>
#include <string>

#include "builder/TerrainPlanetParts.h"
#include "core/CommonGlobals.h"
#include "flight/Children.h"
#include "flight/Player.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/services/AudioSource.h"
#include "sector/Scene3Globals.h"

namespace Orvenna::SectorScene::S3 {

namespace {

using children::ChildOf;
using children::LastChildOf;
using children::SetShown;
using engine::GameObject;

constexpr float kWeatherCycleSeconds = 60.0f;
constexpr const char* kNoSignal = "NoSignal";
constexpr const char* kSnowSignal = "Snow";
constexpr const char* kDustSignal = "Dust";

// The gear holder's looks.
constexpr int kDefaultLook = 0;
constexpr int kColdLook = 1;
constexpr int kRainLook = 2;

// The children of the shared snow-and-rain object each weather hides.
constexpr std::array<int, 5> kLightSnowHidden = {0, 4, 5, 6, 7};
// Light snow leaves children 1, 2 and 3 as the prefab has them. Rain leaves 0, 6 and 7, so the two
// looks share no visible child among the eight.
constexpr std::array<int, 5> kRainHidden = {1, 2, 3, 4, 5};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The subtype the terrain builder recorded for the planet; none when it built no such planet.
std::optional<std::string> SubtypeOf(const std::string& name) {
    // An entry with neither name nor subtype is an unused slot. Skipping it keeps a planet with an
    // empty name from matching such a slot and getting an empty subtype as if it had been
    // recorded.
    for (const auto& [planet, subtype] : CommonGlobals::CurrentPlanetTypes) {
        if (planet.empty() && subtype.empty()) {
            continue;
        }
        if (planet == name) {
            return subtype;
        }
    }
    return std::nullopt;
}

}  // namespace

// The tests run from special to general and the first match wins, so their order matters. Pluto
// recorded as "Frozen world" with the signal "NoSignal" stops at the name test and gets LightSnow;
// were the frozen test first, it would get RandomSnow. With the signal "Snow", the same Pluto
// matches nothing and gets None.
Player::Weather Player::WeatherRule(const std::string& name, const std::string& subtype,
                                    const std::string& signal, bool tidalLock) {
    const bool landing = signal == kNoSignal;
    if (subtype == "Lava world" && landing) {
        return Weather::Embers;
    }
    if ((name == "Enceladus" || name == "Pluto") && landing) {
        return Weather::LightSnow;
    }
    if (name == "Titan" && landing) {
        return Weather::MethaneRain;
    }
    if ((subtype == "Frozen world" && landing) ||
        ((name == "Earth" || name == "Mars") && signal == kSnowSignal)) {
        return Weather::RandomSnow;
    }
    // Earth is left out by name although its subtype may match: its weather comes only from the
    // "Snow" signal above, so a landing there brings no rain.
    if (subtype == "Earthlike" && !tidalLock && name != "Earth" && landing) {
        return Weather::Rain;
    }
    if (name == "Mars" && signal == kDustSignal) {
        return Weather::Dust;
    }
    // This rule tests no signal, so it also holds for signals that bring no weather elsewhere.
    if (subtype == "Chthonian planet") {
        return Weather::Chthonian;
    }
    return Weather::None;
}

void Player::AddWeather(const std::string& signal) {
    CommonGlobals::LogAnalyticsEvent("Player", "AddWeather", "ok");
    const GameObject* planet = st ? Planet() : nullptr;
    if (planet == nullptr) {
        return;
    }
    // A planet without a recorded subtype gets no weather at all, not even by the rules that go by
    // name alone.
    const std::optional<std::string> subtype = SubtypeOf(planet->name);
    if (!subtype) {
        return;
    }
    ApplyWeather(WeatherRule(planet->name, *subtype, signal, Scene3Globals::isTidalLock));
}

// The weather setting decides only whether falling weather is made. The gear change and the lava
// flag describe the planet itself and are applied with the setting off too.
void Player::ApplyWeather(Weather rule) {
    const bool on = CommonGlobals::weather;
    switch (rule) {
        case Weather::Embers:
            if (on) {
                // Embers are made directly and not through ConfigureWeather, so they are not kept
                // in the weather field and no 60-second cycle starts for them.
                MakeWeather(FireEmbersPrefab.get());
            }
            Scene3Globals::isLavaWorld = true;
            break;
        case Weather::LightSnow:
            if (on) {
                ConfigureWeather("Snow", false);
            }
            ChangeGear(kColdLook);
            break;
        case Weather::MethaneRain:
            // Titan's rain falls whatever the weather setting says.
            ConfigureWeather("MethaneRain", false);
            break;
        case Weather::RandomSnow: {
            const bool heavy = engine::Random::Range(0, 2) == 1;
            if (on) {
                ConfigureWeather("Snow", heavy);
            }
            ChangeGear(kColdLook);
            break;
        }
        case Weather::Rain:
            if (on) {
                ConfigureWeather("Rain", false);
            }
            ChangeGear(kRainLook);
            break;
        case Weather::Dust:
            if (on) {
                ConfigureWeather("Dust", false);
            }
            break;
        case Weather::Chthonian:
            Scene3Globals::isLavaWorld = true;
            break;
        case Weather::None:
            break;
    }
}

// Swaps the default look for the given one under the gear holder. The holder is normally the last
// child of the character's first child; an alien in rain uses the last child of the character
// itself, while in the cold it uses the normal place. Characters with "Cyborg" in their name keep
// their look.
void Player::ChangeGear(int look) {
    const GameObject* character = Character();
    if (character == nullptr || Contains(character->name, "Cyborg")) {
        return;
    }
    const bool ownHolder = look == kRainLook && Contains(character->name, "Alien");
    GameObject* holder = ownHolder ? LastChildOf(character) : LastChildOf(ChildOf(character, 0));
    SetShown(ChildOf(holder, kDefaultLook), false);
    SetShown(ChildOf(holder, look), true);
}

GameObject* Player::MakeWeather(const GameObject* prefab) {
    GameObject* character = Character();
    if (prefab == nullptr || character == nullptr) {
        return nullptr;
    }
    // Made under the character's transform, so the weather travels with the character.
    return GameObject::Instantiate(prefab, character->transform());
}

void Player::ConfigureWeather(const std::string& type, bool heavy) {
    // Snow and rain both fall through to the same prefab and become different only by the children
    // hidden below.
    const GameObject* prefab = type == "MethaneRain" ? MethaneRainPrefab.get()
                               : type == "Dust"      ? SandStormPrefab.get()
                                                     : HeavySnowPrefab.get();
    GameObject* made = MakeWeather(prefab);
    if (made == nullptr) {
        return;
    }
    weather = made;
    // Heavy snow keeps all its children visible and only turns off the audio source on the first
    // one, if there is one.
    if (type == "Snow" && heavy) {
        GameObject* first = ChildOf(made, 0);
        if (auto* audio =
                first != nullptr ? first->GetComponent<services::AudioSource>() : nullptr) {
            audio->SetEnabled(false);
        }
    } else if (type == "Snow") {
        for (int child : kLightSnowHidden) {
            SetShown(ChildOf(made, child), false);
        }
    } else if (type == "Rain") {
        for (int child : kRainHidden) {
            SetShown(ChildOf(made, child), false);
        }
    }
    // The weather starts out visible, so the first switch of the cycle has to hide it.
    StartCoroutine(AlternateWeather(false));
}

// One run makes one switch and then starts the next run with the opposite value: hidden at 60
// seconds, shown at 120, hidden at 180.
engine::Routine Player::AlternateWeather(bool on) {
    // The cycle belongs to the character it started with and ends with it.
    const engine::Ref<GameObject> walker(Character());
    co_await engine::WaitForSeconds{kWeatherCycleSeconds};
    // Checked after the wait, because the character may have been destroyed or replaced meanwhile.
    // Only this branch starts the next run, so swimming at this moment also ends the cycle.
    if (walker && walker.get() == Character() && !Scene3Globals::isSwimming) {
        ToggleWeather(on);
        StartCoroutine(AlternateWeather(!on));
    }
}

void Player::ToggleWeather(bool on) {
    SetShown(weather.get(), on);
}

}  // namespace Orvenna::SectorScene::S3
