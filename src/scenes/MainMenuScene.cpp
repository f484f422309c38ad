/*
 * Assembles a main-menu scene from code, with two edition flags choosing which globals, labels and
 * controller it gets. The canvas and the common globals come first, then the edition tables, the
 * language logic and the scene globals, because later steps read or register with earlier ones.
 * The panels and the buttons that open them are the same for every edition, and the edition's own
 * menu is built last on the finished canvas. String tables are loaded through one tolerant loader,
 * so a bad table costs its texts and not the menu.
 */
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
#include "scenes/AboutPages.h"
#include "scenes/GalaxyMainMenu.h"
#include "scenes/GalaxySprites.h"
#include "scenes/GalaxyTemplates.h"
#include "scenes/MenuPanels.h"
#include "scenes/MenuPlanetTemplate.h"
#include "scenes/PanelSprites.h"
#include "scenes/PinBadgeTemplates.h"
#include "scenes/SceneLabels.h"
#include "scenes/SectorMainMenu.h"
#include "scenes/SettingsPages.h"
#include "scenes/TextAboveTemplate.h"
#include "scenes/UiObject.h"
#include "server/GenerateLocalFiles.h"
#include "server/TextResources.h"

namespace scenes {

// Failures are logged, not thrown. A table that does not parse, or is not a list, gives an empty
// result; if an exception comes while entries are being read, those already added are still
// returned. Callers must therefore not count on a table's length.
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
    // The parser sits on the same object as the globals, which keep a pointer to it in
    // loadLocalDB.
    auto* parser = object->AddComponent<GenerateLocalFiles>();
    auto* globals = object->AddComponent<CommonGlobals>();
    globals->loadLocalDB = parser;
    globals->CommonStrings = LoadStringTable("CommonStrings");
    globals->TextAbovePrefab = BuildTextAboveTemplate();
    SetPinBadges(*globals);
    SetPanelSprites(*globals);
}

void AddHalcyraGlobals(engine::Scene& scene) {
    auto* globals =
        engine::GameObject::Create("HalcyraGlobals", &scene)->AddComponent<HalcyraGlobals>();
    // The three tables are separate resources, so one that fails to load leaves the other two
    // filled.
    globals->HalcyraStrings = LoadStringTable("HalcyraStrings");
    globals->HalcyraTipStrings = LoadStringTable("HalcyraTipStrings");
    globals->HalcyraTutorialStrings = LoadStringTable("HalcyraTutorialStrings");
    // The menu's demo planet is made from these before any 3D scene is loaded.
    globals->VisualPrefab = BuildMenuPlanetTemplate();
    globals->CopyMatOld = engine::MakeMaterial("Standard");
    globals->CopyMatOld->name = "PlanetSurfaceOld";
    globals->genericTexture = engine::MakeTexture("GenericTexture");
}

namespace {

void AddOrvennaGlobals(engine::Scene& scene) {
    auto* globals =
        engine::GameObject::Create("OrvennaGlobals", &scene)->AddComponent<OrvennaGlobals>();
    globals->GalaxyStrings = LoadStringTable("GalaxyStrings");
    globals->GalaxyTipStrings = LoadStringTable("GalaxyTipStrings");
    globals->GalaxyTutorialStrings = LoadStringTable("GalaxyTutorialStrings");
    globals->MilkyWayPrefab = BuildMilkyWayTemplate();
    globals->AndromedaPrefab = BuildAndromedaTemplate();
    globals->SuperMassiveBlackHolePrefab = BuildSuperMassiveBlackHoleTemplate();
    SetGalaxySprites(*globals);
}

// The English texts of the menu's fixed labels, which its scene globals translate: the
// last-visited button on every menu, the new-planet log on the star-system side, the galaxy on
// the galaxy side.
std::vector<std::string> MenuLabels(MainMenuEdition edition) {
    // The flags add up: the star-system side alone gives "Last visited" and "New planets", and
    // both sides together give all three labels.
    std::vector<std::string> labels = {"Last visited"};
    if (edition.sector) {
        labels.emplace_back("New planets");
    }
    if (edition.galaxy) {
        labels.emplace_back("Galaxy");
    }
    return labels;
}

}  // namespace

void BuildMainMenu(engine::Scene& scene, MainMenuEdition edition) {
    // The menu canvas every edition's menu hangs from.
    engine::GameObject* canvas = MakeCanvas("Canvas", scene);
    AddCommonGlobals(scene);
    // The edition tables come before the language logic, which translates them as it wakes.
    if (edition.galaxy) {
        AddOrvennaGlobals(scene);
    }
    if (edition.sector) {
        AddHalcyraGlobals(scene);
    }
    engine::GameObject::Create("Languages", &scene)->AddComponent<Languages>();
    // The scene globals must exist before the labels and view buttons below, since the labels are
    // registered with them and the buttons call them when clicked.
    SceneGlobals* moves = AddSceneGlobals(scene, canvas);
    for (const std::string& label : MenuLabels(edition)) {
        // The English text serves twice, as the name of the label's object and as the text of its
        // pair, so changing a label's wording renames its object too.
        RegisterLabels(*moves,
                       MakeNamedLabelPair(MakeUi(label, canvas->transform())->transform(), label));
    }
    BuildDisplaySettingsPanel(canvas->transform());
    BuildAssetPackPanel(canvas->transform());
    BuildLanguageMenu(canvas->transform());
    BuildAboutPage(canvas->transform());
    BuildNotificationsPage(scene, canvas->transform());
    BuildGraphicsSettingsPanel(canvas);
    BuildSoundSettingsPanel(canvas->transform());
    // Each name here must be that of a view built above, as its button does nothing but ask the
    // scene globals to jump to that name. A new panel needs an entry in this list to get a button.
    for (const char* view : {SettingsView, DownloadsView, LanguagesView, AboutView,
                             NotificationsView, GraphicsSettingsView, SoundSettingsView}) {
        BuildViewButton(*moves, canvas->transform(), view);
    }
    // Each edition's own menu controller.
    if (edition.sector && !edition.galaxy) {
        BuildSectorMainMenu(scene, canvas);
    } else if (edition.sector) {
        // Both flags are set here, because the branch above has already taken the star-system side
        // alone. The last branch takes what is left, the menus without that side.
        BuildCombinedMainMenu(scene, canvas);
    } else {
        BuildGalaxyMainMenu(scene, canvas);
    }
}

}  // namespace scenes
