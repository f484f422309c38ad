#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/GoogleLanguages.h"
#include "platform/engine/Routine.h"
#include "server/RequestPattern.h"

// What is particular to the language-list request: a plain JSON reply, and a fixed list of
// six languages when the data server cannot be reached.
class LanguageListRequest {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* Path = "GoogleLanguages/";
    static constexpr const char* SaveKey = "languageList";
    static constexpr int Timeout = 10;

    // Fetches the languages named in `language` into CommonGlobals::languageDDList and saves
    // them. Reports false once on a failure; a reply that was read reports nothing.
    static engine::Routine Run(std::string language, Callback action);

    static std::string Address(const std::string& language);
    static RequestPlan Plan(std::string uri);
    // Replaces the list with the reply's entries as they are read; saves them only when the
    // whole reply was read. Throws on any failure.
    static void HandleReply(const std::string& text);
    static std::vector<GoogleLanguages> Fallback();
    // Puts the fallback list in place and saves it.
    static void UseFallback();
};
