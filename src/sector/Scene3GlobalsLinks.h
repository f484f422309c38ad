#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

// The settings and handles of the app-wide and edition globals that the sector scene reads and
// writes: the joystick side swap, the edition code, the rating and tutorial flags, the ship
// parent, the joysticks, and the terrain and dust settings of the graphics profile. They live in
// CommonGlobals and HalcyraGlobals; the joysticks are kept here until the joystick widget exists.
class Scene3GlobalsLinks {
public:
    // CommonGlobals
    static bool switchJoysticks();
    static void SetSwitchJoysticks(bool value);
    // Edition code: 0 galaxy view only, 1 star systems and sectors, 2 both.
    static int scene();
    static void SetScene(int value);
    static bool itsRatingTime();
    static void SetItsRatingTime(bool value);
    static bool duringTutorial();
    static void SetDuringTutorial(bool value);
    static engine::Transform* SceneShipParent();
    static void SetSceneShipParent(engine::Transform* value);
    static engine::Component* lookJoystick();
    static engine::Component* moveJoystick();
    static void SetJoysticks(engine::Component* look, engine::Component* move);

    // HalcyraGlobals
    static bool jovianDust();
    static void SetJovianDust(bool value);
    static bool useTerrainPlanets();
    static void SetUseTerrainPlanets(bool value);
    static float triangleSize();
    static void SetTriangleSize(float value);
    static int terrainResolution();
    static void SetTerrainResolution(int value);
    static float terrainDetail();
    static void SetTerrainDetail(float value);

    static void ResetStatics();

private:
    static inline engine::Ref<engine::Component> lookJoystick_;
    static inline engine::Ref<engine::Component> moveJoystick_;
};
