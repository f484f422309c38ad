#pragma once

#include "flight/Player.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "sector/Scene3Globals.h"

namespace scenes {

// The walking player on the sector scene's ship body: the parent the character and its flags
// live under, the default character, weather, flag and effect templates, the character's follow
// camera, and the walking-mode buttons (walk, back to the ship, plant a flag, jump, hide) bound
// to it; the jump button and the shield's flash (fakeShield) answer the player's signals. The
// time slider also runs the weather particles at its speed.
Orvenna::SectorScene::S3::Player* BuildWalkingPlayer(Scene3Globals& globals,
                                                     engine::GameObject& ship, engine::Scene* scene,
                                                     engine::Ref<engine::GameObject> fakeShield);

}  // namespace scenes
