/*
 * Describes one starfield layer as data: type and texture names, shape and star numbers, placement
 * vectors and an optional colour gradient. The default constructor leaves the plain numbers at
 * zero and the gradient absent, while the long one creates the gradient from its two key lists.
 * Fields() then lists the members for generic code, setting two of them apart as unsaved.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/RecordField.h"
#include "model/RecordTypes.h"
#include "platform/maths/Gradient.h"
#include "platform/maths/Vector3.h"

// The recipe of one starfield layer of a galactic object.
struct GalacticStructureLayer {
    NullableString TYPE;
    NullableString SPTYPE;
    NullableString TEXTYPE;
    // MATERIAL and IGNOREBLOOM go through UnsavedField in Fields(): they are listed there but
    // marked as not part of the saved data, so do not count on them after a reload.
    NullableString MATERIAL;
    // Held as text, not as a bool, so a test for presence is not a test for true.
    NullableString IGNOREBLOOM;
    float BRIGHTNESS = 0.0f;
    float RADIUS = 0.0f;
    float SYMMETRY = 0.0f;
    float OFFSET = 0.0f;
    // Nothing in this type enforces that the minimum is at most the maximum.
    float STARRADIUS_MIN = 0.0f;
    float STARRADIUS_MAX = 0.0f;
    float STARSIZE = 0.0f;
    float BIAS = 0.0f;
    float CLAMPSIZE = 0.0f;
    float THICKNESSINNER = 0.0f;
    float THICKNESSOUTER = 0.0f;
    float THICKNESSPOWER = 0.0f;
    float TWIST = 0.0f;
    int ATLAS_GRID_COLROW = 0;
    int STARCOUNT = 0;
    engine::Vector3 POSITION;
    engine::Vector3 ROTATION;
    engine::Vector3 SCALE;
    engine::Vector3 EXTENTS;
    // Absent in a default-built layer, so readers need to check it before use; the long
    // constructor gives it a value.
    std::optional<engine::Gradient> STARCOLORS;

    GalacticStructureLayer() = default;
    // Thirteen floats in a row, then two ints and four vectors: swapped neighbours compile, and an
    // int even converts to a float silently. Follow the declaration order.
    GalacticStructureLayer(NullableString TYPE, NullableString SPTYPE, NullableString TEXTYPE,
                           NullableString MATERIAL, NullableString IGNOREBLOOM, float BRIGHTNESS,
                           float RADIUS, float SYMMETRY, float OFFSET, float STARRADIUS_MIN,
                           float STARRADIUS_MAX, float STARSIZE, float BIAS, float CLAMPSIZE,
                           float THICKNESSINNER, float THICKNESSOUTER, float THICKNESSPOWER,
                           float TWIST, int ATLAS_GRID_COLROW, int STARCOUNT,
                           engine::Vector3 POSITION, engine::Vector3 ROTATION,
                           engine::Vector3 SCALE, engine::Vector3 EXTENTS,
                           std::vector<engine::GradientColorKey> starColorKeys,
                           std::vector<engine::GradientAlphaKey> starAlphaKeys);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // STARCOLORS is one entry here, although the constructor takes it as two lists.
        return std::make_tuple(
            Field("TYPE", &GalacticStructureLayer::TYPE),
            Field("SPTYPE", &GalacticStructureLayer::SPTYPE),
            Field("TEXTYPE", &GalacticStructureLayer::TEXTYPE),
            UnsavedField("MATERIAL", &GalacticStructureLayer::MATERIAL),
            UnsavedField("IGNOREBLOOM", &GalacticStructureLayer::IGNOREBLOOM),
            Field("BRIGHTNESS", &GalacticStructureLayer::BRIGHTNESS),
            Field("RADIUS", &GalacticStructureLayer::RADIUS),
            Field("SYMMETRY", &GalacticStructureLayer::SYMMETRY),
            Field("OFFSET", &GalacticStructureLayer::OFFSET),
            Field("STARRADIUS_MIN", &GalacticStructureLayer::STARRADIUS_MIN),
            Field("STARRADIUS_MAX", &GalacticStructureLayer::STARRADIUS_MAX),
            Field("STARSIZE", &GalacticStructureLayer::STARSIZE),
            Field("BIAS", &GalacticStructureLayer::BIAS),
            Field("CLAMPSIZE", &GalacticStructureLayer::CLAMPSIZE),
            Field("THICKNESSINNER", &GalacticStructureLayer::THICKNESSINNER),
            Field("THICKNESSOUTER", &GalacticStructureLayer::THICKNESSOUTER),
            Field("THICKNESSPOWER", &GalacticStructureLayer::THICKNESSPOWER),
            Field("TWIST", &GalacticStructureLayer::TWIST),
            Field("ATLAS_GRID_COLROW", &GalacticStructureLayer::ATLAS_GRID_COLROW),
            Field("STARCOUNT", &GalacticStructureLayer::STARCOUNT),
            Field("POSITION", &GalacticStructureLayer::POSITION),
            Field("ROTATION", &GalacticStructureLayer::ROTATION),
            Field("SCALE", &GalacticStructureLayer::SCALE),
            Field("EXTENTS", &GalacticStructureLayer::EXTENTS),
            Field("STARCOLORS", &GalacticStructureLayer::STARCOLORS));
    }
};
