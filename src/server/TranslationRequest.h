#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/SaveTranslations.h"
#include "platform/engine/Routine.h"
#include "server/RequestPattern.h"

// What is particular to the translation request: its form, its reply, and the offline
// translations file it falls back to when the data server cannot be reached.
class TranslationRequest {
public:
    using Callback = std::function<void(bool)>;

    static constexpr const char* Path = "StringTranslationV3";
    static constexpr const char* OfflineAsset = "translations";
    static constexpr const char* SaveKey = "SavedTranslations";
    static constexpr const char* ImageSaveKey = "SavedImageTranslations";
    static constexpr int Timeout = 10;

    // Posts the query text; a name marks image captions, saved apart from the UI pairs.
    // action(true) once the reply is saved; action(false) on every failure, after the
    // offline file's pairs are saved when the server could not be reached.
    static engine::Routine Run(std::string uri, std::string targetLanguage, std::string text,
                               std::optional<std::string> name, Callback action);
    // The same for image captions, each sent as its own field value ("q[0]", "q[1]", ...) so
    // that no caption text can split another; saved under the image key.
    static engine::Routine RunCaptions(std::string uri, std::string targetLanguage,
                                       std::vector<std::string> captions, std::string name,
                                       Callback action);

    static RequestPlan Plan(std::string uri, const std::string& targetLanguage,
                            const std::string& text, const std::optional<std::string>& name);
    static RequestPlan CaptionPlan(std::string uri, const std::string& targetLanguage,
                                   const std::vector<std::string>& captions,
                                   const std::string& name);
    // The form field that holds the caption at an index.
    static std::string CaptionField(std::size_t index);
    // The deciphered reply as pairs, in reply order. Throws on any failure.
    static std::vector<SaveTranslations> ReadReply(const std::string& text);
    // The offline file's pairs for one language, in file order. Throws when it is not JSON.
    static std::vector<SaveTranslations> ReadOffline(const std::string& text,
                                                     const std::string& targetLanguage);
    // The translation with its first letter upper-cased when the English text starts with an
    // upper-case letter.
    static std::string MatchFirstLetter(const std::string& english, const std::string& translation);
    static const char* SaveKeyFor(const std::optional<std::string>& name);

private:
    static engine::Routine Send(RequestPlan plan, std::string targetLanguage,
                                std::optional<std::string> name, Callback action);
    static engine::Routine Offline(std::string targetLanguage, std::optional<std::string> name,
                                   Callback action);
    static void ApplyOffline(const std::string& text, const std::string& targetLanguage,
                             const std::optional<std::string>& name);
};
