#pragma once

#include <string>
#include <vector>

#include "platform/ui/Signals.h"

namespace engine {
class Component;
}

namespace ui {

class View;

// The named views of the loaded scenes, hidden ones included, and the back navigation:
// every view shown goes on top of a stack, and Back hides the top one.
class Views {
public:
    static View* Find(const std::string& name);
    // False (and a log line) when no loaded scene has a view of that name.
    static bool Show(const std::string& name);
    static bool Hide(const std::string& name);
    static bool IsVisible(const std::string& name);

    // Hides the view shown last that is still visible; false when there is none.
    static bool Back();
    // The views shown and not hidden since, oldest first.
    static std::vector<View*> ShownStack();

    // Scene data: a signal that shows or hides a named view. The binding lives as long as
    // the owner component.
    static BindingId BindShow(engine::Component* owner, const std::string& category,
                              const std::string& name, const std::string& viewName);
    static BindingId BindHide(engine::Component* owner, const std::string& category,
                              const std::string& name, const std::string& viewName);

    static void NoteShown(View* view);
    static void NoteHidden(View* view);
    static void ResetStatics();
};

}  // namespace ui
