/*
 * Looks views up by name and keeps a stack of the shown ones for Back. View::Show and View::Hide
 * report here through NoteShown and NoteHidden, so the stack also follows views switched directly.
 * Its references can turn empty, which is why Back and ShownStack prune before using them.
 */
#include "platform/ui/Views.h"

#include <algorithm>

#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/ui/View.h"

namespace ui {
namespace {

std::vector<engine::Ref<View>>& Stack() {
    // Allocated once and never freed, so the stack stays usable while other statics are destroyed
    // at exit.
    static auto* stack = new std::vector<engine::Ref<View>>();
    return *stack;
}

void Prune() {
    std::erase_if(Stack(), [](const engine::Ref<View>& view) { return !view; });
}

}  // namespace

View* Views::Find(const std::string& name) {
    for (View* view : engine::FindObjectsByType<View>(true)) {
        if (view->viewName == name && !view->IsMarkedForDestroy()) {
            return view;
        }
    }
    return nullptr;
}

bool Views::Show(const std::string& name) {
    View* view = Find(name);
    if (view == nullptr) {
        engine::Log::Line("View not found: " + name);
        return false;
    }
    view->Show();
    return true;
}

bool Views::Hide(const std::string& name) {
    View* view = Find(name);
    if (view == nullptr) {
        engine::Log::Line("View not found: " + name);
        return false;
    }
    view->Hide();
    return true;
}

bool Views::IsVisible(const std::string& name) {
    View* view = Find(name);
    return view != nullptr && view->isVisible();
}

bool Views::Back() {
    Prune();
    while (!Stack().empty()) {
        View* top = Stack().back().get();
        if (top->isVisible()) {
            // Hide takes the view off the stack through NoteHidden, so no pop is needed here.
            top->Hide();
            return true;
        }
        // A view that is on the stack but not visible is dropped and the next one tried: with A,
        // B, C and C invisible, C is popped and B hidden.
        Stack().pop_back();
    }
    return false;
}

std::vector<View*> Views::ShownStack() {
    Prune();
    std::vector<View*> shown;
    for (const auto& view : Stack()) {
        shown.push_back(view.get());
    }
    return shown;
}

BindingId Views::BindShow(engine::Component* owner, const std::string& category,
                          const std::string& name, const std::string& viewName) {
    // The lambda holds its own copy of viewName, as it runs after this call has returned, and
    // looks the view up anew at each signal.
    return Signals::Bind(owner, category, name, [viewName](const std::string&) { Show(viewName); });
}

BindingId Views::BindHide(engine::Component* owner, const std::string& category,
                          const std::string& name, const std::string& viewName) {
    return Signals::Bind(owner, category, name, [viewName](const std::string&) { Hide(viewName); });
}

void Views::NoteShown(View* view) {
    // Taking the view out first keeps it on the stack once at most: showing A again in A, B gives
    // B, A.
    NoteHidden(view);
    Stack().emplace_back(view);
}

void Views::NoteHidden(View* view) {
    std::erase_if(Stack(),
                  [view](const engine::Ref<View>& known) { return !known || known.get() == view; });
}

void Views::ResetStatics() {
    Stack().clear();
}

}  // namespace ui
