/*
 * Keeps caption translations in the save store, grouped by target language, and looks captions up
 * there. KeepReceived appends the last received pairs to their language's list, and Caption
 * searches that list from the end, so the order of appending decides which translation is shown.
 */
#include "core/ImageCaptionTranslations.h"

#include "core/SavedSetting.h"
#include "platform/save/SaveFile.h"

namespace imagecaptions {

PairsByLanguage KnownByLanguage() {
    return save::KeyExists(ImageTranslationsByLanguageKey)
               ? save::Load<PairsByLanguage>(ImageTranslationsByLanguageKey)
               : PairsByLanguage{};
}

Pairs Known(const PairsByLanguage& known, const std::string& language) {
    const Pairs* found = known.Find(language);
    return found == nullptr ? Pairs{} : *found;
}

Pairs Known(const std::string& language) {
    return Known(KnownByLanguage(), language);
}

void KeepReceived(const std::string& language) {
    const Pairs received = save::Load<Pairs>(SavedImageTranslationsKey);
    PairsByLanguage known = KnownByLanguage();
    Pairs& inLanguage = known[language];
    // Appends without looking for duplicates; an older translation of the same caption stays in
    // the list but is passed over by Caption.
    inLanguage.insert(inLanguage.end(), received.begin(), received.end());
    save::Save(ImageTranslationsByLanguageKey, known);
    Pairs all = save::Load<Pairs>(AllSavedImageTranslationsKey, Pairs{});
    all.insert(all.end(), received.begin(), received.end());
    save::Save(AllSavedImageTranslationsKey, all);
}

std::string Caption(const std::string& english, const std::string& language) {
    // A store that cannot be read shows no translation rather than stopping the grid's fill.
    const Pairs known = Known(LoadSavedSetting<PairsByLanguage>(ImageTranslationsByLanguageKey)
                                  .value_or(PairsByLanguage{}),
                              language);
    // Runs backwards because the newest pair is last: with "Moon" saved as "Luna" and later as "La
    // Luna", it returns "La Luna".
    for (auto it = known.rbegin(); it != known.rend(); ++it) {
        if (it->ENGLISH == english) {
            return it->TRANSLATION.value_or("");
        }
    }
    return "";
}

}  // namespace imagecaptions
