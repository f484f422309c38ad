/*
 * Keeps one saved list of caption pairs per language; Add appends at the end, and Caption relies
 * on that order when it looks for the latest pair.
 */
#include "core/ImageCaptions.h"

#include <utility>

#include "core/SavedSetting.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"

namespace imagecaptions {

std::string SaveKeyFor(const std::string& language) {
    return std::string(AllSavedKey) + "-" + language;
}

std::vector<SaveTranslations> Known(const std::string& language) {
    return LoadSavedSetting<std::vector<SaveTranslations>>(SaveKeyFor(language))
        .value_or(std::vector<SaveTranslations>{});
}

void Add(const std::string& language, const std::vector<SaveTranslations>& pairs) {
    const std::string key = SaveKeyFor(language);
    // Stays empty for a language with no saved list, so the first Add creates one.
    std::vector<SaveTranslations> known;
    if (IsSettingSaved(key)) {
        auto saved = LoadSavedSetting<std::vector<SaveTranslations>>(key);
        if (!saved) {
            // Left as it is: writing over it would lose what the list held.
            return;
        }
        known = std::move(*saved);
    }
    known.insert(known.end(), pairs.begin(), pairs.end());
    save::Save(key, known);
}

std::string Caption(const std::string& english, const std::string& language) {
    const std::vector<SaveTranslations> known = Known(language);
    // Read from the end: with "Moon" saved as "Lune" and later as "La Lune", "La Lune" is
    // returned.
    for (auto it = known.rbegin(); it != known.rend(); ++it) {
        if (it->ENGLISH == english) {
            return it->TRANSLATION.value_or("");
        }
    }
    return "";
}

}  // namespace imagecaptions
