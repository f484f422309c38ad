#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/Routine.h"
#include "platform/json/JsonNode.h"
#include "server/RequestPattern.h"

// The encyclopedia's query API: which language versions a page has, and the plain-text
// introduction of a page on the site of one language. The replies are plain JSON.
class EncyclopediaRequest {
public:
    // (title, text); the empty pair means there is no description.
    using Page = std::pair<std::string, std::string>;
    using Callback = std::function<void(Page)>;

    static constexpr const char* ApiPath = "/w/api.php";
    static constexpr const char* English = "en";
    // Separates the notice that the text is not in the user's language from the English text.
    static constexpr const char* NoticeSeparator = "ssss";
    static constexpr int Timeout = 10;

    // Asks the English site for the page's language links and goes on with the introduction
    // in the user's language, or in English when there is none. One report per chain.
    static engine::Routine Languages(std::string pageTitle, std::string language, Callback action);
    // Fetches the introduction from the language's site, skipping disambiguation pages;
    // an empty first introduction is asked for once more with excontinue 1.
    static engine::Routine Intro(std::string pageTitle, std::string language, bool found,
                                 int excontinue, Callback action);

    // The site's code for a UI language code ("zh-TW" -> "zh-yue", "in" -> "id", ...).
    static std::string MapLanguage(const std::string& code);
    // The mapped code when it can be a host label (letters and "-"), else English.
    static std::string SiteLanguage(const std::string& code);
    // Percent-decoded once, then escaped as a query value.
    static std::string EscapeTitle(std::string_view title);
    // The query API's address on the site of a language, from the encyclopedia host setting
    // ("wikipedia.org", or with a scheme and port: "http://localhost:8080").
    static std::string ApiUrl(const std::string& language);
    static std::string LanguagesUrl(const std::string& pageTitle);
    static std::string IntroUrl(const std::string& language, const std::string& pageTitle,
                                int excontinue);

    static RequestPlan Plan(std::string url);
    // A page id's integer value; throws when the id is not an integer.
    static int PageId(const std::string& id);
};
