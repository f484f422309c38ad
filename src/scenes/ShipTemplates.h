#pragma once

namespace scenes {

// Registers the template builders of the six ships and their skins, which the asset catalogue
// names by ship label ("Explorer", "AlienFighter_Night", ...).
void RegisterShipTemplates();

}  // namespace scenes
