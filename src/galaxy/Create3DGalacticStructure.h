#pragma once

#include <string>
#include <vector>

#include "model/ChildrenInfo.h"
#include "model/GalacticObject.h"
#include "model/GalacticStructureLayer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/input/Gestures.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Starfield.h"

class CustomZoomDistance;

namespace Orvenna::GalaxyScene::S1 {

// Turns the selection into 3D form when the galaxy scene starts and on "Scene"/
// "CreateStructure": galaxies, regions and satellites through the galaxy spawner, a galactic
// centre as its black hole with ring and jets, anything else as the starfields of its layer
// recipes with its member stars as labelled sprites.
class Create3DGalacticStructure : public engine::Component {
public:
    // The scene root's scale for structures, and while the user flies among them.
    static constexpr float kStructureScale = 0.002f;
    static constexpr float kFlightModeScale = 10.0f;
    // The member stars' scalers shrink by this while the user flies.
    static constexpr double kFlightModeScalerDivisor = 1000.0;
    // Member stars sit at their catalogue position times this.
    static constexpr float kMemberPositionScale = 100.0f;

    // --- Set in scene data
    engine::Ref<engine::GameObject> StarfieldDomeTemplate;
    engine::Ref<engine::GameObject> StarTemplate;
    engine::Ref<engine::GameObject> SpiralStarfieldTemplate;
    engine::Ref<engine::GameObject> BoxStarfieldTemplate;
    engine::Ref<engine::GameObject> FlightModeButton;
    engine::Ref<engine::GameObject> CustomSectorMapStarTemplate;
    engine::TexturePtr Billboard7;
    engine::TexturePtr BillboardFilament;
    engine::TexturePtr BillboardSlim;
    engine::Ref<input::MultiUpdate> cameraMultiPinch;
    engine::Ref<input::PinchScale> scene1PinchScale;
    engine::Ref<CustomZoomDistance> customZoomDistance;
    engine::MaterialPtr WithoutBloom;
    engine::MaterialPtr DarkMultiply;

    engine::Ref<engine::GameObject> instantiatedStructure;

    // Binds its signals, then decides what the selection needs and builds it.
    void Start() override;

    void CheckStructure(bool value);
    void CreateStructure(const NullableList<GalacticStructureLayer>& layers,
                         const NullableList<ChildrenInfo>& children, engine::Transform* parent);
    // Applies a layer recipe to one starfield of the elliptical, dome, spiral or box kind.
    template <class Field>
    void SetComponentValues(Field& component, const GalacticStructureLayer& layer) const;
    // Serves "Scene"/"CreateStructure".
    void RecreateCurrentStructure();
    void DestroyStructure();
    void RevertToScale();
    void addStarName(const std::string& systemName, space::FloatingTarget* target, float radius);
    // Serves "Ship"/"HideShip" (with false).
    void HideShip(bool value);
    void HideShipFlagFromMenu(bool value);
    void HideClusterNames(bool active);

private:
    void BindSignals();
    void BuildBlackHoleView();
    void AddLayer(engine::GameObject& container, const GalacticStructureLayer& layer);
    void AddCustomStar(engine::GameObject& container, const GalacticStructureLayer& layer);
    void AddMemberStars(engine::GameObject& container, const std::vector<ChildrenInfo>& children);
    void AddMemberStar(engine::Transform* holder, const ChildrenInfo& member);
    // The texture a recipe names, or null when it names none of the billboard textures.
    engine::TexturePtr BillboardTexture(const NullableString& textype) const;
};

}  // namespace Orvenna::GalaxyScene::S1
