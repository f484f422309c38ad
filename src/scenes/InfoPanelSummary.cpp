/*
 * Turns a tree of panel objects into indented text. Walk goes depth first and lets the tags
 * decide: a section goes to WalkSection, which calls Walk again for its content, a row is
 * flattened into one line, and anything else is just passed through. Tagged subtrees are handled
 * as a whole, so their children are not walked twice. Hidden objects are left out together with
 * all they contain.
 */
#include "scenes/InfoPanelSummary.h"

#include <sstream>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/InfoPanelTemplate.h"

namespace scenes {

namespace {

// What one shown object puts on its line: its label's text or its icon's name.
void CollectPieces(const engine::Transform* at, std::vector<std::string>& pieces) {
    const engine::GameObject* object = at->gameObject();
    if (!object->activeSelf()) {
        return;
    }
    // An object can add up to three pieces, always in the order plain text, rich text, icon, and
    // before those of its children.
    if (const auto* plain = object->GetComponent<ui::Text>(); plain && !plain->text.empty()) {
        pieces.push_back(plain->text);
    }
    if (const auto* rich = object->GetComponent<ui::RichText>();
        rich && !rich->displayedText().empty()) {
        pieces.push_back(rich->displayedText());
    }
    if (const auto* image = object->GetComponent<ui::Image>(); image && image->sprite) {
        pieces.push_back("[" + image->spriteName() + "]");
    }
    for (int k = 0; k < at->childCount(); ++k) {
        CollectPieces(at->GetChild(k), pieces);
    }
}

std::string Line(const engine::Transform* row) {
    std::vector<std::string> pieces;
    CollectPieces(row, pieces);
    std::string line;
    // Each piece is copied because its trailing line breaks are cut off. "Mass" and "5 kg\n" join
    // as "Mass  5 kg"; breaks inside a piece stay.
    for (std::string piece : pieces) {
        while (!piece.empty() && piece.back() == '\n') {
            piece.pop_back();
        }
        line += (line.empty() ? "" : "  ") + piece;
    }
    return line;
}

// A line at its depth; the further lines of a label start under its first.
std::string Indented(const std::string& line, int depth) {
    // At depth 1 the label "a\nb" gives "  a" and then "    b".
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    std::string out = indent;
    for (char c : line) {
        out += c;
        if (c == '\n') {
            out += indent + "  ";
        }
    }
    return out + '\n';
}

// Declared ahead because Walk and WalkSection call each other.
void Walk(const engine::Transform* at, int depth, std::ostringstream& out);

void WalkSection(const engine::Transform* section, int depth, std::ostringstream& out) {
    // The content is written to its own stream first, so a section with nothing to show leaves no
    // heading either. This also removes an outer section whose inner ones are all empty.
    std::ostringstream body;
    if (const engine::Transform* content = section->GetChild(0)) {
        Walk(content, depth + 1, body);
    }
    if (body.str().empty()) {
        return;
    }
    const engine::Transform* heading = section->GetChild(1);
    const std::string title = heading ? Line(heading) : std::string();
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << "[" << title << "]\n"
        << body.str();
}

void Walk(const engine::Transform* at, int depth, std::ostringstream& out) {
    const engine::GameObject* object = at->gameObject();
    if (!object->activeSelf()) {
        return;
    }
    if (object->tag == PanelSectionTag) {
        WalkSection(at, depth, out);
        return;
    }
    if (object->tag == PanelRowTag) {
        const std::string line = Line(at);
        if (!line.empty()) {
            out << Indented(line, depth);
        }
        return;
    }
    // An untagged container adds no depth; its children are written as if they stood in its place.
    for (int k = 0; k < at->childCount(); ++k) {
        Walk(at->GetChild(k), depth, out);
    }
}

}  // namespace

std::string InfoPanelSummary(const Orvenna::InfoPanel& panel) {
    return PanelSummary(panel.transform());
}

// The root's own active flag counts too, so a page whose view is still hidden reads as an empty
// string.
std::string PanelSummary(const engine::Transform* root) {
    std::ostringstream out;
    Walk(root, 0, out);
    return out.str();
}

std::string PanelLine(const engine::Transform* row) {
    return Line(row);
}

}  // namespace scenes
