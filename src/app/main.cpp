#include <CLI/CLI.hpp>

#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Device.h"
#include "platform/engine/Log.h"
#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "scenes/AppReset.h"
#include "scenes/SceneRegistry.h"

namespace {

struct Options {
    std::string scene = "Main Menu - Halcyra";
    int frames = 120;
    int frameRate = 60;
};

int Run(const Options& options) {
    scenes::ResetApp();
    engine::Device::ReadFromHost();
    scenes::RegisterAllScenes();
    engine::Application::targetFrameRate = options.frameRate;
    engine::Loop::UseRealTime();
    engine::Scene* scene = engine::SceneManager::LoadSceneNow(options.scene);
    if (scene == nullptr) {
        return 2;
    }
    engine::Log::Line("Scene '" + scene->name() + "' loaded");
    for (int frame = 0; frame < options.frames && !engine::Application::quitRequested(); ++frame) {
        engine::Loop::Step();
    }
    engine::Log::Line("Stepped " + std::to_string(engine::Time::frameCount()) + " frames in " +
                      std::to_string(engine::Time::realtimeSinceStartup()) + " s");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"Orvenna: a 3D astronomy explorer, run headless"};
    app.add_option("--scene", options.scene, "Scene to start")
        ->check(CLI::IsMember(scenes::MainMenuScenes()));
    app.add_option("--frames", options.frames, "Frames to step")->check(CLI::Range(0, 10000000));
    app.add_option("--fps", options.frameRate, "Target frame rate")->check(CLI::Range(1, 1000));
    CLI11_PARSE(app, argc, argv);
    return Run(options);
}
