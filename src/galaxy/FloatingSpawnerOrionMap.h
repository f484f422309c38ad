#pragma once

#include <vector>

#include "model/GalacticObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/maths/Color.h"
#include "platform/maths/Vector3d.h"
#include "platform/space/FloatingSpawner.h"

namespace Orvenna::GalaxyScene {

// The arm map: a flat map of the galactic neighbourhood centred on the current object, with a
// marker, a screen label and a pickable target for every catalogued structure with a position
// (satellite galaxies stay off it) and a yellow marker for the Solar System. While it is open
// the 3D view is hidden; each CreateStructure switches between the two. Its first template is
// the marker: floating target, floating scaler, touch link, and a first child with a sprite.
class FloatingSpawnerOrionMap : public space::FloatingSpawner {
public:
    // Parsecs to floating-origin units on the map.
    static constexpr double kMapScale = 0.03;
    // Stands in for a zero offset, so that no marker sits exactly on the origin.
    static constexpr engine::Vector3d kCentreOffset{0.01, 0.0, 0.0};
    static constexpr float kSceneRootScale = 0.002f;
    static constexpr float kMapRootScale = 0.03f;
    // How close a warp to a marker stops, in metres.
    static constexpr double kMarkerWarpDistance = 3.0;
    static constexpr double kSolarSystemScalerRange = 1000.0;
    static constexpr engine::Color kYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    // Markers of other structures are drawn from the first this many nebula sprites.
    static constexpr int kNebulaSpriteChoices = 3;

    // --- Set in scene data
    engine::SpritePtr OpenClusterSprite;
    engine::SpritePtr GlobularClusterSprite;
    std::vector<engine::SpritePtr> NebulaSprites;

    // The catalogue position put at the map's centre, in parsecs.
    engine::Vector3d displacement;
    bool isOrionToggled = false;
    bool firstTimeTutorial = true;
    std::vector<engine::Ref<engine::GameObject>> Structures;

    // Logs its start and binds "Scene"/"CreateOrionMap" and "Scene"/"SetOrionFlag".
    void Start() override;
    void SpawnAll() override {}

    // Opens the map when it is closed, closes it when it is open.
    void CreateStructure();
    // The next CreateStructure opens the map.
    void setIsOrionToggled() { isOrionToggled = false; }
    void Reset(bool isFromButton);
    void ResetRoot();
    void CheckDisplacement();

    // Where a structure's marker spawns for its catalogue position, in floating-origin units.
    engine::Vector3d MarkerPosition(engine::Vector3d position) const;

private:
    void CloseMap();
    void OpenMap();
    void SpawnMarker(const GalacticObject& object);
    void SpawnSolarSystemMarker();
};

}  // namespace Orvenna::GalaxyScene
