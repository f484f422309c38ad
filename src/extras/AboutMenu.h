#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

// The about page's extras of the star-system edition: its review prompt, badge and spacer,
// hidden in the other editions.
class AboutMenu : public engine::Component {
public:
    engine::Ref<engine::GameObject> Badge;
    engine::Ref<engine::GameObject> Review;
    engine::Ref<engine::GameObject> Space;

    void Start() override;
};
