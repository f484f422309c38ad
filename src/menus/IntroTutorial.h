#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace ui {
class Popup;
}

namespace Orvenna {

// The base of the guided tutorials: the tip popup that shows the tutorial's texts one after
// the other, the 3D arrows over targets, and the progress of the pinch-and-twist step.
class IntroTutorial : public engine::Component {
public:
    engine::Ref<ui::Popup> popup;
    engine::Ref<engine::GameObject> instantiated3DArrow;
    // Scene data: the pinch-and-twist hint and the arrow's template.
    engine::Ref<engine::GameObject> ZoomTwist;
    engine::Ref<engine::GameObject> threeDarrow;
    std::vector<engine::Ref<engine::GameObject>> instantiatedArrows;
    // The next tutorial text; scene data sets where a tutorial starts.
    int TutorialStringIndex = 0;
    bool startedZoomTwist = false;
    bool passedZoomTwist = false;

    // The popup template the texts show in.
    static constexpr const char* PopupName = "TipWindowPopup";
    // CommonStrings: the popup's title and button; HalcyraStrings: the arrow's label.
    static constexpr std::size_t PopupTitle = 162;
    static constexpr std::size_t PopupButton = 49;
    static constexpr std::size_t ArrowLabel = 81;

    void Start() override { LogTutorialStart(); }
    // The scene-start hook; a derived tutorial runs it first and adds its own start.
    virtual void LogTutorialStart();
    // Puts an arrow over every floating target of that name.
    virtual void Create3DArrow(const std::string& name);
    // Destroys every arrow made.
    void DestroyArrow();
    // Fetches a fresh tip popup with the text at once, shows it after the wait and then moves
    // on to the next text.
    engine::Routine DelayedPopup(float value, std::string text);

    // The button of a tip popup; null when it has none.
    static engine::GameObject* PopupButtonOf(const ui::Popup* shown);

protected:
    // The tutorial's end, while it runs: logged, the tutorial's scene unloaded, back to the main
    // menu, and the tutorial recorded as done.
    static void FinishTutorial(const char* tutorialScene);
};

}  // namespace Orvenna
