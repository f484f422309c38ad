#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "platform/maths/Color.h"

namespace engine {
class Transform;
}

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

    // Values drawn over this renderer's materials; the block is copied in and out.
    void SetPropertyBlock(const engine::MaterialPropertyBlock& block) { propertyBlock_ = block; }
    void GetPropertyBlock(engine::MaterialPropertyBlock& block) const { block = propertyBlock_; }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }

private:
    engine::MaterialPropertyBlock propertyBlock_;
};

class MeshRenderer : public Renderer {};

// A mesh bent by the bones under rootBone (a character's body, a waving flag).
class SkinnedMeshRenderer : public Renderer {
public:
    engine::Ref<engine::Transform> rootBone;
    bool updateWhenOffscreen = false;
};

// A flat sprite drawn facing its transform's forward axis, tinted by color.
class SpriteRenderer : public Renderer {
public:
    engine::SpritePtr sprite;
    engine::Color color = engine::Color::white();
};

}  // namespace space
