#pragma once

#include <sstream>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/maths/Color.h"

// Small helpers that several of the scene builders and summaries share.
namespace scenes {

// A plain object named name under parent.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name);
// A material of the given shader, named as scene data names it.
engine::MaterialPtr Named(const std::string& name, const std::string& shader);
// The object hidden, for building it in one expression.
engine::GameObject* Hidden(engine::GameObject* object);
// A slow turn of its own that the object's pitch and yaw stand for.
void AddAutoRotation(engine::GameObject* object, float speed);

// A summary's number with up to two decimals, and with up to four.
std::string Number(double value);
std::string FineNumber(double value);
// An object's name without the mark its copies carry.
std::string ShownName(const engine::GameObject& object);
// "#RRGGBB".
std::string Hex(engine::Color color);
// "  label: value" when there is a value.
void Field(std::ostringstream& out, const char* label, const std::string& value);

}  // namespace scenes
