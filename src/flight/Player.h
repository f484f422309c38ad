#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/RecordTypes.h"
#include "model/SystemComponent.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/maths/Vector3.h"
#include "platform/space/AutoRotate.h"
#include "platform/space/FloatingPosition.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Terrain.h"
#include "platform/space/TerrainObjectScatterer.h"
#include "server/RequestPattern.h"

namespace Orvenna::SectorScene::S3 {

// The hand-over between the flying ship and the walking character on a terrain planet. It
// sits on the ship body: landing turns the ship into a character standing where the ship was
// (the ship rides along, hidden and shrunk), boarding gives the ship back its flight exactly as
// it was. While the character walks it also dresses the surface with weather, plants flags and
// lets the time slider spin the planet under the character (PlayerWeather.cpp,
// PlayerFlags.cpp, PlayerRotate.cpp).
class Player : public engine::Component {
public:
    // The weather a landing or a weather hint gives, by the rule table of AddWeather.
    enum class Weather {
        None,
        Embers,
        LightSnow,
        MethaneRain,
        RandomSnow,
        Rain,
        Dust,
        Chthonian,
    };

    // --- Scene data
    engine::Ref<engine::GameObject> PlayerParent;
    engine::Ref<engine::GameObject> FireEmbersPrefab;
    engine::Ref<engine::GameObject> HeavySnowPrefab;
    engine::Ref<engine::GameObject> MethaneRainPrefab;
    engine::Ref<engine::GameObject> SandStormPrefab;
    engine::Ref<engine::GameObject> FlagPrefab;

    // --- State
    std::vector<engine::Ref<engine::GameObject>> PlacedFlags;
    engine::Ref<engine::Animator> m_animator;
    engine::RoutineHandle playerTO;
    engine::Ref<space::TerrainObject> SpaceShipTerrainObject;
    engine::Ref<space::AutoRotate> planetRotateScript;
    engine::Ref<space::AutoRotate> innerCloudsphereRotateScript;
    engine::Ref<space::Terrain> st;
    engine::Ref<engine::GameObject> weather;
    engine::Ref<engine::GameObject> flag;
    bool sliderValueChanged = false;
    bool cloudsphereExists = false;
    std::int32_t tempGravity = 0;
    float realGravity = -68.67f;
    float characterMass = 7.0f;
    std::int64_t tempMass = 0;
    NullableString charType;

    // --- Landing and boarding (Player.cpp)
    void ExitShip();
    void EnterShip();
    void SwitchPlayer();
    engine::Routine LoadCharacter(std::string label, engine::Vector3 direction,
                                  space::FloatingPosition position);
    void AfterCharacterInstantiation();
    void GetTidalLock(const std::string& name, const std::vector<ComponentPtr>& components);
    void HidePlayer(bool value);
    engine::Routine DelayedDisableTerrainObject();

    // The way down from p to the source whose surface is nearest, in metres (zero without a
    // live source). Skips destroyed entries.
    static engine::Vector3d GravityDirectionFrom(const std::vector<space::GravitySource*>& sources,
                                                 const space::FloatingPosition& p);
    // The same direction normalised, zero when 1e-5 or shorter.
    static engine::Vector3 Normalised(engine::Vector3d direction);

    // --- Weather (PlayerWeather.cpp)
    // The first row of the weather table that applies to a planet of that name and subtype.
    static Weather WeatherRule(const std::string& name, const std::string& subtype,
                               const std::string& signal, bool tidalLock);
    void AddWeather(const std::string& signal);
    void ConfigureWeather(const std::string& type, bool heavy);
    engine::Routine AlternateWeather(bool on);
    void ToggleWeather(bool on);

    // --- Flags and the country count (PlayerFlags.cpp)
    void PlaceFlag();
    engine::Routine POSTIncreaseCountry(std::string uri, RequestPattern::Callback callback);
    // The request the country count sends: the edition code and the saved country.
    static RequestPlan CountryIncreasePlan(std::string uri, int scene, const std::string& country);
    engine::Routine StopFlagMovement(engine::Ref<space::TerrainObject> flagTerrainObject);

    // --- Planet rotation (PlayerRotate.cpp)
    void PlanetRotate();
    void HandleColliderReady(space::TerrainCollider& collider);
    engine::Routine DelayedDisablePlayerTerrainObject();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The terrain planet landed on (the parent of st); null without one.
    engine::GameObject* Planet() const;

private:
    engine::GameObject* Character() const;
    space::FloatingPosition ShipPosition() const;
    // Places the default character looking along direction and sets it up.
    void PlaceDefaultCharacter(engine::Vector3 direction, bool announce,
                               const std::optional<space::FloatingPosition>& position);
    engine::GameObject* Spawn(const engine::GameObject* prefab, engine::Vector3 direction);
    void LandOn(space::Terrain* terrain);
    void SetUpTimeSlider();
    void CarryShip(engine::GameObject& character);
    void HookPlanetRotation();
    void SwapMoonShip(bool landing);
    void PutShipBack(const std::optional<space::FloatingPosition>& position);
    void ApplyWeather(Weather weather);
    void ChangeGear(int look);
    engine::GameObject* MakeWeather(const engine::GameObject* prefab);
    void SetFlagsTerrainObjects(bool enabled);

    // Where the ship hung before the walk, so that boarding puts it back there.
    engine::Ref<engine::Transform> shipParent_;
    int shipSiblingIndex_ = 0;
    engine::Vector3 shipScale_ = engine::Vector3::one();
    // Between a landing and the boarding that ends it.
    bool walking_ = false;
    int colliderListener_ = -1;
    std::optional<std::size_t> sliderListener_;
};

}  // namespace Orvenna::SectorScene::S3
