#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RichText.h"

// The 3D name label of a body. Its scale follows the distance to the viewer, so that the name
// stays readable from afar and fades out up close.
class ScalableText : public engine::Component {
public:
    // The 3D label; a label without one still scales with its parent.
    engine::Ref<ui::RichText> richText;
    std::string objectName;
    // The labelled object.
    engine::Ref<engine::GameObject> parent;
    float distance = 500000.0f;

    // A copy of a label template finds the rich text of its own copy.
    void Awake() override;
    void Start() override { ApplyLayout(); }
    void OnEnable() override { ApplyLayout(); }

    // The fixed scale of a label, with the offsets of the small moons whose names would
    // overlap their planet's.
    void ApplyLayout();
    // Called every frame with the label's distance from the viewer.
    void SetDistance(float value);
};
