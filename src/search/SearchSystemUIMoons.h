#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "search/ChoiceRows.h"
#include "search/SearchSystemUIFilters.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Orvenna::SearchSystem {

// The moon filter panel: the planet classes a moon can have (no giant classes), temperature
// zones and status.
class SearchSystemUIMoons : public BodyFacetChoices {
public:
    // Scene data.
    engine::Ref<engine::GameObject> HorizontalItemTemplate;
    engine::Ref<engine::Transform> MoonClassContent;

    ChoiceSection moonClasses;

    void Start() override;

    void ResetMoonTypeParameters();
    void ClearMoonMassClasses();
};

}  // namespace Orvenna::SearchSystem
