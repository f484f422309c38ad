/*
 * Starts one coroutine per reference, each placing a copy under this object and waiting until it
 * is there.
 */
#include "core/ExpansionFastFollowAssets.h"

#include <utility>

#include "platform/assets/Addressables.h"

void ExpansionFastFollowAssets::TriggerReferences() {
    for (const assets::AssetReference& reference : References) {
        StartCoroutine(Instantiate(reference));
    }
}

// The reference is taken by value, so the coroutine holds its own copy while it waits.
engine::Routine ExpansionFastFollowAssets::Instantiate(assets::AssetReference reference) {
    auto placement = assets::Addressables::InstantiateAsync(reference, transform(), false);
    co_await placement;
}
