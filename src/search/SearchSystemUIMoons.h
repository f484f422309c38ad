#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "search/ChoiceRows.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Orvenna::SearchSystem {

// The moon filter panel: the planet classes a moon can have (no giant classes), temperature
// zones and status.
class SearchSystemUIMoons : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> HorizontalItemTemplate;
    engine::Ref<engine::Transform> MoonClassContent;
    engine::Ref<engine::GameObject> TemperatureClearFilters, StatusClearFilters;

    ChoiceSection moonClasses;

    void Start() override;

    void ResetMoonTypeParameters();
    void ClearMoonMassClasses();
    void AddZoneClass(const std::string& name);
    void RemoveZoneClass(const std::string& name);
    void AddStatus(const std::string& name);
    void RemoveStatus(const std::string& name);
};

}  // namespace Orvenna::SearchSystem
