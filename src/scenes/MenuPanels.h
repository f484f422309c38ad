#pragma once

#include <string>

#include "core/AssetsOnDemand.h"
#include "core/LanguagesListAdapter.h"
#include "core/SceneGlobals.h"
#include "core/Settings.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

namespace scenes {

// The views of the main menus' panels; each is also the "UI" signal that shows it.
inline constexpr const char* SettingsView = "Settings";
inline constexpr const char* DownloadsView = "Downloads";
inline constexpr const char* LanguagesView = "Languages";

// The display settings panel: the view "Settings", hidden until shown, which starts the panel
// when it first opens. Its four option buttons, each with its label pair, cycle their setting;
// the page-size block holds the slider (5 to 50 results) and its counter; the replay-tutorial
// button is checked whenever the view opens.
Settings* BuildDisplaySettingsPanel(engine::Transform* canvas);

// The download panel of the optional packs: the view "Downloads", hidden until shown, with one
// button and label pair per pack that asks for its download, and a button that lets packs
// without a button download too.
AssetsOnDemand* BuildAssetPackPanel(engine::Transform* canvas);

// The language menu: the view "Languages", hidden until shown, whose list fills from the
// languages offered when it first opens; a row is a button with the label pair "Text" and
// "RichText".
LanguagesListAdapter* BuildLanguageMenu(engine::Transform* canvas);

// A button on the menu that shows a view through the scene globals' jump; the view answers
// the signal.
ui::Button* BuildViewButton(SceneGlobals& moves, engine::Transform* canvas,
                            const std::string& view);

}  // namespace scenes
