/*
 * Describes one object as plain data and lists the same members again in Fields(), each as a
 * property name with a member pointer. Code that holds this tuple can read or write a record
 * without naming its members. A new field therefore needs a member with a default and an entry in
 * Fields(), and a place in the long constructor if callers are to pass it.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/CatalogInfo.h"
#include "model/RecordField.h"
#include "model/RecordTypes.h"
#include "model/SystemComponent.h"

// One star system or catalogue object; COMPONENT holds the roots of its component tree.
struct ObjectInfo {
    // The texts have no initialiser of their own, so they start absent, which is not the same as
    // empty; test one before reading it.
    NullableString NAME;
    NullableString TYPE;
    NullableString SYSTEMTYPE;
    NullableString PAIRTYPE;
    NullableString CONSTELLATION;
    // Text, unlike the measures further down, so it has to be parsed before any arithmetic.
    NullableString MASS_SOL;
    NullableString GALAXY_TYPE;
    NullableString GALAXY_CLASS;
    NullableString AGNTYPE;
    NullableString NOSTARS_BIL;
    // The numeric fields have no absent state: a 0 may be a real value or one that was never
    // filled in.
    int SECTORX = 0;
    int SECTORY = 0;
    int SECTORZ = 0;
    int DIAMETER = 0;
    int RAJ2000_h = 0;
    int RAJ2000_m = 0;
    int DEJ2000_d = 0;
    int DEJ2000_m = 0;
    float DISTANCE_PC = 0.0f;
    float RADIUS_PC = 0.0f;
    float SMAXIS_AU = 0.0f;
    float PERIOD_DAYS = 0.0f;
    float ECCENTRICITY = 0.0f;
    float INCLINATION_DEG = 0.0f;
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    float RAJ2000_s = 0.0f;
    float DEJ2000_s = 0.0f;
    // The _deg values are stored next to the split _h, _d, _m and _s parts, and the struct derives
    // neither from the other. Code that changes one form has to update the other as well.
    float RAJ2000_deg = 0.0f;
    float DEJ2000_deg = 0.0f;
    float PARALLAX = 0.0f;
    float ABSOLUTE_MAG = 0.0f;
    float APPARENT_MAG = 0.0f;
    float REDSHIFT = 0.0f;
    // This and the next three containers start present but empty, so a default-built record can be
    // walked at once. Their types still allow null, which the long constructor can pass in, so
    // general readers have to test first.
    NullableList<CatalogInfo> CATALOGS = std::vector<CatalogInfo>{};
    NullableList<ComponentPtr> COMPONENT = std::vector<ComponentPtr>{};
    NullableMap<std::string, int> SYSTEMSUMMARY = save::OrderedMap<std::string, int>{};
    NullableMap<std::string, int> SPTYPES = save::OrderedMap<std::string, int>{};

    // Relies on the initialisers above; without them the numbers would be indeterminate in a plain
    // local variable.
    ObjectInfo() = default;
    // Takes the values in declaration order: ten texts, eight ints, seventeen floats, then the
    // containers. Two swapped neighbours of one type still compile, so check calls against the
    // member list. Arguments replace the defaults, including the empty containers.
    ObjectInfo(NullableString NAME, NullableString TYPE, NullableString SYSTEMTYPE,
               NullableString PAIRTYPE, NullableString CONSTELLATION, NullableString MASS_SOL,
               NullableString GALAXY_TYPE, NullableString GALAXY_CLASS, NullableString AGNTYPE,
               NullableString NOSTARS_BIL, int SECTORX, int SECTORY, int SECTORZ, int DIAMETER,
               int RAJ2000_h, int RAJ2000_m, int DEJ2000_d, int DEJ2000_m, float DISTANCE_PC,
               float RADIUS_PC, float SMAXIS_AU, float PERIOD_DAYS, float ECCENTRICITY,
               float INCLINATION_DEG, float X, float Y, float Z, float RAJ2000_s, float DEJ2000_s,
               float RAJ2000_deg, float DEJ2000_deg, float PARALLAX, float ABSOLUTE_MAG,
               float APPARENT_MAG, float REDSHIFT, NullableList<CatalogInfo> CATALOGS,
               NullableList<ComponentPtr> COMPONENT, NullableMap<std::string, int> SYSTEMSUMMARY,
               NullableMap<std::string, int> SPTYPES);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // The compiler does not compare this list with the members: a field left out here still
        // compiles but is missing from the schema. Changing a quoted name changes the property
        // name, even if the member keeps its own.
        return std::make_tuple(
            Field("NAME", &ObjectInfo::NAME), Field("TYPE", &ObjectInfo::TYPE),
            Field("SYSTEMTYPE", &ObjectInfo::SYSTEMTYPE), Field("PAIRTYPE", &ObjectInfo::PAIRTYPE),
            Field("CONSTELLATION", &ObjectInfo::CONSTELLATION),
            Field("MASS_SOL", &ObjectInfo::MASS_SOL),
            Field("GALAXY_TYPE", &ObjectInfo::GALAXY_TYPE),
            Field("GALAXY_CLASS", &ObjectInfo::GALAXY_CLASS),
            Field("AGNTYPE", &ObjectInfo::AGNTYPE), Field("NOSTARS_BIL", &ObjectInfo::NOSTARS_BIL),
            Field("SECTORX", &ObjectInfo::SECTORX), Field("SECTORY", &ObjectInfo::SECTORY),
            Field("SECTORZ", &ObjectInfo::SECTORZ), Field("DIAMETER", &ObjectInfo::DIAMETER),
            Field("RAJ2000_h", &ObjectInfo::RAJ2000_h), Field("RAJ2000_m", &ObjectInfo::RAJ2000_m),
            Field("DEJ2000_d", &ObjectInfo::DEJ2000_d), Field("DEJ2000_m", &ObjectInfo::DEJ2000_m),
            Field("DISTANCE_PC", &ObjectInfo::DISTANCE_PC),
            Field("RADIUS_PC", &ObjectInfo::RADIUS_PC), Field("SMAXIS_AU", &ObjectInfo::SMAXIS_AU),
            Field("PERIOD_DAYS", &ObjectInfo::PERIOD_DAYS),
            Field("ECCENTRICITY", &ObjectInfo::ECCENTRICITY),
            Field("INCLINATION_DEG", &ObjectInfo::INCLINATION_DEG), Field("X", &ObjectInfo::X),
            Field("Y", &ObjectInfo::Y), Field("Z", &ObjectInfo::Z),
            Field("RAJ2000_s", &ObjectInfo::RAJ2000_s), Field("DEJ2000_s", &ObjectInfo::DEJ2000_s),
            Field("RAJ2000_deg", &ObjectInfo::RAJ2000_deg),
            Field("DEJ2000_deg", &ObjectInfo::DEJ2000_deg),
            Field("PARALLAX", &ObjectInfo::PARALLAX),
            Field("ABSOLUTE_MAG", &ObjectInfo::ABSOLUTE_MAG),
            Field("APPARENT_MAG", &ObjectInfo::APPARENT_MAG),
            Field("REDSHIFT", &ObjectInfo::REDSHIFT), Field("CATALOGS", &ObjectInfo::CATALOGS),
            Field("COMPONENT", &ObjectInfo::COMPONENT),
            Field("SYSTEMSUMMARY", &ObjectInfo::SYSTEMSUMMARY),
            Field("SPTYPES", &ObjectInfo::SPTYPES));
    }
};
