#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flight/ChoiceGridCell.h"
#include "platform/assets/AssetPackState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/lists/DataAdapter.h"
#include "platform/lists/GridAdapter.h"
#include "platform/ui/RichText.h"

namespace Orvenna::SectorScene::S3 {

struct CharacterGridItemModel {
    // Translated display name.
    std::string LabelTMPText;
    // English cell name, as the grid recognises its families.
    std::string Name;
    engine::SpritePtr TypeImage;
    engine::SpritePtr LockImage;
    engine::SpritePtr BGImageCyan;
    engine::SpritePtr BGImageGreen;
};

class CharacterGridItemViewsHolder : public lists::BaseItemViewsHolder {
public:
    choicegrid::ChoiceCellViews views;
    std::string Name;

    void CollectViews() override { views.Collect(*this); }
};

// The character menu's grid: one cell per family of walking characters. A family outside the
// device is downloaded first, with its progress shown; the chosen variant turns on the stand,
// is saved under "Character" and replaces the walking character.
class CharacterGridAdapter
    : public lists::DataAdapter<CharacterGridItemModel, CharacterGridItemViewsHolder,
                                lists::GridAdapter> {
public:
    // Scene data: cell icons, parallel to the English cell names.
    std::vector<engine::SpritePtr> CharacterImages;
    std::vector<std::string> CharacterLabels;
    engine::Ref<engine::GameObject> CharacterParent;
    engine::Ref<engine::GameObject> NextButton;
    engine::Ref<engine::GameObject> PreviousButton;
    // Download progress; its parent object is the progress panel.
    engine::Ref<ui::RichText> TMPProgressText;

    std::vector<int> IndexList;
    engine::Ref<engine::GameObject> InstantiatedMaleSoldier;
    std::string CurrentChoice;
    int ChoiceIndex = 1;
    float Yrotation = 0;
    bool isDownloading = false;

    void Start() override;
    void Previous();
    void Next();

    void CheckAndDownload(const std::string& pack);
    void StartDownload(const std::string& pack);
    // A report of the store about the download; null when it sent none.
    void CheckDownloadStatus(const assets::AssetPackState* info);
    void SetDownloadedCharacter(const std::string& base);
    engine::Routine LoadCharacter(std::string label);
    void InstantiatePlayer(const engine::GameObject* prefab);

    void RetrieveDataAndUpdate(int count);
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);
    // Every cell in view back to its normal background.
    void ResetButtonBG();

    // The English cell name of the current family: the default character's when no
    // character is saved.
    std::string ChosenCell() const;

protected:
    void UpdateViewsHolder(CharacterGridItemViewsHolder& holder) override;

private:
    void OnCellClicked(const std::string& name, const choicegrid::ChoiceCellViews& views);
    void ShowDefaultCharacter();
    void ShowPagingButtons(bool shown) const;
    void ShowProgressPanel(bool shown) const;
    void DestroyPreview();
    void Page(int step);
};

}  // namespace Orvenna::SectorScene::S3
