#include "menus/MainMenuChecksVantor.h"

#include <exception>
#include <optional>
#include <string>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "menus/GenerateBackground.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "model/OrvennaGlobals.h"
#include "model/SaveTypes.h"
#include "model/SharedKeys.h"
#include "platform/engine/Log.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "server/BuildSettings.h"

namespace Orvenna::SectorScene::S3 {
namespace {

struct DefaultGalaxyFavourite {
    const char* object;
    const char* type;
    const char* image;
};

constexpr DefaultGalaxyFavourite kGalaxyDefaults[] = {
    {"Cat's Eye Nebula", "Planetary nebula", "cateye2"},
    {"Helix Nebula", "Planetary nebula", "helix_nebula"},
    {"Firework Nebula", "Nova remnant", "gk_persei"},
    {"Pleiades", "Open cluster", "pleiades"},
    {"Crab Nebula", "Supernova remnant", "crab_nebula"},
    {"Rosette Nebula", "Emission nebula", "rosette4"},
};

// An image the catalogue renamed.
constexpr const char* kOldCrabImage = "crab_nebula2";
constexpr const char* kCrabImage = "crab_nebula";

}  // namespace

const std::vector<MainMenuChecks::PackProbe>& MainMenuChecksVantor::AddressablePacks() {
    static const std::vector<PackProbe> packs = {{"ExtraTextures", "Alien1"}};
    return packs;
}

const menus::MenuEdition& MainMenuChecksVantor::Edition() const {
    return menus::CombinedMenuEdition;
}

std::vector<GalaxyFavourites> MainMenuChecksVantor::DefaultGalaxyFavourites() {
    std::vector<GalaxyFavourites> favourites;
    for (const DefaultGalaxyFavourite& entry : kGalaxyDefaults) {
        favourites.emplace_back(entry.object, entry.type, std::nullopt, entry.image, std::nullopt,
                                false);
    }
    return favourites;
}

void MainMenuChecksVantor::LoadGalaxyFavourites() {
    std::vector<GalaxyFavourites> favourites;
    if (IsSettingSaved(sharedkeys::GalaxyFavourites)) {
        auto saved = LoadSavedSetting<std::vector<GalaxyFavourites>>(sharedkeys::GalaxyFavourites);
        if (!saved) {
            // Left in the file as it is: writing over it would lose the user's list.
            return;
        }
        favourites = std::move(*saved);
        for (GalaxyFavourites& favourite : favourites) {
            if (favourite.IMAGENAME == kOldCrabImage) {
                favourite.IMAGENAME = kCrabImage;
            }
        }
    } else {
        favourites = DefaultGalaxyFavourites();
    }
    save::Save(sharedkeys::GalaxyFavourites, favourites);
}

void MainMenuChecksVantor::Start() {
    ui::Signals::Send(appsignals::UpgradeShipSpeed);
    try {
        if (save::KeyExists(menus::keys::ObjectInfo)) {
            save::DeleteKey(menus::keys::ObjectInfo);
        }
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot clear the opened record: ") + failure.what());
    }
    RebuildAutocomplete();
    GeneratePopup();
    LoadGalaxyFavourites();
    LoadSettings();
    if (std::optional<bool> bloom = LoadSavedSetting<bool>(menus::keys::Bloom)) {
        OrvennaGlobals::bloomEffect = *bloom;
    }
    SetUpTutorialButton();
    LoadFavourites();
    StartCoroutine(GETPlanets(BuildSettings::ServerUrl(menus::PlanetsPath), [](bool) {}));
    ShowLoadingCaption();
    GenerateBackdrop();
    try {
        OrvennaGlobals::LoadLocalDB();
    } catch (const std::exception& failure) {
        engine::Log::Line(std::string("Cannot read the galactic-structure database: ") +
                          failure.what());
    }
    StartCoroutine(LoadExtraMusic());
    SetGraphicsProfile(Edition());
    StartCoroutine(CheckReference(AddressablePacks()));
}

void MainMenuChecksVantor::TutorialClick(int value) {
    CommonGlobals::duringTutorial = true;
    GenerateNewTip();
    if (value == 1) {
        save::Save(menus::keys::SystemNameToGO, std::string(menus::HomeSystem));
    }
}

}  // namespace Orvenna::SectorScene::S3
