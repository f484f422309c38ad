#include <CLI/CLI.hpp>

#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "core/Languages.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/save/SaveFile.h"
#include "scenes/AppReset.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SystemSummary.h"

namespace {

// The frames the local database may take to arrive before the app gives up on it.
constexpr int kLocalDBFrames = 240;

struct Options {
    std::string edition = "Halcyra";
    std::string system = "The Solar System";
    std::optional<std::string> language;
    std::optional<std::string> saveDir;
    int frames = 120;
    int frameRate = 60;
};

const std::map<std::string, std::string>& EditionScenes() {
    static const std::map<std::string, std::string> scenes = {
        {"Orvenna", "Main Menu - Orvenna"},
        {"Halcyra", "Main Menu - Halcyra"},
        {"Vantor", "Main Menu - Orvenna Vantor"}};
    return scenes;
}

// The language the user asked for counts as their choice, as a pick from the menu's list would.
void ApplyOptions(const Options& options) {
    if (options.saveDir) {
        save::SaveFile::SetDirectory(*options.saveDir);
    }
    if (options.language) {
        save::Save(Languages::LanguageKey, *options.language);
    }
}

// Loads the shipped system database over frames; false when it did not arrive.
bool LoadLocalDatabase() {
    HalcyraGlobals::Instance()->LoadLocalDB();
    return engine::Loop::RunUntil([] { return !HalcyraGlobals::firstRunOfLocalDB; },
                                  kLocalDBFrames);
}

int PrintSystem(const std::string& name) {
    if (!LoadLocalDatabase()) {
        std::cout << "The local database could not be loaded\n";
        return 1;
    }
    const ObjectInfo* system = scenes::FindSystem(HalcyraGlobals::LocalObjects, name);
    if (system == nullptr) {
        std::cout << "No system named \"" << name << "\" in the local database\n";
        return 1;
    }
    std::cout << scenes::SystemSummary(*system);
    return 0;
}

int Run(const Options& options) {
    scenes::ResetApp();
    engine::Device::ReadFromHost();
    ApplyOptions(options);
    scenes::RegisterAllScenes();
    engine::Application::targetFrameRate = options.frameRate;
    engine::Loop::UseRealTime();
    engine::Scene* scene = engine::SceneManager::LoadSceneNow(EditionScenes().at(options.edition));
    if (scene == nullptr) {
        return 2;
    }
    engine::Log::Line("Scene '" + scene->name() + "' loaded");
    for (int frame = 0; frame < options.frames && !engine::Application::quitRequested(); ++frame) {
        engine::Loop::Step();
    }
    engine::Log::Line("Stepped " + std::to_string(engine::Time::frameCount()) + " frames in " +
                      std::to_string(engine::Time::realtimeSinceStartup()) + " s");
    return PrintSystem(options.system);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Orvenna: a 3D astronomy explorer, run headless"};
    app.add_option("--edition", options.edition, "Edition to start")
        ->check(CLI::IsMember({"Orvenna", "Halcyra", "Vantor"}));
    app.add_option("--system", options.system, "System whose record is printed");
    // Letters and dashes only: the code ends up in request addresses and the save file.
    app.add_option("--language", options.language, "UI language code, such as \"de\"")
        ->check(CLI::Validator(
            [](std::string& code) {
                const bool valid = !code.empty() && code.size() <= 16 &&
                                   code.find_first_not_of(
                                       "abcdefghijklmnopqrstuvwxyz"
                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ-") == std::string::npos;
                return valid ? std::string() : std::string("not a language code: " + code);
            },
            "CODE"));
    app.add_option("--save-dir", options.saveDir, "Folder of the save files");
    app.add_option("--frames", options.frames, "Frames to step")->check(CLI::Range(0, 10000000));
    app.add_option("--fps", options.frameRate, "Target frame rate")->check(CLI::Range(1, 1000));
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
