#pragma once

#include <string>

#include "panels/InfoPanelComparison.h"
#include "panels/InfoPanelStatistics.h"
#include "platform/engine/GameObject.h"

namespace scenes {

// The comparison page as a user reads it: each shown section and row, then the two orbit
// ellipses with their size, place and outline colour when the orbit section is shown.
std::string ComparisonSummary(const Orvenna::InfoPanelComparison& page);

// One chart form of the statistics page as a user reads it once it has settled: the dial's
// slots and total, the items with the counts they count up to, a pie's slices with their
// shares (with the second pie when it shows), or the bars.
std::string StatisticsFormSummary(const Orvenna::InfoPanelStatistics& page,
                                  const engine::GameObject* form);

}  // namespace scenes
