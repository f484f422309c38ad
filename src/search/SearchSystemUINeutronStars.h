#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "search/ChoiceRows.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Toggle;
}

namespace Orvenna::SearchSystem {

// The neutron-star filter panel: one neutron-star type at a time (magnetars and soft gamma
// repeaters under the kind "NSMAG", the others under "NS"), a pair type or a substellar
// companion, and the system types.
class SearchSystemUINeutronStars : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> HorizontalItemTemplate;
    engine::Ref<engine::Transform> NeutronStarTypeContent;
    std::vector<engine::SpritePtr> NSTypeIcons;
    engine::Ref<ui::Toggle> SystemType, SingleStar, BinarySystem;
    engine::Ref<engine::GameObject> NeutronStarTypeClearFilters, SubstellarObjectClearFilters,
        PairTypeClearFilters, NeutronStarSystemTypeClearFilters;

    ChoiceSection neutronStarTypes;

    void Start() override;

    void AddNeutronStarType(const std::string& name);
    void RemoveNeutronStarType(const std::string& name);
    void AddPairType(const std::string& name);
    void RemovePairType();
    void AddSubstellarObject(const std::string& name);
    void RemoveSubstellarObject();
    void AddSystemType(const std::string& name);
    void RemoveSystemType(const std::string& name);
    void ClearNeutronStarTypes();
};

}  // namespace Orvenna::SearchSystem
