#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "search/ChoiceRows.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Button;
class InputField;
class Toggle;
class ToggleGroup;
}  // namespace ui

namespace Orvenna::SearchSystem {

// The star filter panel: system types, one catalogue with a designation, spectral types, star
// types, pair types, the constellation (its grid is a component of its own) and whether the
// constellation must hold the main star.
class SearchSystemUIStars : public engine::Component {
public:
    // Scene data.
    engine::Ref<engine::GameObject> HorizontalItemTemplate, StarTypeItemTemplate,
        SquareItemTemplate;
    engine::Ref<engine::Transform> SystemTypeContent, CatalogContent, SpectralTypeContent;
    engine::Ref<ui::InputField> CatalogDesignation;
    engine::Ref<ui::ToggleGroup> CatalogToggleGroup;
    engine::Ref<ui::Toggle> StarTypeSection, StellarPairTypeSection, SpectralTypeSection,
        CatalogSection, ConstellationSection;
    engine::Ref<ui::Button> SearchButton;
    engine::Ref<engine::GameObject> ChooseSystemTooltip, ClickSearchTooltip, CatalogClearFilters,
        StarTypeClearFilters, PairTypeClearFilters;

    std::vector<engine::Ref<engine::GameObject>> instantiatedSpectralTypes;
    ChoiceSection systemTypes, catalogs;

    void Start() override;

    void ChooseCatalog(const std::string& code);
    void ClearCatalogs();
    void CatDesignationChanged();
    void AddStarType(const std::string& name);
    void RemoveStarType(const std::string& name);
    void AddPairType(const std::string& name);
    void RemovePairType();
    void ResetConstellationListTextColor();
    void ToggleMainStar(bool value);
    void ClearStarSystemTypes();
    void ClearSpectralTypes();

    // The catalogue code the filter sends for a catalogue's code.
    static std::string CatalogCode(const std::string& code);

private:
    void SystemTypeOn(const std::string& name);
    void SystemTypeOff(const std::string& name);
    void LockForTutorial();
};

}  // namespace Orvenna::SearchSystem
