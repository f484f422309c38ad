#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/OrvennaGlobals.h"
#include "model/SaveTypes.h"
#include "panels/InfoPanel.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "platform/web/Transfers.h"
#include "scenes/InfoPanelTemplate.h"
#include "scenes/PanelSprites.h"
#include "scenes/SceneLabels.h"
#include "server/BuildSettings.h"
#include "server/DataServerTest.h"

// The information panel as its template builds it, in a 3D scene of the test's own name with
// the app singleton; a local server answers for the data server and the encyclopedia. Each
// common string reads as its index ("CS2"), so a text shows which entry it took.
class InfoPanelFixture : public DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        BuildSettings::Set("encyclopedia_host",
                           "http://localhost:" + std::to_string(server.Port()));
        server.SetFallback(Reply(404));
    }

    using Reply = fixtures::ScriptedServer::Reply;

    static std::string CS(int index) { return "CS" + std::to_string(index); }

    static std::vector<engine::SpritePtr> Sprites(const std::vector<std::string>& names) {
        std::vector<engine::SpritePtr> sprites;
        for (const std::string& name : names) {
            sprites.push_back(engine::MakeSprite(name));
        }
        return sprites;
    }

    // Loads a scene of that name holding the singleton and the panel (with the galaxy globals
    // in the galaxy scene), hands the record and the selection over, opens the panel and steps
    // its first frame.
    Orvenna::InfoPanel* Open(const ObjectInfo& record, const std::string& currentName,
                             const std::string& sceneName = Orvenna::InfoPanel::SectorScene) {
        engine::SceneManager::RegisterScene(sceneName, [this, sceneName](engine::Scene& scene) {
            auto* globals =
                engine::GameObject::Create("CommonGlobals", &scene)->AddComponent<CommonGlobals>();
            for (int k = 0; k < 210; ++k) {
                globals->CommonStrings.push_back(CS(k));
            }
            globals->SystemTypeImages = Sprites({"Single", "Binary", "Triple"});
            globals->PinIcons = Sprites({"pin0", "pin1", "pin2", "magnetar", "pulsar"});
            scenes::SetPanelSprites(*globals);
            if (withGlobals) {
                withGlobals(*globals);
            }
            if (sceneName == Orvenna::InfoPanel::GalaxyScene) {
                auto* galaxy = engine::GameObject::Create("OrvennaGlobals", &scene)
                                   ->AddComponent<OrvennaGlobals>();
                galaxy->GalaxyStrings = {"billion stars"};
                galaxy->GalaxyTypes = Sprites({"E0-3", "E4-7", "E8-9", "Irr", "Sb"});
                galaxy->PinIcons = Sprites({"satellite", "dwarfgalaxy", "regionmarker"});
            }
            engine::GameObject* canvas = scenes::MakeCanvas("Canvas", scene);
            scenes::BuildInfoPanel(canvas->transform(), nullptr);
        });
        engine::SceneManager::LoadSceneNow(sceneName);
        CommonGlobals::sysTypes = {"Single star", "Binary", "Triple"};
        save::Save(Orvenna::InfoPanel::ObjectInfoKey, record);
        CommonGlobals::CurrentName = currentName;
        ui::Signals::Send(appsignals::UI, Orvenna::InfoPanel::ViewName);
        ui::View* view = ui::Views::Find(Orvenna::InfoPanel::ViewName);
        panel = view ? view->gameObject()->GetComponent<Orvenna::InfoPanel>() : nullptr;
        engine::Loop::Step();
        return panel.get();
    }

    // Steps until no request has been in flight for a while, so that one more would show.
    static void Settle() {
        int idle = 0;
        testsupport::StepUntil([&idle] {
            idle = web::Transfers::InFlight() == 0 ? idle + 1 : 0;
            return idle >= 20;
        });
    }

    // The text a label pair shows: the rich copy's when it is the one shown.
    static std::string Shown(const engine::Ref<ui::Text>& plain,
                             const engine::Ref<ui::RichText>& rich) {
        if (rich && rich->gameObject()->activeSelf()) {
            return rich->displayedText();
        }
        return plain ? plain->text : std::string();
    }

    static bool IsShown(const engine::GameObject* object) {
        return object != nullptr && object->activeSelf();
    }
    static bool IsShown(const engine::Component* component) {
        return component != nullptr && IsShown(component->gameObject());
    }

    engine::Ref<Orvenna::InfoPanel> panel;
    // Changes the singleton's scene data before the panel starts.
    std::function<void(CommonGlobals&)> withGlobals;
};
