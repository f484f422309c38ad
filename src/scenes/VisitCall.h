#pragma once

#include <optional>
#include <string>

#include "builder/Create3DSystemComponent.h"
#include "model/ObjectInfo.h"

namespace scenes {

// The arguments a visit from the system view hands the visited-object builder.
struct VisitCall {
    Orvenna::SectorScene::Create3DSystemComponent::SysComp sc;
    NullableString pairtype;
    NullableString parentType;
};

// The call for the body named name of the shown system, as the target pin's first visit makes
// it (a moon is built with its planet); the system's own name visits its first component. None
// when the system holds nothing of that name.
std::optional<VisitCall> VisitCallFor(const ObjectInfo& system, const std::string& name);

}  // namespace scenes
