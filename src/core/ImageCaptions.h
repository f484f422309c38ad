#pragma once

#include <string>
#include <vector>

#include "model/SaveTranslations.h"

// The machine translations of the galaxy side's picture captions, kept apart per language so
// that a change of UI language never shows captions of the one before. The information panel
// adds what the translation service returns; the picture views read them back.
namespace imagecaptions {

// Every language's list is saved under this key followed by "-" and the language's code. The
// key alone held the lists of earlier versions without their language; it is left as it is.
inline constexpr const char* AllSavedKey = "AllSavedImageTranslations";

std::string SaveKeyFor(const std::string& language);
// The translations known for the language, oldest first; none when nothing is saved or the
// saved list cannot be read (logged).
std::vector<SaveTranslations> Known(const std::string& language);
// Appends translations to the language's list; a saved list that cannot be read is left as
// it is and nothing is added.
void Add(const std::string& language, const std::vector<SaveTranslations>& pairs);
// The translation of the English caption in the language: the latest one saved, or the empty
// text when none is.
std::string Caption(const std::string& english, const std::string& language);

}  // namespace imagecaptions
