#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetPackState.h"
#include "platform/assets/AssetPacks.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

// The download panel of the optional asset packs: one button per pack with its state, the
// downloads with their progress, and the downloaded flags of CommonGlobals once a pack is in.
class AssetsOnDemand : public engine::Component {
public:
    // --- Set in scene data; a pack has a button in this scene when its plain label is set.
    engine::Ref<ui::Text> MusicTracksButtonText;
    engine::Ref<ui::RichText> MusicTracksButtonRichText;
    engine::Ref<ui::Text> FreeCharactersButtonText;
    engine::Ref<ui::RichText> FreeCharactersButtonRichText;
    engine::Ref<ui::Text> FreeCorvetteButtonText;
    engine::Ref<ui::RichText> FreeCorvetteButtonRichText;
    engine::Ref<ui::Text> ExtraTexturesButtonText;
    engine::Ref<ui::RichText> ExtraTexturesButtonRichText;
    engine::Ref<ui::Text> ExtraTerrainObjectsButtonText;
    engine::Ref<ui::RichText> ExtraTerrainObjectsButtonRichText;
    engine::Ref<ui::Text> AlienCharactersButtonText;
    engine::Ref<ui::RichText> AlienCharactersButtonRichText;
    engine::Ref<ui::Text> DragonFrigateButtonText;
    engine::Ref<ui::RichText> DragonFrigateButtonRichText;

    // While set, a pack that is not installed only shows its size; afterwards it is also
    // downloaded.
    bool firstTime = true;
    std::vector<std::string> extraPacks{"MusicTracks",   "FreeCharacters",      "FreeCorvette",
                                        "ExtraTextures", "ExtraTerrainObjects", "AlienCharacters",
                                        "DragonFrigate"};
    // The packs on the device without a button here, whose state is asked of the store.
    std::vector<std::string> missingPacks;

    // Refreshes the buttons from what is on the device.
    void CheckAssetPack();
    // Asks for the pack's state and keeps requesting its download until it is in.
    void DownloadAsset(std::string assetPackName);
    void SetFirstTime();
    // The store's answer to a state query: the size of all packs asked about, and each one's
    // state.
    void AssetPackStateCallback(std::int64_t totalBytes,
                                const std::vector<assets::AssetPackState>& states);
    void StartDownload(const std::string& assetPackName);
    // Progress and completion of a download; state may be null.
    void CheckDownloadStatus(const assets::AssetPackState* state);
    engine::Routine AssetDownloadStatus(std::string assetPackName);

    // A size as the buttons show it, without the unit: whole megabytes from 1 MB up, and up
    // to two decimals below 1 MB ("0.5"), so a small pack never shows an empty number.
    static std::string FormatMegabytes(std::int64_t bytes);

private:
    std::pair<ui::Text*, ui::RichText*> ButtonLabels(const std::string& pack) const;
    bool HasButton(const std::string& pack) const;
    void SetButtonText(const std::string& pack, const std::string& text);
    assets::AssetPacks::StateCallback StateAnswer();
    assets::AssetPacks::DownloadCallback DownloadReport();
};
