// The loaders of the shipped local databases, on damaged copies of them. The first byte picks
// the loader; each may refuse the text only with the errors it names.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "server/GalacticStructureParser.h"
#include "server/JsonReadError.h"
#include "server/LocalDatabaseParser.h"
#include "server/SystemRecordParser.h"

namespace {

void Load(std::uint8_t loader, std::string_view text) {
    switch (loader % 4) {
        case 0: {
            const json::JsonNode root = SystemRecordParser::ParseDocument(text);
            (void)SystemRecordParser::Systems(root, SystemRecordParser::Variant::Local);
            break;
        }
        case 1:
            (void)LocalDatabaseParser::AutocompleteList(text);
            break;
        case 2:
            (void)LocalDatabaseParser::GalaxyTypes(text);
            break;
        default:
            (void)GalacticStructureParser::Parse(text);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    try {
        Load(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    } catch (const JsonReadError&) {
        // text that is not JSON, or not the shape a database has
    } catch (const GalacticStructureError&) {
        // a galactic-structure recipe that cannot be made into records
    }
    return 0;
}
