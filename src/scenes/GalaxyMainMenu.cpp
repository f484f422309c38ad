/*
 * Assembles the galaxy main menu around one controller component. The shared menu builder adds the
 * common parts and receives the galaxy backdrop as a callback, and a signal binding then lets the
 * controller react to each return to the main menu.
 */
#include "scenes/GalaxyMainMenu.h"

#include <string>

#include "model/AppSignals.h"
#include "platform/engine/Ref.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Signals.h"
#include "scenes/MenuParts.h"

namespace scenes {
namespace {

using Orvenna::GalaxyScene::MainMenuChecksS1;

// The 3D backdrop: one star before a field of stars.
void BuildBackdrop(MainMenuChecksS1& menu, engine::Scene& scene) {
    // The starfield hangs under the object returned here, so it follows that object's transform.
    engine::GameObject* parent = BuildBackdropStar(menu, scene);
    menu.ellipticalScript = engine::GameObject::Create("MenuStarfield", parent->transform())
                                ->AddComponent<space::StarfieldElliptical>();
}

}  // namespace

MainMenuChecksS1* BuildGalaxyMainMenu(engine::Scene& scene, engine::GameObject* canvas) {
    auto* menu =
        engine::GameObject::Create("MainMenuChecksS1", &scene)->AddComponent<MainMenuChecksS1>();
    menu->TutorialButton =
        MakeMenuButton<MainMenuChecksS1>("TutorialButton", canvas->transform(), menu,
                                         [](MainMenuChecksS1& live) { live.TutorialClick(); });
    // The callback holds a plain menu pointer and a reference to the scene, so both must be alive
    // whenever it runs.
    BuildMenuParts(*menu, scene, canvas, [menu, &scene] { BuildBackdrop(*menu, scene); });
    menu->MainMenuCamera = engine::GameObject::Create("MainMenuCamera", &scene);
    // Back on the main menu, the backdrop shows again once the 3D scenes have gone.
    ui::Signals::Bind(menu, appsignals::MainMenu,
                      [self = engine::Ref<MainMenuChecksS1>(menu)](const std::string&) {
                          // The Ref is resolved at each signal, so one that arrives after the
                          // controller is gone does nothing.
                          if (MainMenuChecksS1* live = self.get()) {
                              live->ShowForUI();
                          }
                      });
    return menu;
}

}  // namespace scenes
