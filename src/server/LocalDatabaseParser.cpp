/*
 * Reads two JSON formats into records: autocomplete entries, and galaxy types with their links and
 * categories. Both entry points parse the text, insist on an array at the root and convert each
 * element through a helper in the unnamed namespace. One bad element throws, so a partial list is
 * not returned.
 */
#include "server/LocalDatabaseParser.h"

#include <string>

#include "server/LocalJson.h"
#include "server/SystemRecordParser.h"

namespace {

using json::JsonNode;
using localjson::RequireContainer;

AutocompleteItem ParseAutocompleteItem(const JsonNode& node) {
    RequireContainer(node, "an autocomplete entry");
    AutocompleteItem item;
    item.SYSTEMNAME = node["SystemName"].AsString();
    const JsonNode names = node["ObjectName"];
    // OBJECTNAME is assigned only for an array. An absent key or a plain value leaves it as
    // constructed, while an empty array gives an empty list.
    if (names.IsArray()) {
        std::vector<std::string> objectNames;
        for (const JsonNode& name : names.Elements()) {
            objectNames.push_back(name.AsString());
        }
        item.OBJECTNAME = std::move(objectNames);
    }
    return item;
}

NOM_GalaxyType ParseCategory(const JsonNode& node) {
    RequireContainer(node, "an element of \"CATEGORIES\"");
    return NOM_GalaxyType(node["CODE"].AsString(), node["ECCENTRICITY"].AsFloat(),
                          node["TWIST"].AsFloat());
}

GalaxyType ParseGalaxyType(const JsonNode& node) {
    RequireContainer(node, "a galaxy type");
    std::vector<std::string> links;
    for (const JsonNode& link : node["LINK"].Elements()) {
        // A link must be an object, of which only "NAME" is kept; a bare text in the array throws.
        RequireContainer(link, "an element of \"LINK\"");
        links.push_back(link["NAME"].AsString());
    }
    std::vector<NOM_GalaxyType> categories;
    for (const JsonNode& category : node["CATEGORIES"].Elements()) {
        categories.push_back(ParseCategory(category));
    }
    // CODE here is the galaxy type's own; each category carries a separate CODE, read in
    // ParseCategory.
    return GalaxyType(node["NAME"].AsString(), node["CODE"].AsString(), std::move(links),
                      std::move(categories), std::nullopt);
}

}  // namespace

std::vector<AutocompleteItem> LocalDatabaseParser::AutocompleteList(std::string_view text) {
    const JsonNode root =
        localjson::RequireArray(SystemRecordParser::ParseDocument(text), "the autocomplete list");
    std::vector<AutocompleteItem> items;
    items.reserve(root.Count());
    for (const JsonNode& element : root.Elements()) {
        items.push_back(ParseAutocompleteItem(element));
    }
    return items;
}

std::vector<GalaxyType> LocalDatabaseParser::GalaxyTypes(std::string_view text) {
    const JsonNode root =
        localjson::RequireArray(SystemRecordParser::ParseDocument(text), "the galaxy types");
    std::vector<GalaxyType> types;
    for (const JsonNode& element : root.Elements()) {
        types.push_back(ParseGalaxyType(element));
    }
    return types;
}
