/*
 * Reads the JSON country table into CommonGlobals::CountryList and supplies what a list needs to
 * show a country: its name, the test for its flag and the binding of labels and image.
 * LoadCountryList has to run before the list is walked, and leaves the parsing and ordering to
 * ReadCountries. Names and binding follow CommonGlobals::language as it is at the call, while the
 * order of the table is fixed when it is loaded.
 */
#include "menus/CountryTable.h"

#include <exception>
#include <utility>

#include "core/CommonGlobals.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonNode.h"
#include "platform/text/Case.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "server/JsonReadError.h"
#include "server/SystemRecordParser.h"
#include "server/TextResources.h"

namespace menus::countries {
namespace {

constexpr engine::Color kPlainColour{1, 1, 1, 1};

NullableString TextOf(const json::JsonNode& element, const char* key) {
    const json::JsonNode node = element[key];
    // A missing key and a JSON null come out the same, as no value; an empty string stays an empty
    // string.
    if (!node.Exists() || node.IsNull()) {
        return std::nullopt;
    }
    return node.AsString();
}

std::vector<GoogleLanguages> TranslationsOf(const json::JsonNode& element) {
    std::vector<GoogleLanguages> translations;
    for (const json::JsonNode& entry : element["Translation"].Elements()) {
        translations.emplace_back(TextOf(entry, "value"), TextOf(entry, "code"));
    }
    return translations;
}

// Hebrew-script languages keep the label's own shaping; the other right-to-left ones need it
// forced.
bool ForcesRightToLeft(const std::string& language) {
    // "iw" is the older code for Hebrew and "he" the current one, so both are tested.
    return CommonGlobals::IsRightToLeftLanguage(language) && language != "iw" && language != "he";
}

}  // namespace

std::vector<Countries> ReadCountries(const std::string& text, const std::string& language) {
    const json::JsonNode root = SystemRecordParser::ParseDocument(text);
    if (!root.IsArray()) {
        throw JsonReadError(json::JsonError::UnsupportedOperation,
                            "the country table is not an array");
    }
    // Two lists keep the file order within each part: for "de", a file with France (fr), Austria
    // (de) and Germany (de) gives Austria, Germany, France. A country without a language equals no
    // language and goes to the others.
    std::vector<Countries> own;
    std::vector<Countries> others;
    for (const json::JsonNode& element : root.Elements()) {
        // One bad entry rejects the whole table. The global list is assigned after this function
        // returns, so it is never left half filled.
        if (!element.IsObject()) {
            throw JsonReadError(json::JsonError::UnsupportedOperation,
                                "an entry of the country table is not an object");
        }
        Countries country(TextOf(element, "Country"), TextOf(element, "Language"),
                          TranslationsOf(element));
        (country.LANGUAGE == language ? own : others).push_back(std::move(country));
    }
    own.insert(own.end(), std::make_move_iterator(others.begin()),
               std::make_move_iterator(others.end()));
    return own;
}

void LoadCountryList() {
    // A filled list is kept as it is. After a failure the list is still empty, so the next call
    // tries again.
    if (!CommonGlobals::CountryList.empty()) {
        return;
    }
    try {
        CommonGlobals::CountryList =
            ReadCountries(TextResources::Load(Resource)->text, CommonGlobals::language);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("The country table cannot be read: ") + failure.what());
    }
}

std::string ShownName(const Countries& country) {
    std::string name = country.COUNTRY.value_or("");
    if (!country.TRANSLATIONS) {
        return name;
    }
    for (const GoogleLanguages& translation : *country.TRANSLATIONS) {
        if (translation.CODE == CommonGlobals::language) {
            name = translation.LANGUAGE.value_or("");
        }
    }
    return name;
}

bool IsFlagOf(const engine::SpritePtr& flag, const std::string& country) {
    // A null picture belongs to no country; testing it first also keeps its name from being read
    // through null.
    return flag && text::FoldCase(flag->name) == text::FoldCase(country);
}

void BindNameAndFlag(ui::Text* plain, ui::RichText* rich, ui::Image* image, const std::string& name,
                     const engine::SpritePtr& flag) {
    if (image != nullptr) {
        image->sprite = nullptr;
    }
    if (plain != nullptr) {
        plain->text = name;
    }
    if (rich != nullptr) {
        rich->SetText(name);
    }
    if (image != nullptr) {
        image->sprite = flag;
    }
    if (plain != nullptr) {
        plain->color = kPlainColour;
    }
    // Comes after SetText so that it finds this row's name in the label and not the previous one.
    CommonGlobals::Instance()->RTLFix(rich);
    CommonGlobals::IsRegularTextLanguage(plain ? plain->gameObject() : nullptr,
                                         rich ? rich->gameObject() : nullptr);
    if (rich != nullptr && ForcesRightToLeft(CommonGlobals::language)) {
        // Set before Refresh, so that the refresh already works with it.
        rich->forceFix = true;
        rich->Refresh();
    }
}

}  // namespace menus::countries
