#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}
namespace ui {
class Toggle;
}

namespace Orvenna::SearchSystem {

// The black-hole filter panel: the black-hole types (the supermassive choice standing for its
// nine kinds of nucleus), the pair types and the system types. Its kind stays "ALLBH" while
// stellar and supermassive types are both chosen.
class SearchSystemUIBlackHoles : public engine::Component {
public:
    // Scene data.
    engine::Ref<ui::Toggle> SystemType, SingleObject, BinarySystem;
    engine::Ref<engine::GameObject> MassTypeClearFilters, PairTypeClearFilters,
        BlackHoleSystemTypeClearFilters;

    // "BlackHole" or "SBH" for each chosen type.
    std::vector<std::string> massTypes;

    void Start() override;

    void AddType(const std::string& name);
    void RemoveType(const std::string& name);
    void AddPairType(const std::string& name);
    void RemovePairType();
    void AddSystemType(const std::string& name);
    void RemoveSystemType(const std::string& name);

    // The component types a black-hole type stands for.
    static std::vector<std::string> ComponentTypesOf(const std::string& name);

private:
    void ApplyKindRule();
};

}  // namespace Orvenna::SearchSystem
