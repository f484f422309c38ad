#include "scenes/MainMenuScene.h"

#include <exception>

#include "core/CommonGlobals.h"
#include "core/Languages.h"
#include "core/SceneGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonNode.h"
#include "server/GenerateLocalFiles.h"
#include "server/TextResources.h"

namespace scenes {

std::vector<std::string> LoadStringTable(const std::string& name) {
    std::vector<std::string> strings;
    try {
        const engine::TextAssetPtr asset = TextResources::Load("strings/" + name);
        const json::JsonParseResult parsed = json::JsonNode::Parse(asset->text);
        if (!parsed.Ok() || !parsed.root.IsArray()) {
            engine::Log::Line("The string table " + name + " is not a JSON list");
            return strings;
        }
        for (const json::JsonNode& entry : parsed.root.Elements()) {
            strings.push_back(entry.AsString());
        }
    } catch (const std::exception& failure) {
        engine::Log::Line("Cannot load the string table " + name + ": " + failure.what());
    }
    return strings;
}

void AddCommonGlobals(engine::Scene& scene) {
    engine::GameObject* object = engine::GameObject::Create("CommonGlobals", &scene);
    auto* parser = object->AddComponent<GenerateLocalFiles>();
    auto* globals = object->AddComponent<CommonGlobals>();
    globals->loadLocalDB = parser;
    globals->CommonStrings = LoadStringTable("CommonStrings");
}

void AddHalcyraGlobals(engine::Scene& scene) {
    auto* globals =
        engine::GameObject::Create("HalcyraGlobals", &scene)->AddComponent<HalcyraGlobals>();
    globals->HalcyraStrings = LoadStringTable("HalcyraStrings");
    globals->HalcyraTipStrings = LoadStringTable("HalcyraTipStrings");
    globals->HalcyraTutorialStrings = LoadStringTable("HalcyraTutorialStrings");
}

namespace {

void AddOrvennaGlobals(engine::Scene& scene) {
    auto* globals =
        engine::GameObject::Create("OrvennaGlobals", &scene)->AddComponent<OrvennaGlobals>();
    globals->GalaxyStrings = LoadStringTable("GalaxyStrings");
    globals->GalaxyTipStrings = LoadStringTable("GalaxyTipStrings");
    globals->GalaxyTutorialStrings = LoadStringTable("GalaxyTutorialStrings");
}

}  // namespace

void BuildMainMenu(engine::Scene& scene, MainMenuEdition edition) {
    // The menu canvas every edition's menu hangs from.
    engine::GameObject::Create("Canvas", &scene);
    AddCommonGlobals(scene);
    // The edition tables come before the language logic, which translates them as it wakes.
    if (edition.galaxy) {
        AddOrvennaGlobals(scene);
    }
    if (edition.sector) {
        AddHalcyraGlobals(scene);
    }
    engine::GameObject::Create("Languages", &scene)->AddComponent<Languages>();
    engine::GameObject::Create("SceneGlobals", &scene)->AddComponent<SceneGlobals>();
}

}  // namespace scenes
