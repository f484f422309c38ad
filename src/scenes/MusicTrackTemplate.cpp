/*
 * Builds a music track's object, either under a given parent or as a template, and registers a
 * builder that makes templates from the catalogue's content.
 */
#include "scenes/MusicTrackTemplate.h"

#include "menus/MusicTrackPlayer.h"
#include "platform/assets/Addressables.h"
#include "platform/services/AudioSource.h"

namespace scenes {

engine::GameObject* BuildMusicTrack(const std::string& track, engine::AudioClipPtr clip,
                                    engine::Transform* parent) {
    // The parent decides the kind of object: the menu passes one for its built-in track, while the
    // registered builder passes none and so gets a template.
    engine::GameObject* object = parent != nullptr ? engine::GameObject::Create(track, parent)
                                                   : engine::GameObject::CreateTemplate(track);
    object->AddComponent<services::AudioSource>()->clip = std::move(clip);
    object->AddComponent<Orvenna::SectorScene::S3::MusicTrackPlayer>()->track = track;
    return object;
}

void RegisterMusicTrackBuilder() {
    assets::Addressables::RegisterTemplateBuilder(
        MusicTrackBuilder, [](const assets::Addressables::TemplateContent& content) {
            return BuildMusicTrack(content.name, content.clip);
        });
}

}  // namespace scenes
