/*
 * Fills a grid with character families and puts the chosen variant on a preview stand. A click, or
 * the saved label at start, goes through CheckAndDownload, which either starts a pack download or
 * passes the family's base name to SetDownloadedCharacter; a completed download reported to
 * CheckDownloadStatus enters the same path again. LoadCharacter then loads the prefab, shows it,
 * saves its label and signals the switch. CurrentChoice and ChoiceIndex together form that label,
 * and IndexList holds the variants that paging steps through. A missing save key stands for the
 * default character.
 */
#include "flight/CharacterGridAdapter.h"

#include <algorithm>
#include <utility>

#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "flight/ChoiceGridKeys.h"
#include "model/AppSignals.h"
#include "platform/assets/Addressables.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "sector/CustomRotate.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"

namespace Orvenna::SectorScene::S3 {
namespace {

using choicegrids::CharacterFamilies;
using choicegrids::CharacterFamily;

// The edition whose missing packs are never downloaded.
constexpr int kNoDownloadEdition = 2;

// The family whose field (base, pack or cell name) is value; null for none.
const CharacterFamily* FindFamily(std::string_view CharacterFamily::*field,
                                  std::string_view value) {
    for (const CharacterFamily& family : CharacterFamilies) {
        if (family.*field == value) {
            return &family;
        }
    }
    return nullptr;
}

const CharacterFamily* FamilyOfBase(std::string_view base) {
    return FindFamily(&CharacterFamily::base, base);
}

const CharacterFamily* FamilyOfLabel(std::string_view label) {
    // Labels carry a variant number after the base, so the match is on the prefix: "Male5" finds
    // "Male". The first match wins, so a base that begins another one must come later in the
    // table.
    for (const CharacterFamily& family : CharacterFamilies) {
        if (label.substr(0, family.base.size()) == family.base) {
            return &family;
        }
    }
    return nullptr;
}

// The saved character's label; empty when none is saved or it cannot be read.
std::string SavedCharacter() {
    if (!save::KeyExists(sectorkeys::Character)) {
        return {};
    }
    try {
        return save::Load<std::string>(sectorkeys::Character);
    } catch (const save::LoadError& error) {
        engine::Log::Line(std::string("CharacterGridAdapter: ") + error.what());
        return {};
    }
}

}  // namespace

void CharacterGridAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent("CharacterAdapter", "StartFunction", "ok");
    CreateData();
    Init();
    // The cells arrive a frame later, after the rest of Start has set CurrentChoice, which
    // ChosenCell needs to mark the saved family.
    RetrieveDataAndUpdate(static_cast<int>(CharacterLabels.size()));
    if (!save::KeyExists(sectorkeys::Character)) {
        ShowDefaultCharacter();
        return;
    }
    const std::string label = SavedCharacter();
    const CharacterFamily* family = FamilyOfLabel(label);
    // An unreadable save gives an empty label, which no non-empty base matches, so this return
    // keeps it from label.back(), undefined on an empty string.
    if (family == nullptr) {
        return;
    }
    const char last = label.back();
    // "Male5" splits into index 5 and choice "Male"; a label that does not end in a digit takes
    // index 1. Only one digit is read, so this format holds variants up to 9.
    ChoiceIndex = last >= '0' && last <= '9' ? last - '0' : 1;
    CurrentChoice = label.substr(0, label.size() - 1);
    CheckAndDownload(std::string(family->pack));
}

// A missing pack is downloaded only outside edition 2 and with the application focused; otherwise
// the load is tried anyway, and LoadCharacter ends quietly if the label has no location.
void CharacterGridAdapter::CheckAndDownload(const std::string& pack) {
    if (!CommonGlobals::CheckAssetPack(pack) && CommonGlobals::scene != kNoDownloadEdition &&
        engine::Application::isFocused()) {
        StartDownload(pack);
        return;
    }
    if (const CharacterFamily* family = FindFamily(&CharacterFamily::pack, pack)) {
        SetDownloadedCharacter(std::string(family->base));
    }
}

void CharacterGridAdapter::StartDownload(const std::string& pack) {
    choicegrid::DownloadPack(this, pack);
}

void CharacterGridAdapter::CheckDownloadStatus(const assets::AssetPackState* info) {
    if (info == nullptr) {
        engine::Log::Line("CheckDownloadStatus called with null info.");
        return;
    }
    // The panel is the label's parent, so without either the report is dropped, a completed one
    // included, and isDownloading keeps its value.
    ui::RichText* label = TMPProgressText.get();
    if (label == nullptr || label->transform()->parent() == nullptr) {
        engine::Log::Line("TMPProgressText or its parent is null.");
        return;
    }
    isDownloading = true;
    switch (info->status) {
        case assets::AssetPackStatus::Downloading:
            ShowProgressPanel(true);
            label->SetText(choicegrid::ProgressText(info->bytesDownloaded, info->size));
            break;
        case assets::AssetPackStatus::Completed:
            ShowProgressPanel(false);
            if (!info->name.empty()) {
                CheckAndDownload(info->name);
            }
            isDownloading = false;
            break;
        case assets::AssetPackStatus::Pending:
        case assets::AssetPackStatus::Transferring:
            break;
        default:
            engine::Log::Line("Unhandled download status: " +
                              std::string(assets::AssetPackStatusName(info->status)));
            isDownloading = false;
            break;
    }
}

void CharacterGridAdapter::SetDownloadedCharacter(const std::string& base) {
    // Set before the load because InstantiatePlayer takes the preview scale from it and Page
    // builds its labels from it.
    CurrentChoice = base;
    IndexList.clear();
    if (const CharacterFamily* family = FamilyOfBase(base)) {
        for (int variant = 1; variant <= family->variants; ++variant) {
            IndexList.push_back(variant);
        }
        // A variant of another family may be past this one's last ("Male5" before the
        // aliens, who have four): take the nearest that exists.
        ChoiceIndex = std::clamp(ChoiceIndex, 1, family->variants);
    }
    // For a base that is not in the table IndexList stays empty, so paging has nothing to step
    // through, yet this label is still tried.
    StartCoroutine(LoadCharacter(base + std::to_string(ChoiceIndex)));
}

// The label is taken by value because the coroutine outlives the call and the callers pass
// temporaries; a reference would dangle after the first wait.
engine::Routine CharacterGridAdapter::LoadCharacter(std::string label) {
    auto locations = assets::Addressables::LoadResourceLocationsAsync(label);
    while (!locations.IsDone()) {
        co_await engine::NextFrame{};
    }
    // A label with no location ends the routine before the buttons, preview or save change.
    if (locations.Status() != assets::AsyncOperationStatus::Succeeded ||
        locations.Result().empty()) {
        co_return;
    }
    auto load = assets::Addressables::LoadAssetAsync<engine::GameObject>(label);
    while (!load.IsDone()) {
        co_await engine::NextFrame{};
    }
    const engine::Ref<engine::GameObject> prefab = load.Result();
    if (!prefab) {
        co_return;
    }
    ShowPagingButtons(true);
    InstantiatePlayer(prefab.get());
    // Saved only after the prefab has loaded, so a failed load leaves the earlier choice, and
    // before the signal, so its receivers can already read the new label.
    save::Save(sectorkeys::Character, label);
    ui::Signals::Send(appsignals::SwitchPlayer);
}

void CharacterGridAdapter::InstantiatePlayer(const engine::GameObject* prefab) {
    DestroyPreview();
    if (prefab == nullptr) {
        return;
    }
    engine::Transform* stand = CharacterParent ? CharacterParent->transform() : nullptr;
    engine::GameObject* preview = engine::GameObject::Instantiate(prefab, stand);
    const CharacterFamily* family = FamilyOfBase(CurrentChoice);
    const float scale = family != nullptr ? family->previewScale : choicegrids::DefaultPreviewScale;
    engine::Transform* transform = preview->transform();
    transform->localScale = transform->localScale * scale;
    // The preview only stands and turns: it neither walks nor answers input.
    for (engine::Component* component : preview->GetComponents<engine::Component>()) {
        if (dynamic_cast<engine::Animator*>(component) == nullptr &&
            dynamic_cast<engine::Transform*>(component) == nullptr) {
            engine::DestroyImmediate(component);
        }
    }
    transform->localPosition = {0, choicegrids::PreviewHeight, 0};
    // It turns on the stand, and holds still while a finger is down so the user can look.
    auto* spin = preview->AddComponent<CustomRotate>();
    spin->SetAngularVelocity({0, choicegrids::PreviewSpin, 0});
    spin->SetRelativeTo(engine::Space::Self);
    // DestroyPreview above recorded Yrotation, so the new model faces the way the old one did.
    transform->localRotation = engine::Quaternion::Euler(0, Yrotation, 0);
    InstantiatedMaleSoldier = preview;
    if (Scene3Globals::HasInstance()) {
        if (engine::Component* follow = Scene3Globals::Instance()->PlayerCameraFollow.get()) {
            follow->SetEnabled(true);
        }
    }
    Create3DSystemComponent::HideShip(false);
}

void CharacterGridAdapter::DestroyPreview() {
    if (engine::GameObject* preview = InstantiatedMaleSoldier.get()) {
        // The next preview starts where this one had turned to.
        Yrotation = preview->transform()->localEulerAngles().y;
        engine::DestroyImmediate(preview);
    }
    InstantiatedMaleSoldier = nullptr;
}

void CharacterGridAdapter::Previous() {
    Page(-1);
}

void CharacterGridAdapter::Next() {
    Page(+1);
}

void CharacterGridAdapter::Page(int step) {
    // The old preview goes first, so the stand is empty during the load and stays so when
    // IndexList is empty or the load fails.
    DestroyPreview();
    if (IndexList.empty()) {
        return;
    }
    // Paging wraps round: with variants 1 to 5, Next from 5 gives 1 and Previous from 1 gives 5.
    // An index not in the list has position -1, from which Next takes the first and Previous the
    // last.
    const auto found = std::find(IndexList.begin(), IndexList.end(), ChoiceIndex);
    const int position =
        found == IndexList.end() ? -1 : static_cast<int>(found - IndexList.begin());
    const int count = static_cast<int>(IndexList.size());
    int variant = 0;
    if (step < 0) {
        variant = position > 0 ? IndexList[position - 1] : IndexList.back();
    } else {
        variant = position + 1 < count ? IndexList[position + 1] : IndexList.front();
    }
    ChoiceIndex = variant;
    StartCoroutine(LoadCharacter(CurrentChoice + std::to_string(variant)));
}

void CharacterGridAdapter::ShowDefaultCharacter() {
    InstantiatePlayer(Scene3Globals::DefaultFemalePrefab.get());
}

void CharacterGridAdapter::ShowPagingButtons(bool shown) const {
    choicegrid::SetShown(NextButton, shown);
    choicegrid::SetShown(PreviousButton, shown);
}

void CharacterGridAdapter::ShowProgressPanel(bool shown) const {
    choicegrid::ShowProgressPanel(TMPProgressText, shown);
}

std::string CharacterGridAdapter::ChosenCell() const {
    if (!save::KeyExists(sectorkeys::Character)) {
        return std::string(choicegrids::DefaultCharacterCell);
    }
    const CharacterFamily* family = FamilyOfBase(CurrentChoice);
    return family != nullptr ? std::string(family->cell) : std::string();
}

void CharacterGridAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

engine::Routine CharacterGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::NextFrame{};
    std::vector<CharacterGridItemModel> items;
    for (int index = 0; index < count && index < static_cast<int>(CharacterLabels.size());
         ++index) {
        CharacterGridItemModel item;
        item.Name = CharacterLabels[index];
        item.LabelTMPText = CommonGlobals::GetStringTranslation(item.Name).value_or(item.Name);
        // CharacterImages may be shorter than the labels; the cells past its end get no icon.
        if (index < static_cast<int>(CharacterImages.size())) {
            item.TypeImage = CharacterImages[index];
        }
        items.push_back(std::move(item));
    }
    OnDataRetrieved(std::move(items));
}

void CharacterGridAdapter::ResetButtonBG() {
    choicegrid::ClearSelection<CharacterGridItemViewsHolder>(VisibleHolders());
}

void CharacterGridAdapter::UpdateViewsHolder(CharacterGridItemViewsHolder& holder) {
    const CharacterGridItemModel& model = (*Data)[holder.ItemIndex];
    choicegrid::BindLabels(holder.views, model.LabelTMPText);
    holder.Name = model.Name;
    choicegrid::BindIcon(holder.views, model.TypeImage);
    choicegrid::SetSelected(holder.views, model.Name == ChosenCell());
    // The click handler holds a Ref and its own copies of the name and views, so it does nothing
    // once the adapter is gone and does not depend on the holder, which may be bound to another
    // item.
    engine::Ref<CharacterGridAdapter> self(this);
    choicegrid::SetClick(holder.views, [self, name = model.Name, views = holder.views] {
        if (CharacterGridAdapter* live = self.get()) {
            live->OnCellClicked(name, views);
        }
    });
}

void CharacterGridAdapter::OnCellClicked(const std::string& name,
                                         const choicegrid::ChoiceCellViews& views) {
    // Clearing comes first and SetSelected last; the other order could wipe the mark just set.
    ui::Signals::Send(appsignals::ResetButtonBG);
    ShowProgressPanel(false);
    if (const CharacterFamily* family = FindFamily(&CharacterFamily::cell, name)) {
        CheckAndDownload(std::string(family->pack));
    } else {
        // A name matching no family counts as the default character, which is recorded by having
        // no key at all; Start and ChosenCell both read it that way.
        save::DeleteKey(sectorkeys::Character);
        ShowDefaultCharacter();
        ShowPagingButtons(false);
        ui::Signals::Send(appsignals::SwitchPlayer);
    }
    choicegrid::SetSelected(views, true);
}

}  // namespace Orvenna::SectorScene::S3
