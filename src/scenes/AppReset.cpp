#include "scenes/AppReset.h"

#include "platform/engine/StaticsResets.h"

namespace scenes {

// Every library of the app registers the reset of its own statics when it is loaded.
void ResetApp() {
    engine::ResetAllStatics();
}

}  // namespace scenes
