/*
 * Fetches an encyclopedia page's title and introduction in a wanted language, through a chain of
 * requests that gives one answer. Languages asks the English site for the page's language links,
 * and ReadLanguages starts Intro with the translated title, or with the English page when there is
 * no translation. ReadIntro answers with the text or starts Intro once more. Each request keeps a
 * Step: the reading half records its decision there, and Report then either answers or leaves that
 * to the next request.
 */
#include "server/EncyclopediaRequest.h"

#include <cctype>
#include <charconv>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "model/CoreLinks.h"
#include "platform/text/Case.h"
#include "platform/web/UrlEscape.h"
#include "server/BuildSettings.h"
#include "server/LocalJson.h"
#include "server/SystemRecordParser.h"

namespace {

using json::JsonNode;
using localjson::LookInto;
using Page = EncyclopediaRequest::Page;
using Callback = EncyclopediaRequest::Callback;

// What one routine of a chain decided while reading its reply.
struct Step {
    // Wrapped by Once, so calling it a second time does nothing.
    Callback action;
    // Stays empty when the read failed or the work was handed on.
    std::optional<Page> answer;
    // The next routine of the chain was started and reports in this one's place.
    bool handedOn = false;
    // Tells a reply that could not be read from one that never arrived; only the first sends an
    // analytics event.
    bool readFailed = false;
};

// A chain shares one callback; a request whose reply handling fails after the answer was
// given must not answer again.
Callback Once(Callback action) {
    // The flag is on the heap so that all copies of the callback share it. It is set before the
    // action runs, so a call made from inside the action is dropped too.
    auto called = std::make_shared<bool>(false);
    return [called, action = std::move(action)](Page page) {
        if (*called) {
            return;
        }
        *called = true;
        if (action) {
            action(std::move(page));
        }
    };
}

// The code becomes part of a host name, so only letters and hyphens pass: "zh-yue" is accepted,
// while a dot, a slash or an empty code is not.
bool IsHostLabel(const std::string& code) {
    if (code.empty()) {
        return false;
    }
    for (char c : code) {
        if (std::isalpha(static_cast<unsigned char>(c)) == 0 && c != '-') {
            return false;
        }
    }
    return true;
}

// The "query" object of a reply, with its page ids and pages.
struct QueryReply {
    std::vector<std::string> pageids;
    JsonNode pages;
};

// The page ids are listed in the reply because both URLs ask for indexpageids; they are the keys
// under which pages holds each page.
QueryReply ReadQuery(const std::string& text) {
    const JsonNode root = SystemRecordParser::ParseDocument(text);
    const JsonNode query = root["query"];
    localjson::RequireContainer(query, "the reply's \"query\"");
    const JsonNode pageids = query["pageids"];
    localjson::RequireContainer(pageids, "\"pageids\"");
    QueryReply reply;
    for (const JsonNode& id : pageids.Elements()) {
        reply.pageids.push_back(id.AsString());
    }
    reply.pages = LookInto(query, "pages");
    return reply;
}

void StartOnCommonGlobals(engine::Routine routine) {
    // Without the app's global object nothing runs the routine; it is dropped unstarted.
    if (engine::Component* owner = CoreLinks::Owner()) {
        owner->StartCoroutine(std::move(routine));
    }
}

void ReadLanguages(const std::string& text, const std::string& pageTitle,
                   const std::string& language, Step& step) {
    // Read before the language is looked at, so a malformed reply counts as a failed read for
    // English as well.
    const QueryReply reply = ReadQuery(text);
    if (language == EncyclopediaRequest::English) {
        StartOnCommonGlobals(EncyclopediaRequest::Intro(pageTitle, EncyclopediaRequest::English,
                                                        true, 0, step.action));
        step.handedOn = true;
        return;
    }
    std::string key = "-1";
    for (const std::string& id : reply.pageids) {
        // The server gives missing pages negative ids. The loop does not stop at a match, so the
        // last positive id wins: "12" and "40" give "40".
        if (EncyclopediaRequest::PageId(id) > 0) {
            key = id;
        }
    }
    const JsonNode links = LookInto(LookInto(reply.pages, key), "langlinks");
    for (const JsonNode& link : links.Elements()) {
        if (link["lang"].AsString() == language) {
            // The "*" member of a language link holds the page's title in that language.
            StartOnCommonGlobals(
                EncyclopediaRequest::Intro(link["*"].AsString(), language, true, 0, step.action));
            step.handedOn = true;
            return;
        }
    }
    // No link matched, so the English page is asked for with found false, which makes ReadIntro
    // put a notice before the text.
    StartOnCommonGlobals(
        EncyclopediaRequest::Intro(pageTitle, EncyclopediaRequest::English, false, 0, step.action));
    step.handedOn = true;
}

// Only the first category's title is looked at, in any letter case.
bool IsDisambiguation(const JsonNode& page) {
    const JsonNode categories = LookInto(page, "categories");
    return text::ToLowerAscii(categories[0]["title"].AsString()).find("disambiguation") !=
           std::string::npos;
}

void ReadIntro(const std::string& text, const std::string& pageTitle, const std::string& language,
               bool found, int excontinue, Step& step) {
    const QueryReply reply = ReadQuery(text);
    std::string key = "-1";
    for (const std::string& id : reply.pageids) {
        if (EncyclopediaRequest::PageId(id) >= 1 && !IsDisambiguation(LookInto(reply.pages, id))) {
            key = id;
        }
    }
    // No usable page is a valid outcome, not a failed read: the caller gets an empty Page and no
    // analytics event is sent.
    if (EncyclopediaRequest::PageId(key) < 1) {
        step.answer = Page{};
        return;
    }
    const JsonNode page = LookInto(reply.pages, key);
    const std::string title = page["title"].AsString();
    const std::string extract = page["extract"].AsString();
    // Comes before the check for an empty extract, so the fallback page is answered at once and
    // never asked for again.
    if (!found) {
        step.answer = Page{
            title, CoreLinks::CommonStringAt(0) + EncyclopediaRequest::NoticeSeparator + extract};
        return;
    }
    // An empty extract on the first try (excontinue 0) leads to one more request with excontinue
    // 1. That second reply is answered even if it is empty, so the chain cannot loop.
    if (excontinue != 0 || (page.HasKey("extract") && !extract.empty())) {
        step.answer = Page{title, extract};
        return;
    }
    StartOnCommonGlobals(EncyclopediaRequest::Intro(pageTitle, language, found, 1, step.action));
    step.handedOn = true;
}

// Marks a failed read, so that the report can send its analytics event.
template <class Read>
void Reading(Step& step, Read read) {
    try {
        read();
    } catch (...) {
        // The exception is passed on after the mark, so the code that runs the read still sees the
        // failure.
        step.readFailed = true;
        throw;
    }
}

void Report(Step& step, bool received, const char* eventName, const std::string& language) {
    // Checked first, because the next request now owns the answer; an empty Page sent from here
    // would use up the shared callback.
    if (step.handedOn) {
        return;
    }
    if (received && step.answer) {
        step.action(*step.answer);
        return;
    }
    if (step.readFailed) {
        CoreLinks::LogAnalyticsEvent(eventName, "language", language);
    }
    step.action(Page{});
}

}  // namespace

engine::Routine EncyclopediaRequest::Languages(std::string pageTitle, std::string language,
                                               Callback action) {
    // Mapped before the request, since ReadLanguages compares this code with the ones the site
    // itself uses in its links.
    language = SiteLanguage(language);
    auto step = std::make_shared<Step>();
    step->action = Once(std::move(action));
    return RequestPattern::Run(
        Plan(LanguagesUrl(pageTitle)),
        [step, pageTitle, language](const std::string& text) {
            Reading(*step, [&] { ReadLanguages(text, pageTitle, language, *step); });
        },
        [step, language](bool received) {
            Report(*step, received, "CommonWikiLanguages", language);
        });
}

engine::Routine EncyclopediaRequest::Intro(std::string pageTitle, std::string language, bool found,
                                           int excontinue, Callback action) {
    language = SiteLanguage(language);
    // Both callbacks hold the same Step, which keeps it alive after this method returns.
    auto step = std::make_shared<Step>();
    step->action = Once(std::move(action));
    return RequestPattern::Run(
        Plan(IntroUrl(language, pageTitle, excontinue)),
        [step, pageTitle, language, found, excontinue](const std::string& text) {
            Reading(*step, [&] { ReadIntro(text, pageTitle, language, found, excontinue, *step); });
        },
        [step, language](bool received) { Report(*step, received, "CommonWikiIntro", language); });
}

// Turns app language codes into those of the site. The results map to themselves, so Intro can
// safely map a code that Languages has already mapped.
std::string EncyclopediaRequest::MapLanguage(const std::string& code) {
    const std::string lower = text::ToLowerAscii(code);
    if (lower == "zh-tw") {
        return "zh-yue";
    }
    if (lower == "zh-cn") {
        return "zh";
    }
    if (code == "jw") {
        return "jv";
    }
    if (code == "in") {
        return "id";
    }
    return code;
}

std::string EncyclopediaRequest::SiteLanguage(const std::string& code) {
    std::string mapped = MapLanguage(code);
    return IsHostLabel(mapped) ? mapped : English;
}

std::string EncyclopediaRequest::EscapeTitle(std::string_view title) {
    // Unescaping first keeps an already escaped title from being escaped twice, which would turn
    // "%20" into "%2520".
    return web::EscapeURL(web::UnEscapeURL(title));
}

std::string EncyclopediaRequest::ApiUrl(const std::string& language) {
    std::string host = BuildSettings::EncyclopediaHost();
    std::string scheme = "https";
    // The host setting may carry its own scheme, which is kept; without one https is used. The 3
    // is the length of "://".
    if (const std::size_t mark = host.find("://"); mark != std::string::npos) {
        scheme = host.substr(0, mark);
        host.erase(0, mark + 3);
    }
    while (!host.empty() && host.back() == '/') {
        host.pop_back();
    }
    return scheme + "://" + language + "." + host + ApiPath;
}

// The English site is asked whatever language is wanted, so pageTitle has to be an English title.
// The limit of 500 links matters because the chain reads only this one reply.
std::string EncyclopediaRequest::LanguagesUrl(const std::string& pageTitle) {
    return ApiUrl(English) +
           "?action=query&redirects&indexpageids=1&titles=" + EscapeTitle(pageTitle) +
           "&prop=langlinks&lllimit=500&format=json";
}

std::string EncyclopediaRequest::IntroUrl(const std::string& language, const std::string& pageTitle,
                                          int excontinue) {
    // The categories are requested along with the extract because IsDisambiguation needs them.
    return ApiUrl(language) + "?action=query&explaintext&format=json&indexpageids=1&excontinue=" +
           std::to_string(excontinue) +
           "&prop=extracts|categories&redirects&exlimit=max&titles=" + EscapeTitle(pageTitle);
}

RequestPlan EncyclopediaRequest::Plan(std::string url) {
    RequestPlan plan = RequestPlan::Get(std::move(url), Timeout);
    // ReadQuery parses the reply text as JSON just as it arrives, so the plan is not marked as
    // enciphered.
    plan.enciphered = false;
    plan.resubmitWithoutStatus = true;
    plan.useServerDown = false;
    plan.logBody = true;
    return plan;
}

int EncyclopediaRequest::PageId(const std::string& id) {
    int value = 0;
    const char* end = id.data() + id.size();
    const auto [stop, error] = std::from_chars(id.data(), end, value);
    // The whole id must be a number that fits an int: "-1" is accepted, while "12a" or an empty id
    // throws. Inside ReadLanguages and ReadIntro that counts as a failed read.
    if (error != std::errc() || stop != end || id.empty()) {
        throw std::invalid_argument("A page id is not an integer: " + id);
    }
    return value;
}
