#pragma once

#include <string>

// Small nomenclator texts in the server's format.
namespace nomfixtures {

// One element of every kind, a few repeats and elements the store must pass over.
inline const std::string kFull = R"nom([
  {"SUBTYPE": "DiskType", "CODE": "DD", "NAME": "Debris disk", "DESCRIPTION": "Dust",
   "LINK": [{"NAME": "Debris_disk"}, {"NAME": "Disk"}],
   "TRANSLATION": [{"CODE": "fr", "TEXT": "Disque de débris"}, {"CODE": "fr", "TEXT": "Autre"},
                   {"CODE": "de", "TEXT": "Trümmerscheibe"}],
   "DESC_TRANSLATION": [{"CODE": "fr", "TEXT": "Poussière"}]},
  {"SUBTYPE": "BlackHoleType", "CODE": "SMBH", "NAME": "Supermassive black hole"},
  {"SUBTYPE": "SimbadType", "CODE": "*", "NAME": "Star",
   "TRANSLATION": [{"CODE": "fr", "TEXT": "Étoile"}]},
  {"SUBTYPE": "SimbadType", "CODE": "Pl", "NAME": "Planet"},
  {"SUBTYPE": "PlanetType2", "CODE": "HJ", "NAME": "Hot Jupiter"},
  {"SUBTYPE": "PlanetType2", "CODE": "HJ2", "NAME": "Hot Jupiter",
   "TRANSLATION": [{"CODE": "fr", "TEXT": "Jupiter chaud"}]},
  {"SUBTYPE": "PlanetStatus", "CODE": "C", "NAME": "Confirmed"},
  {"SUBTYPE": "PlanetSubType2", "CODE": "SN", "NAME": "Sub-Neptune"},
  {"SUBTYPE": "SpectralInfo", "CODE": "e", "NAME": "Emission lines"},
  {"SUBTYPE": "SystemType", "CODE": "B", "NAME": "Binary system"},
  {"SUBTYPE": "S1_Categories", "CODE": "GC", "NAME": "Globular cluster"},
  {"SUBTYPE": "Catalog", "CODE": "HD", "NAME": "Henry Draper"},
  {"SUBTYPE": "NSType", "CODE": "MSP", "NAME": "Millisecond pulsar"},
  {"SUBTYPE": "YerkesClass", "CODE": "V", "NAME": "Main sequence"},
  {"SUBTYPE": "ZoneClass", "CODE": "HZ", "NAME": "Habitable zone"},
  {"SUBTYPE": "DetectionTech", "CODE": "TR", "NAME": "Transit"},
  {"SUBTYPE": "Facility", "CODE": "K", "NAME": "Kepler"},
  {"SUBTYPE": "Asterism", "NAME": "Big Dipper", "LINK": "Big_Dipper",
   "COMPONENTS": [{"OID": 11, "Name": "Dubhe"}, {"OID": 12, "Name": "Merak"},
                  {"OID": 11, "Name": "Again"}],
   "TRANSLATION": [{"CODE": "fr", "TEXT": "Grande Ourse"}]},
  {"SUBTYPE": "Constellation", "CODE": "Ori", "NAME": "Orion", "DESCRIPTION": "Hunter",
   "GENITIVE": "Orionis", "FAMILY": "Orion", "LINK": "Orion_(constellation)",
   "COMPONENTS": [{"OID": "58", "Name": "Betelgeuse"}],
   "TRANSLATION": [{"CODE": "fr", "TEXT": "Orion (fr)"}]},
  {"SUBTYPE": "Constellation", "CODE": "Lyr", "NAME": "Lyra"},
  {"SUBTYPE": "PlanetClass", "CODE": "T", "NAME": "Terran",
   "LINK": [{"NAME": "Terrestrial_planet"}],
   "MASS_EARTH": {"MIN": 0.1, "MAX": 2.5}, "RADIUS_EARTH": {"MIN": -1.5, "MAX": "2.9"},
   "TRANSLATION": [{"CODE": "fr", "TEXT": "Terrienne"}]},
  {"SUBTYPE": "GalaxyType", "CODE": "SB", "NAME": "Barred spiral",
   "CATEGORIES": [{"CODE": "SBa", "ECCENTRICITY": 0.25, "TWIST": "1.5"},
                  {"CODE": "SBb", "ECCENTRICITY": 0.5, "TWIST": 2}]},
  {"SUBTYPE": "GalaxyType", "CODE": "E0", "NAME": "Elliptical",
   "TRANSLATION": [{"CODE": "fr", "TEXT": "Elliptique"}]},
  {"SUBTYPE": "SpectralClass", "CODE": "G", "NAME": "Yellow dwarf", "DESCRIPTION": "Sun-like",
   "CATEGORIES": [{"CODE": "G2", "COLOR": "fff4e8", "Temperature_K": 5778.5,
                   "REALCOLOR": [{"YerkesCode": "V", "COLOR": "ffeedd"},
                                 {"YerkesCode": "III", "COLOR": "ffccaa"},
                                 {"YerkesCode": "V", "COLOR": "000000"}]}]},
  {"SUBTYPE": "Comet", "CODE": "C", "NAME": "Comet"},
  {"CODE": "X", "NAME": "No kind"},
  5
])nom";

// A second, smaller text: one disk type only.
inline const std::string kSmall = R"nom([
  {"SUBTYPE": "DiskType", "CODE": "PD", "NAME": "Protoplanetary disk"}
])nom";

}  // namespace nomfixtures
