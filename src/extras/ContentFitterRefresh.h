#pragma once

#include "platform/engine/Component.h"

namespace engine {
class Transform;
}

// Resizes a panel at once after a label in it changed: layout groups and content-size
// fitters otherwise wait for the next layout pass, and the panel shows a frame at its old
// size.
class ContentFitterRefresh : public engine::Component {
public:
    // Lays out this object and its active descendants again, children first, so that each
    // fitter sees the sizes its children have just taken. Inactive subtrees are skipped.
    void RefreshContentFitters();

private:
    static void RefreshContentFitter(engine::Transform* transform);
};
