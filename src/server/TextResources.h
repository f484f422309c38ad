#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/engine/TextAsset.h"

// A text resource that is not shipped with the app, or a name that does not stay inside the
// resources folder.
class TextResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The app's text resources, loaded by name at once (unlike addressable assets, which arrive on
// a later frame). A resource is the file resources/<name> in the data directory, with or
// without one of the extensions ".json", ".txt", ".bytes".
class TextResources {
public:
    // Throws TextResourceError when there is no such resource.
    static engine::TextAssetPtr Load(const std::string& name);
    // Where a name is looked for; empty when the name would leave the resources folder.
    static std::filesystem::path Find(const std::string& name);
};
