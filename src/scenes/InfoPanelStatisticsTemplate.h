#pragma once

#include "panels/InfoPanel.h"
#include "panels/InfoPanelStatistics.h"
#include "platform/engine/Transform.h"

namespace scenes {

// The carousel's buttons, which the page does not name: children of the view's button bar.
inline constexpr const char* StatisticsButtonBar = "Buttons";
inline constexpr const char* StatisticsPreviousButton = "PreviousButton";
inline constexpr const char* StatisticsNextButton = "NextButton";

// The statistics page's view, hidden until "UI"/"InfoPanelStatistics" (or the panel's
// statistics button) shows it; the carousel starts when the view first opens. Its title, the
// previous, next and change buttons, then the scrolled content: the pie container (pies go
// in at index 1 to 3 after its header), the icon grid, the list, the dial with its slots and
// total, the bar chart and its spacer. The item templates hold, in order, a background, the
// icon (a tinted label in the list), the count, the name, the count's and the name's rich
// copies, with the count-up number on the item.
Orvenna::InfoPanelStatistics* BuildInfoPanelStatistics(engine::Transform* canvas,
                                                       Orvenna::InfoPanel* panel);

}  // namespace scenes
