#pragma once

namespace assets {

// Clears the catalogue, loads in flight, packs' state and test controls (the engine reset
// leaves them); template builders stay registered.
void ResetAssets();

}  // namespace assets
