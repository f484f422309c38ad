#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menus/MenuEdition.h"
#include "model/Favourites.h"
#include "model/GalaxyFavourites.h"
#include "model/PlanetLog.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Color.h"

class CopyMaterial;
namespace services {
class AudioSource;
}
namespace ui {
class Popup;
class RichText;
class Text;
}  // namespace ui

namespace Orvenna::SectorScene::S3 {

class GenerateBackground;

// The controller of the star-system edition's main menu. Its start prepares the whole run in
// one pass: the autocomplete list, the offline popup, the saved settings copied into the
// shared statics, the tutorial button, the favourites, the new-planet log request, the
// loading caption, the random backdrop, the music, the graphics profile with its terrain
// settings and, after a wait, the probe of the optional asset packs. It also serves the menu's
// popup, version notice, tips, tutorial and rating buttons and its playlist.
class MainMenuChecks : public engine::Component {
public:
    using RequestCallback = std::function<void(bool)>;
    // (asset pack, an address that exists only while the pack's content is on the device).
    using PackProbe = std::pair<std::string, std::string>;

    // --- Set in scene data
    engine::Ref<engine::GameObject> TutorialButton;
    // The new-version notice.
    engine::Ref<engine::GameObject> UpdateWarning;
    // Root of the menu's 3D backdrop.
    engine::Ref<engine::GameObject> MainParent;
    // Parent of the loading screen's ship.
    engine::Ref<engine::GameObject> SpaceShip;
    engine::Ref<engine::GameObject> MainMenuCamera;
    // The tip label's plain and rich copies.
    engine::Ref<ui::Text> tipTextNormal;
    engine::Ref<ui::Text> loadingText;
    // "v" and the build's version.
    engine::Ref<ui::Text> versionText;
    engine::Ref<ui::RichText> tipText;
    std::vector<engine::Ref<services::AudioSource>> SFXsources;
    // The sky behind the menu.
    engine::Ref<GenerateBackground> genBGscript;
    // The backdrop star; its object is hidden on devices that get no backdrop.
    engine::Ref<CopyMaterial> starCopyMatscript;
    engine::Ref<engine::Transform> AudioParent;

    // --- Run time
    std::vector<std::string> AudioTracks;
    // The offline popup, hidden until the server cannot be reached.
    engine::Ref<ui::Popup> popup;
    bool musicLoaded = false;

    // The packs probed after start, in order.
    static const std::vector<PackProbe>& AddressablePacks();

    // The memory (MB) above which the menu builds its backdrop.
    static constexpr int BackdropMemoryMB = 4100;
    // Seconds before the asset packs are probed.
    static constexpr float PackProbeDelay = 3.0f;
    // Seconds before the loaded music tracks are registered.
    static constexpr float MusicRegisterDelay = 3.0f;

    // What sets this edition's menu apart.
    virtual const menus::MenuEdition& Edition() const;

    // Binds the menu's signals (no internet, translated strings, version check, the
    // playlist's), as scene data does.
    void Awake() override;
    // The start sequence.
    void Start() override;

    // --- Start-up
    // Copies the saved settings into the shared statics.
    static void LoadSettings();
    // Loads the favourites, renaming the planets of 55 Cancri, or seeds the defaults.
    static void LoadFavourites();
    // The sixteen favourites of a first start.
    static std::vector<Favourites> DefaultFavourites();
    // The six galaxy favourites of a first start, for the editions with a galaxy side.
    static std::vector<GalaxyFavourites> DefaultGalaxyFavourites();
    // Loads the galaxy favourites, mending an old image name, or seeds the defaults; saved
    // back either way. A list that cannot be read is left in the file untouched.
    static void LoadGalaxyFavourites();
    // The saved graphics profile, or the one the device's memory gives, with the terrain
    // settings that follow from it.
    static void SetGraphicsProfile(const menus::MenuEdition& edition = menus::SectorMenuEdition);
    // The profile 1 (low) to 4 (ultra) a device of that memory gets.
    static int ProfileForMemory(int memoryMB, float memoryParameter);
    // Waits, then sets the downloaded flag of every pack whose probe address is found.
    engine::Routine CheckReference(std::vector<PackProbe> packs);
    // Shows the backdrop and its camera unless one of the edition's 3D scenes is loaded.
    void ShowForUI();
    // Unloads the edition's explore menus and 3D scenes in order; a failed unload ends it.
    void ReloadScene();

    // --- Backdrop
    // A demo planet of a random kind under MainParent, and the star coloured at random.
    void CreateRandomSceneBG();
    // The demo planet of that kind, with the star in that colour; null without the edition's
    // planet template, a backdrop root or a known kind.
    engine::GameObject* CreateSceneBG(const std::string& kind, engine::Color starColour);
    // The demo planet's kinds and the star's colours (hexadecimal), each drawn uniformly.
    static const std::vector<std::string>& BackdropKinds();
    static const std::vector<std::string>& BackdropStarColours();

    // --- Music
    // Loads the downloadable tracks under AudioParent when their pack is present, then
    // registers them.
    engine::Routine LoadExtraMusic();
    // Loads the tracks once their pack has arrived, unless they were loaded.
    void ReloadMusic();
    // Waits, registers the loaded tracks and their sources, starts the music and sets the
    // saved volumes.
    engine::Routine SyncAudioSettings();
    // Starts the saved track when it is registered, else foundTrack, and its timer.
    void NextTrack(std::string foundTrack);
    // Waits for the track's length, then changes to the next one.
    engine::Routine NextMusicTrackInList(std::string name);
    void ChangeTrack(std::string name);
    void StopAllAudioSources();
    void SetMusicSound();
    void SetSFXSound();
    // How long the track plays: its clip's length, or the fallback for an unknown one.
    float TrackSeconds(const std::string& name) const;

    // --- New-planet log
    // Fetches the log (uri: the server's address + "PlanetsV4") into HalcyraGlobals.planetLog
    // and saves it; action(true) once stored.
    engine::Routine GETPlanets(std::string uri, RequestCallback action);
    // The log entries of a deciphered reply, from its last element to its first; throws on a
    // reply that is not an array of objects.
    static std::vector<PlanetLog> ReadPlanetLog(const std::string& text);

    // --- Popup, version, tips and buttons
    void GeneratePopup();
    // Shows the offline popup and rebuilds it 20 s later.
    void NoInternetLocalDB();
    engine::Routine DelayedPopup();
    void AfterTranslation();
    void CheckVersion();
    // A new tip on the loading screen.
    virtual void GenerateNewTip();
    // Opens the loading screen for the tutorial; the star-system editions set off for the home
    // system.
    void TutorialClick();
    void CloseTutorial();
    void RateAppClick();

    // Seconds the offline popup stays before it is rebuilt.
    static constexpr float PopupRebuildDelay = 20.0f;

protected:
    virtual void ShowLoadingCaption();
    // No selection of an earlier visit is handed on to the information panel.
    static void ClearHandOver();
    // The galaxy side's saved bloom setting, when there is one.
    static void LoadBloomSetting();
    // Parses the galactic-structure database; a failure is logged and the start goes on.
    static void LoadGalacticStructures();
    // Rolls the sky and the demo planet, or hides the backdrop star where the edition keeps
    // small devices without a backdrop.
    void GenerateBackdrop();
    void SetUpTutorialButton();
    void RebuildAutocomplete();
};

}  // namespace Orvenna::SectorScene::S3
