#pragma once

#include <string>
#include <vector>

#include "platform/engine/Scene.h"

namespace scenes {

// Which edition globals a main menu holds: the galaxy side, the star-system side or both.
struct MainMenuEdition {
    bool galaxy = false;
    bool sector = false;
};

// The string table `name` from the shipped resources; empty, with a log line, when it is
// missing or unreadable, so that a menu still starts.
std::vector<std::string> LoadStringTable(const std::string& name);

// The app singleton "CommonGlobals" with its local-database parser and common string table.
void AddCommonGlobals(engine::Scene& scene);
// The star-system edition globals "HalcyraGlobals" with their string tables.
void AddHalcyraGlobals(engine::Scene& scene);

// Builds a main-menu scene: the canvas with its scaler, the app singleton with its parser and
// string table, the edition globals, the language logic, the scene globals with the menu's
// labels, and the display settings, download and language panels with the buttons that open
// them; each edition's menu adds its own controller.
void BuildMainMenu(engine::Scene& scene, MainMenuEdition edition);

}  // namespace scenes
