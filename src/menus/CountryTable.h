#pragma once

#include <string>
#include <vector>

#include "model/Countries.h"
#include "platform/engine/Sprite.h"

namespace ui {
class Image;
class RichText;
class Text;
}  // namespace ui

// The shared country table of the country grid and the leaderboard: read once per run from
// the app's resource, the user's own-language countries first, with the names and flag
// pictures both lists show.
namespace menus::countries {

// The text resource of the country table.
inline constexpr const char* Resource = "countries";

// The table from the resource's text: the countries whose language is language first, then
// the others, each part in file order. Throws JsonReadError when the text is not a country
// array.
std::vector<Countries> ReadCountries(const std::string& text, const std::string& language);
// Fills CommonGlobals::CountryList from the resource when it is still empty; a missing or
// unreadable resource leaves it empty and is logged.
void LoadCountryList();

// The country's name in the UI language: the last translation for that language, else its
// English name.
std::string ShownName(const Countries& country);
// Whether the flag picture is the country's: their names agree but for letter case.
bool IsFlagOf(const engine::SpritePtr& flag, const std::string& country);

// The labels and flag image of a cell or row: the image cleared and set, both labels given
// the name, the plain label white, the rich label fixed for the UI language's script, and the
// label the language can draw shown.
void BindNameAndFlag(ui::Text* plain, ui::RichText* rich, ui::Image* image, const std::string& name,
                     const engine::SpritePtr& flag);

}  // namespace menus::countries
