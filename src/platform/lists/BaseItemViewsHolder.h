#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"

namespace lists {

// The views of one on-screen row or cell. A list makes only as many as fit on screen and
// binds each to whichever item it shows now (ItemIndex); derived holders keep references
// to their row's labels and images, found once in CollectViews.
class BaseItemViewsHolder {
public:
    virtual ~BaseItemViewsHolder() = default;

    engine::Ref<engine::GameObject> root;
    int ItemIndex = -1;

    // Makes the row: a copy of the template under parent, activated, its views collected.
    void Init(const engine::GameObject* rowTemplate, engine::Transform* parent, int itemIndex,
              bool activate = true, bool callCollectViews = true);
    virtual void CollectViews() {}

    ui::RectTransform* rootRect() const;
    // The object at a child path under the root ("TitleBar/LabelText"); null when missing.
    engine::GameObject* FindObject(std::string_view path) const;
    // A component of the object at that path (the root itself for an empty path).
    template <class T>
    T* Find(std::string_view path) const {
        engine::GameObject* object = FindObject(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace lists
