/*
 * Gathers the data of one galactic object: its identity, its measured values, its position, its
 * pictures and its nested lists of layers, catalogue entries and children. The members are public
 * and nothing here checks them, so the code that fills a record has to keep the values consistent.
 * Fields() exposes the same members to generic code as pairs of name and member pointer, nested
 * records included.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/CatalogInfo.h"
#include "model/ChildrenInfo.h"
#include "model/GalacticStructureLayer.h"
#include "model/RecordField.h"
#include "model/RecordTypes.h"
#include "platform/maths/Vector3.h"
#include "platform/save/ImageRef.h"

// A galaxy, nebula, cluster or region of the galaxy side, with the layers that draw it.
struct GalacticObject {
    NullableString TYPE;
    NullableString NAME;
    NullableString TRANSLATED_NAME;
    NullableString WIKIPAGE;
    NullableString PARENT;
    NullableString GALAXYTYPE;
    // Text, not a number, like NO_STARS_BIL below: it has to be parsed before any arithmetic.
    NullableString MASS_SOL;
    NullableString CONSTELLATION;
    NullableString GROUP;
    NullableString NO_STARS_BIL;
    engine::Vector3 POSITION;
    // Plain numbers have no null state: a 0 can mean either unset or a true zero, as with
    // magnitudes, where 0 is a valid brightness.
    float DISTANCE_PC = 0.0f;
    float RADIUS_PC = 0.0f;
    float DIAMETER = 0.0f;
    float APP_MAG = 0.0f;
    float ABS_MAG = 0.0f;
    float REDSHIFT = 0.0f;
    // Right ascension and declination are split into parts, seconds as floats here and the whole
    // parts as ints below. Right ascension in degrees is 15 * (h + m / 60 + s / 3600), so 2 h 30
    // min 0 s gives 37.5; divide in floating point, since 30 / 60 on ints is 0.
    float RAJ2000_s = 0.0f;
    float DEJ2000_s = 0.0f;
    float PARALLAX = 0.0f;
    int RAJ2000_h = 0;
    int RAJ2000_m = 0;
    int DEJ2000_d = 0;
    int DEJ2000_m = 0;
    // Can be without a value, so check it before dereferencing.
    std::optional<save::ImageRef> SPRITEIMAGE;
    NullableList<GalacticStructureLayer> STRUCTURELAYERS;
    NullableList<CatalogInfo> CATALOGS;
    NullableList<ChildrenInfo> CI;
    NullableMap<std::string, std::string> IMAGE;

    GalacticObject() = default;
    // Nine floats and then four ints stand side by side, and the seconds come before the hours and
    // degrees, so a swapped pair compiles without an error.
    GalacticObject(NullableString TYPE, NullableString NAME, NullableString TRANSLATED_NAME,
                   NullableString WIKIPAGE, NullableString PARENT, NullableString GALAXYTYPE,
                   NullableString MASS_SOL, NullableString CONSTELLATION, NullableString GROUP,
                   NullableString NO_STARS_BIL, engine::Vector3 POSITION, float DISTANCE_PC,
                   float RADIUS_PC, float DIAMETER, float APP_MAG, float ABS_MAG, float REDSHIFT,
                   float RAJ2000_s, float DEJ2000_s, float PARALLAX, int RAJ2000_h, int RAJ2000_m,
                   int DEJ2000_d, int DEJ2000_m, std::optional<save::ImageRef> SPRITEIMAGE,
                   NullableList<GalacticStructureLayer> STRUCTURELAYERS,
                   NullableList<CatalogInfo> CATALOGS, NullableList<ChildrenInfo> CI,
                   NullableMap<std::string, std::string> IMAGE);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // Names and pointers are paired by hand: a pointer to the wrong member still compiles, so
        // check both halves of an entry when editing.
        return std::make_tuple(
            Field("TYPE", &GalacticObject::TYPE), Field("NAME", &GalacticObject::NAME),
            Field("TRANSLATED_NAME", &GalacticObject::TRANSLATED_NAME),
            Field("WIKIPAGE", &GalacticObject::WIKIPAGE), Field("PARENT", &GalacticObject::PARENT),
            Field("GALAXYTYPE", &GalacticObject::GALAXYTYPE),
            Field("MASS_SOL", &GalacticObject::MASS_SOL),
            Field("CONSTELLATION", &GalacticObject::CONSTELLATION),
            Field("GROUP", &GalacticObject::GROUP),
            Field("NO_STARS_BIL", &GalacticObject::NO_STARS_BIL),
            Field("POSITION", &GalacticObject::POSITION),
            Field("DISTANCE_PC", &GalacticObject::DISTANCE_PC),
            Field("RADIUS_PC", &GalacticObject::RADIUS_PC),
            Field("DIAMETER", &GalacticObject::DIAMETER),
            Field("APP_MAG", &GalacticObject::APP_MAG), Field("ABS_MAG", &GalacticObject::ABS_MAG),
            Field("REDSHIFT", &GalacticObject::REDSHIFT),
            Field("RAJ2000_s", &GalacticObject::RAJ2000_s),
            Field("DEJ2000_s", &GalacticObject::DEJ2000_s),
            Field("PARALLAX", &GalacticObject::PARALLAX),
            Field("RAJ2000_h", &GalacticObject::RAJ2000_h),
            Field("RAJ2000_m", &GalacticObject::RAJ2000_m),
            Field("DEJ2000_d", &GalacticObject::DEJ2000_d),
            Field("DEJ2000_m", &GalacticObject::DEJ2000_m),
            Field("SPRITEIMAGE", &GalacticObject::SPRITEIMAGE),
            Field("STRUCTURELAYERS", &GalacticObject::STRUCTURELAYERS),
            Field("CATALOGS", &GalacticObject::CATALOGS), Field("CI", &GalacticObject::CI),
            Field("IMAGE", &GalacticObject::IMAGE));
    }
};
