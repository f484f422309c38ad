#pragma once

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
class Text;
}

namespace Orvenna::SearchSystem {

// The disk filter panel: disk types, system types and the number of disks.
class SearchSystemUIDisks : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> HorizontalItemTemplate;
    engine::Ref<engine::Transform> DiskTypeContent, SystemTypeContent;
    std::vector<engine::SpritePtr> DiskTypeIcons;
    engine::Ref<ui::Text> DiskCounterText;

    ChoiceSection diskTypes, systemTypes;

    void Start() override;

    void SetNumberOfDisks(float value);
    void ClearDiskNo();
    void ClearDiskTypes();
    void ClearSystemTypes();
};

}  // namespace Orvenna::SearchSystem
