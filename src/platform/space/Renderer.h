#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Sprite.h"
#include "platform/maths/Color.h"

namespace space {

// What a mesh is drawn with. Enabled is the renderer's own switch, apart from the
// component's.
class Renderer : public engine::Component {
public:
    std::vector<engine::MaterialPtr> materials;
    bool rendererEnabled = true;
    int sortingOrder = 0;

    // The first material, or null.
    engine::MaterialPtr material() const { return materials.empty() ? nullptr : materials[0]; }
    void SetMaterial(engine::MaterialPtr value);
};

class MeshRenderer : public Renderer {};

// A flat sprite drawn facing its transform's forward axis, tinted by color.
class SpriteRenderer : public Renderer {
public:
    engine::SpritePtr sprite;
    engine::Color color = engine::Color::white();
};

}  // namespace space
