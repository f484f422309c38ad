/*
 * Connects scene names with the functions that fill those scenes, and registers the ship,
 * character and music templates in the same call. The three main menus share one builder and
 * differ just in the two flags it receives. The call has to come before a scene is loaded by name,
 * since the scene manager learns here which builder belongs to which name.
 */
#include "scenes/SceneRegistry.h"

#include "galaxy/GalaxyKeys.h"
#include "menus/ListNames.h"
#include "menus/MenuNames.h"
#include "platform/engine/SceneManager.h"
#include "scenes/CharacterMenuScene.h"
#include "scenes/ExploreGalaxyMenuScene.h"
#include "scenes/ExploreMenuScene.h"
#include "scenes/FlightModeSettingsScene.h"
#include "scenes/HalcyraListsScene.h"
#include "scenes/HalcyraScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MusicTrackTemplate.h"
#include "scenes/OrvennaScene.h"
#include "scenes/PlayerTemplates.h"
#include "scenes/SearchScene.h"
#include "scenes/SectorMainMenu.h"
#include "scenes/ShipMenuScene.h"
#include "scenes/ShipTemplates.h"
#include "search/SearchNames.h"

namespace scenes {

void RegisterAllScenes() {
    RegisterShipTemplates();
    RegisterCharacterTemplates();
    // The flags choose the menu's content: galaxy alone here, sector alone in the next entry, and
    // both in the combined menu.
    engine::SceneManager::RegisterScene(menus::GalaxyMainMenuScene, [](engine::Scene& scene) {
        BuildMainMenu(scene, {.galaxy = true, .sector = false});
    });
    engine::SceneManager::RegisterScene(menus::SectorMainMenuScene, [](engine::Scene& scene) {
        BuildMainMenu(scene, {.galaxy = false, .sector = true});
    });
    // This literal is also an entry of MainMenuScenes() in the header, so the two spellings have
    // to change together.
    engine::SceneManager::RegisterScene("Main Menu - Orvenna Vantor", [](engine::Scene& scene) {
        BuildMainMenu(scene, {.galaxy = true, .sector = true});
    });
    engine::SceneManager::RegisterScene("Halcyra", BuildHalcyraScene);
    engine::SceneManager::RegisterScene(menus::lists::ExploreScene, BuildExploreMenuScene);
    engine::SceneManager::RegisterScene(menus::lists::ListsScene, BuildHalcyraListsScene);
    engine::SceneManager::RegisterScene(menus::ExploreGalaxyMenuScene, BuildExploreGalaxyMenuScene);
    // The wrapper calls the builder with the scene as its one argument and drops any result, while
    // the neighbouring builders are passed as they are.
    engine::SceneManager::RegisterScene(galaxykeys::GalaxyScene,
                                        [](engine::Scene& scene) { BuildOrvennaScene(scene); });
    engine::SceneManager::RegisterScene(Orvenna::SearchSystem::Names::SearchScene,
                                        BuildSearchScene);
    engine::SceneManager::RegisterScene(ShipMenuScene, BuildShipMenuScene);
    engine::SceneManager::RegisterScene(CharacterMenuScene, BuildCharacterMenuScene);
    engine::SceneManager::RegisterScene(galaxykeys::FlightModeSettingsScene,
                                        BuildFlightModeSettingsScene);
    engine::SceneManager::RegisterScene(menus::QuitScene, BuildQuitScene);
    RegisterMusicTrackBuilder();
}

}  // namespace scenes
