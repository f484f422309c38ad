#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/assets/DataDirectory.h"

namespace benchdata {

// The shipped local database, read once as the app reads it: the whole file as text.
inline std::string ReadLocalDB() {
    const auto path = assets::DataDirectory::Path() / "addressables" / "LocalDB.json";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace benchdata
