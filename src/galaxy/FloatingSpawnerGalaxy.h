#pragma once

#include <vector>

#include "model/GalacticObject.h"
#include "model/GalacticStructureLayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Vector3d.h"
#include "platform/space/FloatingSpawner.h"

namespace Orvenna::GalaxyScene {

// The galaxy view: the Milky Way or Andromeda model placed so that the selection sits at the
// origin, the satellites of that galaxy around it with starfields from their layer recipes and
// screen labels, and the model's selectable regions. Builds only on "Scene"/
// "CreateSatelliteGalaxies"; its first template is the satellite template.
class FloatingSpawnerGalaxy : public space::FloatingSpawner {
public:
    // Catalogue position of the Andromeda galaxy, in parsecs from the Sun.
    static constexpr engine::Vector3d kAndromedaReference{-368256.97, 608679.9, -281283.9};
    // Parsecs per scene unit of the model and the satellites (the tutorial's closer view).
    static constexpr double kPlacementDivisor = 13000.0;
    static constexpr double kTutorialPlacementDivisor = 4333.0;
    // Stands in for a zero offset, so that no satellite sits exactly on the origin.
    static constexpr engine::Vector3d kCentreOffset{0.01, 0.0, 0.0};
    static constexpr float kSceneScale = 3e-4f;
    static constexpr float kTutorialSceneScale = 9e-4f;
    static constexpr float kSceneTurn = 180.0f;
    static constexpr float kTutorialSceneTurn = -140.0f;

    // --- Set in scene data
    engine::Ref<engine::GameObject> TriangulumGalaxyTemplate;

    // The catalogue position moved to the origin, in parsecs.
    engine::Vector3d displacement;
    std::vector<engine::Ref<engine::GameObject>> SatelliteGalaxies;
    engine::Ref<engine::GameObject> instantiatedStructure;

    // Binds "Scene"/"CreateSatelliteGalaxies"; nothing is spawned on its own.
    void Start() override;
    void SpawnAll() override {}

    // Rebuilds the galaxy view for Scene1Globals::foundObj.
    void CreateSatelliteGalaxies();
    void CheckDisplacement();
    // Destroys the previous view and sets the scene root's scale and turn.
    void Reset();

    // Which model a selection belongs to.
    static bool IsMilkyWaySelection(const GalacticObject& selection);
    static bool IsAndromedaSelection(const GalacticObject& selection);
    // Where a satellite spawns for an offset from the displacement, in parsecs.
    static engine::Vector3d SatellitePosition(engine::Vector3d offset, bool tutorial);

private:
    void PlaceModel(engine::GameObject& model, const GalacticObject& selection, bool milkyWay);
    void SpawnSatellite(const GalacticObject& object, bool tutorial);
    void WireRegions(const GalacticObject& object, const GalacticObject& selection, bool tutorial);
    void AddSatelliteLayer(engine::GameObject& satellite, const GalacticStructureLayer& layer);
};

}  // namespace Orvenna::GalaxyScene
