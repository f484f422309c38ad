#pragma once

#include <string>
#include <vector>

#include "model/ObjectInfo.h"

namespace scenes {

// The system named name in a database; null when there is none.
const ObjectInfo* FindSystem(const std::vector<ObjectInfo>& systems, const std::string& name);

// A readable text of one system record: its name, type, distance and sector cell, then every
// body of its tree indented by depth with its main values. Ends with a newline.
std::string SystemSummary(const ObjectInfo& system);

}  // namespace scenes
