// The machine translation of a galaxy-side object's image captions.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/SaveTranslations.h"
#include "model/SaveTypes.h"
#include "panels/InfoPanel.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "server/BuildSettings.h"
#include "server/TranslationRequest.h"

namespace Orvenna {

namespace {

using Pairs = std::vector<SaveTranslations>;
using PairsByLanguage = save::OrderedMap<std::string, Pairs>;

PairsByLanguage KnownByLanguage() {
    return save::KeyExists(InfoPanel::ImageTranslationsByLanguageKey)
               ? save::Load<PairsByLanguage>(InfoPanel::ImageTranslationsByLanguageKey)
               : PairsByLanguage{};
}

Pairs Known(const PairsByLanguage& known, const std::string& language) {
    const Pairs* found = known.Find(language);
    return found == nullptr ? Pairs{} : *found;
}

std::vector<std::string> SavedCaptions() {
    std::vector<std::string> captions;
    if (!save::KeyExists(InfoPanel::ImageStringsKey)) {
        return captions;
    }
    for (const auto& [image, caption] :
         save::Load<save::OrderedMap<std::string, std::string>>(InfoPanel::ImageStringsKey)) {
        captions.push_back(caption);
    }
    return captions;
}

bool AnyKnown(const std::vector<std::string>& captions, const Pairs& known) {
    return std::any_of(captions.begin(), captions.end(), [&known](const std::string& caption) {
        return std::any_of(known.begin(), known.end(),
                           [&caption](const SaveTranslations& t) { return t.ENGLISH == caption; });
    });
}

void LogFailure(const std::exception& failure) {
    engine::Log::Line(std::string("No image available. ") + failure.what());
}

// Adds the pairs the request saved to those known in its language, and to the list of all.
void KeepReceived(const std::string& language) {
    try {
        const Pairs received = save::Load<Pairs>(InfoPanel::SavedImageTranslationsKey);
        PairsByLanguage known = KnownByLanguage();
        Pairs& inLanguage = known[language];
        inLanguage.insert(inLanguage.end(), received.begin(), received.end());
        save::Save(InfoPanel::ImageTranslationsByLanguageKey, known);
        Pairs all = save::Load<Pairs>(InfoPanel::AllSavedImageTranslationsKey, Pairs{});
        all.insert(all.end(), received.begin(), received.end());
        save::Save(InfoPanel::AllSavedImageTranslationsKey, all);
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

}  // namespace

void InfoPanel::getImageTranslations(const std::string& name) {
    const std::string language = CommonGlobals::language;
    if (language == "en") {
        return;
    }
    try {
        const std::vector<std::string> captions = SavedCaptions();
        // One caption known in this language counts for all of them; with no captions there
        // is nothing to ask for.
        if (captions.empty() || AnyKnown(captions, Known(KnownByLanguage(), language))) {
            return;
        }
        StartCoroutine(
            CommonGlobals::POSTTranslations(BuildSettings::ServerUrl(TranslationRequest::Path),
                                            language, captions, name, [language](bool received) {
                                                if (received) {
                                                    KeepReceived(language);
                                                }
                                            }));
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

}  // namespace Orvenna
