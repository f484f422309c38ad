/*
 * Builds the sector view in an otherwise empty scene and checks how its cell fields write to the
 * sector coordinates, and that the star sprites are there after the start. The globals are built
 * first because the view is built from them, and one frame then starts both. The coordinates are
 * static, so a test must reset them itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Loop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/InputField.h"
#include "scenes/HalcyraScene.h"
#include "scenes/SectorGlobalsTemplate.h"
#include "sector/FloatingSpawnerSector.h"
#include "sector/Scene3Globals.h"
#include "support/AppTest.h"

namespace {

class SectorViewSceneTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The registered scene builds nothing, so the two builders below supply all that the tests
        // use.
        engine::SceneManager::RegisterScene("Sector view", [](engine::Scene&) {});
        engine::Scene* scene = engine::SceneManager::LoadSceneNow("Sector view");
        ASSERT_NE(scene, nullptr);
        globals = scenes::BuildSectorGlobals(*scene);
        view = scenes::BuildSectorView(*scene, *globals);
        engine::Loop::Step();
    }

    Scene3Globals* globals = nullptr;
    FloatingSpawnerSector* view = nullptr;
};

TEST_F(SectorViewSceneTest, EndingAnEditOfACellFieldSetsThatAxisOnly) {
    struct Case {
        const char* what;
        // A pointer to member lets one loop reach the three input fields of the view, while the
        // axis points straight at the static coordinate.
        engine::Ref<ui::InputField> FloatingSpawnerSector::*field;
        int* axis;
    };
    const Case cases[] = {{"x", &FloatingSpawnerSector::ChangeSectorX, &Scene3Globals::sectorX},
                          {"y", &FloatingSpawnerSector::ChangeSectorY, &Scene3Globals::sectorY},
                          {"z", &FloatingSpawnerSector::ChangeSectorZ, &Scene3Globals::sectorZ}};
    int typed = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All axes return to 0, and the typed number grows from 4 to 6, so a value left by an
        // earlier case cannot pass for the new one.
        Scene3Globals::sectorX = Scene3Globals::sectorY = Scene3Globals::sectorZ = 0;
        ui::InputField* field = (view->*c.field).get();
        ASSERT_NE(field, nullptr);
        field->ActivateInputField();
        field->SetText(std::to_string(typed));
        EXPECT_EQ(*c.axis, 0) << "a change of the text alone sets nothing";
        // Leaving the field ends the edit, and that is the moment the coordinate is written.
        field->DeactivateInputField();
        EXPECT_EQ(*c.axis, typed);
        // With the edited axis already equal to the typed number, the sum matches only if the
        // other two add nothing: 4 + 0 + 0 = 4.
        EXPECT_EQ(Scene3Globals::sectorX + Scene3Globals::sectorY + Scene3Globals::sectorZ, typed)
            << "another axis changed";
        ++typed;
    }
}

// The globals publish their scene data when the scene starts; the view draws with that.
TEST_F(SectorViewSceneTest, TheStartedSceneHasTheBillboardSprites) {
    for (const auto* sprite :
         {&Scene3Globals::UnknownStarSprite, &Scene3Globals::DefaultStarSprite,
          &Scene3Globals::LdwarfStarSprite, &Scene3Globals::YdwarfStarSprite}) {
        EXPECT_NE(*sprite, nullptr);
    }
}

}  // namespace
