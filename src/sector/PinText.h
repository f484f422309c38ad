#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

// A screen label that follows a floating target: placed at the target's projected point, faded
// in and out with a time constant of 0.1 s, gone at once when the target is behind the camera
// and, when hideIfTooClose is set, hidden while the camera is within the target's warp distance.
// Its creator sets the fields.
class PinText : public engine::Component {
public:
    // Carries a target; declared for listeners, never raised here.
    using WarpTargetEvent = ui::Event<space::FloatingTarget*>;

    static constexpr float kFadeRate = 10.0f;

    engine::Ref<space::FloatingTarget> currentTarget;
    engine::Ref<ui::RectTransform> parent;
    engine::Ref<ui::RectTransform> rect;
    engine::Ref<ui::RichText> title;
    engine::Ref<ui::CanvasGroup> group;
    engine::Ref<space::FloatingCamera> floatingCamera;
    engine::Ref<space::Camera> worldCamera;
    bool hideIfTooClose = true;
    float alpha = 0.0f;

    space::FloatingTarget* CurrentTarget() const { return currentTarget.get(); }
    void SetCurrentTarget(space::FloatingTarget* value) { currentTarget = value; }
    ui::RectTransform* Parent() const { return parent.get(); }
    void SetParent(ui::RectTransform* value) { parent = value; }
    ui::RectTransform* Rect() const { return rect.get(); }
    void SetRect(ui::RectTransform* value) { rect = value; }
    ui::RichText* Title() const { return title.get(); }
    void SetTitle(ui::RichText* value) { title = value; }
    ui::CanvasGroup* Group() const { return group.get(); }
    void SetGroup(ui::CanvasGroup* value) { group = value; }
    space::FloatingCamera* FloatingCamera() const { return floatingCamera.get(); }
    void SetFloatingCamera(space::FloatingCamera* value) { floatingCamera = value; }
    space::Camera* WorldCamera() const { return worldCamera.get(); }
    void SetWorldCamera(space::Camera* value) { worldCamera = value; }
    bool HideIfTooClose() const { return hideIfTooClose; }
    void SetHideIfTooClose(bool value) { hideIfTooClose = value; }
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    void LateUpdate() override;

private:
    // The visibility goal of this frame: 1 in front of the camera, 0 otherwise.
    float Follow(space::FloatingTarget& target);
    bool TooClose(space::FloatingTarget& target) const;
    void PlaceAt(engine::Vector3 screenPoint);
};
