#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/RecordTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Transform.h"

// Names and small helpers that several of the panels' sources share.
namespace Orvenna {

inline constexpr const char* kSolarSystem = "The Solar System";
inline constexpr const char* kEnglish = "en";
// What a record holds for a temperature it does not know.
inline constexpr float kNoTemperature = -999.0f;

inline std::string CSAt(std::size_t index) {
    return CommonGlobals::CommonStringAt(index);
}

inline bool Is(const NullableString& text, std::string_view value) {
    return text && *text == value;
}

inline engine::SpritePtr SpriteAt(const std::vector<engine::SpritePtr>& sprites,
                                  std::size_t index) {
    return index < sprites.size() ? sprites[index] : nullptr;
}

// A component on the index-th child of an item; null past its children.
template <class T>
T* ChildComponent(engine::GameObject* item, int index) {
    engine::Transform* child = index >= 0 && index < item->transform()->childCount()
                                   ? item->transform()->GetChild(index)
                                   : nullptr;
    return child != nullptr ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace Orvenna
