// Right-to-left text and paired labels.

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

// Codes are compared whole and case-sensitively, so "ar" is found here while a regional form such
// as "ar-EG" is not.
constexpr std::array<std::string_view, 5> kArabicScript = {"ar", "ps", "ur", "fa", "sd"};
constexpr std::array<std::string_view, 3> kHebrewScript = {"iw", "he", "yi"};
// The rich labels' fonts lack the glyphs of these languages.
constexpr std::array<std::string_view, 26> kPlainText = {
    "zh-TW", "hy", "zh", "ja", "kn", "ko", "my", "ne", "pa", "hi", "mr", "si", "ta",
    "te",    "th", "ru", "be", "bn", "uk", "bg", "kk", "ky", "mk", "mn", "sr", "tg"};

// Left-aligned rich labels turn right-aligned; the vertical flag stays.
namespace Align = ui::TextAlignment;
constexpr std::array<std::pair<int, int>, 6> kMirroredAlignments = {{
    {Align::Top | Align::Left, Align::Top | Align::Right},
    {Align::Middle | Align::Left, Align::Middle | Align::Right},
    {Align::Bottom | Align::Left, Align::Bottom | Align::Right},
    {Align::Baseline | Align::Left, Align::Baseline | Align::Right},
    {Align::Midline | Align::Left, Align::Midline | Align::Right},
    {Align::Capline | Align::Left, Align::Capline | Align::Right},
}};

// One template serves the three tables although their lengths differ, because the length is part
// of an array's type.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& set, const std::string& code) {
    return std::find(set.begin(), set.end(), code) != set.end();
}

}  // namespace

// The whole value has to equal a table entry: Top | Left becomes Top | Right, while centred and
// right-aligned values come back unchanged. A second pass over an already mirrored label therefore
// changes nothing, which matters because SyncTexts runs RTLFix on the same label at each call.
int CommonGlobals::MirroredAlignment(int alignment) {
    for (const auto& [before, after] : kMirroredAlignments) {
        if (alignment == before) {
            return after;
        }
    }
    return alignment;
}

bool CommonGlobals::IsArabicScriptLanguage(const std::string& code) {
    return Contains(kArabicScript, code);
}

bool CommonGlobals::IsHebrewScriptLanguage(const std::string& code) {
    return Contains(kHebrewScript, code);
}

bool CommonGlobals::IsRightToLeftLanguage(const std::string& code) {
    return IsArabicScriptLanguage(code) || IsHebrewScriptLanguage(code);
}

// Changes the label in place and returns the same pointer, or null for null. Languages written
// left to right leave before the alignment step, so their labels keep both font and alignment.
ui::RichText* CommonGlobals::RTLFix(ui::RichText* text) {
    if (text == nullptr) {
        return nullptr;
    }
    if (IsArabicScriptLanguage(language)) {
        text->font = arabicFont;
    } else if (IsHebrewScriptLanguage(language)) {
        text->font = hebrewFont;
        text->preserveNumbers = true;
        text->Refresh();
    } else {
        return text;
    }
    text->alignment = MirroredAlignment(text->alignment);
    return text;
}

// The text is copied first, then fitted to the writing direction, and last the pair is switched to
// the label that suits the language. Both labels must be present, otherwise neither is touched.
void CommonGlobals::SyncTexts(ui::Text* regularText, ui::RichText* RichText) {
    if (RichText == nullptr || regularText == nullptr) {
        return;
    }
    RichText->SetText(regularText->text);
    Instance()->RTLFix(RichText);
    IsRegularTextLanguage(regularText->gameObject(), RichText->gameObject());
}

// Unlike the overload without arguments, this one acts on the objects: for a plain-text language
// it shows the normal label and hides the rich one. For other languages it leaves both as they
// are, so it does not bring a hidden rich label back.
void CommonGlobals::IsRegularTextLanguage(engine::GameObject* NormalTextObject,
                                          engine::GameObject* RichTextObject) {
    if (!IsRegularTextLanguage()) {
        return;
    }
    if (NormalTextObject != nullptr) {
        NormalTextObject->SetActive(true);
    }
    if (RichTextObject != nullptr) {
        RichTextObject->SetActive(false);
    }
}

bool CommonGlobals::IsRegularTextLanguage() {
    return Contains(kPlainText, language);
}
