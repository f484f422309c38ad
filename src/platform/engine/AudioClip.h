#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound asset: its name and length are what the app reads.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};
using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
