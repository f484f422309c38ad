#pragma once

#include <string>
#include <vector>

#include "core/AdPacedScene.h"
#include "model/Favourites.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/input/MaintainDistance.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Text.h"

namespace Orvenna::SectorScene {

// The controller of the sector scene: opens one star system by name (from the data server, or
// the local database when the server cannot answer) and hands it to the system spawner, keeps
// the camera's distance read-out, counts minutes of use for the interstitial pacing and fills
// the scene's one-button popup.
class Scene3 : public adpacing::PacedScene<Scene3> {
public:
    // The system opened when nothing names one.
    static constexpr const char* DefaultSystem = "The Solar System";
    // Scene units per read-out unit of the distance label.
    static constexpr float DistanceUnit = 405365686272.0f;
    // Past this read-out the camera has been pulled out of the system.
    static constexpr float ExitDistance = 9990000.0f;

    // --- Scene data
    engine::Ref<input::MaintainDistance> ZoomDistance;
    engine::Ref<ui::Text> AUDistance;

    // --- Run-time state
    std::vector<Favourites> Favorites;
    engine::Ref<ui::Popup> popup;
    bool isTrigger = false;
    bool sendSignalOnce = false;

    void Awake() override;
    void Start() override;

    void TriggerGetSystemInfo();
    void GetSystemInfo(const std::string& sysname);
    // Saves the local record named sysname under "ObjectInfo"; without one the saved record
    // stays. Throws when the small local database cannot be read.
    void UseLocalDatabase(const std::string& sysname);
    void UpdateDistance();
    // Fills the popup "Generic1ButtonPopup" and keeps it in `popup` without showing it.
    void GeneratePopup(const std::string& titletext, const std::string& descriptiontext,
                       const std::string& buttontext);
    void LoadingFinished();
    void ResetBackToSystemName();
    engine::Routine DelayedUI();

private:
    void OnSystemInfo(bool ok, const std::string& sysname);
    void OpenSavedSystem(const std::string& sysname);
    void RemoveMissingFavourite(const std::string& sysname);
    void ShowMissingSystemPopup(const std::string& sysname);
};

}  // namespace Orvenna::SectorScene
