#pragma once

#include <vector>

#include "model/ObjectInfo.h"
#include "model/SystemComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/TextAsset.h"
#include "platform/json/JsonNode.h"

// The parser of the app's own JSON databases. It keeps no state between calls; failures are
// raised to the caller (JsonReadError), which keeps its previous list.
class GenerateLocalFiles : public engine::Component {
public:
    // Every system of a local database, in document order.
    std::vector<ObjectInfo> ParseComponents(const engine::TextAsset& asset) const;
    // The local variant of the component-array parser.
    std::vector<ComponentPtr> component(const json::JsonNode& node) const;
};
