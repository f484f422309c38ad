#pragma once

// A record that reaches up into the server folder, which already includes the model.
#include "server/Parser.h"
