#pragma once

#include <memory>

#include "panels/InfoPanel.h"
#include "platform/engine/Texture.h"

namespace scenes {

// The planet orbit diagram as the panel lays it out: the orbit ellipse in its outline colour at
// its size and place, the host in its tint at the ellipse's left focus, the semi-major axis
// line and the body's marker at the orbit's right end. Null while the orbit section is hidden.
std::unique_ptr<engine::Texture> OrbitDiagramPicture(const Orvenna::InfoPanel& panel);

// The thermometer bar filled to its amount, cold at the bottom and hot at the top. Null while
// the bar is hidden.
std::unique_ptr<engine::Texture> ThermometerPicture(const Orvenna::InfoPanel& panel);

}  // namespace scenes
