/*
 * Flips an expandable row between open and closed. ExpandInfo inverts the flag first and then sets
 * the details, the arrow and the title from it, so they follow one state. Each lookup is checked,
 * and a row that lacks one of these parts still updates the rest.
 */
#include "extras/StarListItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/Vector3.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace Orvenna {
namespace {

constexpr float kOpenArrowAngle = -90.0f;

// The object after row among its siblings; null when it is the last one.
engine::Transform* NextSibling(const engine::Transform& row) {
    const engine::Transform* holder = row.parent();
    // With 5 children, a row at index 4 gives next = 5, which the test below turns into null
    // instead of asking for a child past the end.
    const int next = row.GetSiblingIndex() + 1;
    if (holder == nullptr || next >= holder->childCount()) {
        return nullptr;
    }
    return holder->GetChild(next);
}

}  // namespace

void StarListItem::ExpandInfo() {
    expanded = !expanded;
    if (engine::Transform* row = transform()->parent()) {
        if (engine::Transform* details = NextSibling(*row)) {
            details->gameObject()->SetActive(expanded);
        }
        if (row->childCount() > 0) {
            row->GetChild(0)->SetLocalEulerAngles(
                engine::Vector3(0, 0, expanded ? kOpenArrowAngle : 0.0f));
        }
    }
    if (auto* plain = GetComponent<ui::Text>()) {
        plain->fontStyle = expanded ? ui::FontStyle::Bold : ui::FontStyle::Normal;
    }
    if (auto* rich = GetComponent<ui::RichText>()) {
        rich->fontStyle = expanded ? ui::FontStyles::Bold : ui::FontStyles::Normal;
    }
}

}  // namespace Orvenna
