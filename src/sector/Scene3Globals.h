#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ObjectInfo.h"
#include "model/RecordTypes.h"
#include "model/Singleton.h"
#include "model/SystemComponent.h"
#include "model/Systems.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/input/MaintainDistance.h"
#include "platform/input/PitchYaw.h"
#include "platform/maths/Color.h"
#include "platform/maths/Vector3.h"
#include "platform/save/OrderedMap.h"
#include "platform/space/FloatingFollow.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Light.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "sector/OrbitZoom.h"
#include "sector/RadialVelocitySine.h"

class MobileJoystick;
class FloatingSpawnerSystem;
namespace Orvenna::SectorScene {
class Create3DSystemComponent;
}

// The sector scene's shared memory. Scene data fills the instance fields; scene start publishes
// the ones other code needs as statics, and the statics also hold the lists of what the system
// spawner and the sector view create, the current sector cell, the opened system and the surface
// state. Statics live for the whole run; the objects they point to go with their scene, so every
// reader skips dead handles.
class Scene3Globals : public Singleton<Scene3Globals> {
public:
    template <class T>
    using RefList = std::vector<engine::Ref<T>>;

    // One astronomical unit in scene units of the system view (single precision).
    static constexpr float AU_TO_Meters = 149597995008.0f;
    // The nebula shader's pulse switch and speed; the funnel of a pair pulses with the slider.
    static constexpr const char* NebulaPulse = "_Pulse";
    static constexpr const char* NebulaPulseSpeed = "_PulseSpeed";

    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        engine::Ref<engine::GameObject> Scene3;
        engine::Ref<engine::GameObject> ExitSystemButton;
        engine::Ref<engine::GameObject> Background;
        engine::Ref<engine::GameObject> RichBillboardText;
        engine::Ref<engine::GameObject> BlackHolePrefab;
        engine::Ref<engine::GameObject> BeltPrefab;
        engine::Ref<engine::GameObject> PCEBPrefab;
        engine::Ref<engine::GameObject> DefaultFemalePrefab;
        engine::Ref<engine::GameObject> TeardropPrefab;
        engine::Ref<engine::GameObject> FunnelPrefab;
        engine::Ref<engine::GameObject> MagnetarPrefab;
        engine::Ref<engine::GameObject> PulsarPrefab;
        engine::Ref<engine::GameObject> PulsarJetPrefab;
        engine::Ref<engine::GameObject> TextAbovePrefab;
        engine::Ref<engine::GameObject> AlienScreamPrefab;
        engine::Ref<engine::GameObject> MaleScreamPrefab;
        engine::Ref<engine::GameObject> FemaleScreamPrefab;
        engine::Ref<engine::GameObject> CyborgScreamPrefab;
        engine::Ref<ui::Image> OuterCore;
        engine::TexturePtr Arc;
        engine::TexturePtr PCEBcolorless;
        engine::Ref<ui::Slider> TimeSlider;
        engine::Ref<ui::Slider> PlayerTimeSlider;
        engine::Ref<ui::Text> InfoPanelCurrentObject;
        engine::Ref<space::FloatingPoint> MC;
        engine::Ref<input::MaintainDistance> Scene3MaintainDistance;
        engine::Ref<ui::Text> CurrentOptionText;
        engine::SpritePtr UnknownStarSprite;
        engine::SpritePtr DefaultStarSprite;
        engine::SpritePtr LdwarfStarSprite;
        engine::SpritePtr YdwarfStarSprite;
        engine::Ref<FloatingSpawnerSystem> SystemSpawner;
        engine::Ref<Orvenna::SectorScene::Create3DSystemComponent> Create3DComponentScript;
        NullableList<engine::Ref<engine::GameObject>> OrbitTrails;
        NullableList<engine::Ref<engine::GameObject>> Billboards;
        RefList<engine::GameObject> AllMoons;
        RefList<engine::GameObject> RocketVisuals;
        RefList<engine::GameObject> RocketStarVisuals;
        RefList<engine::GameObject> SectorNameplates;
        RefList<engine::GameObject> SystemNameplates;
        NullableList<engine::Ref<engine::GameObject>> SystemLights;
        RefList<engine::GameObject> BinaryPairs;
        NullableList<::Systems> Systems;
        NullableList<engine::Ref<space::Light>> Lights;
        RefList<engine::Component> FlightModeTexts;
        RefList<space::SimpleBelt> BeltScripts;
        RefList<input::PitchYawAutoRotate> PairAutoRotateScripts;
        NullableList<engine::Ref<space::FloatingOrbit>> FloatingOrbits;
        RefList<space::FloatingOrbit> SubStellarOrbits;
        NullableList<engine::Ref<RadialVelocitySine>> RVScripts;
        RefList<space::FloatingScaler> StellarObjectFloatingScalers;
        NullableList<engine::Ref<ui::Text>> directions;
        std::vector<std::string> TemporaryTrails;
        std::vector<std::string> TemporaryMoonRV;
        engine::Ref<engine::GameObject> Scene2;
        engine::Ref<engine::GameObject> PCEB;
        engine::Ref<engine::GameObject> Player;
        engine::Ref<engine::GameObject> JovianStarfield;
        engine::Ref<engine::GameObject> go;
        engine::Ref<space::StarfieldNebula> FunnelPulse;
        save::OrderedMap<std::string, engine::Color> SystemSpectrum;
        std::shared_ptr<ObjectInfo> objInfo;
        engine::MaterialPtr RingMat;
        engine::Ref<engine::Transform> JovianParent;
        int sectorX = 0;
        int sectorY = 0;
        int sectorZ = 0;
        int maxNoAsteroids = 10000;
        int inverseOrbit = 1;
        double tidalLockAngle = 0.0;
        engine::Vector3 displacement = engine::Vector3::zero();
        engine::Vector3 GravityDirection = engine::Vector3::zero();
        bool isSolCenter = false;
        bool isWarpingAfterSolCenter = false;
        bool subSystemEntered = false;
        bool warpingToPlanet = false;
        bool showLandingButton = false;
        bool showPlayerButton = false;
        bool isUIShown = true;
        bool isTidalLock = false;
        bool isLightOn = false;
        bool isPlanetWithAtmosphere = false;
        bool isSwimming = false;
        bool isLavaWorld = false;
        bool isJovianCore = false;
        bool isFlagPlaced = false;
        bool isTerrainPlanetCenter = true;
        float topSystemPeriod = 0.0f;
        float oblateMedian = 1000000.0f;
        std::optional<engine::ScreenOrientation> currentOrientation;
    };
    static Statics statics;

    // --- Published at scene start from the instance fields below
    static inline engine::Ref<engine::GameObject>& Scene3 = statics.Scene3;
    static inline engine::Ref<engine::GameObject>& ExitSystemButton = statics.ExitSystemButton;
    static inline engine::Ref<engine::GameObject>& Background = statics.Background;
    static inline engine::Ref<engine::GameObject>& RichBillboardText = statics.RichBillboardText;
    static inline engine::Ref<engine::GameObject>& BlackHolePrefab = statics.BlackHolePrefab;
    static inline engine::Ref<engine::GameObject>& BeltPrefab = statics.BeltPrefab;
    static inline engine::Ref<engine::GameObject>& PCEBPrefab = statics.PCEBPrefab;
    static inline engine::Ref<engine::GameObject>& DefaultFemalePrefab =
        statics.DefaultFemalePrefab;
    static inline engine::Ref<engine::GameObject>& TeardropPrefab = statics.TeardropPrefab;
    static inline engine::Ref<engine::GameObject>& FunnelPrefab = statics.FunnelPrefab;
    static inline engine::Ref<engine::GameObject>& MagnetarPrefab = statics.MagnetarPrefab;
    static inline engine::Ref<engine::GameObject>& PulsarPrefab = statics.PulsarPrefab;
    static inline engine::Ref<engine::GameObject>& PulsarJetPrefab = statics.PulsarJetPrefab;
    static inline engine::Ref<engine::GameObject>& TextAbovePrefab = statics.TextAbovePrefab;
    static inline engine::Ref<engine::GameObject>& AlienScreamPrefab = statics.AlienScreamPrefab;
    static inline engine::Ref<engine::GameObject>& MaleScreamPrefab = statics.MaleScreamPrefab;
    static inline engine::Ref<engine::GameObject>& FemaleScreamPrefab = statics.FemaleScreamPrefab;
    static inline engine::Ref<engine::GameObject>& CyborgScreamPrefab = statics.CyborgScreamPrefab;
    static inline engine::Ref<ui::Image>& OuterCore = statics.OuterCore;
    static inline engine::TexturePtr& Arc = statics.Arc;
    static inline engine::TexturePtr& PCEBcolorless = statics.PCEBcolorless;
    static inline engine::Ref<ui::Slider>& TimeSlider = statics.TimeSlider;
    static inline engine::Ref<ui::Slider>& PlayerTimeSlider = statics.PlayerTimeSlider;
    static inline engine::Ref<ui::Text>& InfoPanelCurrentObject = statics.InfoPanelCurrentObject;
    static inline engine::Ref<space::FloatingPoint>& MC = statics.MC;
    static inline engine::Ref<input::MaintainDistance>& Scene3MaintainDistance =
        statics.Scene3MaintainDistance;
    static inline engine::Ref<ui::Text>& CurrentOptionText = statics.CurrentOptionText;
    static inline engine::SpritePtr& UnknownStarSprite = statics.UnknownStarSprite;
    static inline engine::SpritePtr& DefaultStarSprite = statics.DefaultStarSprite;
    static inline engine::SpritePtr& LdwarfStarSprite = statics.LdwarfStarSprite;
    static inline engine::SpritePtr& YdwarfStarSprite = statics.YdwarfStarSprite;
    static inline engine::Ref<FloatingSpawnerSystem>& SystemSpawner = statics.SystemSpawner;
    static inline engine::Ref<Orvenna::SectorScene::Create3DSystemComponent>&
        Create3DComponentScript = statics.Create3DComponentScript;

    // --- Lists (nullopt: no list until a spawner creates one)
    static inline NullableList<engine::Ref<engine::GameObject>>& OrbitTrails = statics.OrbitTrails;
    static inline NullableList<engine::Ref<engine::GameObject>>& Billboards = statics.Billboards;
    static inline RefList<engine::GameObject>& AllMoons = statics.AllMoons;
    static inline RefList<engine::GameObject>& RocketVisuals = statics.RocketVisuals;
    static inline RefList<engine::GameObject>& RocketStarVisuals = statics.RocketStarVisuals;
    static inline RefList<engine::GameObject>& SectorNameplates = statics.SectorNameplates;
    static inline RefList<engine::GameObject>& SystemNameplates = statics.SystemNameplates;
    static inline NullableList<engine::Ref<engine::GameObject>>& SystemLights =
        statics.SystemLights;
    static inline RefList<engine::GameObject>& BinaryPairs = statics.BinaryPairs;
    static inline NullableList<::Systems>& Systems = statics.Systems;
    static inline NullableList<engine::Ref<space::Light>>& Lights = statics.Lights;
    // The 3D labels of flight mode; any label component, shown and hidden with its object.
    static inline RefList<engine::Component>& FlightModeTexts = statics.FlightModeTexts;
    static inline RefList<space::SimpleBelt>& BeltScripts = statics.BeltScripts;
    static inline RefList<input::PitchYawAutoRotate>& PairAutoRotateScripts =
        statics.PairAutoRotateScripts;
    static inline NullableList<engine::Ref<space::FloatingOrbit>>& FloatingOrbits =
        statics.FloatingOrbits;
    static inline RefList<space::FloatingOrbit>& SubStellarOrbits = statics.SubStellarOrbits;
    static inline NullableList<engine::Ref<RadialVelocitySine>>& RVScripts = statics.RVScripts;
    static inline RefList<space::FloatingScaler>& StellarObjectFloatingScalers =
        statics.StellarObjectFloatingScalers;
    static inline NullableList<engine::Ref<ui::Text>>& directions = statics.directions;
    static inline std::vector<std::string>& TemporaryTrails = statics.TemporaryTrails;
    static inline std::vector<std::string>& TemporaryMoonRV = statics.TemporaryMoonRV;

    // --- Scene objects and records
    static inline engine::Ref<engine::GameObject>& Scene2 = statics.Scene2;
    static inline engine::Ref<engine::GameObject>& PCEB = statics.PCEB;
    static inline engine::Ref<engine::GameObject>& Player = statics.Player;
    static inline engine::Ref<engine::GameObject>& JovianStarfield = statics.JovianStarfield;
    static inline engine::Ref<engine::GameObject>& go = statics.go;
    static inline engine::Ref<space::StarfieldNebula>& FunnelPulse = statics.FunnelPulse;
    static inline save::OrderedMap<std::string, engine::Color>& SystemSpectrum =
        statics.SystemSpectrum;
    static inline std::shared_ptr<ObjectInfo>& objInfo = statics.objInfo;
    static inline engine::MaterialPtr& RingMat = statics.RingMat;
    static inline engine::Ref<engine::Transform>& JovianParent = statics.JovianParent;

    // --- Values and flags
    static inline int& sectorX = statics.sectorX;
    static inline int& sectorY = statics.sectorY;
    static inline int& sectorZ = statics.sectorZ;
    static inline int& maxNoAsteroids = statics.maxNoAsteroids;
    static inline int& inverseOrbit = statics.inverseOrbit;
    // The system-view angle of the visited planet's orbit, so a locked face looks at its star.
    static inline double& tidalLockAngle = statics.tidalLockAngle;
    static inline engine::Vector3& displacement = statics.displacement;
    static inline engine::Vector3& GravityDirection = statics.GravityDirection;
    static inline bool& isSolCenter = statics.isSolCenter;
    static inline bool& isWarpingAfterSolCenter = statics.isWarpingAfterSolCenter;
    static inline bool& subSystemEntered = statics.subSystemEntered;
    static inline bool& warpingToPlanet = statics.warpingToPlanet;
    static inline bool& showLandingButton = statics.showLandingButton;
    static inline bool& showPlayerButton = statics.showPlayerButton;
    static inline bool& isUIShown = statics.isUIShown;
    static inline bool& isTidalLock = statics.isTidalLock;
    static inline bool& isLightOn = statics.isLightOn;
    static inline bool& isPlanetWithAtmosphere = statics.isPlanetWithAtmosphere;
    static inline bool& isSwimming = statics.isSwimming;
    static inline bool& isLavaWorld = statics.isLavaWorld;
    static inline bool& isJovianCore = statics.isJovianCore;
    static inline bool& isFlagPlaced = statics.isFlagPlaced;
    // The landed planet sits at the centre of its parent (off while walking on an offset one).
    static inline bool& isTerrainPlanetCenter = statics.isTerrainPlanetCenter;
    static inline float& topSystemPeriod = statics.topSystemPeriod;
    static inline float& oblateMedian = statics.oblateMedian;
    // None until the target pin records one.
    static inline std::optional<engine::ScreenOrientation>& currentOrientation =
        statics.currentOrientation;

    // --- Scene data: the editor fields published above
    engine::Ref<engine::GameObject> scene3;
    engine::Ref<engine::GameObject> exitSystemButton;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::GameObject> richBillboardText;
    engine::Ref<engine::GameObject> blackHolePrefab;
    engine::Ref<engine::GameObject> beltPrefab;
    engine::Ref<engine::GameObject> pcebPrefab;
    engine::Ref<engine::GameObject> defaultFemalePlayerPrefab;
    engine::Ref<engine::GameObject> teardropPrefab;
    engine::Ref<engine::GameObject> funnelPrefab;
    engine::Ref<engine::GameObject> magnetarPrefab;
    engine::Ref<engine::GameObject> pulsarPrefab;
    engine::Ref<engine::GameObject> pulsarJetPrefab;
    engine::Ref<engine::GameObject> textAbovePrefab;
    engine::Ref<engine::GameObject> alienScreamPrefab;
    engine::Ref<engine::GameObject> maleScreamPrefab;
    engine::Ref<engine::GameObject> femaleScreamPrefab;
    engine::Ref<engine::GameObject> cyborgScreamPrefab;
    engine::Ref<ui::Image> outerCore;
    engine::TexturePtr arc;
    engine::TexturePtr pcebColorless;
    engine::Ref<ui::Slider> timeSlider;
    engine::Ref<ui::Slider> playerTimeSlider;
    engine::Ref<ui::Text> infoPanelCurrentObject;
    engine::Ref<space::FloatingPoint> mc;
    engine::Ref<input::MaintainDistance> scene3MaintainDistance;
    engine::Ref<ui::Text> currentOptionText;
    engine::SpritePtr unknownStarSprite;
    engine::SpritePtr defaultStarSprite;
    engine::SpritePtr ldwarfStarSprite;
    engine::SpritePtr ydwarfStarSprite;
    engine::Ref<FloatingSpawnerSystem> systemSpawner;
    engine::Ref<Orvenna::SectorScene::Create3DSystemComponent> create3DComponentScript;

    // --- Scene data read through the singleton
    std::vector<engine::MaterialPtr> PlanetMaterials;
    std::vector<engine::MaterialPtr> LargePlanetMaterials;
    std::vector<engine::TexturePtr> AccretionColors;
    std::vector<engine::TexturePtr> FlagTex;
    RefList<engine::GameObject> GeneratedMoonPrefabs;
    engine::Ref<space::FloatingPoint> Scene2Parent;
    // The on-screen joystick widgets.
    engine::Ref<MobileJoystick> lookJoystick;
    engine::Ref<MobileJoystick> moveJoystick;
    engine::Ref<engine::Transform> mainCamera;
    engine::Ref<engine::Transform> mainCamera2;
    engine::Ref<engine::Transform> terrainCamera;
    // The camera follow component of the walking character.
    engine::Ref<engine::Component> PlayerCameraFollow;
    engine::Ref<space::FloatingFollow> CameraFollow;
    engine::Ref<engine::GameObject> ExitOrbit;
    engine::Ref<engine::GameObject> PinHolder;
    engine::Ref<engine::GameObject> RocketShip;
    engine::Ref<engine::GameObject> Starfield;
    engine::Ref<engine::GameObject> MasterCanvas;
    engine::Ref<engine::GameObject> SpaceShipCamera;
    engine::Ref<engine::GameObject> RatingPopup;
    engine::Ref<engine::GameObject> PlayerWalkButton;
    engine::Ref<engine::GameObject> HideShipButton;
    engine::Ref<engine::GameObject> LeftRollButton;
    engine::Ref<engine::GameObject> RightRollButton;
    engine::Ref<engine::GameObject> PlaceFlagButton;
    engine::Ref<engine::GameObject> ExitPlayerModeButton;
    engine::Ref<engine::GameObject> HidePlayerButton;
    engine::Ref<engine::GameObject> ExitFlightModeButton;
    engine::Ref<engine::GameObject> FlightModeSettingsButton;
    engine::Ref<engine::GameObject> SearchButton;
    engine::Ref<engine::GameObject> CharacterMenuButton;
    engine::Ref<engine::GameObject> ShipMenuButton;
    engine::Ref<engine::GameObject> FlagMenuButton;
    engine::Ref<engine::GameObject> LookJoystickTooltip;
    engine::Ref<engine::GameObject> MoveJoystickTooltip;
    engine::Ref<engine::Transform> PlayerJumpButton;
    engine::TexturePtr J1407_Ring;
    engine::MaterialPtr JovianMat;
    engine::MaterialPtr FlagMat;
    engine::MaterialPtr AtmosphereMat;
    engine::MaterialPtr InnerCloudsphere;
    engine::Ref<ui::Text> LookJoystickText;
    engine::Ref<ui::Text> MoveJoystickText;
    engine::Ref<ui::RichText> LookJoystickRichText;
    engine::Ref<ui::RichText> MoveJoystickRichText;
    // The zoom controllers of the two orbit cameras.
    engine::Ref<OrbitZoom> customZoomScript;
    engine::Ref<OrbitZoom> customZoomScript2;
    engine::Ref<engine::Transform> SceneShipParent;

    // Binds the operations that serve signals.
    void Awake() override;
    // Scene start: publishes the references, sets up the joysticks, their captions and first
    // tooltips, and the flag texture of the saved country.
    void Start() override;

    // --- UI operations
    void HideUIWhenLanding();
    void ResetLavaWorld();
    void SetLights(bool value);
    void SetUIShown(bool status);
    // 2 hides the look joystick's tooltip, 1 the move joystick's; other values do nothing.
    void HideJoystickTooltip(int value);
    // Shows the rating popup once, when it is due and no tutorial runs.
    void AskRating();
    void SetJovianDust();
    void ToggleUIVisibility();
    void InvertJump();
    void CheckPlanetGraphicsLevel();
    static void SetBackgroundNoStars(int value);
    void SaveResultsCloseButton();
    void ShowSpaceShipGO();
    void WarpOutFromOrbit();

    // The 3D name label of a system object, made from RichBillboardText under parent; labels
    // of any font size but 16 go to SystemNameplates. Null when there is no template.
    static engine::GameObject* addSystemPinText(const std::string& name, engine::Transform* parent,
                                                float fontSize, float Yposition, int alignment,
                                                float extraScale);
    // The first material of the list with that name; null when none has it.
    static engine::MaterialPtr GetMaterial(const std::string& matname,
                                           const std::vector<engine::MaterialPtr>& planetMaterials);

    // The screen name label of a sector-view system, following its floating target.
    static void addPinText(const std::string& name, space::FloatingTarget* ft, float Ymultiplier);

    // --- Camera zoom of the system view (Scene3GlobalsZoom.cpp)
    // A default viewing distance in scene units from the orbit sizes of scList; 0 when none.
    static float GetDefaultZoomSMAxis(const std::vector<ComponentPtr>& scList);
    // Starts the 2 s glide of the system camera on the singleton and returns at once.
    static void ZoomToPos(float fromDistance, float toDistance);
    engine::Routine ZoomToPosition(float fromDistance, float toDistance);
    void MoveCameraCloser(float size);

    // --- Animation speed and show/hide toggles (Scene3GlobalsSpeed.cpp)
    static void RVScriptsSpeed();
    void ToggleRVScripts(bool isActive);
    void ToggleAllTargets(bool isActive);
    static void ToggleAllTrails(bool isActive);
    static void ToggleAllBillboards(bool isActive);

    // --- Sector list request (Scene3GlobalsSector.cpp)
    // Requests the systems of a sector cell, saves them under "CurrentSector" and reports
    // through action; the caller starts the routine on its own component.
    static engine::Routine GETSystemsInSector(std::string uri, std::function<void(bool)> action);
    // The six face labels of the sector cube from the current cell (Scene3GlobalsDirections.cpp).
    static void calculateDirections();

    // Every static back to its default (statics are otherwise set once per run).
    static void ResetStatics() {
        Singleton<Scene3Globals>::ResetStatics();
        statics = Statics{};
    }

private:
    void PublishReferences();
    void SetUpJoysticks();
    void SwapJoystickCaptions();
    void ShowFirstJoystickTips();
    void ApplyCountryFlag();
    void ShowUI();
    void HideUI();
    static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    static void SetFlightModeTextsShown(bool shown);
    engine::Routine ShowSpaceShipRoutine();
    engine::Routine WarpOutRoutine();
};

inline Scene3Globals::Statics Scene3Globals::statics;
