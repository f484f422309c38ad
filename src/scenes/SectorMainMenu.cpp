/*
 * Builds two variants of the main menu and the small quit scene. Both menus create their component
 * on an object of its own, add a tutorial button, and let BuildMenuParts do the shared work,
 * passing it BuildBackdrop as the step that makes the star and sky. The sector menu also gets a
 * camera and a signal listener that brings its backdrop back.
 */
#include "scenes/SectorMainMenu.h"

#include <string>

#include "menus/GenerateBackground.h"
#include "menus/SceneExit.h"
#include "model/AppSignals.h"
#include "platform/engine/Ref.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Signals.h"
#include "scenes/MenuParts.h"

namespace scenes {
namespace {

using Orvenna::SectorScene::S3::GenerateBackground;
using Orvenna::SectorScene::S3::MainMenuChecks;
using Orvenna::SectorScene::S3::MainMenuChecksVantor;

// The cloud layer of the menu's sky: few, large patches.
constexpr int kMenuClouds = 60;

// The 3D backdrop: its root with the star and the sky.
void BuildBackdrop(MainMenuChecks& menu, engine::Scene& scene) {
    // The sky hangs from the root that BuildBackdropStar returns, so showing or hiding that root
    // takes the star and sky together.
    engine::GameObject* parent = BuildBackdropStar(menu, scene);
    engine::GameObject* sky = engine::GameObject::Create("Sky", parent->transform());
    auto* generator = sky->AddComponent<GenerateBackground>();
    generator->StarScript =
        engine::GameObject::Create("SkyStars", sky->transform())->AddComponent<space::Backdrop>();
    auto* clouds =
        engine::GameObject::Create("SkyClouds", sky->transform())->AddComponent<space::Backdrop>();
    // The count is set before the layer is handed to the generator, so the generator never sees
    // the default number of clouds.
    clouds->starCount = kMenuClouds;
    generator->CloudScript = clouds;
    menu.genBGscript = generator;
}

}  // namespace

MainMenuChecks* BuildSectorMainMenu(engine::Scene& scene, engine::GameObject* canvas) {
    auto* menu =
        engine::GameObject::Create("MainMenuChecks", &scene)->AddComponent<MainMenuChecks>();
    // The button is stored before BuildMenuParts runs, so the shared setup can already find it on
    // the menu.
    menu->TutorialButton =
        MakeMenuButton<MainMenuChecks>("TutorialButton", canvas->transform(), menu,
                                       [](MainMenuChecks& live) { live.TutorialClick(); });
    // The callback holds the scene by reference and the menu by plain pointer, so it must not be
    // kept beyond the life of either.
    BuildMenuParts(*menu, scene, canvas, [menu, &scene] { BuildBackdrop(*menu, scene); });
    menu->MainMenuCamera = engine::GameObject::Create("MainMenuCamera", &scene);
    // Back on the main menu, the backdrop shows again once the sector scene has gone.
    ui::Signals::Bind(menu, appsignals::MainMenu,
                      [self = engine::Ref<MainMenuChecks>(menu)](const std::string&) {
                          // The listener may outlast the menu, so it goes through a Ref and does
                          // nothing once the menu has gone.
                          if (MainMenuChecks* live = self.get()) {
                              live->ShowForUI();
                          }
                      });
    return menu;
}

// BuildBackdrop takes a MainMenuChecks reference and this menu converts to one, so both variants
// share the same backdrop code. The tutorial click differs in passing an index.
MainMenuChecksVantor* BuildCombinedMainMenu(engine::Scene& scene, engine::GameObject* canvas) {
    auto* menu = engine::GameObject::Create("MainMenuChecksVantor", &scene)
                     ->AddComponent<MainMenuChecksVantor>();
    // The menu's tutorial is the star-system one, which sets off for the home system.
    menu->TutorialButton = MakeMenuButton<MainMenuChecksVantor>(
        "TutorialButton", canvas->transform(), menu,
        [](MainMenuChecksVantor& live) { live.TutorialClick(1); });
    BuildMenuParts(*menu, scene, canvas, [menu, &scene] { BuildBackdrop(*menu, scene); });
    return menu;
}

// The scene holds a single object, and leaving is up to its SceneExit component.
void BuildQuitScene(engine::Scene& scene) {
    engine::GameObject::Create("SceneExit", &scene)->AddComponent<SceneExit>();
}

}  // namespace scenes
