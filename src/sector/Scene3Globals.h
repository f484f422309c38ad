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
#include "sector/RadialVelocitySine.h"

class CustomZoomDistance;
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

    // --- Published at scene start from the instance fields below
    static inline engine::Ref<engine::GameObject> Scene3;
    static inline engine::Ref<engine::GameObject> ExitSystemButton;
    static inline engine::Ref<engine::GameObject> Background;
    static inline engine::Ref<engine::GameObject> RichBillboardText;
    static inline engine::Ref<engine::GameObject> BlackHolePrefab;
    static inline engine::Ref<engine::GameObject> BeltPrefab;
    static inline engine::Ref<engine::GameObject> PCEBPrefab;
    static inline engine::Ref<engine::GameObject> DefaultFemalePrefab;
    static inline engine::Ref<engine::GameObject> TeardropPrefab;
    static inline engine::Ref<engine::GameObject> FunnelPrefab;
    static inline engine::Ref<engine::GameObject> MagnetarPrefab;
    static inline engine::Ref<engine::GameObject> PulsarPrefab;
    static inline engine::Ref<engine::GameObject> PulsarJetPrefab;
    static inline engine::Ref<engine::GameObject> TextAbovePrefab;
    static inline engine::Ref<engine::GameObject> AlienScreamPrefab;
    static inline engine::Ref<engine::GameObject> MaleScreamPrefab;
    static inline engine::Ref<engine::GameObject> FemaleScreamPrefab;
    static inline engine::Ref<engine::GameObject> CyborgScreamPrefab;
    static inline engine::Ref<ui::Image> OuterCore;
    static inline engine::TexturePtr Arc;
    static inline engine::TexturePtr PCEBcolorless;
    static inline engine::Ref<ui::Slider> TimeSlider;
    static inline engine::Ref<ui::Slider> PlayerTimeSlider;
    static inline engine::Ref<ui::Text> InfoPanelCurrentObject;
    static inline engine::Ref<space::FloatingPoint> MC;
    static inline engine::Ref<input::MaintainDistance> Scene3MaintainDistance;
    static inline engine::Ref<ui::Text> CurrentOptionText;
    static inline engine::SpritePtr UnknownStarSprite;
    static inline engine::SpritePtr DefaultStarSprite;
    static inline engine::SpritePtr LdwarfStarSprite;
    static inline engine::SpritePtr YdwarfStarSprite;
    static inline engine::Ref<FloatingSpawnerSystem> SystemSpawner;
    static inline engine::Ref<Orvenna::SectorScene::Create3DSystemComponent>
        Create3DComponentScript;

    // --- Lists (nullopt: no list until a spawner creates one)
    static inline NullableList<engine::Ref<engine::GameObject>> OrbitTrails;
    static inline NullableList<engine::Ref<engine::GameObject>> Billboards;
    static inline RefList<engine::GameObject> AllMoons;
    static inline RefList<engine::GameObject> RocketVisuals;
    static inline RefList<engine::GameObject> RocketStarVisuals;
    static inline RefList<engine::GameObject> SectorNameplates;
    static inline RefList<engine::GameObject> SystemNameplates;
    static inline NullableList<engine::Ref<engine::GameObject>> SystemLights;
    static inline RefList<engine::GameObject> BinaryPairs;
    static inline NullableList<::Systems> Systems;
    static inline NullableList<engine::Ref<space::Light>> Lights;
    // The 3D labels of flight mode; any label component, shown and hidden with its object.
    static inline RefList<engine::Component> FlightModeTexts;
    static inline RefList<space::SimpleBelt> BeltScripts;
    static inline RefList<input::PitchYawAutoRotate> PairAutoRotateScripts;
    static inline NullableList<engine::Ref<space::FloatingOrbit>> FloatingOrbits;
    static inline RefList<space::FloatingOrbit> SubStellarOrbits;
    static inline NullableList<engine::Ref<RadialVelocitySine>> RVScripts;
    static inline RefList<space::FloatingScaler> StellarObjectFloatingScalers;
    static inline NullableList<engine::Ref<ui::Text>> directions;
    static inline std::vector<std::string> TemporaryTrails;
    static inline std::vector<std::string> TemporaryMoonRV;

    // --- Scene objects and records
    static inline engine::Ref<engine::GameObject> Scene2;
    static inline engine::Ref<engine::GameObject> PCEB;
    static inline engine::Ref<engine::GameObject> Player;
    static inline engine::Ref<engine::GameObject> JovianStarfield;
    static inline engine::Ref<engine::GameObject> go;
    static inline engine::Ref<space::StarfieldNebula> FunnelPulse;
    static inline save::OrderedMap<std::string, engine::Color> SystemSpectrum;
    static inline std::shared_ptr<ObjectInfo> objInfo;
    static inline engine::MaterialPtr RingMat;
    static inline engine::Ref<engine::Transform> JovianParent;

    // --- Values and flags
    static inline int sectorX = 0;
    static inline int sectorY = 0;
    static inline int sectorZ = 0;
    static inline int maxNoAsteroids = 10000;
    static inline int inverseOrbit = 1;
    static inline engine::Vector3 displacement = engine::Vector3::zero();
    static inline engine::Vector3 GravityDirection = engine::Vector3::zero();
    static inline bool isSolCenter = false;
    static inline bool isWarpingAfterSolCenter = false;
    static inline bool subSystemEntered = false;
    static inline bool warpingToPlanet = false;
    static inline bool showLandingButton = false;
    static inline bool showPlayerButton = false;
    static inline bool isUIShown = true;
    static inline bool isTidalLock = false;
    static inline bool isLightOn = false;
    static inline bool isPlanetWithAtmosphere = false;
    static inline bool isSwimming = false;
    static inline bool isLavaWorld = false;
    static inline bool isJovianCore = false;
    static inline bool isFlagPlaced = false;
    static inline float topSystemPeriod = 0.0f;
    static inline float oblateMedian = 1000000.0f;
    // None until the target pin records one.
    static inline std::optional<engine::ScreenOrientation> currentOrientation;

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
    engine::Ref<engine::Component> lookJoystick;
    engine::Ref<engine::Component> moveJoystick;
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
    engine::Ref<CustomZoomDistance> customZoomScript;
    engine::Ref<CustomZoomDistance> customZoomScript2;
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
    static void ResetStatics();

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
