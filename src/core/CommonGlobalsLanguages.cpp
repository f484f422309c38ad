/*
 * Passes translation and language-list calls on to the request classes and hands their routines
 * back to the caller. Arguments are taken by value and moved along, and nothing here waits for a
 * reply or looks at it.
 */
#include <utility>

#include "core/CommonGlobals.h"
#include "server/LanguageListRequest.h"
#include "server/TranslationRequest.h"

engine::Routine CommonGlobals::POSTTranslations(std::string uri, std::string targetLanguage,
                                                std::string text, std::optional<std::string> name,
                                                RequestCallback action) {
    return TranslationRequest::Run(std::move(uri), std::move(targetLanguage), std::move(text),
                                   std::move(name), std::move(action));
}

// Chosen when the text is a list of captions; the name is required here, while the single-text
// overload accepts none.
engine::Routine CommonGlobals::POSTTranslations(std::string uri, std::string targetLanguage,
                                                std::vector<std::string> captions, std::string name,
                                                RequestCallback action) {
    return TranslationRequest::RunCaptions(std::move(uri), std::move(targetLanguage),
                                           std::move(captions), std::move(name), std::move(action));
}

// The parameter hides the member of the same name, so the request gets the caller's value and not
// the current language.
engine::Routine CommonGlobals::GETGoogleLanguages(std::string language, RequestCallback action) {
    return LanguageListRequest::Run(std::move(language), std::move(action));
}
