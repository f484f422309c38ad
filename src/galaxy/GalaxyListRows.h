#pragma once

#include <string>

#include "galaxy/ExploreGalaxyItem.h"
#include "model/GalacticObject.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// What the galaxy explore list and the galaxy favourites share: the row binding, the hand-over
// of a chosen object to the galaxy scene and the information panel, and the lookups of their
// pictures and texts.
namespace Orvenna::GalaxyScene::rows {

// Title and type line into both labels of each pair, laid out for the UI language's direction,
// the object's name into the holder and the picture onto the icon.
void BindRow(ExploreGalaxyViewsHolder& holder, const ExploreGalaxyItemModel& model,
             const engine::SpritePtr& picture);
// Makes object the galaxy scene's selection and hands it to the information panel: the current
// name, the selection, its captions under "ImageStrings" and its record under "ObjectInfo";
// then logs the choice under the list's analytics name and gives an ad its chance.
void ChooseObject(const GalacticObject& object, const std::string& listName,
                  const std::string& rowName);
// The sprite of that name in the galactic atlases; null without one.
engine::SpritePtr GalacticSprite(const std::string& name);
// The picture named after the first caption key of the object; null without captions.
engine::SpritePtr FirstPicture(const GalacticObject& object);
// The picture a record keeps by name: from the galactic atlases, or the picture of an object
// without one; null when it keeps none or the name is in neither.
engine::SpritePtr KeptPicture(const GalacticObject& object);
// A cell caption into both labels, fixed for the UI language's script; in the right-to-left
// languages other than Hebrew the rich copy is also shaped right to left.
void BindCaption(ui::Text* plain, ui::RichText* rich, const std::string& text);
// An entry of the galaxy string table; empty past its end.
std::string GalaxyString(std::size_t index);

}  // namespace Orvenna::GalaxyScene::rows
