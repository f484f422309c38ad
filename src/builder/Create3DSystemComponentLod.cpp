// Level-of-detail heights of surface object templates.
#include <vector>

#include "builder/Create3DSystemComponent.h"
#include "platform/space/LodGroup.h"

namespace Orvenna::SectorScene {

namespace {

// Screen shares at which the first three levels give way to the next.
constexpr float kTransitions[] = {0.7f, 0.2f, 0.09f};

}  // namespace

void Create3DSystemComponent::ChangeLOD(const RefList<engine::GameObject>& list) {
    for (const engine::Ref<engine::GameObject>& entry : list) {
        engine::GameObject* object = entry.get();
        auto* group = object != nullptr ? object->GetComponent<space::LodGroup>() : nullptr;
        if (group == nullptr) {
            return;
        }
        std::vector<space::LodLevel> levels = group->GetLODs();
        // A group of fewer levels changes the ones it has.
        for (std::size_t i = 0; i < levels.size() && i < std::size(kTransitions); ++i) {
            levels[i].screenRelativeTransitionHeight = kTransitions[i];
        }
        group->SetLODs(std::move(levels));
        group->RecalculateBounds();
    }
}

}  // namespace Orvenna::SectorScene
