#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Toggle.h"

namespace Orvenna {

// One row of the sound page's track list: marking its toggle adds the row's track to the
// user's saved playlist, unmarking removes it.
class ToggleMusicTrack : public engine::Component {
public:
    // The row's label, whose text is the track name.
    engine::Ref<ui::RichText> TrackName;

    // A row is a copy of the list's template, whose references are the template's: each copy
    // takes its label from its first child and listens to the toggle on its second.
    static constexpr int LabelChild = 0;
    static constexpr int ToggleChild = 1;
    static ui::RichText* LabelOf(const engine::Transform* row);
    static ui::Toggle* ToggleOf(const engine::Transform* row);

    void Awake() override;

    // Appends the track to the saved playlist unless it is there already.
    void ToggleOn();
    // Takes the track's first entry out of a saved playlist; without one nothing happens.
    void ToggleOff();

private:
    std::string Name() const;
};

}  // namespace Orvenna
