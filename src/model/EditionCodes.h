#pragma once

#include <string>

namespace editioncodes {

// The galaxy side's code, the default of the screens that may be told another.
inline constexpr const char* GalaxyAppCode = "HC";

// The edition's code on the data server, by the edition the run started (0 the sector side,
// 2 the second sector edition); the galaxy side's code is the caller's own.
inline std::string AppCode(int scene, const std::string& otherwise) {
    switch (scene) {
        case 0:
            return "OV";
        case 2:
            return "Vantor";
        default:
            return otherwise;
    }
}

}  // namespace editioncodes
