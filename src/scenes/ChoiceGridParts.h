#pragma once

#include <string>

#include "core/SceneGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/lists/ListParams.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"

// What the character and ship menus build alike: their grid's cell, area and buttons, and
// their download progress panel.
namespace scenes::choicegrid {

// A cell: its button on the root, the rich and plain labels, the normal and selected
// backgrounds (the selected one hidden) and the icon with its lock under "IconContainer".
engine::GameObject* CellTemplate(const std::string& name);
// The grid's cell template, content and layout on area.
void SetUpGrid(lists::ListParams& parameters, engine::GameObject* area, const std::string& cell);
// A button with its image under parent, shown or hidden.
ui::Button* MakeButton(const std::string& name, engine::Transform* parent, bool shown = true);
// The hidden progress panel under parent, and its label.
ui::RichText* MakeProgressPanel(engine::Transform* parent);
// A 3D scene's button opens the menu scene over it.
void BindSceneOpener(engine::GameObject* button, SceneGlobals& moves, const char* scene);

}  // namespace scenes::choicegrid
