#pragma once

#include <string>
#include <vector>

#include "model/SaveTranslations.h"
#include "model/SaveTypes.h"
#include "server/TranslationRequest.h"

// The machine translations of the galaxy side's picture captions. The pairs carry no language
// code, so they are kept apart by the language they were translated into: a change of UI
// language never shows, or counts as translated, the captions of the one before. The
// information panel adds what the translation request received; the picture grid reads them.
namespace imagecaptions {

// Caption translations as the request saved them last, and every one received so far.
inline constexpr const char* SavedImageTranslationsKey = TranslationRequest::ImageSaveKey;
inline constexpr const char* AllSavedImageTranslationsKey = "AllSavedImageTranslations";
// The received caption translations by language.
inline constexpr const char* ImageTranslationsByLanguageKey = "ImageTranslationsByLanguage";

using Pairs = std::vector<SaveTranslations>;
using PairsByLanguage = save::OrderedMap<std::string, Pairs>;

PairsByLanguage KnownByLanguage();
// The pairs known in the language, oldest first.
Pairs Known(const PairsByLanguage& known, const std::string& language);
Pairs Known(const std::string& language);
// Adds the pairs the request saved to those known in its language, and to the list of all.
void KeepReceived(const std::string& language);
// The caption shown for an English caption in the language: the latest translation saved,
// or the empty text when there is none (or the store cannot be read, logged).
std::string Caption(const std::string& english, const std::string& language);

}  // namespace imagecaptions
