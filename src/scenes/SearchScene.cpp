#include "scenes/SearchScene.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SignalListener.h"
#include "platform/ui/Text.h"
#include "scenes/UiObject.h"
#include "search/SearchNames.h"
#include "search/SearchSystem.h"

namespace scenes {
namespace {

using Orvenna::SearchSystem::SearchSystem;
namespace Names = Orvenna::SearchSystem::Names;

constexpr int kSuggestionLabels = 5;

// A popup of the screen, hidden until the search shows it.
engine::GameObject* HiddenPopup(const char* name, engine::Transform* parent) {
    engine::GameObject* popup = MakeUi(name, parent);
    popup->SetActive(false);
    return popup;
}

void Bind(engine::GameObject& object, const char* name, void (SearchSystem::*operation)()) {
    engine::Ref<SearchSystem> search(object.GetComponent<SearchSystem>());
    object.AddComponent<ui::SignalListener>(
        Names::SceneCategory, name, [search, operation](ui::SignalListener&, const std::string&) {
            if (search) {
                (search.get()->*operation)();
            }
        });
}

}  // namespace

SearchSystem* BuildSearchController(engine::Scene& scene) {
    engine::GameObject* root = engine::GameObject::Create("SearchSystem", &scene);
    auto* search = root->AddComponent<SearchSystem>();
    engine::Transform* parent = root->transform();
    search->NameInputField = MakeUi("NameInputField", parent)->AddComponent<ui::InputField>();
    search->PreSearch = MakeUi("PreSearch", parent)->AddComponent<ui::Button>();
    search->LoadingCircle = MakeUi("LoadingCircle", parent);
    search->LoadingCircle->SetActive(false);
    for (int i = 0; i < kSuggestionLabels; ++i) {
        search->AutocompleteText.emplace_back(
            MakeUi("AutocompleteText" + std::to_string(i), parent)->AddComponent<ui::Text>());
    }
    search->popup = HiddenPopup(Names::NoObjectsFoundPopup, parent);
    search->popup2 = HiddenPopup(Names::Generic1ButtonPopup, parent);
    engine::Ref<SearchSystem> pressed(search);
    search->PreSearch->onClick.AddListener([pressed] {
        if (pressed) {
            pressed->Search(0);
        }
    });
    Bind(*root, Names::Search, &SearchSystem::TriggerSearch);
    Bind(*root, Names::StopSearch, &SearchSystem::StopSearch);
    return search;
}

void BuildSearchScene(engine::Scene& scene) {
    BuildSearchController(scene);
}

}  // namespace scenes
