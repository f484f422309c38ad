/*
 * Keeps a saved list of track names in step with the toggle of a row. Awake finds the label and
 * the toggle by child position and subscribes to both toggle events. Each handler loads the whole
 * list, changes it and saves it again, so the rows share their state through the saved setting and
 * not through memory. The label's text is the key for a track.
 */
#include "extras/ToggleMusicTrack.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/SavedSetting.h"
#include "model/MusicNames.h"
#include "model/SettingsKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Toggle.h"

namespace Orvenna {
namespace {

template <class T>
T* ChildComponent(const engine::Transform* row, int index) {
    // A null row and a row with too few children both give null, so callers need one check. The
    // index must not be negative.
    if (row == nullptr || index >= row->childCount()) {
        return nullptr;
    }
    return row->GetChild(index)->gameObject()->GetComponent<T>();
}

}  // namespace

ui::RichText* ToggleMusicTrack::LabelOf(const engine::Transform* row) {
    return ChildComponent<ui::RichText>(row, LabelChild);
}

ui::Toggle* ToggleMusicTrack::ToggleOf(const engine::Transform* row) {
    return ChildComponent<ui::Toggle>(row, ToggleChild);
}

void ToggleMusicTrack::Awake() {
    if (auto* label = LabelOf(transform())) {
        TrackName = label;
    }
    auto* toggle = ToggleOf(transform());
    if (toggle == nullptr) {
        return;
    }
    // The listeners test this reference before use, so an event that arrives after the row is gone
    // does nothing.
    engine::Ref<ToggleMusicTrack> self(this);
    toggle->onToggleOn.AddListener([self] {
        if (self) {
            self->ToggleOn();
        }
    });
    toggle->onToggleOff.AddListener([self] {
        if (self) {
            self->ToggleOff();
        }
    });
}

std::string ToggleMusicTrack::Name() const {
    const ui::RichText* label = TrackName.get();
    return label != nullptr ? label->text() : std::string();
}

void ToggleMusicTrack::ToggleOn() {
    const std::string name = Name();
    std::optional<std::vector<std::string>> saved =
        LoadSavedSetting<std::vector<std::string>>(settingskeys::AudioTracks);
    // A playlist that cannot be read stays in the file rather than being written over.
    if (!saved && IsSettingSaved(settingskeys::AudioTracks)) {
        return;
    }
    // No value at this point means that nothing was saved yet, so the playlist starts empty.
    std::vector<std::string> playlist = saved.value_or(std::vector<std::string>{});
    if (std::find(playlist.begin(), playlist.end(), name) == playlist.end()) {
        playlist.push_back(name);
    }
    save::Save(settingskeys::AudioTracks, playlist);
}

void ToggleMusicTrack::ToggleOff() {
    std::optional<std::vector<std::string>> playlist =
        LoadSavedSetting<std::vector<std::string>>(settingskeys::AudioTracks);
    if (!playlist) {
        return;
    }
    const auto found = std::find(playlist->begin(), playlist->end(), Name());
    if (found != playlist->end()) {
        playlist->erase(found);
    }
    save::Save(settingskeys::AudioTracks, *playlist);
}

}  // namespace Orvenna
