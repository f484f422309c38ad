// The machine translation of a galaxy-side object's image captions.

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "core/ImageCaptionTranslations.h"
#include "panels/InfoPanel.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "server/BuildSettings.h"
#include "server/TranslationRequest.h"

namespace Orvenna {

namespace {

using imagecaptions::Pairs;

// Asks the server to translate the captions saved for an object's images when the chosen language
// is not English. The captions come from the save data under InfoPanel::ImageStringsKey, are
// compared with the pairs already known for that language, and are posted by a coroutine whose
// callback keeps the reply once it has been received. Standard exceptions along the way end in the
// log, so the caller learns of neither success nor failure.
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

// Matches on the exact English text, so a caption that differs only in case or spacing counts as
// unknown.
bool AnyKnown(const std::vector<std::string>& captions, const Pairs& known) {
    return std::any_of(captions.begin(), captions.end(), [&known](const std::string& caption) {
        return std::any_of(known.begin(), known.end(),
                           [&caption](const SaveTranslations& t) { return t.ENGLISH == caption; });
    });
}

void LogFailure(const std::exception& failure) {
    engine::Log::Line(std::string("No image available. ") + failure.what());
}

void KeepReceived(const std::string& language) {
    // The callback can run after getImageTranslations has returned, when the try block there no
    // longer covers it, so this step needs its own handler.
    try {
        imagecaptions::KeepReceived(language);
    } catch (const std::exception& failure) {
        LogFailure(failure);
    }
}

}  // namespace

void InfoPanel::getImageTranslations(const std::string& name) {
    // A copy, which the callback copies again: the reply is kept under the language it was
    // requested in, even if the setting changes meanwhile.
    const std::string language = CommonGlobals::language;
    if (language == "en") {
        return;
    }
    try {
        const std::vector<std::string> captions = SavedCaptions();
        // One caption known in this language counts for all of them; with no captions there
        // is nothing to ask for.
        if (captions.empty() || AnyKnown(captions, imagecaptions::Known(language))) {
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
