#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/ObjectInfo.h"
#include "model/RecordTypes.h"
#include "model/SystemComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Texture.h"
#include "platform/maths/Color.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/GasGiant.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"

class HalcyraGlobals;
namespace space {
class FloatingObject;
class Terrain;
class TerrainObjectScatterer;
}  // namespace space

namespace Orvenna::SectorScene {

// The sector scene's builder of the object the user visits: it makes the detailed 3D form of
// a star, compact object, nucleus, disk or planet of the shown system under the ship root,
// from the body's catalogue record, and hands back its root. Every random look follows from
// the generator seeded at the start of each build, so two builds in the same millisecond of a
// second look alike.
class Create3DSystemComponent : public engine::Component {
public:
    // (the name of one moon of the planet when the visit is for that moon, the body to build)
    using SysComp = std::pair<NullableString, ComponentPtr>;
    template <class T>
    using RefList = std::vector<engine::Ref<T>>;

    // What a body is built as, decided from its record, the pair kind and the system.
    enum class Kind {
        Pair,
        Star,
        StellarBlackHole,
        Nucleus,
        Placeholder,
        Magnetar,
        Pulsar,
        Planet,
        Nothing,
    };

    // --- Scene data
    // Child 0 the accretion ring, child 1 the lensing hole, children 2 and 3 the jets.
    engine::Ref<engine::GameObject> BlackHolePrefab;
    // Child 0 the surface sphere with its star look and pulse, child 1 the young-star nebula.
    engine::Ref<engine::GameObject> StarPrefab;
    // A gas giant: child 0 a surface layer, child 2 a layer the tailed looks switch off.
    engine::Ref<engine::GameObject> JovianPrefab;
    engine::Ref<engine::GameObject> AuroraPrefab;
    // Child 0 carries a depth texture, child 1 a second layer.
    engine::Ref<engine::GameObject> JovianTailPrefab;
    engine::Ref<engine::GameObject> JovianTailPrefabPlus;
    engine::Ref<engine::GameObject> RingPrefab;
    // The pivot of a visited planet or moon (spin and axial tilt); the body goes under it.
    engine::Ref<engine::GameObject> PlanetParentPrefab;
    engine::Ref<engine::GameObject> CurrentVisual;
    engine::Ref<engine::GameObject> FlightModeTextBillboardPrefab;
    // The starfield seen from inside a gas giant: child 0 dust, child 1 outer, child 2 inner.
    engine::Ref<engine::GameObject> StarfieldInfinitePrefab;
    engine::Ref<engine::GameObject> DustParent;
    // Its click rebuilds the visited object.
    engine::Ref<engine::GameObject> RefreshButton;
    // Shown while a rebuild is on its way.
    engine::Ref<engine::GameObject> FakeShield;
    engine::MaterialPtr OrbitVisual;
    engine::MaterialPtr defaultMoonMaterial;
    engine::MaterialPtr defaultOceanMaterialVertical;
    engine::MaterialPtr TerrainWithShoreMaterial;
    engine::MaterialPtr TitanWithNoShoreMaterial;
    engine::MaterialPtr EarthWithNoShoreMaterial;
    engine::MaterialPtr NewEarthMaterial;
    engine::MaterialPtr RocksLowSnow;
    engine::MaterialPtr RocksLowMoss;
    engine::MaterialPtr RocksLowSand;
    engine::TexturePtr uranusRing;
    engine::TexturePtr neptuneRing;
    // The background starfield that compact objects recolour.
    engine::Ref<space::StarfieldInfinite> starfield;
    std::vector<engine::TexturePtr> CustomHeightMaps;
    RefList<engine::GameObject> TerrainPrefabs1;
    RefList<engine::GameObject> TerrainPrefabs2;

    // --- State
    // The arguments of the last build, for a rebuild.
    SysComp currentSysComp;
    NullableString currentPairType;
    NullableString currentParent;
    // The moon (or its walkable version) a moon visit asked for.
    engine::Ref<engine::GameObject> SpecificMoon;
    // Pivot of the planet built last.
    engine::Ref<engine::GameObject> PlanetParent;
    bool RockMaterialRandomized = false;
    // After a rebuild the moons keep the orbit angle of the build before.
    bool useSameMoonOrbitAngle = false;
    bool currentTidalLock = false;
    double lastMoonOrbitAngle = 0.0;
    // The gas giant of the last giant built.
    engine::Ref<space::GasGiant> jovianComponent;
    engine::MaterialPtr matOld;

    // Analytics line and the ship's speed upgrade.
    void Start() override;

    // --- The ship's visibility and the ship menu's choices (Create3DSystemComponentShip.cpp)
    // Shows (true) or hides the flown ship with its shield mesh, plumes and lights.
    static void HideShip(bool value);
    static void HideShipFlagFromMenu(bool value);
    static void TurnOnLightsFromMenu(bool value);

    // Builds the visited body and returns its root, or null for a kind built elsewhere (a
    // mass centre, a moon visited as itself). pairtype is the pair kind of the call, parentType
    // the TYPE of the body's parent.
    engine::GameObject* CreateObject(SysComp sc, NullableString pairtype,
                                     NullableString parentType);
    // The refresh button: builds the last visited body again, replacing what it built.
    void RecreateObject();
    engine::Routine DelayedRefreshButton();

    // What CreateObject builds for a body: the pair and star tests, then the table by TYPE.
    static Kind KindOf(const SystemComponent& sc, const NullableString& pairtype,
                       const ObjectInfo* system);

    // --- Gas giants (Create3DSystemComponentJovian.cpp)
    // Dresses a gas giant fresh from JovianPrefab: texture by label, tint, band flow, its inner
    // starfield, a tail for tailed and super-puff giants, and a hidden name label.
    void ConfigureJovian(const std::string& name, const NullableString& planetType,
                         const NullableString& planetSubtype, const NullableString& color,
                         engine::GameObject* jovian, float axialTilt, bool tail);

    // --- Shared planet parameters (Create3DSystemComponentPlanetParameters.cpp)
    // The host star's apparent size from the body: its radius in solar radii over the orbit in
    // AU; 1 when that cannot be told.
    static float GetCalculatedMultiplier(const SystemComponent& sc);
    static void SetCommonPlanetParameters(
        space::Atmosphere* atmosphere, space::Atmosphere* atmosphereUnder,
        space::AtmosphereDepthTex* atmosphereDepthTex,
        space::AtmosphereLightingTex* atmosphereLightingTex,
        space::AtmosphereScatteringTex* atmosphereScatteringTex, engine::Color horizonColor,
        engine::Color innerColor, engine::Color outerColor, float height, float innerAlphaSharpness,
        float calculatedMultiplier, float scatterSunsetSH_R, float scatterSunsetSH_G,
        float scatterSunsetSH_B, float lightingSunsetSH_R, float lightingSunsetSH_G,
        float lightingSunsetSH_B, bool randomHorizonColor, const NullableString& planetSubType);
    // The first label, or any of them with the extra-textures pack.
    static std::string GetRandomTextureName(const std::vector<std::string>& labels);
    // child itself when it is one of the entries of scList (the same record, not its name).
    static ComponentPtr FindParent(const std::vector<ComponentPtr>& scList,
                                   const ComponentPtr& child);

    // --- Rocky bodies seen from orbit (Create3DSystemComponentRockyLooks*.cpp)
    // Dresses Visual, a fresh copy of the edition's orbit-view sphere, as the rocky planet,
    // dwarf planet or main moon sc: a Solar System body's own material and colours, or a look
    // generated from its planet type, subtype, host kind parentType, temperature and tidal
    // lock. Textures are asked for by label and arrive later; nobody waits for them.
    void SetLowResTerrestrial(engine::GameObject* Visual, SystemComponent& sc,
                              const NullableString& parentType, float planetSize);

    // The scale moons are measured against: the planet's radius over its largest moon's.
    static float GetRadiusScale(SystemComponent& parentSysComp);

    // --- Rings (Create3DSystemComponentRings.cpp)
    // The rings and belts of the body named name under Visual (and, for the wide belts of the
    // far dwarf planets, under its walkable version LargeVisual too); any other body with a
    // ring size gets a ring out to that many radii.
    void AddRings(const std::string& name, engine::GameObject* Visual,
                  engine::GameObject* LargeVisual, float ringSize);

    // --- Moons (Create3DSystemComponentMoons.cpp)
    // Builds the moons of list sc round the ship: the one named specificMoon when a visit asked
    // for it, else the main ones (every one while the Sun is shown in the centre), each
    // measured by subSystemScale.
    void CreateSatelliteObjects(const std::vector<ComponentPtr>& sc, SystemComponent& parentSysComp,
                                const NullableString& specificMoon, float subSystemScale);
    // The orbit round parentFloatingObject, orbit line and name label of a moon's pivot.
    void AddMoonOrbitalItems(engine::GameObject* moon, engine::GameObject* CustomMoon,
                             const SystemComponent& parentSysComp, const SystemComponent& syscomp,
                             space::FloatingObject* parentFloatingObject,
                             const NullableString& specificMoon, float subSystemScale);
    // Dresses a rock moon's material with the asteroid material once it has loaded.
    engine::Routine LoadAsteroid(engine::MaterialPtr myMat);
    static bool IsMoonBuilt(const SystemComponent& moon, const NullableString& specificMoon);

    // --- The walkable terrain planet (Create3DSystemComponentTerrainPlanet.cpp)
    // The working values of one terrain build, handed from the common start to the recipe and
    // on to the finish.
    struct TerrainBuild;
    // A walkable copy of the moon of syscomp named like closestGO, under closestGO; null when
    // syscomp has no such moon.
    engine::GameObject* CreateTerrainPlanetForShip(SystemComponent& syscomp,
                                                   engine::GameObject* closestGO);
    // Dresses a fresh copy of the terrain planet template for the body sc: relief, ocean,
    // atmosphere, clouds, surface objects and its own gravity. parentType is the host's kind
    // (none for moons). Texture and object loads go on after it returns.
    void SetHighResTerrestrial(engine::GameObject* LargeVisual, SystemComponent& sc,
                               const NullableString& parentType, float planetSize);
    // The body's own recipe, between the common start and the finish
    // (Create3DSystemComponentTerrainRecipe.cpp).
    void ApplyTerrainRecipe(TerrainBuild& build);

    // --- Surface object scatterers (Create3DSystemComponentScatterers.cpp)
    // The on-demand pack that holds the surface object templates.
    static constexpr const char* kTerrainObjectsPack = "ExtraTerrainObjects";
    // Scatterer 0 places rocks, scatterer 1 vegetation, volcanoes and barren objects.
    using Scatterers = std::array<engine::Ref<space::TerrainObjectScatterer>, 2>;
    // Prepares both scatterers for the object set type ("None" for none) and starts its loads.
    void EnablePrefabSpawner(Scatterers pfs, const std::string& type);
    // Loads the object templates of one set and hands them to their scatterer.
    engine::Routine LoadExtraTerrain(std::string assetList, Scatterers pfs, int vegetationRoll);
    // Loads Earth's terrain area map and, with the object pack, its two vegetation sets.
    engine::Routine LoadTerrainAreas(std::string assetList, engine::Ref<space::Terrain> terrain,
                                     Scatterers pfs);
    // Appends the live templates of goList to the scatterer's templates, in list order.
    static void AddTransforms(const RefList<engine::GameObject>& goList,
                              space::TerrainObjectScatterer* scatterer);
    // Once in the builder's life: each rock template gets its own copy of its rock material.
    void RandomizeRockMaterial();
    void AddVolcanoes(space::TerrainObjectScatterer* scatterer);
    void AddVegetation(const RefList<engine::GameObject>& goList,
                       space::TerrainObjectScatterer* scatterer, int vegetationRoll);

    // --- Terrain graphics (Create3DSystemComponentLod.cpp)
    // The level-of-detail heights of object templates, until one without a group.
    static void ChangeLOD(const RefList<engine::GameObject>& list);

private:
    using Builder = engine::GameObject* (Create3DSystemComponent::*)(SystemComponent&,
                                                                     engine::Color);

    static Builder BuilderOf(Kind kind);
    void ResetSharedState();
    engine::GameObject* CreatePairFor(SystemComponent& sc, const std::string& pairtype);
    // One flat ring's settings, in body radii; unset ones keep the template's.
    struct RingSettings {
        float inner;
        float outer;
        // How strongly the star lights it.
        float lighting;
        bool shadow = true;
        std::optional<engine::Color> color = std::nullopt;
        std::optional<float> brightness = std::nullopt;
    };
    space::Ring* AddRing(engine::GameObject* visual, const engine::TexturePtr& texture,
                         const RingSettings& settings);

    void CreateMoon(SystemComponent& moon, SystemComponent& parentSysComp,
                    const NullableString& specificMoon, float scale, space::FloatingObject* centre);
    engine::GameObject* CreateHandMadeMoon(const SystemComponent& moon, engine::GameObject* custom,
                                           engine::GameObject* pivot, float scale);
    engine::GameObject* CreateMainMoon(const SystemComponent& moon, engine::GameObject* pivot,
                                       float scale);
    engine::GameObject* CreateRockMoon(const SystemComponent& moon, engine::GameObject* pivot,
                                       float scale);
    void AddMoonLabel(engine::GameObject* moon, const std::string& name);
    // The edition's globals with the rocky and moon templates; null in a scene without them.
    static HalcyraGlobals* Edition();

    // --- The visited planet (Create3DSystemComponentPlanet.cpp)
    engine::GameObject* CreateGiantBody(SystemComponent& sc, engine::GameObject* pivot);
    // The orbit-view body; walkable receives the walkable version.
    engine::GameObject* CreateRockyBody(SystemComponent& sc, engine::GameObject* pivot,
                                        engine::GameObject*& walkable);
    void SetPlanetSpin(SystemComponent& sc, engine::GameObject* pivot);
    static void SetOblateness(const SystemComponent& sc, engine::GameObject* shown);

    // --- Close pairs (Create3DSystemComponentPairs.cpp)
    class PairBuild;
    // Two partners of a close pair on one turning root, with the disk and funnel of the one
    // that feeds on the other; sc1 is the accretor, sc2 the donor. Null without both.
    engine::GameObject* CreateStellarPair(const NullableString& sysname,
                                          const std::string& pairtype,
                                          const NullableString& systemtype, const ComponentPtr& sc1,
                                          const ComponentPtr& sc2);
    engine::GameObject* CreatePlaceholder(SystemComponent& sc, engine::Color color);
    engine::GameObject* CreatePlanet(SystemComponent& sc, engine::Color color);
    engine::GameObject* Instantiate(const engine::Ref<engine::GameObject>& prefab,
                                    engine::Transform* parent) const;
    engine::Transform* ShipRoot() const;

    // --- Stars and compact objects (Create3DSystemComponentStars.cpp)
    engine::GameObject* CreateStar(SystemComponent& sc, engine::Color color);
    engine::GameObject* CreateStellarBlackHole(SystemComponent& sc, engine::Color color);
    engine::GameObject* CreateNucleus(SystemComponent& sc, engine::Color color);
    engine::GameObject* CreateMagnetar(SystemComponent& sc, engine::Color color);
    engine::GameObject* CreatePulsar(SystemComponent& sc, engine::Color color);
    engine::GameObject* ReplaceByGasGiant(SystemComponent& sc, engine::GameObject* star);
    void SetBackgroundGradient(engine::Color first, engine::Color second);
};

}  // namespace Orvenna::SectorScene
