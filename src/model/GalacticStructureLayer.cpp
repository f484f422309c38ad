/*
 * Builds a layer recipe from loose values and turns the two key lists into its colour gradient.
 */
#include "model/GalacticStructureLayer.h"

#include <utility>

// The star colours come in as separate key lists rather than as a finished gradient, the one
// member that is not set in the initialiser list.
GalacticStructureLayer::GalacticStructureLayer(
    NullableString TYPE, NullableString SPTYPE, NullableString TEXTYPE, NullableString MATERIAL,
    NullableString IGNOREBLOOM, float BRIGHTNESS, float RADIUS, float SYMMETRY, float OFFSET,
    float STARRADIUS_MIN, float STARRADIUS_MAX, float STARSIZE, float BIAS, float CLAMPSIZE,
    float THICKNESSINNER, float THICKNESSOUTER, float THICKNESSPOWER, float TWIST,
    int ATLAS_GRID_COLROW, int STARCOUNT, engine::Vector3 POSITION, engine::Vector3 ROTATION,
    engine::Vector3 SCALE, engine::Vector3 EXTENTS,
    std::vector<engine::GradientColorKey> starColorKeys,
    std::vector<engine::GradientAlphaKey> starAlphaKeys)
    : TYPE(std::move(TYPE)),
      SPTYPE(std::move(SPTYPE)),
      TEXTYPE(std::move(TEXTYPE)),
      MATERIAL(std::move(MATERIAL)),
      IGNOREBLOOM(std::move(IGNOREBLOOM)),
      BRIGHTNESS(BRIGHTNESS),
      RADIUS(RADIUS),
      SYMMETRY(SYMMETRY),
      OFFSET(OFFSET),
      STARRADIUS_MIN(STARRADIUS_MIN),
      STARRADIUS_MAX(STARRADIUS_MAX),
      STARSIZE(STARSIZE),
      BIAS(BIAS),
      CLAMPSIZE(CLAMPSIZE),
      THICKNESSINNER(THICKNESSINNER),
      THICKNESSOUTER(THICKNESSOUTER),
      THICKNESSPOWER(THICKNESSPOWER),
      TWIST(TWIST),
      ATLAS_GRID_COLROW(ATLAS_GRID_COLROW),
      STARCOUNT(STARCOUNT),
      POSITION(POSITION),
      ROTATION(ROTATION),
      SCALE(SCALE),
      EXTENTS(EXTENTS) {
    // Creates the gradient first: STARCOLORS starts without a value, and using -> on an empty
    // optional is undefined. A layer built here therefore has a gradient even when both lists are
    // empty.
    STARCOLORS.emplace();
    STARCOLORS->SetKeys(std::move(starColorKeys), std::move(starAlphaKeys));
}
