#pragma once

#include <string>
#include <vector>

#include "model/ObjectInfo.h"

namespace scenes {

// The system named name in a database; null when there is none.
const ObjectInfo* FindSystem(const std::vector<ObjectInfo>& systems, const std::string& name);

// False when the record holds no orbital period (0, or the catalogue's 100-day stand-in).
bool PeriodIsKnown(const SystemComponent& body);

// A readable text of one system record: its name, type, distance and sector cell, then every
// body of its tree indented by depth with the values its record knows; a missing value is left
// out. Ends with a newline.
std::string SystemSummary(const ObjectInfo& system);

}  // namespace scenes
