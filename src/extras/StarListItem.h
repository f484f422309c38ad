#pragma once

#include "platform/engine/Component.h"

namespace Orvenna {

// The title of an expandable list row. The row's parent holds the arrow as its first child;
// the details are the object right after the parent among its siblings.
class StarListItem : public engine::Component {
public:
    bool expanded = false;

    // Opens or closes the details, turns the arrow and makes the title bold while open.
    void ExpandInfo();
};

}  // namespace Orvenna
