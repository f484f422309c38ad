#include "sector/Scene3GlobalsLinks.h"

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/GameObject.h"

bool Scene3GlobalsLinks::switchJoysticks() {
    return CommonGlobals::switchJoysticks;
}
void Scene3GlobalsLinks::SetSwitchJoysticks(bool value) {
    CommonGlobals::switchJoysticks = value;
}

int Scene3GlobalsLinks::scene() {
    return CommonGlobals::scene;
}
void Scene3GlobalsLinks::SetScene(int value) {
    CommonGlobals::scene = value;
}

bool Scene3GlobalsLinks::itsRatingTime() {
    return CommonGlobals::itsRatingTime;
}
void Scene3GlobalsLinks::SetItsRatingTime(bool value) {
    CommonGlobals::itsRatingTime = value;
}

bool Scene3GlobalsLinks::duringTutorial() {
    return CommonGlobals::duringTutorial;
}
void Scene3GlobalsLinks::SetDuringTutorial(bool value) {
    CommonGlobals::duringTutorial = value;
}

engine::Transform* Scene3GlobalsLinks::SceneShipParent() {
    engine::GameObject* parent = CommonGlobals::SceneShipParent.get();
    return parent != nullptr ? parent->transform() : nullptr;
}
void Scene3GlobalsLinks::SetSceneShipParent(engine::Transform* value) {
    CommonGlobals::SceneShipParent = value != nullptr ? value->gameObject() : nullptr;
}

// The joystick widget's class is not built yet, so the joysticks are held here as components.
engine::Component* Scene3GlobalsLinks::lookJoystick() {
    return lookJoystick_.get();
}
engine::Component* Scene3GlobalsLinks::moveJoystick() {
    return moveJoystick_.get();
}
void Scene3GlobalsLinks::SetJoysticks(engine::Component* look, engine::Component* move) {
    lookJoystick_ = look;
    moveJoystick_ = move;
}

bool Scene3GlobalsLinks::jovianDust() {
    return HalcyraGlobals::jovianDust;
}
void Scene3GlobalsLinks::SetJovianDust(bool value) {
    HalcyraGlobals::jovianDust = value;
}

bool Scene3GlobalsLinks::useTerrainPlanets() {
    return HalcyraGlobals::useTerrainPlanets;
}
void Scene3GlobalsLinks::SetUseTerrainPlanets(bool value) {
    HalcyraGlobals::useTerrainPlanets = value;
}

float Scene3GlobalsLinks::triangleSize() {
    return HalcyraGlobals::triangleSize;
}
void Scene3GlobalsLinks::SetTriangleSize(float value) {
    HalcyraGlobals::triangleSize = value;
}

int Scene3GlobalsLinks::terrainResolution() {
    return HalcyraGlobals::terrainResolution;
}
void Scene3GlobalsLinks::SetTerrainResolution(int value) {
    HalcyraGlobals::terrainResolution = value;
}

float Scene3GlobalsLinks::terrainDetail() {
    return HalcyraGlobals::terrainDetail;
}
void Scene3GlobalsLinks::SetTerrainDetail(float value) {
    HalcyraGlobals::terrainDetail = value;
}

void Scene3GlobalsLinks::ResetStatics() {
    // The other values belong to CommonGlobals and HalcyraGlobals, which reset their own.
    lookJoystick_ = nullptr;
    moveJoystick_ = nullptr;
}
