// The encyclopedia description: the query, its two kinds of reply, the text filters, the
// label shown and the font size.

#include <cmath>
#include <exception>
#include <regex>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "model/SaveTypes.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "platform/save/SaveFile.h"
#include "platform/text/Utf16.h"
#include "server/EncyclopediaRequest.h"

namespace Orvenna {

namespace {

using Page = std::pair<std::string, std::string>;

// Empty headings of levels 3 and 2 (the second also meets the ends of level-3 ones).
constexpr const char* kEmptyLevel3 = "===\n\n\n===";
constexpr const char* kEmptyLevel2 = "==\n\n\n==";
// The extracts write displayed formulae as lines indented by eight blanks.
constexpr const char* kFormulaLine = "\n        ";
constexpr const char* kSeparator = EncyclopediaRequest::NoticeSeparator;

// Only runs of spaces shrink; line breaks stay, which the search for empty headings depends on.
std::string CollapseBlanks(const std::string& text) {
    static const std::regex blanks(" {2,}");
    return std::regex_replace(text, blanks, " ");
}

// The text to look for must not be empty, or the loop would not end. The search goes on behind
// each replacement, so a replacement that contains the searched text is not replaced again.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string WithoutEmptyHeadings(std::string text) {
    text = InfoPanel::RemoveEmptyWikiCategories(std::move(text), kEmptyLevel3);
    return InfoPanel::RemoveEmptyWikiCategories(std::move(text), kEmptyLevel2);
}

// The first `most` characters (UTF-16 units, as the labels count them).
std::string CutToCharacters(const std::string& text, std::size_t most) {
    // Counted in UTF-16 units, not bytes, so accented or Asian text is not cut short. Text within
    // the limit is returned as it came.
    std::u16string units = text::ToUtf16(text);
    if (units.size() <= most) {
        return text;
    }
    // Never split a surrogate pair.
    std::size_t end = most;
    // If the last kept unit is the first half of a pair, it is dropped as well. With a limit of 3,
    // "ab" followed by an emoji has 4 units and the third is a first half, so the result is "ab".
    if (end > 0 && units[end - 1] >= 0xD800 && units[end - 1] <= 0xDBFF) {
        --end;
    }
    units.resize(end);
    return text::ToUtf8(units);
}

// The object's name from the query: its first title with blanks for underscores.
std::string NameFromQuery(const std::string& q, int pipeIndex) {
    // "Alpha_Centauri|Rigil" with pipeIndex 14 gives "Alpha Centauri". An index of -1 or 0 uses
    // the whole query.
    std::string name = pipeIndex > 0 ? q.substr(0, static_cast<std::size_t>(pipeIndex)) : q;
    return ReplaceAll(std::move(name), "_", " ");
}

}  // namespace

// Cuts from startIndex up to but not including endIndex, both counted in bytes. Equal indexes
// remove nothing.
std::string InfoPanel::RemoveSubstring(const std::string& text, long startIndex, long endIndex) {
    const long size = static_cast<long>(text.size());
    // A cut outside the text cannot be made: the text stays as it is.
    if (startIndex < 0 || endIndex < 0 || endIndex > size || startIndex > size) {
        return text;
    }
    if (startIndex > endIndex) {
        return text;
    }
    return text.substr(0, static_cast<std::size_t>(startIndex)) +
           text.substr(static_cast<std::size_t>(endIndex));
}

std::string InfoPanel::RemoveEmptyWikiCategories(std::string text, const std::string& lookFor) {
    // Each search starts again from the beginning, because a cut joins two pieces of text and can
    // form a new match before the place of the cut.
    for (std::size_t i = text.find(lookFor); i != std::string::npos; i = text.find(lookFor)) {
        const std::size_t s = text.rfind('\n', i);
        // A heading with no line break before it cannot be cut: leave the text from here on.
        if (s == std::string::npos) {
            break;
        }
        const std::string before = text;
        // Cuts from the line break before the heading to 4 bytes into the match. In "A\n== X
        // ==\n\n\n== Y ==" the level-2 match is at 7 and the line break at 1, so bytes 1 to 10 go
        // and "A\n== Y ==" remains.
        text = RemoveSubstring(text, static_cast<long>(s), static_cast<long>(i) + 4);
        // A cut that changes nothing would find the same match for ever, so the loop stops here.
        if (text == before) {
            break;
        }
    }
    return text;
}

// Cuts one stretch, from the line break of the first match to the start of the last match. With a
// single match that begins with its own line break the two places coincide and the text stays
// unchanged. A match at the very start is left alone as well.
std::string InfoPanel::RemoveyWikiFormulae(const std::string& text, const std::string& lookFor) {
    const std::size_t i = text.find(lookFor);
    if (i == std::string::npos || i < 1) {
        return text;
    }
    // The line break that opens the first indented line (lookFor may start with it).
    const std::size_t s = text.rfind('\n', i);
    const std::size_t e = text.rfind(lookFor);
    if (s == std::string::npos || s >= e) {
        return text;
    }
    return RemoveSubstring(text, static_cast<long>(s), static_cast<long>(e));
}

void InfoPanel::QueryWikipedia(const std::string& name) {
    const std::string q = name;
    showingEnglish = false;
    const std::size_t pipe = q.find('|');
    const int pipeIndex = pipe == std::string::npos ? -1 : static_cast<int>(pipe);
    // The record and the title are updated from the first title of the query before the check
    // below, so they change even when no request is sent.
    RefreshRecord(pipe == std::string::npos ? q : q.substr(0, pipe));
    SetLabel(&InfoPanel::TitleText, pipeIndex > 0 ? q.substr(0, pipe) : q);
    if (queriedWiki == q) {
        return;
    }
    // The reply arrives later, when the panel may be gone; both callbacks test this reference
    // before they touch it.
    engine::Ref<InfoPanel> self(this);
    const std::string& language = CommonGlobals::language;
    // English asks for the page's introduction directly. Other languages go through the language
    // request, whose reply may carry an English fallback.
    if (language == EncyclopediaRequest::English) {
        StartCoroutine(
            CommonGlobals::GETWikiPageIntro(q, language, true, 0, [self, q, pipeIndex](Page reply) {
                if (self) {
                    self->OnEnglishReply(q, pipeIndex, reply);
                }
            }));
        return;
    }
    StartCoroutine(
        CommonGlobals::GETWikiPageLanguages(q, language, [self, q, pipeIndex](Page reply) {
            if (self) {
                self->OnTranslatedReply(q, pipeIndex, reply);
            }
        }));
}

void InfoPanel::OnEnglishReply(const std::string& q, int pipeIndex, const Page& reply) {
    try {
        // A reply with neither title nor text leaves the panel untouched. If only the title is
        // missing, the page counts as not found and SetWikiText clears the description.
        if (reply.first.empty() && reply.second.empty()) {
            return;
        }
        SetWikiText(!reply.first.empty(), q, reply, pipeIndex);
        if (TitleText && TitleRichText) {
            TitleRichText->SetText(TitleText->text);
        }
    } catch (const std::exception&) {
        CommonGlobals::LogAnalyticsEvent("InfoPanel", "wikiQuery",
                                         CommonGlobals::language + " - " + q);
    }
}

// Writes both labels whatever the language is; checkWikiTextLanguage decides which of them is
// visible.
void InfoPanel::SetDescription(const std::string& text) {
    if (wikiTextNormal) {
        wikiTextNormal->text = text;
    }
    if (wikiTextReversed) {
        wikiTextReversed->SetText(text);
    }
}

void InfoPanel::ClearDescription(const std::string& q, int pipeIndex) {
    panels::SetShown(WikiButton, false);
    SetDescription("");
    // Without a page title the name is rebuilt from the query, so the heading does not stay empty.
    SetLabel(&InfoPanel::TitleText, NameFromQuery(q, pipeIndex));
}

void InfoPanel::SetWikiText(bool found, const std::string& name, const Page& returnedIntro,
                            int pipeIndex) {
    if (!found) {
        ClearDescription(name, pipeIndex);
        return;
    }
    panels::SetShown(WikiButton, true);
    std::string text = WithoutEmptyHeadings(CollapseBlanks(returnedIntro.second));
    SetDescription(RemoveyWikiFormulae(text, kFormulaLine));
    SetLabel(&InfoPanel::TitleText, returnedIntro.first);
}

void InfoPanel::OnTranslatedReply(const std::string& q, int pipeIndex, const Page& reply) {
    try {
        const std::string& language = CommonGlobals::language;
        const bool rightToLeft = CommonGlobals::IsRightToLeftLanguage(language);
        if (reply.first.empty()) {
            ClearDescription(q, pipeIndex);
        } else {
            panels::SetShown(WikiButton, true);
            SetLabel(&InfoPanel::TitleText, reply.first);
            if (TitleText && TitleRichText) {
                TitleRichText->SetText(TitleText->text);
            }
            // Done before the description is set below, on the label that shows text in languages
            // the plain one does not serve.
            CommonGlobals::Instance()->RTLFix(wikiTextReversed.get());
            // Must run before CollapseBlanks, which would shrink the eight blanks to one and leave
            // no formula line to find.
            std::string text = RemoveyWikiFormulae(reply.second, kFormulaLine);
            const std::size_t notice = text.find(kSeparator);
            if (notice != std::string::npos && rightToLeft) {
                // The English fallback: shown alone, left to right, without the notice.
                text = text.substr(notice + std::string(kSeparator).size());
                SetDescription(WithoutEmptyHeadings(CollapseBlanks(text)));
                // Read again below, where it switches the right-to-left fix off, and by
                // checkWikiTextLanguage, which then picks the plain label.
                showingEnglish = true;
            } else {
                // Here the separator turns into an empty line, so the text on both sides of it is
                // kept. Right-to-left text without a separator takes this path too.
                text = WithoutEmptyHeadings(ReplaceAll(CollapseBlanks(text), kSeparator, "\n\n"));
                // The length limit applies to the regular languages only, and after the filters,
                // so removed headings do not use up any of it.
                if (CommonGlobals::IsRegularTextLanguage()) {
                    text = CutToCharacters(text, MostDescriptionCharacters);
                }
                SetDescription(text);
            }
        }
        if (wikiTextReversed) {
            // Set after the text and followed by Refresh, so the label is rebuilt with the setting
            // that suits this reply.
            wikiTextReversed->forceFix = !showingEnglish && rightToLeft;
            wikiTextReversed->Refresh();
        }
    } catch (const std::exception&) {
        // A reply that cannot be shown leaves the panel as it was.
    }
}

void InfoPanel::checkWikiTextLanguage() {
    // The plain label also serves right-to-left languages while the English fallback is shown. The
    // two labels get opposite states, so one description is visible at a time.
    const bool plain =
        CommonGlobals::IsRegularTextLanguage() ||
        (showingEnglish && CommonGlobals::IsRightToLeftLanguage(CommonGlobals::language));
    panels::SetShown(wikiTextNormal, plain);
    panels::SetShown(wikiTextReversed, !plain);
}

void InfoPanel::RestoreFontSize() {
    const std::optional<float> saved = LoadSavedSetting<float>(WikiFontSizeKey);
    if (!saved) {
        return;
    }
    if (wikiTextNormal) {
        // The plain label holds whole sizes: a saved 18.6 becomes 18. When both labels exist, the
        // slider is set twice and ends on the reversed label's 18.6.
        wikiTextNormal->fontSize = static_cast<int>(*saved);
        if (FontSizeSlider) {
            FontSizeSlider->SetValue(static_cast<float>(wikiTextNormal->fontSize));
        }
    }
    if (wikiTextReversed) {
        wikiTextReversed->fontSize = *saved;
        if (FontSizeSlider) {
            FontSizeSlider->SetValue(wikiTextReversed->fontSize);
        }
    }
}

void InfoPanel::SaveWikiTextFontSize(float value) {
    if (wikiTextReversed) {
        wikiTextReversed->fontSize = value;
    }
    if (wikiTextNormal) {
        wikiTextNormal->fontSize = static_cast<int>(value);
    }
    // Stores the unrounded value, which RestoreFontSize reads back under the same key.
    save::Save(WikiFontSizeKey, value);
}

}  // namespace Orvenna
