/*
 * Runs the galaxy edition's menu on top of the shared star-system controller. Start replaces the
 * shared start and calls the steps itself, while the overridden ones supply the galaxy caption,
 * tips and ships. Texts come from the string tables of OrvennaGlobals, and a missing entry gives
 * an empty label instead of an error. Music and pack checks run as coroutines, so Start does not
 * wait for them to finish.
 */
#include "galaxy/MainMenuChecksS1.h"

#include <cstddef>
#include <memory>

#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "core/ShipKeys.h"
#include "galaxy/GalaxyKeys.h"
#include "model/OrvennaGlobals.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Random.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna::GalaxyScene {
namespace {

// The pointer to member picks the table, so tips and captions share one null and range check.
std::string GalaxyString(const std::vector<std::string> OrvennaGlobals::*table, std::size_t index) {
    OrvennaGlobals* globals = OrvennaGlobals::Instance();
    if (globals == nullptr || index >= (globals->*table).size()) {
        return {};
    }
    return (globals->*table)[index];
}

std::string RandomTip() {
    // If the tip table holds fewer than TipCount entries, a draw past its end gives an empty tip.
    const int tip = engine::Random::Range(0, galaxykeys::strings::TipCount);
    return GalaxyString(&OrvennaGlobals::GalaxyTipStrings, static_cast<std::size_t>(tip));
}

}  // namespace

const std::vector<MainMenuChecksS1::PackProbe>& MainMenuChecksS1::AddressablePacks() {
    // The star-system menu's probes, but for the terrain objects: nothing here walks a surface.
    static const std::vector<PackProbe> packs = [] {
        std::vector<PackProbe> probes;
        // Runs once, on the first call; the static then keeps the list, with the remaining probes
        // in the base list's order.
        for (const PackProbe& probe : MainMenuChecks::AddressablePacks()) {
            if (probe.first != SectorScene::Create3DSystemComponent::kTerrainObjectsPack) {
                probes.push_back(probe);
            }
        }
        return probes;
    }();
    return packs;
}

const std::vector<std::string>& MainMenuChecksS1::LoadingScreenShips() {
    // The install-time ships; the downloadable ones never show on the loading screen.
    static const std::vector<std::string> ships = {
        std::string(shipkeys::Ships[0]), std::string(shipkeys::Ships[1]),
        std::string(shipkeys::Ships[2]), std::string(shipkeys::Ships[3])};
    return ships;
}

const menus::MenuEdition& MainMenuChecksS1::Edition() const {
    return menus::GalaxyMenuEdition;
}

// A step added to the shared menu's Start does not run here unless this list repeats it.
void MainMenuChecksS1::Start() {
    GeneratePopup();
    ClearHandOver();
    LoadGalaxyFavourites();
    LoadSettings();
    LoadBloomSetting();
    SetUpTutorialButton();
    ShowLoadingCaption();
    CreateRandomSceneBG();
    LoadGalacticStructures();
    StartCoroutine(LoadExtraMusic());
    SetGraphicsProfile(Edition());
    StartCoroutine(CheckReference(AddressablePacks()));
}

void MainMenuChecksS1::ShowLoadingCaption() {
    if (loadingText) {
        loadingText->text =
            GalaxyString(&OrvennaGlobals::GalaxyStrings,
                         static_cast<std::size_t>(galaxykeys::strings::LoadingCaption));
    }
}

void MainMenuChecksS1::GenerateNewTip() {
    if (tipText) {
        tipText->SetText(RandomTip());
    }
    const std::string plain = RandomTip();
    if (tipTextNormal) {
        tipTextNormal->text = plain;
    }
    // Both labels are needed here, because the language check is given the two objects together.
    if (tipText && tipTextNormal) {
        CommonGlobals::Instance()->RTLFix(tipText.get());
        CommonGlobals::IsRegularTextLanguage(tipTextNormal->gameObject(), tipText->gameObject());
    }
    if (engine::GameObject* holder = SpaceShip.get()) {
        // The ship list is copied into shared storage, so the loading coroutine can hold on to it
        // after this call returns.
        StartCoroutine(CommonGlobals::LoadGOReference(
            std::make_shared<std::vector<std::string>>(LoadingScreenShips()),
            std::string(assets::AssetPacks::InstallTimePack), holder->transform(),
            std::string(shipkeys::Loading)));
    }
}

}  // namespace Orvenna::GalaxyScene
