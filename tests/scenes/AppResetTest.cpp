#include <filesystem>
#include <fstream>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "scenes/AppReset.h"
#include "support/AppTest.h"

namespace {

class AppResetTest : public AppTest {};

TEST_F(AppResetTest, LeavesNoSceneSignalOrSingletonBehind) {
    engine::GameObject::Create("Leftover");
    CommonGlobals::Instance();
    ui::Signals::Send("General", "Anything");
    CommonGlobals::serverDown = true;
    scenes::ResetApp();
    EXPECT_EQ(engine::SceneManager::sceneCount(), 0);
    EXPECT_TRUE(ui::Signals::History().empty());
    EXPECT_FALSE(CommonGlobals::serverDown);
    EXPECT_FALSE(CommonGlobals::HasInstance());
}

TEST_F(AppResetTest, SaveFileLinesReachTheLog) {
    save::SaveFile::SetDirectory(saveDir.Path());
    std::filesystem::create_directories(saveDir.Path());
    {
        std::ofstream junk(saveDir.Path() / "Orvennas6.orv");
        junk << "not a database";
    }
    save::Save("language", std::string("fr"));
    EXPECT_TRUE(log.Contains("Save file Orvennas6.orv cannot be read"));
    EXPECT_EQ(save::Load("language", "en"), "fr");
}

}  // namespace
