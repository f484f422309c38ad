/*
 * Resets the static state behind asset loading, packs and the data directory in one call.
 */
#include "platform/assets/Assets.h"

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetPacks.h"
#include "platform/assets/DataDirectory.h"

namespace assets {

void ResetAssets() {
    Addressables::ResetStatics();
    AssetPacks::ResetStatics();
    DataDirectory::ResetStatics();
}

}  // namespace assets
