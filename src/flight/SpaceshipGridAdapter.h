#pragma once

#include <memory>
#include <string>
#include <vector>

#include "extras/ColorPicker.h"
#include "flight/ChoiceGridCell.h"
#include "platform/assets/AssetPackState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/lists/DataAdapter.h"
#include "platform/lists/GridAdapter.h"
#include "platform/space/Renderer.h"
#include "platform/ui/RichText.h"

namespace Orvenna {

struct SpaceshipGridItemModel {
    // Translated name.
    std::string LabelTMPText;
    // Ship label, or shield or thruster code.
    std::string Code;
    // English name.
    std::string Name;
    engine::SpritePtr TypeImage;
    engine::SpritePtr LockImage;
    engine::SpritePtr BGImageCyan;
    engine::SpritePtr BGImageGreen;
};

class SpaceshipGridItemViewsHolder : public lists::BaseItemViewsHolder {
public:
    choicegrid::ChoiceCellViews views;
    std::string Code;
    std::string Name;

    void CollectViews() override { views.Collect(*this); }
};

// The ship menu's grid in one of three lists: the ships, the shield looks or the thruster
// looks. The chosen ship is previewed on the stand with its skin, shield and colours; the
// two ships of on-demand packs are downloaded first. Leaving the menu flies the chosen ship
// in the sector scene.
class SpaceshipGridAdapter
    : public lists::DataAdapter<SpaceshipGridItemModel, SpaceshipGridItemViewsHolder,
                                lists::GridAdapter> {
public:
    // Scene data: icons parallel to the codes, the codes and names, the skins per ship.
    std::vector<engine::SpritePtr> SpaceshipImages, ShieldImages, ThrusterImages;
    std::vector<std::string> SpaceshipCodes;
    std::vector<std::string> SpaceshipLabels;
    std::vector<std::string> ShieldLabels, ThrusterLabels;
    std::vector<std::string> AlienDestroyerSkins, AlienFighterSkins, DragonFrigateSkins,
        FederationCorvetteSkins, TerranFighterSkins;
    // The stand: child 0 stays, the previewed ship is child 1.
    engine::Ref<engine::GameObject> ShipParent;
    engine::Ref<engine::GameObject> NextButton, PreviousButton;
    engine::Ref<engine::GameObject> ColorPickerBG, ColorPickerArea;
    // Download progress; its parent is the progress panel.
    engine::Ref<ui::RichText> TMPProgressText;
    engine::Ref<ColorPickerUtil::ColorPicker> UIColorPicker;

    std::string CurrentAssetPackName = "InstallTimeContent";
    std::string gridMode = "Ship";
    bool isDownloading = false;
    bool foundPack = true;
    bool shipColorToggled = false;
    int index = 0;
    // What the colour picker edits: 0 nothing, 1 the shield, 2 the thrusters.
    int toggle = 0;
    int currentCount = 0;
    engine::Ref<engine::GameObject> currentShip;
    std::vector<engine::Ref<space::SpriteRenderer>> currentThrusters;
    std::vector<engine::Ref<space::MeshRenderer>> currentShields;

    void Start() override;
    // Whatever closes the menu, the gravity its opening switched is switched back.
    void OnDestroy() override;

    void SetGridMode(const std::string& mode);
    void CheckDownloadedShip(const std::string& name);
    void SwitchShips(const std::string& name);
    void DeleteMenuShips();
    void DownloadAssetPack();
    // A report of the store about the download; null when it sent none.
    void CheckDownloadStatus(const assets::AssetPackState* info);

    void Previous();
    void Next();
    void SaveShipSkin(const std::vector<std::string>& skins, int direction);
    void CheckShipSkins(bool value);
    void ToggleShields(bool value);

    void GetCurrentShipComponents(int what);
    void checkColor();
    void ResetToDefaultColor();
    void OnExit();

    void RetrieveDataAndUpdate(int count);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);
    // Every cell in view back to its normal background.
    void ResetButtonBG();

    // The ship on the stand; null while it holds none.
    engine::GameObject* ShipOnStand() const;

protected:
    void UpdateViewsHolder(SpaceshipGridItemViewsHolder& holder) override;

private:
    void OnCellClicked(const std::string& code, const choicegrid::ChoiceCellViews& views);
    void ChoosePreset(const std::string& code, std::string_view custom, int what,
                      const char* colourKey, const char* presetKey);
    void PreviewShip(const std::string& label);
    const std::vector<std::string>* SkinsOf(std::string_view ship) const;
    void CollectShipParts(engine::GameObject& ship);
    void ShowPagingButtons(bool shown) const;
    void ShowProgressPanel(bool shown) const;
    void PageSkins(int direction);
    std::vector<SpaceshipGridItemModel> ItemsOfMode() const;

    engine::RoutineHandle preview_;
    bool gravityToggled_ = false;
};

}  // namespace Orvenna
