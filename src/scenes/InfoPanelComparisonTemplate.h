#pragma once

#include "core/SceneGlobals.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelComparison.h"
#include "platform/engine/Transform.h"

namespace scenes {

// The comparison page's view, hidden until "UI"/"InfoPanelComparison" (or the panel's compare
// button) shows it; the page fills when the view first opens. Sections, each with its content
// at child 0 and heading at child 1: the two bodies (image, large image and name under one
// holder, then kind icon and labels), the quantity rows (caption, then each side's icon and
// value with its rich copy), the zone class, the spectral type and Yerkes class of both, and
// the orbits with their ellipses. Captions are registered with globals for translation.
Orvenna::InfoPanelComparison* BuildInfoPanelComparison(engine::Transform* canvas,
                                                       SceneGlobals* globals,
                                                       Orvenna::InfoPanel* panel);

}  // namespace scenes
