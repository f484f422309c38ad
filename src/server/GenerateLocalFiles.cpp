/*
 * Connects the app's text resources to the JSON parsers: a resource is loaded by name and its text
 * goes to the parser for that format, with systems read in the Local variant. The records are
 * returned to the caller, except for the nomenclators, which are written to a save file. FromScene
 * gives access to the instance set in scene data.
 */
#include "server/GenerateLocalFiles.h"

#include <stdexcept>

#include "model/CoreLinks.h"
#include "model/SaveTypes.h"
#include "platform/save/SaveFile.h"
#include "server/LocalDatabaseParser.h"
#include "server/SystemRecordParser.h"
#include "server/TextResources.h"

// Returns a reference to the object that CoreLinks points to, not a copy, so it must not be used
// after that object is gone.
const GenerateLocalFiles& GenerateLocalFiles::FromScene() {
    const GenerateLocalFiles* parser = CoreLinks::LocalParser();
    if (parser == nullptr) {
        throw std::runtime_error("CommonGlobals.loadLocalDB is not set in scene data");
    }
    return *parser;
}

std::vector<ObjectInfo> GenerateLocalFiles::ParseComponents(const engine::TextAsset& asset) const {
    const json::JsonNode root = SystemRecordParser::ParseDocument(asset.text);
    return SystemRecordParser::Systems(root, SystemRecordParser::Variant::Local);
}

std::vector<ComponentPtr> GenerateLocalFiles::component(const json::JsonNode& node) const {
    return SystemRecordParser::Components(node, SystemRecordParser::Variant::Local);
}

std::vector<ObjectInfo> GenerateLocalFiles::GenerateComponents(const std::string& assetName) const {
    // The pointer returned by Load is a temporary that lives until the end of this statement,
    // which covers the whole parse.
    return ParseComponents(*TextResources::Load(assetName));
}

std::vector<AutocompleteItem> GenerateLocalFiles::GenerateAutocompleteList(
    const std::string& assetName) const {
    return LocalDatabaseParser::AutocompleteList(TextResources::Load(assetName)->text);
}

std::vector<GalacticObject> GenerateLocalFiles::GenerateS1(const std::string& assetName) const {
    return GalacticStructureParser::Parse(TextResources::Load(assetName)->text);
}

void GenerateLocalFiles::GenerateNomenclators() const {
    const engine::TextAssetPtr asset = TextResources::Load("S2Noms");
    // Parsed before anything is saved, so text that cannot be read throws while both saved entries
    // are still untouched.
    const std::vector<GalaxyType> types = LocalDatabaseParser::GalaxyTypes(asset->text);
    const save::SaveFile file(NomenclatorFile);
    file.Save("GalaxyType", types);
    file.Save("Nomenclators", asset->text);
}

GradientKeys GenerateLocalFiles::CreateGradient(int gradientKeys, int alphaKeys,
                                                const std::vector<std::string>& gradientColors,
                                                const std::vector<float>& gradientTimes) {
    return GalacticStructureParser::CreateGradient(gradientKeys, alphaKeys, gradientColors,
                                                   gradientTimes);
}
