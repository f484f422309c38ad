#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/ObjectInfo.h"
#include "model/SystemComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/maths/Color.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingOrbit.h"
#include "platform/space/FloatingPosition.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingSpawner.h"
#include "sector/SystemViewParts.h"

// Lays out one visited star system round the mass-centre point: stars, planets, dwarf planets,
// belts, disks, moons and close stellar pairs, each a floating object on its own orbit. Every
// body is spawned from template 0 of the spawner's list through createInstance; the spawner
// never places objects by itself.
//
// The operations are split by topic over several sources: opening a system and the shared
// spawning steps (FloatingSpawnerSystem.cpp), planets, disks and belts (...SubStellar.cpp), moons
// (...Satellites.cpp), stars and remnants (...Stellar.cpp), stellar pairs (...Pairs.cpp) and the
// arrival warp (...CameraWarp.cpp).
class FloatingSpawnerSystem : public space::FloatingSpawner {
public:
    // The camera distance of the system opened last, which the arrival zooms in to.
    static constexpr const char* DefaultDistanceKey = "SystemDefaultDistance";

    // Massive black holes, quasars, blazars and galactic cores: drawn as a galactic nucleus,
    // with no AU read-out.
    static bool IsGalacticNucleus(const SystemComponent& sc);
    // Whether the exit button belongs on screen once the camera has arrived at the current
    // system: not in the menu scene, nor for a record at the origin other than the Sun's, which
    // has no sector to go back to.
    static bool ExitButtonWanted();

    // --- Scene data
    engine::SpritePtr DefaultDiskSprite;
    engine::SpritePtr WhiteDwarfSprite;
    engine::SpritePtr EnvelopedStarSprite;
    engine::SpritePtr UnknownPlanet;
    engine::SpritePtr RetractedPlanet;
    engine::Ref<engine::GameObject> CenterSector;
    engine::Ref<engine::GameObject> VisitS2;
    engine::Ref<engine::GameObject> CenterSystem;
    engine::Ref<engine::GameObject> VisitS3;
    engine::Ref<engine::GameObject> FakeShield;
    engine::Ref<engine::GameObject> TutorialProximaTooltip;
    engine::Ref<engine::GameObject> TerrestrialPrefab;
    engine::Ref<engine::GameObject> RingPrefab;
    engine::Ref<engine::GameObject> PlanetGlowPrefab;
    engine::Ref<engine::GameObject> StarPrefab;
    engine::Ref<engine::GameObject> OrbitalLinePrefab;
    engine::MaterialPtr DefaultSystemPlanet;
    engine::MaterialPtr Earth;
    engine::MaterialPtr BillboardOverlay;
    engine::MaterialPtr OrbitVisualForBelts;
    engine::MaterialPtr FakeBH;
    engine::Ref<input::MultiUpdate> Scene3BGMultiUpdate;
    engine::Ref<input::MultiUpdate> Scene3MultiUpdate;
    engine::Ref<input::ManualRotate> Scene3Rotate;
    engine::Ref<input::ManualRotate> Scene3BGRotate;
    engine::Ref<input::TwistRotate> Scene3Twist;
    engine::Ref<input::TwistRotate> Scene3BGTwist;
    engine::Ref<input::PinchScale> Scene3MultiPinch;
    // Both lists hold at least 41 textures; index 40 is the fallback of the lookup.
    std::vector<engine::TexturePtr> SystemObjectTextures;
    std::vector<engine::TexturePtr> DefaultSystemObjectTextures;

    // --- Run-time state
    engine::Ref<engine::GameObject> pair;
    int defaultDisplacement = 5;
    float smallestSMAxis = 2.0056e11f;
    bool foundCircumbinary = false;
    bool firstStellarPair = false;
    // Every belt and disk object built; destroyed by the reset.
    static inline std::vector<engine::Ref<engine::GameObject>> Belts;

    // Scene start: the analytics event and the render queues of the shared materials.
    void Start() override;
    // The package's spawn-everything step does nothing here.
    void SpawnAll() override {}

    // --- Opening a system
    void CreateSystem(std::shared_ptr<ObjectInfo> objInfo);
    void ResetScene();
    // (estimated axis in AU, depth of the components it came from)
    std::pair<float, int> SetSMAxis(const std::vector<ComponentPtr>& components, int depth);
    // (estimated period in days, depth of the components it came from)
    std::pair<float, int> SetPeriod(const std::vector<ComponentPtr>& components, int depth);
    // The arrival warp of the system named name; does nothing until started.
    engine::Routine CameraWarp(std::string name);

    // --- Spawning steps shared by the creation operations
    space::FloatingObject* createInstance(const space::FloatingPosition& position,
                                          const std::string& instanceName, const std::string& type);
    space::FloatingOrbit* addFloatingOrbit(space::FloatingObject* instance,
                                           space::FloatingObject* parent, double ctf, float radius,
                                           float angle, engine::Vector3 tilt);
    engine::MaterialPtr FindTextureAndSetMaterial(const std::vector<engine::TexturePtr>& texList,
                                                  const std::string& name);

    // --- Planets, disks and belts
    void CreateSubStellarObject(ComponentPtr sc, space::FloatingObject* parentPoint,
                                const std::string& parentType);
    void addRV(space::FloatingObject* instance, const SystemComponent& sc);
    void addNewOrbitLine(const std::string& objectName, const std::string& objectType,
                         engine::Transform* parent, float Xposition, float inclination,
                         float radius, engine::Color newCol);

    // --- Moons
    void CreateSatelliteObject(const std::vector<ComponentPtr>& sc,
                               space::FloatingObject* parentPoint, float parentThickness,
                               float parentRange, double parentMultiplier,
                               ComponentPtr parentSysComp, bool isMain);

    // --- Stars and stellar remnants
    // (angle in degrees, radius in scene units, centre-to-focus offset in scene units)
    std::tuple<float, float, double> CalculateOrbit(int i, float smaxis, float ecc, float mass1,
                                                    float mass2);
    void CreateStellarObject(ComponentPtr sc, const std::string& pairtype, float angle,
                             float radius, bool isSingle, int inverse, float smaxis, float period,
                             float ecc, double ctf, space::FloatingObject* parent, float parentSum);
    float furthestCircumbinary(const std::vector<ComponentPtr>& components);

    // --- Stellar pairs
    void CreateStellarPair(const std::string& sysname, const std::string& pairtype,
                           const std::string& systemtype, ComponentPtr sc1, ComponentPtr sc2,
                           space::FloatingObject* parent);

    static void ResetStatics();

private:
    // A component type that the layouts give a fixed orbit size instead of an estimate.
    static constexpr const char* AlgolType = "Eclipsing binary of Algol type (detached)";

    // --- Shared steps of the system, planet and moon builders
    // Text present and not empty.
    static bool IsSet(const NullableString& value);
    static bool StartsWith(const NullableString& value, const std::string& prefix);
    static bool Contains(const std::string& text, const char* part);
    static std::string Lower(const NullableString& value);
    // An HTML colour text ("#FFD1CC"); white when it does not parse.
    static engine::Color Html(const char* text);
    // The catalogue gives the body no orbit size of any kind.
    static bool HasNoAxis(const SystemComponent& sc);
    static bool IsPulsarLike(const std::string& lowerType);
    // Planets, disks and asteroid fields: the bodies built by CreateSubStellarObject.
    static bool IsSubStellarType(const std::string& lowerType);
    // Adds to one of the scene lists, making the list when there is none yet.
    template <class T>
    static void Append(std::optional<std::vector<engine::Ref<T>>>& list, T* item) {
        if (item == nullptr) {
            return;
        }
        if (!list) {
            list.emplace();
        }
        list->emplace_back(item);
    }
    // A copy of the template under parent; null, with a log line, without a template.
    static engine::GameObject* CopyTemplate(const engine::Ref<engine::GameObject>& prefab,
                                            engine::Transform* parent, const char* what);
    static void SetShown(engine::GameObject* object, bool shown);
    // The billboard's flare in the star's colour, on a material of its own: the template's
    // material is shared by every star.
    static void TintFlare(engine::GameObject* flare, engine::Color color);
    // A body's orbit drawn in one colour at 30% opacity.
    static void SetOrbitColor(engine::GameObject* orbitVisual, engine::Color color);
    // A glow sprite under parent; a colour, sprite or material left out keeps the template's.
    engine::GameObject* AddGlow(engine::Transform* parent, std::optional<engine::Color> color,
                                engine::SpritePtr sprite = nullptr,
                                engine::MaterialPtr material = nullptr);
    // Atmosphere of a planet model; a height below 0 keeps the current one.
    static void SetAtmosphere(engine::GameObject* model, engine::Color color, float height = -1.0f);
    static void SetSurface(engine::GameObject* model, engine::MaterialPtr material);
    static void SetExitButton();
    // The camera of the system view; null without the scene's globals or their camera.
    static space::Camera* SystemCamera();
    // Resizes the information panel around the current object's name.
    static void RefreshInfoPanel();
    void DespawnAll();
    void CreateTopLevel(ObjectInfo& objInfo, space::FloatingObject* mc);
    float DefaultDistance(ObjectInfo& objInfo);
    // Planets, disks and belts (FloatingSpawnerSubStellar.cpp).
    void ApplySolarSystemLook(const SystemComponent& sc, engine::GameObject* model,
                              space::FloatingScaler* scaler);
    void ApplyGiantLook(const SystemComponent& sc, engine::GameObject* model);
    void ApplyTerrestrialLook(const SystemComponent& sc, engine::GameObject* model,
                              const std::string& parentType);
    void AddRings(const SystemComponent& sc, engine::GameObject* holder);
    // A star that orbits a supermassive black hole, drawn on its billboard.
    void ApplyOrbitingStarLook(const SystemComponent& sc, space::FloatingObject* instance);

    // --- Stars and stellar pairs (FloatingSpawnerStellar.cpp, FloatingSpawnerPairs.cpp)
    struct StellarBody;
    struct PairBodies;
    void ClassifyStellarBody(StellarBody& body);
    // False, with a log line, when the body template is missing.
    bool SpawnStellarInstance(StellarBody& body);
    void BuildStellarModel(StellarBody& body);
    void BuildGalacticNucleus(StellarBody& body);
    void ApplyStellarLook(StellarBody& body);
    void ApplyHolderSurface(StellarBody& body);
    void BuildRemnant(StellarBody& body);
    void PlaceStellarOrbit(StellarBody& body);
    void StyleStarModel(StellarBody& body);
    void SetStellarMotion(StellarBody& body);
    // The star light of a body whose layout keeps one goes dark.
    static void HideStarLight(engine::GameObject* lightObject);
    void CreateStellarChildren(StellarBody& body);
    void HideMassCenter(StellarBody& body);
    void AddStellarLabel(StellarBody& body);
    // CopyMaterial.StellarObject on the surface of a star or teardrop model.
    static void StyleModel(engine::GameObject* model, engine::Color color, const std::string& style,
                           const NullableString& pairtype);
    // The model stops turning by itself: its auto-rotation and pitch-yaw go.
    static void StopSpinning(engine::GameObject* model);
    engine::GameObject* CreatePairRoot(const std::string& sysname, space::FloatingObject* parent);
    static void ColourTeardrop(PairBodies& pairBodies, engine::GameObject* teardrop,
                               engine::Color color, const std::string& style);
    void StartPairTip(const std::string& name);
    void CreateTeardropPair(PairBodies& p);
    void CreateIntermediatePolar(PairBodies& p);
    void CreateSemiDetachedArc(PairBodies& p);
    void CreateSemiDetachedDisk(PairBodies& p);
    void ChooseSemiDetachedBodies(PairBodies& p);
    void ColourSemiDetachedBodies(PairBodies& p);
    void AddAccretionDisk(PairBodies& p);
    static void SetAccretionColour(engine::GameObject* hole, const NullableString& base1);
    engine::GameObject* CreatePairPulsar(engine::Transform* parent);
    engine::GameObject* CreatePairPlanet(engine::Transform* parent);
};
