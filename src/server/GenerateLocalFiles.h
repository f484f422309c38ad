#pragma once

#include <string>
#include <vector>

#include "model/AutocompleteItem.h"
#include "model/GalacticObject.h"
#include "model/ObjectInfo.h"
#include "model/SystemComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/TextAsset.h"
#include "platform/json/JsonNode.h"
#include "server/GalacticStructureParser.h"

// The parser of the app's own JSON databases. It keeps no state between calls; failures are
// raised to the caller (JsonReadError, GalacticStructureError, TextResourceError), which keeps
// its previous list.
class GenerateLocalFiles : public engine::Component {
public:
    // The file the galaxy nomenclators are written to, apart from the default save file.
    static constexpr const char* NomenclatorFile = "S2NomsCommon.bytes";

    // The parser that scene data sets on CommonGlobals::loadLocalDB; throws when it is
    // not set.
    static const GenerateLocalFiles& FromScene();

    // Every system of a local database, in document order.
    std::vector<ObjectInfo> ParseComponents(const engine::TextAsset& asset) const;
    // The local variant of the component-array parser.
    std::vector<ComponentPtr> component(const json::JsonNode& node) const;

    // The systems of the text resource assetName.
    std::vector<ObjectInfo> GenerateComponents(const std::string& assetName) const;
    // The name-completion list of the text resource assetName.
    std::vector<AutocompleteItem> GenerateAutocompleteList(const std::string& assetName) const;
    // The galactic structures of the text resource assetName.
    std::vector<GalacticObject> GenerateS1(const std::string& assetName) const;
    // Parses the text resource "S2Noms" and saves its galaxy types under "GalaxyType" and its
    // text under "Nomenclators" in NomenclatorFile.
    void GenerateNomenclators() const;

    // A layer's star-colour gradient keys (see GalacticStructureParser::CreateGradient).
    static GradientKeys CreateGradient(int gradientKeys, int alphaKeys,
                                       const std::vector<std::string>& gradientColors,
                                       const std::vector<float>& gradientTimes);
};
