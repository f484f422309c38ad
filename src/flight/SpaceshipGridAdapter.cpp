/*
 * Fills the ship menu's grid for the current mode and turns clicks on its cells into saved choices
 * and a new preview on the stand. Choosing a ship, paging its skins, picking a preset and
 * finishing a download all lead to CheckDownloadedShip, which clears the stand, loads or downloads
 * the ship and records the choice. The choices live in the save file, while the part lists hold
 * references into the previewed ship and are emptied whenever the choice is recorded. Grid items
 * arrive one frame after they are asked for.
 */
#include "flight/SpaceshipGridAdapter.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/ShipKeys.h"
#include "flight/ChoiceGridKeys.h"
#include "model/AppSignals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Application.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"

namespace Orvenna {
namespace {

constexpr int kNoDownloadEdition = 2;
constexpr int kShipChild = 1;
constexpr int kColourShield = 1;
constexpr int kColourThrusters = 2;
constexpr const char* kShieldColour = "_Color";
constexpr std::string_view kCloneMark = "(Clone)";
// The ships of the install-time content.
constexpr std::array<std::string_view, 4> kInstalledShips = {"Explorer", "AlienFighter",
                                                             "AlienDestroyer", "TerranFighter"};

bool IsInstalledShip(std::string_view name) {
    return std::find(kInstalledShips.begin(), kInstalledShips.end(), name) != kInstalledShips.end();
}

// Gives a pointer into the shared pack table, or null for a ship that needs no on-demand pack or
// is unknown.
const choicegrids::ShipPack* PackOf(std::string_view ship) {
    for (const choicegrids::ShipPack& pack : choicegrids::ShipPacks) {
        if (pack.ship == ship) {
            return &pack;
        }
    }
    return nullptr;
}

// A skin label names its ship before its first mark.
std::string ShipOf(std::string name) {
    if (const std::size_t mark = name.find(shipkeys::SkinMark); mark != std::string::npos) {
        name.resize(mark);
    }
    return name;
}

// Removes the first clone mark only: "TerranFighter(Clone)" becomes "TerranFighter", the form the
// skin and pack tables are searched by.
std::string WithoutCloneMark(std::string name) {
    if (const std::size_t mark = name.find(kCloneMark); mark != std::string::npos) {
        name.erase(mark, kCloneMark.size());
    }
    return name;
}

// Passes null through, so calls can be nested, as in ChildOf(ShipOnStand(), 0). Only the upper
// bound is tested; the index must not be negative.
engine::GameObject* ChildOf(engine::GameObject* object, int index) {
    engine::Transform* transform = object != nullptr ? object->transform() : nullptr;
    if (transform == nullptr || index >= transform->childCount()) {
        return nullptr;
    }
    return transform->GetChild(index)->gameObject();
}

void SetMaterial(const engine::Ref<space::MeshRenderer>& mesh,
                 const engine::MaterialPtr& material) {
    if (space::MeshRenderer* live = mesh.get(); live != nullptr && material) {
        live->SetMaterial(material);
    }
}

}  // namespace

// The data store is created before Init and before any items are asked for. Presets left from an
// earlier visit are dropped first, so the first preview starts without them.
void SpaceshipGridAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent("SpaceShipAdapter", "StartFunction", "ok");
    save::DeleteKey(shipkeys::UnlockableThruster);
    save::DeleteKey(shipkeys::UnlockableShield);
    // The signal is a toggle and carries no state, so it must be sent once more on leaving; the
    // flag records that this is owed.
    ui::Signals::Send(appsignals::ToggleGravity);
    gravityToggled_ = true;
    CommonGlobals::isShieldOnInMenu = false;
    CreateData();
    Init();
    currentCount = static_cast<int>(SpaceshipCodes.size());
    RetrieveDataAndUpdate(currentCount);
    CheckDownloadedShip(CommonGlobals::ChosenShipLabel());
}

void SpaceshipGridAdapter::OnDestroy() {
    // Without the flag, a menu destroyed before Start ran would switch gravity once with nothing
    // to undo.
    if (gravityToggled_) {
        gravityToggled_ = false;
        ui::Signals::Send(appsignals::ToggleGravity);
    }
}

// Empties the grid, then asks for the list of the new mode. An unknown mode leaves the grid empty.
void SpaceshipGridAdapter::SetGridMode(const std::string& mode) {
    gridMode = mode;
    if (Data && Data->Count() > 0) {
        // currentCount is what was asked for, and the items come a frame later, so the data may
        // hold fewer; the smaller number keeps the removal in range.
        RemoveItemsFrom(0, std::min(currentCount, Data->Count()));
    }
    const std::vector<std::string>* list = nullptr;
    if (mode == choicegrids::ShipMode) {
        list = &SpaceshipCodes;
    } else if (mode == choicegrids::ShieldMode) {
        list = &ShieldLabels;
    } else if (mode == choicegrids::ThrusterMode) {
        list = &ThrusterLabels;
    }
    if (list != nullptr) {
        currentCount = static_cast<int>(list->size());
        RetrieveDataAndUpdate(currentCount);
    }
}

// Accepts a ship name or a skin label and works with the ship part. It runs a second time for a
// ship that had to be downloaded: the first call asks for the pack, and the call from
// CheckDownloadStatus finds it present and previews the ship.
void SpaceshipGridAdapter::CheckDownloadedShip(const std::string& chosen) {
    if (chosen.empty()) {
        engine::Log::Line("CheckDownloadedShip called with null or empty name.");
        return;
    }
    const std::string name = ShipOf(chosen);
    // Both are set afresh on each call, because PreviewShip loads from CurrentAssetPackName and an
    // earlier ship may have left its own pack there.
    foundPack = true;
    CurrentAssetPackName = std::string(assets::AssetPacks::InstallTimePack);
    DeleteMenuShips();
    // Without a stand the method ends before the choice is saved.
    if (!ShipParent) {
        engine::Log::Line("ShipParent is null, cannot continue.");
        return;
    }
    try {
        if (IsInstalledShip(name)) {
            PreviewShip(name);
        } else if (const choicegrids::ShipPack* pack = PackOf(name)) {
            CurrentAssetPackName = std::string(pack->pack);
            foundPack = false;
            // A download is asked for only when the pack is absent, the scene value permits it and
            // the app has focus. Otherwise the preview is tried at once and foundPack turns true
            // again, so the ship also becomes the saved choice.
            if (!CommonGlobals::CheckAssetPack(CurrentAssetPackName) &&
                CommonGlobals::scene != kNoDownloadEdition && engine::Application::isFocused()) {
                DownloadAssetPack();
            } else {
                foundPack = true;
                PreviewShip(name);
            }
        } else {
            PreviewShip(std::string(shipkeys::DefaultShip));
        }
    } catch (const std::exception& error) {
        engine::Log::Line(std::string("Exception in CheckDownloadedShip: ") + error.what());
    }
    // The corvette becomes the choice only once it can be shown; the frigate at once.
    const bool keepsEarlierChoice =
        !foundPack && (name == shipkeys::DefaultShip || name == "FederationCorvette" ||
                       (!IsInstalledShip(name) && PackOf(name) == nullptr));
    // For the corvette with its pack still absent, foundPack is false and the saved ship stays as
    // it was. Once the pack is there foundPack is true, and the same name is saved.
    if (!keepsEarlierChoice) {
        SwitchShips(name);
    }
}

// ShipParent is used without a test, so callers must make sure the stand exists.
void SpaceshipGridAdapter::PreviewShip(const std::string& label) {
    // A preview still loading would land beside this one.
    StopCoroutine(preview_);
    // The list is shared with the routine, which goes on using it after this method has returned.
    auto labels = std::make_shared<std::vector<std::string>>(1, label);
    preview_ = StartCoroutine(CommonGlobals::LoadGOReference(
        labels, CurrentAssetPackName, ShipParent->transform(), std::string(shipkeys::ShipMenu)));
}

// Saves the ship and sends the thruster signal that fits its name. The part lists point into the
// ship that was on the stand, so they are emptied here and filled again by CollectShipParts when
// next needed.
void SpaceshipGridAdapter::SwitchShips(const std::string& name) {
    ui::Signals::Send(name.find("Alien") != std::string::npos ? appsignals::AlienThrusters
                                                              : appsignals::HumanThrusters);
    save::Save(shipkeys::ChosenShip, name);
    currentThrusters.clear();
    currentShields.clear();
    currentShip = nullptr;
}

// Removes children from the end until only child 0 is left, so the next preview becomes child 1,
// where ShipOnStand looks for it.
void SpaceshipGridAdapter::DeleteMenuShips() {
    engine::GameObject* stand = ShipParent.get();
    if (stand == nullptr) {
        return;
    }
    engine::Transform* transform = stand->transform();
    while (transform->childCount() > 1) {
        // The removal must be immediate: the loop ends by childCount, which would not fall if the
        // object were only marked for later destruction.
        engine::DestroyImmediate(transform->GetChild(transform->childCount() - 1)->gameObject());
    }
}

void SpaceshipGridAdapter::DownloadAssetPack() {
    choicegrid::DownloadPack(this, CurrentAssetPackName);
}

void SpaceshipGridAdapter::CheckDownloadStatus(const assets::AssetPackState* info) {
    if (info == nullptr) {
        engine::Log::Line("CheckDownloadStatus called with null info.");
        return;
    }
    // Taken as running until the status says otherwise. Pending and Transferring leave it so,
    // while Completed, an unlisted status and an exception clear it.
    isDownloading = true;
    try {
        switch (info->status) {
            case assets::AssetPackStatus::Downloading:
                ShowProgressPanel(true);
                if (ui::RichText* label = TMPProgressText.get()) {
                    label->SetText(choicegrid::ProgressText(info->bytesDownloaded, info->size));
                }
                break;
            case assets::AssetPackStatus::Completed:
                isDownloading = false;
                ShowProgressPanel(false);
                if (CurrentAssetPackName.empty()) {
                    engine::Log::Line(
                        "CurrentAssetPackName is null or empty in CheckDownloadStatus.");
                }
                // The pack name is turned back into its ship. If another ship was chosen during
                // the download, CurrentAssetPackName has changed and the finished pack does not
                // take over the stand.
                for (const choicegrids::ShipPack& pack : choicegrids::ShipPacks) {
                    if (pack.pack == CurrentAssetPackName) {
                        CheckDownloadedShip(std::string(pack.ship));
                        break;
                    }
                }
                break;
            case assets::AssetPackStatus::Pending:
            case assets::AssetPackStatus::Transferring:
                break;
            default:
                // A download that ended without the pack may be asked for again.
                engine::Log::Line("Unhandled download status: " +
                                  std::string(assets::AssetPackStatusName(info->status)));
                isDownloading = false;
                ShowProgressPanel(false);
                break;
        }
    } catch (const std::exception& error) {
        isDownloading = false;
        engine::Log::Line(std::string("Exception in CheckDownloadStatus: ") + error.what());
    }
}

engine::GameObject* SpaceshipGridAdapter::ShipOnStand() const {
    return ChildOf(ShipParent.get(), kShipChild);
}

// Gives null for a ship without a skin list, such as "Explorer"; PageSkins then saves no skin.
const std::vector<std::string>* SpaceshipGridAdapter::SkinsOf(std::string_view ship) const {
    const std::pair<std::string_view, const std::vector<std::string>*> lists[] = {
        {"AlienDestroyer", &AlienDestroyerSkins}, {"AlienFighter", &AlienFighterSkins},
        {"DragonFrigate", &DragonFrigateSkins},   {"FederationCorvette", &FederationCorvetteSkins},
        {"TerranFighter", &TerranFighterSkins},
    };
    for (const auto& [name, skins] : lists) {
        if (name == ship) {
            return skins;
        }
    }
    return nullptr;
}

void SpaceshipGridAdapter::Previous() {
    PageSkins(-1);
}

void SpaceshipGridAdapter::Next() {
    PageSkins(+1);
}

// The ship is identified by the object on the stand and not by the saved choice, so paging does
// nothing while the stand is empty. The skin is saved before the ship is loaded again.
void SpaceshipGridAdapter::PageSkins(int direction) {
    engine::GameObject* ship = ShipOnStand();
    if (ship == nullptr) {
        return;
    }
    const std::string name = ShipOf(WithoutCloneMark(ship->name));
    if (const std::vector<std::string>* skins = SkinsOf(name)) {
        SaveShipSkin(*skins, direction);
    }
    CheckDownloadedShip(name);
}

// Steps through the list in a ring. With three skins, going on from index 2 gives 3, which wraps
// to 0, and going back from 0 gives -1, which wraps to 2.
void SpaceshipGridAdapter::SaveShipSkin(const std::vector<std::string>& skins, int direction) {
    if (skins.empty()) {
        return;
    }
    const int last = static_cast<int>(skins.size()) - 1;
    index += direction;
    // The tests also cover an index left over from a longer list: 4 with a step back gives 3, past
    // the last of three skins, so it becomes 0.
    if (index > last) {
        index = 0;
    } else if (index < 0) {
        index = last;
    }
    save::Save(shipkeys::ChooseShipSkin, skins[static_cast<std::size_t>(index)]);
}

// A true value is remembered in shipColorToggled, and a later false hides the buttons but does not
// clear it. OnCellClicked reads it to decide whether a newly chosen ship shows its paging buttons.
void SpaceshipGridAdapter::CheckShipSkins(bool value) {
    if (value) {
        shipColorToggled = true;
    }
    if (save::KeyExists(shipkeys::ChosenShip)) {
        ShowPagingButtons(value && CommonGlobals::ChosenShipLabel() != shipkeys::DefaultShip);
    }
}

void SpaceshipGridAdapter::ToggleShields(bool value) {
    // The shield is the ship's first child. The flag below is set even with no ship on the stand,
    // so the wish is not lost.
    if (engine::GameObject* shield = ChildOf(ShipOnStand(), 0)) {
        shield->SetActive(value);
    }
    CommonGlobals::isShieldOnInMenu = value;
}

// Replaces both lists, so nothing of an earlier ship remains in them.
void SpaceshipGridAdapter::CollectShipParts(engine::GameObject& ship) {
    currentShip = &ship;
    currentThrusters.clear();
    for (space::SpriteRenderer* sprite :
         ship.GetComponentsInChildren<space::SpriteRenderer>(true)) {
        currentThrusters.emplace_back(sprite);
    }
    currentShields.clear();
    for (int child = 0; child < 2; ++child) {
        engine::GameObject* part = ChildOf(&ship, child);
        // A missing part is stored as null and not left out. The list therefore has two entries,
        // and its position tells checkColor which shield material belongs there.
        currentShields.emplace_back(part != nullptr ? part->GetComponent<space::MeshRenderer>()
                                                    : nullptr);
    }
}

// Opens the picker for the given part and, when a colour was saved for it, starts from that
// colour. With 0 there is no key, so the picker keeps its current colour.
void SpaceshipGridAdapter::GetCurrentShipComponents(int what) {
    choicegrid::SetShown(ColorPickerBG, true);
    choicegrid::SetShown(ColorPickerArea, true);
    toggle = what;
    if (engine::GameObject* ship = ShipOnStand()) {
        CollectShipParts(*ship);
    }
    const char* key = toggle == kColourThrusters ? shipkeys::CustomThrusterColor
                      : toggle == kColourShield  ? shipkeys::CustomShieldColor
                                                 : nullptr;
    ColorPickerUtil::ColorPicker* picker = UIColorPicker.get();
    if (key != nullptr && picker != nullptr && save::KeyExists(key)) {
        picker->SetCurrentColor(save::Load<engine::Color>(key));
    }
}

// Puts the picker's colour on the part named by toggle and saves it. With toggle at 0 neither
// branch runs, so nothing is coloured or saved.
void SpaceshipGridAdapter::checkColor() {
    try {
        engine::GameObject* stand = ShipParent.get();
        // One child means that only the fixed part of the stand is there. Calling with 0 then
        // stops the colour from being applied to a ship that is not there.
        if (stand != nullptr && stand->transform()->childCount() == 1) {
            GetCurrentShipComponents(0);
        }
        ColorPickerUtil::ColorPicker* picker = UIColorPicker.get();
        engine::GameObject* ship = ShipOnStand();
        if (picker == nullptr) {
            return;
        }
        const engine::Color colour = picker->newColor();
        if (toggle == kColourThrusters) {
            // The lists are empty after SwitchShips, so the first colouring of a new ship collects
            // its parts.
            if (currentThrusters.empty() && ship != nullptr) {
                CollectShipParts(*ship);
            }
            for (const engine::Ref<space::SpriteRenderer>& thruster : currentThrusters) {
                // A sprite may have been destroyed since it was collected; the reference then
                // gives null and is passed over.
                if (space::SpriteRenderer* live = thruster.get()) {
                    live->color = colour;
                }
            }
            save::Save(shipkeys::CustomThrusterColor, colour);
        } else if (toggle == kColourShield) {
            if (currentShields.empty() && ship != nullptr) {
                CollectShipParts(*ship);
            }
            // The shield colour goes into the two shared materials and not into the ship, so it is
            // set even while the stand is empty.
            CommonGlobals* globals = CommonGlobals::Instance();
            for (const engine::MaterialPtr& material :
                 {globals->CustomShield, globals->CustomUIShield}) {
                if (material) {
                    material->SetColor(kShieldColour, colour);
                }
            }
            // Child 0 takes the UI material and child 1 the other one. The size test skips this
            // while no parts have been collected.
            if (currentShields.size() == 2) {
                SetMaterial(currentShields[0], globals->CustomUIShield);
                SetMaterial(currentShields[1], globals->CustomShield);
            }
            save::Save(shipkeys::CustomShieldColor, colour);
        }
    } catch (const std::exception&) {
        // A ship half gone while its parts are coloured keeps the colours it has.
    }
}

// Deleting the saved colour does not change parts already coloured, so the ship is removed and
// loaded again.
void SpaceshipGridAdapter::ResetToDefaultColor() {
    if (toggle == kColourShield) {
        save::DeleteKey(shipkeys::CustomShieldColor);
    } else if (toggle == kColourThrusters) {
        save::DeleteKey(shipkeys::CustomThrusterColor);
    }
    DeleteMenuShips();
    if (ShipParent) {
        PreviewShip(CommonGlobals::ChosenShipLabel());
    }
}

void SpaceshipGridAdapter::OnExit() {
    engine::GameObject* holder = CommonGlobals::SceneShipParent.get();
    if (holder == nullptr) {
        return;
    }
    auto labels = std::make_shared<std::vector<std::string>>(1, CommonGlobals::ChosenShipLabel());
    // On the app's own component: the menu is unloaded while the ship loads.
    CommonGlobals::Instance()->StartCoroutine(CommonGlobals::LoadGOReference(
        labels, CurrentAssetPackName, holder->transform(), std::string(shipkeys::Scene)));
}

void SpaceshipGridAdapter::ShowPagingButtons(bool shown) const {
    choicegrid::SetShown(NextButton, shown);
    choicegrid::SetShown(PreviousButton, shown);
}

void SpaceshipGridAdapter::ShowProgressPanel(bool shown) const {
    choicegrid::ShowProgressPanel(TMPProgressText, shown);
}

void SpaceshipGridAdapter::RetrieveDataAndUpdate(int count) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count));
}

// Builds the rows for gridMode: ships have separate names and codes, while shields and thrusters
// use the code for both. An unknown mode gives an empty list.
std::vector<SpaceshipGridItemModel> SpaceshipGridAdapter::ItemsOfMode() const {
    std::vector<SpaceshipGridItemModel> items;
    // An icon list shorter than its code list gives a null icon for the remaining rows.
    const auto icon = [](const std::vector<engine::SpritePtr>& icons, std::size_t at) {
        return at < icons.size() ? icons[at] : nullptr;
    };
    if (gridMode == choicegrids::ShipMode) {
        for (std::size_t at = 0; at < SpaceshipCodes.size(); ++at) {
            SpaceshipGridItemModel item;
            // A ship without an English name falls back to its code, and a name without a
            // translation is shown untranslated.
            item.Name = at < SpaceshipLabels.size() ? SpaceshipLabels[at] : SpaceshipCodes[at];
            item.LabelTMPText = CommonGlobals::GetStringTranslation(item.Name).value_or(item.Name);
            item.Code = SpaceshipCodes[at];
            item.TypeImage = icon(SpaceshipImages, at);
            items.push_back(std::move(item));
        }
        return items;
    }
    const bool shields = gridMode == choicegrids::ShieldMode;
    if (!shields && gridMode != choicegrids::ThrusterMode) {
        return items;
    }
    const std::vector<std::string>& codes = shields ? ShieldLabels : ThrusterLabels;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        SpaceshipGridItemModel item;
        item.Name = item.Code = codes[at];
        item.LabelTMPText = CommonGlobals::GetStringTranslation(item.Code).value_or(item.Code);
        item.TypeImage = icon(shields ? ShieldImages : ThrusterImages, at);
        items.push_back(std::move(item));
    }
    return items;
}

// The mode is read after the wait, so the rows belong to the mode set by then and not to the one
// at the time of the call.
engine::Routine SpaceshipGridAdapter::FetchMoreItemsFromDataSourceAndUpdate(int count) {
    co_await engine::NextFrame{};
    std::vector<SpaceshipGridItemModel> items = ItemsOfMode();
    // The count is an upper limit: ten rows with a count of 6 become six, and a count of 20 keeps
    // all ten. A negative count is treated as 0.
    if (static_cast<int>(items.size()) > count) {
        items.resize(static_cast<std::size_t>(std::max(count, 0)));
    }
    OnDataRetrieved(std::move(items));
}

// Only cells in view need clearing; others get their selected state from UpdateViewsHolder when
// they are bound.
void SpaceshipGridAdapter::ResetButtonBG() {
    choicegrid::ClearSelection<SpaceshipGridItemViewsHolder>(VisibleHolders());
}

void SpaceshipGridAdapter::UpdateViewsHolder(SpaceshipGridItemViewsHolder& holder) {
    const SpaceshipGridItemModel& model = (*Data)[holder.ItemIndex];
    // Shields and thrusters are told apart by their icons alone.
    choicegrid::BindLabels(holder.views,
                           gridMode == choicegrids::ShipMode ? model.LabelTMPText : std::string());
    holder.Name = model.Name;
    holder.Code = model.Code;
    choicegrid::BindIcon(holder.views, model.TypeImage);
    choicegrid::SetSelected(holder.views, model.Code == CommonGlobals::ChosenShipLabel());
    engine::Ref<SpaceshipGridAdapter> self(this);
    // The code and views are copied into the handler, because the holder can later be bound to
    // another row. The adapter is held by a reference that is tested on click, since it may be
    // gone by then.
    choicegrid::SetClick(holder.views, [self, code = model.Code, views = holder.views] {
        if (SpaceshipGridAdapter* live = self.get()) {
            live->OnCellClicked(code, views);
        }
    });
}

void SpaceshipGridAdapter::OnCellClicked(const std::string& code,
                                         const choicegrid::ChoiceCellViews& views) {
    // The reset goes out before the clicked cell is marked at the end, so it cannot wipe the new
    // mark.
    ui::Signals::Send(appsignals::ResetButtonBG);
    // Skin paging starts over for the new choice: the first step forward from here selects index
    // 1.
    index = 0;
    ShowProgressPanel(false);
    if (gridMode == choicegrids::ShipMode) {
        // Shield and thruster presets are not carried over to another ship. The custom colours
        // have their own keys and are kept.
        save::DeleteKey(shipkeys::UnlockableThruster);
        save::DeleteKey(shipkeys::UnlockableShield);
        CheckDownloadedShip(code);
    } else if (gridMode == choicegrids::ThrusterMode) {
        ChoosePreset(code, choicegrids::CustomThruster, kColourThrusters,
                     shipkeys::CustomThrusterColor, shipkeys::UnlockableThruster);
    } else if (gridMode == choicegrids::ShieldMode) {
        ChoosePreset(code, choicegrids::CustomShield, kColourShield, shipkeys::CustomShieldColor,
                     shipkeys::UnlockableShield);
    }
    // Paging is offered only in the ship list, for a ship other than the default, and once
    // CheckShipSkins has been called with true.
    ShowPagingButtons(code != shipkeys::DefaultShip && shipColorToggled &&
                      gridMode == choicegrids::ShipMode);
    choicegrid::SetSelected(views, true);
}

// A preset look replaces the custom colour; the custom code opens the picker on it.
void SpaceshipGridAdapter::ChoosePreset(const std::string& code, std::string_view custom, int what,
                                        const char* colourKey, const char* presetKey) {
    if (code == custom) {
        // The parts collected by this call belong to the ship about to be replaced. The reload
        // below empties the lists, and checkColor collects again from the new ship.
        GetCurrentShipComponents(what);
    } else {
        save::DeleteKey(colourKey);
    }
    // Saved before the reload, so the new preview is started with this choice already in place.
    save::Save(presetKey, code);
    CheckDownloadedShip(CommonGlobals::ChosenShipLabel());
}

}  // namespace Orvenna
