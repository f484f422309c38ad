/*
 * Sends texts to a translation service and saves the translated pairs. Run and RunCaptions differ
 * only in the form they build; both pass it to Send, which attaches a reply handler and a final
 * report and leaves the exchange to RequestPattern. When the request fails for lack of a
 * connection, the report starts Offline, which takes the pairs from a bundled asset and also
 * switches the language. Whether a name was given decides which save key receives the pairs on
 * either path.
 */
#include "server/TranslationRequest.h"
#include "model/SharedKeys.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "model/AppSignals.h"
#include "model/CoreLinks.h"
#include "model/SaveTypes.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextAsset.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "platform/web/WebRequest.h"
#include "server/LocalJson.h"
#include "server/SystemRecordParser.h"

namespace {

// The first code point of a UTF-8 text and where it ends; a negative value when it is
// not valid UTF-8.
UChar32 FirstCodePoint(const std::string& text, int32_t& end) {
    end = 0;
    UChar32 c = 0;
    U8_NEXT(text.data(), end, static_cast<int32_t>(text.size()), c);
    return c;
}

}  // namespace

engine::Routine TranslationRequest::Run(std::string uri, std::string targetLanguage,
                                        std::string text, std::optional<std::string> name,
                                        Callback action) {
    RequestPlan plan = Plan(std::move(uri), targetLanguage, text, name);
    return Send(std::move(plan), std::move(targetLanguage), std::move(name), std::move(action));
}

engine::Routine TranslationRequest::RunCaptions(std::string uri, std::string targetLanguage,
                                                std::vector<std::string> captions, std::string name,
                                                Callback action) {
    RequestPlan plan = CaptionPlan(std::move(uri), targetLanguage, captions, name);
    return Send(std::move(plan), std::move(targetLanguage), std::move(name), std::move(action));
}

engine::Routine TranslationRequest::Send(RequestPlan plan, std::string targetLanguage,
                                         std::optional<std::string> name, Callback action) {
    // Must come before the plan is moved into RequestPattern::Run, as the watch is set up on it.
    std::function<bool()> endedWithoutConnection = RequestPattern::WatchConnection(plan);
    // Both lambdas run after Send has returned, so they capture copies and not references. The
    // pairs are saved only once the whole reply has been read, so a bad element leaves the earlier
    // save untouched.
    auto handle = [name](const std::string& reply) {
        std::vector<SaveTranslations> pairs = ReadReply(reply);
        save::Save(SaveKeyFor(name), pairs);
    };
    auto report = [endedWithoutConnection, targetLanguage, name, action](bool received) {
        if (!received && endedWithoutConnection()) {
            // Offline needs a component to run its coroutine. It calls action itself, hence the
            // early return, which keeps action from being called twice. Without an owner the
            // failure is reported directly.
            if (engine::Component* owner = CoreLinks::Owner()) {
                owner->StartCoroutine(Offline(targetLanguage, name, action));
                return;
            }
        }
        if (action) {
            action(received);
        }
    };
    return RequestPattern::Run(std::move(plan), std::move(handle), std::move(report));
}

RequestPlan TranslationRequest::Plan(std::string uri, const std::string& targetLanguage,
                                     const std::string& text,
                                     const std::optional<std::string>& name) {
    RequestPlan plan = RequestPlan::Post(std::move(uri), Timeout);
    plan.form.AddField("target", targetLanguage);
    plan.form.AddField("text", text);
    // This tests whether a name was given, not whether it has text, so an empty name is still
    // sent.
    if (name) {
        plan.form.AddField("name", *name);
    }
    plan.logEveryFailure = true;
    return plan;
}

RequestPlan TranslationRequest::CaptionPlan(std::string uri, const std::string& targetLanguage,
                                            const std::vector<std::string>& captions,
                                            const std::string& name) {
    RequestPlan plan = RequestPlan::Post(std::move(uri), Timeout);
    plan.form.AddField("target", targetLanguage);
    for (std::size_t index = 0; index < captions.size(); ++index) {
        plan.form.AddField(CaptionField(index), captions[index]);
    }
    plan.form.AddField("name", name);
    plan.logEveryFailure = true;
    return plan;
}

// Gives each caption its own indexed field, counted from 0: the third caption is sent as q[2].
std::string TranslationRequest::CaptionField(std::size_t index) {
    return "q[" + std::to_string(index) + "]";
}

std::vector<SaveTranslations> TranslationRequest::ReadReply(const std::string& text) {
    const json::JsonNode root =
        localjson::RequireArray(SystemRecordParser::ParseDocument(text), "the translations");
    std::vector<SaveTranslations> pairs;
    for (const json::JsonNode& element : root.Elements()) {
        const std::string english = element["englishText"].AsString();
        // The English text is the key of a pair, so a reply element without it fails the whole
        // reply and nothing is saved.
        if (english.empty()) {
            throw std::runtime_error("a translation without its English text");
        }
        // Only the first translation of each element is used. Its first letter is then matched to
        // the English, a step ReadOffline leaves out.
        const std::string translated = element["translations"][0]["translatedText"].AsString();
        pairs.emplace_back(english, MatchFirstLetter(english, translated));
    }
    return pairs;
}

std::vector<SaveTranslations> TranslationRequest::ReadOffline(const std::string& text,
                                                              const std::string& targetLanguage) {
    const json::JsonNode root = localjson::RequireArray(SystemRecordParser::ParseDocument(text),
                                                        "the offline translations");
    std::vector<SaveTranslations> pairs;
    for (const json::JsonNode& element : root.Elements()) {
        const std::string english = element["englishText"].AsString();
        for (const json::JsonNode& entry : element["translations"].Elements()) {
            // Codes are compared exactly, so "pt" does not match "pt-BR". A text without an entry
            // for the language is skipped, and an unknown language gives an empty list.
            if (entry["code"].AsString() == targetLanguage) {
                pairs.emplace_back(english, entry["translatedText"].AsString());
            }
        }
    }
    return pairs;
}

// Capitalises the translation when the English text starts with a capital: "Star" and "étoile"
// give "Étoile". If the English starts with anything else, or a text is not valid UTF-8 at its
// start, the translation comes back unchanged.
std::string TranslationRequest::MatchFirstLetter(const std::string& english,
                                                 const std::string& translation) {
    int32_t englishEnd = 0;
    const UChar32 first = FirstCodePoint(english, englishEnd);
    if (first < 0 || !u_isupper(first)) {
        return translation;
    }
    // FirstCodePoint needs at least one byte to read, so an empty translation has to be stopped
    // before it.
    if (translation.empty()) {
        throw std::runtime_error("an empty translation of \"" + english + "\"");
    }
    int32_t end = 0;
    const UChar32 letter = FirstCodePoint(translation, end);
    if (letter < 0) {
        return translation;
    }
    char upper[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool failed = false;
    U8_APPEND(upper, length, U8_MAX_LENGTH, u_toupper(letter), failed);
    if (failed) {
        return translation;
    }
    // The rest starts at the end of the old letter, not at the length of the new one, because the
    // two can differ: "ı" takes two bytes and its capital "I" takes one.
    return std::string(upper, static_cast<std::size_t>(length)) + translation.substr(end);
}

const char* TranslationRequest::SaveKeyFor(const std::optional<std::string>& name) {
    return name ? ImageSaveKey : SaveKey;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
engine::Routine TranslationRequest::Offline(std::string targetLanguage,
                                            std::optional<std::string> name, Callback action) {
    auto load = assets::Addressables::LoadAssetAsync<engine::TextAsset>(OfflineAsset);
    co_await load;
    const engine::TextAssetPtr& asset = load.Result();
    if (load.Status() == assets::AsyncOperationStatus::Succeeded && asset) {
        // A parse failure is logged and not passed on, so that action below is still called.
        try {
            ApplyOffline(asset->text, targetLanguage, name);
        } catch (const std::exception& failure) {
            engine::Log::Line(std::string("Cannot parse JSON\n") + failure.what());
        }
    }
    if (action) {
        // Reports false even when the offline pairs were applied, so for the caller false means
        // that no reply was received, not that the texts are unchanged.
        action(false);
    }
}

void TranslationRequest::ApplyOffline(const std::string& text, const std::string& targetLanguage,
                                      const std::optional<std::string>& name) {
    std::vector<SaveTranslations> pairs = ReadOffline(text, targetLanguage);
    // A language the file does not know keeps the UI as it is, and the pairs saved before.
    if (pairs.empty()) {
        return;
    }
    // The signal goes out last, when the pairs and the language are already stored, so its
    // listeners can read the new values.
    save::Save(SaveKeyFor(name), pairs);
    CoreLinks::statics.language = targetLanguage;
    save::Save(sharedkeys::Language, targetLanguage);
    ui::Signals::Send(appsignals::SetTranslatedStrings);
}
