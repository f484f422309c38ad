#pragma once

#include <string>
#include <vector>

namespace scenes {

// The main-menu scenes, one per edition.
inline const std::vector<std::string>& MainMenuScenes() {
    static const std::vector<std::string> names = {"Main Menu - Orvenna", "Main Menu - Halcyra",
                                                   "Main Menu - Orvenna Vantor"};
    return names;
}

// Registers every scene builder with the scene manager.
void RegisterAllScenes();

}  // namespace scenes
