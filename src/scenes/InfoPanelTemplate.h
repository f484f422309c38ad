#pragma once

#include "core/SceneGlobals.h"
#include "panels/InfoPanel.h"
#include "platform/engine/Transform.h"

namespace scenes {

// Tags of the panel's scene data that its printout reads: a section with its heading, and a
// row that reads as one line.
inline constexpr const char* PanelSectionTag = "InfoPanelSection";
inline constexpr const char* PanelHeadingTag = "InfoPanelHeading";
inline constexpr const char* PanelRowTag = "InfoPanelRow";

// The information panel's view, hidden until "UI"/"InfoPanel" shows it; the panel starts when
// the view first opens. Under the scrolled content, in this order: the system block (type and
// distance with the object variant at row 3 and the system variant at row 4, the summary grid,
// the constellation), the object type and distance, the object rows (galaxy type, radius, mass,
// diameter, constellation, number of stars), photometry, astrometry (its data and star texts
// two levels below the content), the catalogue block, the pair orbit, the component list and
// the empty component sections, then the description with its font size slider. A section's
// content is its child 0 and its heading child 1. The captions are registered with globals for
// translation.
Orvenna::InfoPanel* BuildInfoPanel(engine::Transform* canvas, SceneGlobals* globals);

}  // namespace scenes
