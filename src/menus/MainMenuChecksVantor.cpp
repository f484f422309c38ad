/*
 * Starts the combined edition's menu by running the shared steps of MainMenuChecks in its own
 * order, with CombinedMenuEdition supplying the differences those steps read through Edition().
 */
#include "menus/MainMenuChecksVantor.h"

#include <string>

#include "core/CommonGlobals.h"
#include "menus/MenuNames.h"
#include "model/AppSignals.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "server/BuildSettings.h"

namespace Orvenna::SectorScene::S3 {

const std::vector<MainMenuChecks::PackProbe>& MainMenuChecksVantor::AddressablePacks() {
    static const std::vector<PackProbe> packs = {{"ExtraTextures", "Alien1"}};
    return packs;
}

const menus::MenuEdition& MainMenuChecksVantor::Edition() const {
    return menus::CombinedMenuEdition;
}

void MainMenuChecksVantor::Start() {
    ui::Signals::Send(appsignals::UpgradeShipSpeed);
    ClearHandOver();
    RebuildAutocomplete();
    GeneratePopup();
    LoadGalaxyFavourites();
    LoadSettings();
    LoadBloomSetting();
    SetUpTutorialButton();
    LoadFavourites();
    // The callback can be empty because GETPlanets itself stores the log and signals a lost
    // connection.
    StartCoroutine(GETPlanets(BuildSettings::ServerUrl(menus::PlanetsPath), [](bool) {}));
    ShowLoadingCaption();
    GenerateBackdrop();
    LoadGalacticStructures();
    StartCoroutine(LoadExtraMusic());
    SetGraphicsProfile(Edition());
    StartCoroutine(CheckReference(AddressablePacks()));
}

// Hides the base class's version without a parameter for calls through this type. Here the
// argument, not the edition's flag, decides whether the home system is saved as the destination.
void MainMenuChecksVantor::TutorialClick(int value) {
    CommonGlobals::duringTutorial = true;
    GenerateNewTip();
    if (value == 1) {
        save::Save(menus::keys::SystemNameToGO, std::string(menus::HomeSystem));
    }
}

}  // namespace Orvenna::SectorScene::S3
