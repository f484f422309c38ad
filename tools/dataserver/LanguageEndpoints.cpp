/*
 * Answers translation requests from the catalogue's stored entries and lists the catalogue's
 * languages with display names from ICU. A translation request is first reduced to a list of
 * English strings, taken from the array field or else cut out of one text. Each string is then
 * looked up on its own, and the reply holds one entry per string in the order asked.
 */
#include "dataserver/LanguageEndpoints.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "core/Languages.h"
#include "dataserver/StoredRecord.h"

namespace dataserver {
namespace {

constexpr const char* kQueryMark = "&q=";

std::string Translate(const Catalogue& catalogue, const std::string& english,
                      const std::string& target) {
    for (const Json& entry : catalogue.translations) {
        if (TextAt(entry, "englishText") != english) {
            continue;
        }
        const auto translations = entry.find("translations");
        if (translations == entry.end() || !translations->is_array()) {
            // An entry without a usable list does not end the search; a later one with the same
            // English text may still hold the target language.
            continue;
        }
        for (const Json& translation : *translations) {
            if (TextAt(translation, "code") == target) {
                return TextAt(translation, "translatedText");
            }
        }
    }
    return english;
}

// The name of a language in another one, as ICU knows it; the code itself when it knows none.
std::string DisplayName(const std::string& code, const std::string& inLanguage) {
    // ICU writes into a UTF-16 string, which is converted to UTF-8 for the JSON.
    icu::UnicodeString name;
    icu::Locale(code.c_str()).getDisplayLanguage(icu::Locale(inLanguage.c_str()), name);
    std::string text;
    name.toUTF8String(text);
    return text.empty() ? code : text;
}

}  // namespace

std::vector<std::string> QueryStrings(const std::string& text) {
    std::vector<std::string> strings;
    const std::string mark = kQueryMark;
    // Text that does not open with the mark yields no strings, which Translations answers with
    // 400. A bare "&q=" yields one empty string instead.
    if (text.compare(0, mark.size(), mark) != 0) {
        return strings;
    }
    std::size_t start = mark.size();
    while (true) {
        const std::size_t next = text.find(mark, start);
        // In "&q=Moon&q=Comet" start is 3 and next is 7, so 4 characters are taken. For the last
        // string next is npos, and substr cuts the oversized length at the end of the text.
        strings.push_back(text.substr(start, next - start));
        if (next == std::string::npos) {
            return strings;
        }
        start = next + mark.size();
    }
}

Reply Translations(const Catalogue& catalogue, const Form& form) {
    const std::string target = form.Get("target").value_or("");
    // Image captions come one a field ("q[0]", "q[1]", ...); the UI's strings in one text.
    std::vector<std::string> strings = form.Array("q");
    // The single text is read only when no array element came; the two forms are never merged.
    if (strings.empty()) {
        strings = QueryStrings(form.Get("text").value_or(""));
    }
    if (!Languages::IsLanguageCode(target) || strings.empty()) {
        return Reply::Error(400, "A translation needs a target language and a query text");
    }
    Json reply = Json::array();
    for (const std::string& english : strings) {
        Json translation = Json::object();
        translation["translatedText"] = Translate(catalogue, english, target);
        // Json::array keeps the one translation inside a list, the same shape the stored entries
        // have.
        reply.push_back({{"englishText", english}, {"translations", Json::array({translation})}});
    }
    return Reply::Document(reply);
}

Reply LanguageList(const Catalogue& catalogue, const std::string& language) {
    if (!Languages::IsLanguageCode(language)) {
        return Reply::Error(400, "Not a language code");
    }
    Json languages = Json::array();
    for (const std::string& code : catalogue.languages) {
        languages.push_back({{"language", code}, {"name", DisplayName(code, language)}});
    }
    return Reply::PlainDocument({{"data", {{"languages", std::move(languages)}}}});
}

}  // namespace dataserver
