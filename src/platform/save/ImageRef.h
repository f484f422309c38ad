#pragma once

#include <string>

namespace save {

// An image asset kept by reference: the save file stores its name, never its pixels.
struct ImageRef {
    std::string name;

    bool operator==(const ImageRef&) const = default;
};

}  // namespace save
