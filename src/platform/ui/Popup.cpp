/*
 * Shows, hides and destroys one popup by switching its object on and off, and finds objects
 * beneath it by path. Awake turns each entry of closeButtons into a click listener that ends in
 * HideAndDestroy. The list is read only there, so a path added later gets no listener.
 */
#include "platform/ui/Popup.h"

#include <cctype>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popups.h"

namespace ui {

void Popup::Show() {
    // The object is switched on before the observer is told, so isVisible already holds for the
    // observer if the parents are active.
    gameObject()->SetActive(true);
    Popups::NotifyShown(*this);
}

void Popup::Hide() {
    gameObject()->SetActive(false);
}

void Popup::HideAndDestroy() {
    // Destruction waits for the end of the frame, so hiding first takes the popup away at once.
    Hide();
    engine::Destroy(gameObject());
}

bool Popup::isVisible() const {
    return gameObject() && gameObject()->activeInHierarchy();
}

engine::GameObject* Popup::ChildAt(std::initializer_list<int> indices) const {
    // An empty list yields the popup's own object; {1, 4} yields the fifth child of its second
    // child.
    engine::Transform* current = transform();
    for (int index : indices) {
        if (current == nullptr || index < 0 || index >= current->childCount()) {
            return nullptr;
        }
        current = current->GetChild(index);
    }
    return current ? current->gameObject() : nullptr;
}

engine::GameObject* Popup::ResolvePath(const std::string& path) const {
    engine::Transform* current = transform();
    size_t start = 0;
    // For "1/4/0" start takes the values 0, 2 and 4. The test allows start to equal the size, so
    // an empty path still goes through the loop once.
    while (current != nullptr && start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? end : end - start);
        bool numeric = !part.empty() && std::isdigit(static_cast<unsigned char>(part[0]));
        if (numeric) {
            int index = std::stoi(part);
            current = index < current->childCount() ? current->GetChild(index) : nullptr;
        } else {
            current = current->Find(part);
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return current ? current->gameObject() : nullptr;
}

void Popup::Awake() {
    // A click may arrive after the popup is gone, so the listener keeps a Ref and tests it instead
    // of capturing this.
    engine::Ref<Popup> self(this);
    for (const std::string& path : closeButtons) {
        engine::GameObject* target = ResolvePath(path);
        auto* button = target ? target->GetComponent<Button>() : nullptr;
        if (button == nullptr) {
            engine::Log::Line("Popup " + popupName + ": no close button at " + path);
            // A bad path costs only its own button; the remaining ones are still connected.
            continue;
        }
        button->onClick.AddListener([self] {
            if (self) {
                self->HideAndDestroy();
            }
        });
    }
}

}  // namespace ui
