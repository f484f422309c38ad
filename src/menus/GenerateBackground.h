#pragma once

#include <vector>

#include "core/CommonGlobals.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/maths/Color.h"
#include "platform/space/Starfield.h"

namespace Orvenna::SectorScene::S3 {

// Re-rolls a starry sky with coloured cloud patches: new seeds, star count, cloud radius and
// colour ramps for its two backdrop layers. Serves "Scene"/"GenerateBackground" where a scene
// asks for a new sky.
class GenerateBackground : public engine::Component {
public:
    // --- Set in scene data
    engine::Ref<space::Backdrop> StarScript;
    engine::Ref<space::Backdrop> CloudScript;
    // The colours a cloud ramp may end on.
    std::vector<engine::Color> defaultColors{engine::Color::blue(), engine::Color::red(),
                                             engine::Color::green()};

    // The cloud count when the sector scene shows the home system.
    static constexpr int HomeSystemClouds = 20;

    void Awake() override;
    void Generate();

private:
    // A random colour fading into one of defaultColors.
    CommonGlobals::GradientKeys CloudRamp() const;
};

}  // namespace Orvenna::SectorScene::S3
