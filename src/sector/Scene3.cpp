/*
 * Opens a star system by name in three stages: find the name, request its record, then open
 * whatever record the save file holds. The server's answer and the local database both lead to
 * that one saved record, so a name without a record shows up as a mismatch between the opened name
 * and the requested one. isTrigger carries across the request whether a saved name was asked for,
 * and sendSignalOnce limits the exit signal to one per request. Failures while opening are thrown
 * up to OnSystemInfo, which logs them.
 */
#include "sector/Scene3.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/PopupLabels.h"
#include "core/SavedSetting.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Device.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/space/Camera.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Signals.h"
#include "sector/FloatingSpawnerSystem.h"
#include "sector/Scene3Globals.h"
#include "sector/SectorKeys.h"
#include "server/GenerateLocalFiles.h"
#include "server/ObjectInfoRequest.h"
#include "server/TextResources.h"

namespace Orvenna::SectorScene {

namespace {

constexpr const char* kSystemNameKey = "SystemNameToGO";
constexpr const char* kFavoritesKey = "Favorites";
constexpr const char* kPopupName = "Generic1ButtonPopup";
constexpr const char* kSmallDatabase = "SmallDB";
constexpr float kMaxExitFieldOfView = 60.0f;
constexpr float kDelayedUiSeconds = 1.0f;

// Gives an empty string past the end, so a text list that is short or not loaded yields blank text
// instead of an out-of-range read.
std::string At(const std::vector<std::string>& strings, std::size_t index) {
    return index < strings.size() ? strings[index] : std::string();
}

// Leaves flag untouched when nothing is saved, so the value it already has serves as the default.
void LoadFlag(const char* key, bool& flag) {
    if (const std::optional<bool> saved = LoadSavedSetting<bool>(key)) {
        flag = *saved;
    }
}

// Objects that no AU read-out makes sense for.
bool IsGalacticNucleus(const ObjectInfo& info) {
    // The list is tested for presence and content before front() is called below, which needs at
    // least one element.
    if (info.SYSTEMTYPE != "Single Star" || !info.COMPONENT || info.COMPONENT->empty()) {
        return false;
    }
    const ComponentPtr& first = info.COMPONENT->front();
    return first && FloatingSpawnerSystem::IsGalacticNucleus(*first);
}

void SetActive(engine::Component* component, bool active) {
    if (component != nullptr) {
        component->gameObject()->SetActive(active);
    }
}

}  // namespace

void Scene3::Awake() {
    // The text sent with the signal is dropped and the name is read from the save file, so a
    // sender has to save it under SystemNameToGO beforehand.
    ui::Signals::Bind(this, appsignals::TriggerGetSystemInfo,
                      [this](const std::string&) { TriggerGetSystemInfo(); });
    ui::Signals::Bind(this, appsignals::UpdateDistance,
                      [this](const std::string&) { UpdateDistance(); });
}

void Scene3::Start() {
    // The first request uses the settings the statics hold now; the saved ones apply after it.
    TriggerGetSystemInfo();
    const int memory = CommonGlobals::deviceMemory;
    // Below 2200 gives 3000, from 2200 to 3499 gives 6000, and 3500 or more gives 10000; a memory
    // value of 3000 therefore allows 6000 asteroids.
    Scene3Globals::maxNoAsteroids = memory < 2200 ? 3000 : (memory < 3500 ? 6000 : 10000);
    LoadFlag("PulsarBG", HalcyraGlobals::showPulsarBG);
    LoadFlag("WarpOption", HalcyraGlobals::WarpOption);
    LoadFlag("WarpFlashOption", HalcyraGlobals::WarpFlashOption);
    // Tests the value just loaded, so this has to stay below the LoadFlag calls.
    if (!HalcyraGlobals::WarpOption) {
        StartCoroutine(DelayedUI());
    }
}

void Scene3::TriggerGetSystemInfo() {
    CommonGlobals::DestroyObjectsInList(Scene3Globals::SectorNameplates);
    if (HalcyraGlobals::WarpOption) {
        // Made active before the signal goes out, so that whatever answers Warp finds the
        // starfield already on.
        if (engine::GameObject* starfield = Scene3Globals::Instance()->Starfield.get()) {
            starfield->SetActive(true);
        }
        ui::Signals::Send(appsignals::Warp);
    }
    // The default stands both when no name is saved and when reading it throws, because the
    // assignment below happens only after a successful load.
    std::string sysname = DefaultSystem;
    if (save::KeyExists(kSystemNameKey)) {
        try {
            sysname = save::Load<std::string>(kSystemNameKey);
            CommonGlobals::CurrentName = sysname;
            isTrigger = true;
        } catch (const std::exception& failure) {
            engine::Log::Line(std::string("Cannot read the system to open: ") + failure.what());
        }
    }
    GetSystemInfo(sysname);
}

void Scene3::GetSystemInfo(const std::string& sysname) {
    sendSignalOnce = false;
    if (ui::Text* label = AUDistance.get()) {
        // Switched back on for each request because OpenSavedSystem hides the label for a galactic
        // nucleus, and the next system may need it.
        label->gameObject()->SetActive(true);
        label->text = "";
    }
    // The request can outlive this scene. The callback goes through this handle and finds null
    // once the controller is gone, where a captured this would dangle; the name is captured by
    // value for the same reason.
    engine::Ref<Scene3> self(this);
    // The name goes into the address as one escaped path segment, so that no name can reach
    // another endpoint of the server.
    StartCoroutine(CommonGlobals::GETObjectInfo(CommonGlobals::ObjectInfoAddress(sysname),
                                                [self, sysname](bool ok) {
                                                    if (Scene3* scene3 = self.get()) {
                                                        scene3->OnSystemInfo(ok, sysname);
                                                    }
                                                }));
}

void Scene3::OnSystemInfo(bool ok, const std::string& sysname) {
    gameObject()->SetActive(true);
    // A local database that cannot be read ends the opening like any other failure to open,
    // rather than opening the previous system as if the name had no record.
    try {
        // When the request failed, the local database gets its chance to write the saved record
        // first. The order matters because OpenSavedSystem reads the record from the save file.
        if (!ok) {
            UseLocalDatabase(sysname);
        }
        OpenSavedSystem(sysname);
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string(failure.what()) +
                          "\nServer is down, cannot create settings file.");
        return;
    }
    // Cleared only after OpenSavedSystem, which reads it to decide whether a mismatch of names is
    // worth reporting.
    isTrigger = false;
}

void Scene3::OpenSavedSystem(const std::string& sysname) {
    // A new object is made for each opening, so code still holding the former shared record does
    // not see it change underneath.
    CommonGlobals::currentObjectInfo =
        std::make_shared<ObjectInfo>(save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey));
    FloatingSpawnerSystem* spawner = Scene3Globals::SystemSpawner.get();
    if (spawner == nullptr) {
        throw std::runtime_error("The sector scene has no system spawner");
    }
    spawner->CreateSystem(CommonGlobals::currentObjectInfo);
    const ObjectInfo& opened = *CommonGlobals::currentObjectInfo;
    if (IsGalacticNucleus(opened)) {
        SetActive(AUDistance.get(), false);
    }
    // Comes after the label may have been hidden: UpdateDistance stops at an inactive label, so a
    // galactic nucleus gets no reading.
    UpdateDistance();
    // A request for "A" that opens a saved record named "B" goes on to the handling below, as does
    // a record with no name at all. Without a trigger the default system was asked for and a
    // mismatch is ignored.
    if (!isTrigger || opened.NAME == sysname) {
        return;
    }
    // The name had no record and the previous system was opened instead. Only a device that
    // can reach the internet can tell "not in the catalogue" from "not reachable", so only
    // then is the favourite dropped; the user is told either way.
    if (engine::Device::internetReachability != engine::NetworkReachability::NotReachable) {
        RemoveMissingFavourite(sysname);
    }
    ShowMissingSystemPopup(sysname);
}

// Works on the saved list when there is one, takes out at most one entry and saves the result,
// which is also written when nothing matched.
void Scene3::RemoveMissingFavourite(const std::string& sysname) {
    if (save::KeyExists(kFavoritesKey)) {
        Favorites = save::Load<std::vector<Favourites>>(kFavoritesKey);
    }
    std::optional<std::string> objectName;
    if (save::KeyExists(sectorkeys::ObjectNameToGO)) {
        objectName = save::Load<std::string>(sectorkeys::ObjectNameToGO);
    }
    // The last match wins: with matches at positions 1 and 4, entry 4 is removed and entry 1
    // stays. Erasing waits until the loop is over, so the positions remain valid while it runs.
    std::optional<std::size_t> kept;
    for (std::size_t i = 0; i < Favorites.size(); ++i) {
        const Favourites& favourite = Favorites[i];
        if (favourite.SYSTEMNAME == sysname ||
            (objectName && favourite.OBJECTNAME == *objectName)) {
            kept = i;
        }
    }
    if (kept) {
        Favorites.erase(Favorites.begin() + static_cast<std::ptrdiff_t>(*kept));
    }
    save::Save(kFavoritesKey, Favorites);
}

void Scene3::ShowMissingSystemPopup(const std::string& sysname) {
    const std::string description =
        text::FormatComposite(At(HalcyraGlobals::Instance()->HalcyraStrings, 105), sysname);
    GeneratePopup(CommonGlobals::CommonStringAt(47), description,
                  CommonGlobals::CommonStringAt(49));
    // GeneratePopup leaves this null when the popup cannot be found, and then nothing is shown.
    if (ui::Popup* shown = popup.get()) {
        shown->Show();
    }
}

void Scene3::UseLocalDatabase(const std::string& sysname) {
    if (HalcyraGlobals::firstRunOfLocalDB) {
        // A database file missing from the device leaves the small database to answer; any
        // other failure ends the opening.
        try {
            HalcyraGlobals::Instance()->LoadLocalDB();
        } catch (const TextResourceError& missing) {
            engine::Log::Line(std::string("Can't find file") + missing.what());
        }
    }
    // Also reached after LoadLocalDB reported a missing file. The list is static, so as long as it
    // stays filled later calls search it without generating it again.
    if (HalcyraGlobals::LocalObjects.empty()) {
        HalcyraGlobals::LocalObjects =
            GenerateLocalFiles::FromScene().GenerateComponents(kSmallDatabase);
    }
    // The loop does not stop at a match, so of several records with the same name the last one is
    // what remains saved.
    for (const ObjectInfo& record : HalcyraGlobals::LocalObjects) {
        if (record.NAME == sysname) {
            save::Save(ObjectInfoRequest::SaveKey, record);
        }
    }
}

void Scene3::UpdateDistance() {
    ui::Text* label = AUDistance.get();
    // An inactive label ends the whole method, exit check included, so no ExitSystem signal goes
    // out from here while the read-out is hidden.
    if (label == nullptr || !label->gameObject()->activeInHierarchy() || !ZoomDistance) {
        return;
    }
    // A distance of 4053656862720 scene units, for example, reads as 10.
    const float v = ZoomDistance->distance / DistanceUnit;
    label->text = text::Format(v) + " AU";
    const space::Camera* camera = space::Camera::main();
    // A camera zoomed wider than 60 degrees or scene 0 holds the exit back. Once sent,
    // sendSignalOnce keeps further updates beyond the limit from repeating it until GetSystemInfo
    // clears the flag for the next system.
    if (v > ExitDistance && camera != nullptr && camera->fieldOfView <= kMaxExitFieldOfView &&
        !sendSignalOnce && CommonGlobals::scene != 0) {
        ui::Signals::Send(appsignals::ExitSystem);
        sendSignalOnce = true;
    }
}

void Scene3::GeneratePopup(const std::string& titletext, const std::string& descriptiontext,
                           const std::string& buttontext) {
    ui::Popup* instance = ui::Popups::Get(kPopupName);
    // Stored before the null test, so a popup that cannot be found clears the reference and no
    // earlier popup is shown with old text.
    popup = instance;
    if (instance == nullptr) {
        return;
    }
    const PopupLabels labels = engine::CopyOfParts<PopupLabels>(instance->gameObject());
    ui::Text* title = labels.title.get();
    ui::Text* description = labels.body.get();
    ui::Text* button = labels.buttonLabel.get();
    if (title != nullptr) {
        title->text = titletext;
    }
    if (description != nullptr) {
        description->text = descriptiontext;
    }
    if (button != nullptr) {
        button->text = buttontext;
    }
    // Runs after the plain labels are filled, so that the new wording is what gets synchronised.
    CommonGlobals::SyncTexts(button, labels.buttonLabelRich.get());
    CommonGlobals::SyncTexts(title, labels.titleRich.get());
    CommonGlobals::SyncTexts(description, labels.bodyRich.get());
}

void Scene3::LoadingFinished() {
    // Sets the rotation outright instead of adding to it, so calling this again gives the same
    // pose.
    transform()->SetRotation(engine::Quaternion::Euler(-25.0f, 0.0f, 180.0f));
}

void Scene3::ResetBackToSystemName() {
    try {
        // The load comes before both assignments, so when it throws, the panel and CurrentName
        // keep what they had.
        const ObjectInfo saved = save::Load<ObjectInfo>(ObjectInfoRequest::SaveKey);
        if (ui::Text* label = Scene3Globals::InfoPanelCurrentObject.get()) {
            // A record without a name blanks the panel.
            label->text = saved.NAME.value_or("");
        }
        CommonGlobals::CurrentName = saved.NAME;
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot read the opened system: ") + failure.what());
    }
}

engine::Routine Scene3::DelayedUI() {
    co_await engine::WaitForSeconds{kDelayedUiSeconds};
    // Looked up after the wait, so a canvas destroyed in the meantime is skipped.
    if (engine::GameObject* canvas = Scene3Globals::Instance()->MasterCanvas.get()) {
        canvas->SetActive(true);
    }
}

}  // namespace Orvenna::SectorScene
