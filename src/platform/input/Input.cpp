/*
 * Passes the module's reset on to the touch hub.
 */
#include "platform/input/Input.h"

#include "platform/input/Touch.h"

namespace input {

void ResetStatics() {
    Touch::ResetStatics();
}

}  // namespace input
