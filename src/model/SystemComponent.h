/*
 * Holds the record of one body, nested through shared pointers into the tree of a system, together
 * with the list of its fields. Values are plain public data: text may be null, numbers and flags
 * start at zero or false, and the struct itself neither checks nor converts them. Fields() pairs
 * each member with its stored name, so code that walks the tuple can reach every member without
 * naming it. A new member therefore needs a declaration, an entry in Fields() and, if callers are
 * to pass it, a constructor parameter.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/CatalogInfo.h"
#include "model/RecordField.h"
#include "model/RecordTypes.h"

// Declared ahead because ComponentPtr names the type before its definition, and the definition in
// turn holds lists of ComponentPtr. A shared_ptr may point to a type that is not complete yet.
struct SystemComponent;
// Bodies are shared: the selection, the lists and the 3D builders hold the same component and
// see the values the builders write back into it.
using ComponentPtr = std::shared_ptr<SystemComponent>;

// One body of a system (star, planet, moon, disk, compact object or the mass centre of a pair) with
// the bodies that orbit it (CHILDREN) and its natural satellites (MOONCHILDREN).
struct SystemComponent {
    NullableString NAME;
    // Free text that the panel matches by exact value or by part, so spelling and case count:
    // "Natural" selects the row for satellites, while "natural" does not. A null type fits none of
    // those tests.
    NullableString TYPE;
    NullableString PLANETTYPE;
    // Refines PLANETTYPE. The icon choice for giant and rocky planets compares it as a whole
    // string, so "Hot Jupiter" is recognised and "hot jupiter" is not. When it is null or empty,
    // the type icon key is built from PLANETTYPE instead.
    NullableString PLANETSUBTYPE;
    // Decides more than the label: a "Brown Dwarf" without it takes a planetary icon, one with
    // "L", "T" or "Y" takes the icon of that dwarf class, a value starting with D takes the white
    // dwarf icon, and "UKN" marks an unknown star.
    NullableString BASE1;
    NullableString BASE1SPECMIN;
    NullableString BASE1SPECSEP;
    NullableString BASE1SPECMAX;
    NullableString BASESEP;
    NullableString BASE2;
    // The separator comes before the minimum here, whereas the BASE1 group runs minimum,
    // separator, maximum. The constructor follows the same uneven order, and since all of these
    // are strings, a mix-up between them still compiles.
    NullableString BASE2SPECSEP;
    NullableString BASE2SPECMIN;
    NullableString BASE2SPECMAX;
    NullableString YERKESMIN;
    NullableString YERKESSEP;
    NullableString YERKESMAX;
    NullableString ZONECLASS;
    NullableString MASSCLASS;
    NullableString COMPCLASS;
    NullableString ATMOCLASS;
    NullableString HABCLASS;
    NullableString ALBEDO;
    NullableString COLOR;
    NullableString PULSE;
    NullableString DISC_METHOD;
    NullableString FACILITY;
    NullableString STATUS;
    NullableString PAIRTYPE;
    // The numbers from here on have no null state. A stored 0 can mean either a true zero or a
    // value nobody set, so a reader that must tell the two apart needs some other sign.
    float WATER_EMISSION = 0.0f;
    float RINGSIZE = 0.0f;
    // Radius and mass are kept once per unit as independent values. Assigning one leaves the
    // others as they were, so code that changes a radius has to update each unit its readers use.
    float RADIUS_EARTH = 0.0f;
    float RADIUS_JUPITER = 0.0f;
    float RADIUS_KM = 0.0f;
    float MASS_EARTH = 0.0f;
    float MASS_JUPITER = 0.0f;
    float RADIUS_SOL = 0.0f;
    float MASS_SOL = 0.0f;
    float RAJ2000_s = 0.0f;
    float DEJ2000_s = 0.0f;
    float PARALLAX = 0.0f;
    float REDSHIFT = 0.0f;
    float TEMPERATURE_MIN = 0.0f;
    float TEMPERATURE_MAX = 0.0f;
    float EST_TEMPERATURE = 0.0f;
    float LUMINOSITY_SOL = 0.0f;
    float AGE = 0.0f;
    float GRAVITY = 0.0f;
    float DENSITY = 0.0f;
    float VOLUME = 0.0f;
    float SMAXIS_AU = 0.0f;
    // Has an entry in Fields() but no constructor parameter, so a caller who builds a component
    // from arguments cannot pass it and has to assign it afterwards.
    float CALC_SMAXIS_AU = 0.0f;
    float SMAXIS_KM = 0.0f;
    float PERIOD_DAYS = 0.0f;
    float ECCENTRICITY = 0.0f;
    float INCLINATION_DEG = 0.0f;
    float NODE_DEG = 0.0f;
    float SMAXISMIN_AU = 0.0f;
    float SMAXISAVG_AU = 0.0f;
    float SMAXISMAX_AU = 0.0f;
    float INCLINATIONMIN_DEG = 0.0f;
    float INCLINATIONMAX_DEG = 0.0f;
    float BARYCENTRICROT_HZ = 0.0f;
    float BARYCENTRICPER_S = 0.0f;
    float MAGNETICSTR_GAUSS = 0.0f;
    float CIRC_KM = 0.0f;
    float CIRC_AU = 0.0f;
    float LUMINOSITY_ERG = 0.0f;
    float BLACKBODYTEMP_KEV = 0.0f;
    float OBLATENESS = 0.0f;
    float PARENT_SMAXIS_AU = 0.0f;
    float AXIALTILT = 0.0f;
    // The whole parts of the position are integers, while the seconds, RAJ2000_s and DEJ2000_s,
    // are floats and stand further up among the other floats. A full coordinate therefore has to
    // be gathered from both groups.
    int RAJ2000_h = 0;
    int RAJ2000_m = 0;
    int DEJ2000_d = 0;
    int DEJ2000_m = 0;
    int DISCOVERED_YEAR = 0;
    bool TIDALLOCK = false;
    // For a giant planet outside the Solar System this overrides the subtype when the icon is
    // chosen.
    bool TAIL = false;
    bool RETROGRADE = false;
    bool ORBIT_RETROGRADE = false;
    bool MAIN = false;
    // Has no explicit starting value, unlike the three lists after it, which start present and
    // empty. Check it for null before walking it.
    NullableList<std::string> SPECTRALPECULIARITIES;
    NullableList<CatalogInfo> CATALOGS = std::vector<CatalogInfo>{};
    // The parent owns its bodies jointly with whoever else holds them. There is no link back to
    // the parent, and the tree must stay free of loops: a body placed among its own descendants
    // would keep itself alive for good. Copying a component copies the pointers, so both copies
    // then share the same children.
    NullableList<ComponentPtr> CHILDREN = std::vector<ComponentPtr>{};
    NullableList<ComponentPtr> MOONCHILDREN = std::vector<ComponentPtr>{};

    // Has to be asked for, since declaring the long constructor takes away the implicit default
    // one. It leaves every member at the starting value given in its declaration.
    SystemComponent() = default;
    // Arguments are matched by position only, in long runs of one type, so two swapped strings or
    // floats go unnoticed by the compiler. Check a call against the declaration order, and
    // remember that CALC_SMAXIS_AU is skipped between SMAXIS_AU and SMAXIS_KM.
    SystemComponent(NullableString NAME, NullableString TYPE, NullableString PLANETTYPE,
                    NullableString PLANETSUBTYPE, NullableString BASE1, NullableString BASE1SPECMIN,
                    NullableString BASE1SPECSEP, NullableString BASE1SPECMAX,
                    NullableString BASESEP, NullableString BASE2, NullableString BASE2SPECSEP,
                    NullableString BASE2SPECMIN, NullableString BASE2SPECMAX,
                    NullableString YERKESMIN, NullableString YERKESSEP, NullableString YERKESMAX,
                    NullableString ZONECLASS, NullableString MASSCLASS, NullableString COMPCLASS,
                    NullableString ATMOCLASS, NullableString HABCLASS, NullableString ALBEDO,
                    NullableString COLOR, NullableString PULSE, NullableString DISC_METHOD,
                    NullableString FACILITY, NullableString STATUS, NullableString PAIRTYPE,
                    float WATER_EMISSION, float RINGSIZE, float RADIUS_EARTH, float RADIUS_JUPITER,
                    float RADIUS_KM, float MASS_EARTH, float MASS_JUPITER, float RADIUS_SOL,
                    float MASS_SOL, float RAJ2000_s, float DEJ2000_s, float PARALLAX,
                    float REDSHIFT, float TEMPERATURE_MIN, float TEMPERATURE_MAX,
                    float EST_TEMPERATURE, float LUMINOSITY_SOL, float AGE, float GRAVITY,
                    float DENSITY, float VOLUME, float SMAXIS_AU, float SMAXIS_KM,
                    float PERIOD_DAYS, float ECCENTRICITY, float INCLINATION_DEG, float NODE_DEG,
                    float SMAXISMIN_AU, float SMAXISAVG_AU, float SMAXISMAX_AU,
                    float INCLINATIONMIN_DEG, float INCLINATIONMAX_DEG, float BARYCENTRICROT_HZ,
                    float BARYCENTRICPER_S, float MAGNETICSTR_GAUSS, float CIRC_KM, float CIRC_AU,
                    float LUMINOSITY_ERG, float BLACKBODYTEMP_KEV, float OBLATENESS,
                    float PARENT_SMAXIS_AU, float AXIALTILT, int RAJ2000_h, int RAJ2000_m,
                    int DEJ2000_d, int DEJ2000_m, int DISCOVERED_YEAR, bool TIDALLOCK, bool TAIL,
                    bool RETROGRADE, bool ORBIT_RETROGRADE, bool MAIN,
                    NullableList<std::string> SPECTRALPECULIARITIES,
                    NullableList<CatalogInfo> CATALOGS, NullableList<ComponentPtr> CHILDREN,
                    NullableList<ComponentPtr> MOONCHILDREN);

    // Every field once, in declaration order: the save schema and its property names.
    static constexpr auto Fields() {
        // The string is the property name and the pointer says where the value lives; changing a
        // string changes the schema even if the member keeps its name. A member left out here
        // stays invisible to code that walks the fields. Positions do not match the constructor
        // throughout: counting from 0, SMAXIS_AU is 49 in both, but SMAXIS_KM is 51 here and 50
        // there, because CALC_SMAXIS_AU takes 50.
        return std::make_tuple(
            Field("NAME", &SystemComponent::NAME), Field("TYPE", &SystemComponent::TYPE),
            Field("PLANETTYPE", &SystemComponent::PLANETTYPE),
            Field("PLANETSUBTYPE", &SystemComponent::PLANETSUBTYPE),
            Field("BASE1", &SystemComponent::BASE1),
            Field("BASE1SPECMIN", &SystemComponent::BASE1SPECMIN),
            Field("BASE1SPECSEP", &SystemComponent::BASE1SPECSEP),
            Field("BASE1SPECMAX", &SystemComponent::BASE1SPECMAX),
            Field("BASESEP", &SystemComponent::BASESEP), Field("BASE2", &SystemComponent::BASE2),
            Field("BASE2SPECSEP", &SystemComponent::BASE2SPECSEP),
            Field("BASE2SPECMIN", &SystemComponent::BASE2SPECMIN),
            Field("BASE2SPECMAX", &SystemComponent::BASE2SPECMAX),
            Field("YERKESMIN", &SystemComponent::YERKESMIN),
            Field("YERKESSEP", &SystemComponent::YERKESSEP),
            Field("YERKESMAX", &SystemComponent::YERKESMAX),
            Field("ZONECLASS", &SystemComponent::ZONECLASS),
            Field("MASSCLASS", &SystemComponent::MASSCLASS),
            Field("COMPCLASS", &SystemComponent::COMPCLASS),
            Field("ATMOCLASS", &SystemComponent::ATMOCLASS),
            Field("HABCLASS", &SystemComponent::HABCLASS),
            Field("ALBEDO", &SystemComponent::ALBEDO), Field("COLOR", &SystemComponent::COLOR),
            Field("PULSE", &SystemComponent::PULSE),
            Field("DISC_METHOD", &SystemComponent::DISC_METHOD),
            Field("FACILITY", &SystemComponent::FACILITY),
            Field("STATUS", &SystemComponent::STATUS),
            Field("PAIRTYPE", &SystemComponent::PAIRTYPE),
            Field("WATER_EMISSION", &SystemComponent::WATER_EMISSION),
            Field("RINGSIZE", &SystemComponent::RINGSIZE),
            Field("RADIUS_EARTH", &SystemComponent::RADIUS_EARTH),
            Field("RADIUS_JUPITER", &SystemComponent::RADIUS_JUPITER),
            Field("RADIUS_KM", &SystemComponent::RADIUS_KM),
            Field("MASS_EARTH", &SystemComponent::MASS_EARTH),
            Field("MASS_JUPITER", &SystemComponent::MASS_JUPITER),
            Field("RADIUS_SOL", &SystemComponent::RADIUS_SOL),
            Field("MASS_SOL", &SystemComponent::MASS_SOL),
            Field("RAJ2000_s", &SystemComponent::RAJ2000_s),
            Field("DEJ2000_s", &SystemComponent::DEJ2000_s),
            Field("PARALLAX", &SystemComponent::PARALLAX),
            Field("REDSHIFT", &SystemComponent::REDSHIFT),
            Field("TEMPERATURE_MIN", &SystemComponent::TEMPERATURE_MIN),
            Field("TEMPERATURE_MAX", &SystemComponent::TEMPERATURE_MAX),
            Field("EST_TEMPERATURE", &SystemComponent::EST_TEMPERATURE),
            Field("LUMINOSITY_SOL", &SystemComponent::LUMINOSITY_SOL),
            Field("AGE", &SystemComponent::AGE), Field("GRAVITY", &SystemComponent::GRAVITY),
            Field("DENSITY", &SystemComponent::DENSITY), Field("VOLUME", &SystemComponent::VOLUME),
            Field("SMAXIS_AU", &SystemComponent::SMAXIS_AU),
            Field("CALC_SMAXIS_AU", &SystemComponent::CALC_SMAXIS_AU),
            Field("SMAXIS_KM", &SystemComponent::SMAXIS_KM),
            Field("PERIOD_DAYS", &SystemComponent::PERIOD_DAYS),
            Field("ECCENTRICITY", &SystemComponent::ECCENTRICITY),
            Field("INCLINATION_DEG", &SystemComponent::INCLINATION_DEG),
            Field("NODE_DEG", &SystemComponent::NODE_DEG),
            Field("SMAXISMIN_AU", &SystemComponent::SMAXISMIN_AU),
            Field("SMAXISAVG_AU", &SystemComponent::SMAXISAVG_AU),
            Field("SMAXISMAX_AU", &SystemComponent::SMAXISMAX_AU),
            Field("INCLINATIONMIN_DEG", &SystemComponent::INCLINATIONMIN_DEG),
            Field("INCLINATIONMAX_DEG", &SystemComponent::INCLINATIONMAX_DEG),
            Field("BARYCENTRICROT_HZ", &SystemComponent::BARYCENTRICROT_HZ),
            Field("BARYCENTRICPER_S", &SystemComponent::BARYCENTRICPER_S),
            Field("MAGNETICSTR_GAUSS", &SystemComponent::MAGNETICSTR_GAUSS),
            Field("CIRC_KM", &SystemComponent::CIRC_KM),
            Field("CIRC_AU", &SystemComponent::CIRC_AU),
            Field("LUMINOSITY_ERG", &SystemComponent::LUMINOSITY_ERG),
            Field("BLACKBODYTEMP_KEV", &SystemComponent::BLACKBODYTEMP_KEV),
            Field("OBLATENESS", &SystemComponent::OBLATENESS),
            Field("PARENT_SMAXIS_AU", &SystemComponent::PARENT_SMAXIS_AU),
            Field("AXIALTILT", &SystemComponent::AXIALTILT),
            Field("RAJ2000_h", &SystemComponent::RAJ2000_h),
            Field("RAJ2000_m", &SystemComponent::RAJ2000_m),
            Field("DEJ2000_d", &SystemComponent::DEJ2000_d),
            Field("DEJ2000_m", &SystemComponent::DEJ2000_m),
            Field("DISCOVERED_YEAR", &SystemComponent::DISCOVERED_YEAR),
            Field("TIDALLOCK", &SystemComponent::TIDALLOCK), Field("TAIL", &SystemComponent::TAIL),
            Field("RETROGRADE", &SystemComponent::RETROGRADE),
            Field("ORBIT_RETROGRADE", &SystemComponent::ORBIT_RETROGRADE),
            Field("MAIN", &SystemComponent::MAIN),
            Field("SPECTRALPECULIARITIES", &SystemComponent::SPECTRALPECULIARITIES),
            Field("CATALOGS", &SystemComponent::CATALOGS),
            Field("CHILDREN", &SystemComponent::CHILDREN),
            Field("MOONCHILDREN", &SystemComponent::MOONCHILDREN));
    }
};
