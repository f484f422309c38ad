#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace space {
class FloatingOrbit;
}

namespace Orvenna::SectorScene::S3 {

// Turns its object about its up axis by the angle its orbit has reached, so that a body keeps
// one face to what it circles.
class LookAtMC : public engine::Component {
public:
    // The orbit of the same object, taken at start.
    engine::Ref<space::FloatingOrbit> objectOrbit;

    void Start() override;
    void Update() override;
};

}  // namespace Orvenna::SectorScene::S3
