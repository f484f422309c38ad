#pragma once

#include <string>
#include <vector>

#include "dataserver/Catalogue.h"
#include "dataserver/Exchange.h"

namespace dataserver {

// The English strings of a query text: each one follows "&q=" ("&q=Moon&q=Comet").
std::vector<std::string> QueryStrings(const std::string& text);

// "StringTranslationV3": each string of "text" in the language "target", from the shipped
// translations; a string they lack comes back as it is, since there is no translation
// service behind this server. 400 without a target or a query text.
Reply Translations(const Catalogue& catalogue, const Form& form);

// "GoogleLanguages/<language>": the languages on offer, each named in `language`; plain
// JSON. 400 for a language that is not a code.
Reply LanguageList(const Catalogue& catalogue, const std::string& language);

}  // namespace dataserver
