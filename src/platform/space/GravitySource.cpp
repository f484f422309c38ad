#include "platform/space/GravitySource.h"

namespace space {

std::vector<GravitySource*> GravitySource::EnabledInstances() {
    std::vector<GravitySource*> result;
    for (GravitySource* source : all_.Live()) {
        if (source->isActiveAndEnabled()) {
            result.push_back(source);
        }
    }
    return result;
}

}  // namespace space
