/*
 * Builds a scene with the information panel and its comparison and statistics pages, and gives
 * tests short ways to drive it. A test calls LoadScene first, then Open with a view name to show a
 * page and get its component, and Seconds to let time pass. The string tables have to be in place
 * before the panels are built, and both pages are tied to the one information panel. Between
 * cases, Restart clears the app, after which the scene must be loaded again.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "panels/InfoPanelComparison.h"
#include "panels/InfoPanelStatistics.h"
#include "platform/engine/Loop.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/Signals.h"
#include "platform/ui/View.h"
#include "platform/ui/Views.h"
#include "scenes/AppReset.h"
#include "scenes/InfoPanelComparisonTemplate.h"
#include "scenes/InfoPanelStatisticsTemplate.h"
#include "scenes/InfoPanelTemplate.h"
#include "scenes/PanelSprites.h"
#include "scenes/SceneLabels.h"
#include "support/AppTest.h"

// The information panel with its comparison and statistics pages as their templates build
// them, in a scene with the app singleton and both editions' string tables. Each string reads
// as its table and index ("CS40", "HS9", "GS16"), so a text shows which entry it took.
class InfoPanelPagesFixture : public AppTest {
protected:
    static std::string CS(int index) { return "CS" + std::to_string(index); }
    static std::string HS(int index) { return "HS" + std::to_string(index); }
    static std::string GS(int index) { return "GS" + std::to_string(index); }

    static std::vector<std::string> Table(const std::string& prefix) {
        std::vector<std::string> table;
        for (int k = 0; k < 210; ++k) {
            table.push_back(prefix + std::to_string(k));
        }
        return table;
    }

    // Back to the start state between the cases of one test.
    void Restart() {
        // The reset comes first; the step length and the save directory are app-wide settings and
        // are applied again after it.
        scenes::ResetApp();
        engine::Loop::UseFixedStep(kStep);
        save::SaveFile::SetDirectory(saveDir.Path());
    }

    void LoadScene() {
        engine::SceneManager::RegisterScene("PagesTest", [](engine::Scene& scene) {
            auto* globals =
                engine::GameObject::Create("CommonGlobals", &scene)->AddComponent<CommonGlobals>();
            globals->CommonStrings = Table("CS");
            scenes::SetPanelSprites(*globals);
            globals->PinIcons = {engine::MakeSprite("pin0"), engine::MakeSprite("pin1"),
                                 engine::MakeSprite("pin2"), engine::MakeSprite("magnetar"),
                                 engine::MakeSprite("pulsar")};
            auto* sector = engine::GameObject::Create("HalcyraGlobals", &scene)
                               ->AddComponent<HalcyraGlobals>();
            sector->HalcyraStrings = Table("HS");
            auto* galaxy = engine::GameObject::Create("OrvennaGlobals", &scene)
                               ->AddComponent<OrvennaGlobals>();
            galaxy->GalaxyStrings = Table("GS");
            engine::GameObject* canvas = scenes::MakeCanvas("Canvas", scene);
            // Built before the two pages, because each of them is handed this panel.
            Orvenna::InfoPanel* panel = scenes::BuildInfoPanel(canvas->transform(), nullptr);
            scenes::BuildInfoPanelComparison(canvas->transform(), nullptr, panel);
            scenes::BuildInfoPanelStatistics(canvas->transform(), panel);
        });
        // Registering only stores the builder above; loading the scene runs it.
        engine::SceneManager::LoadSceneNow("PagesTest");
    }

    template <class Page>
    static Page* Open(const char* viewName) {
        // The signal goes out before the frame is stepped, so the page has had one frame when the
        // caller gets it. The result is null if no such view exists or it lacks a Page component.
        ui::Signals::Send(appsignals::UI, viewName);
        ui::View* view = ui::Views::Find(viewName);
        Page* page = view != nullptr ? view->gameObject()->GetComponent<Page>() : nullptr;
        engine::Loop::Step();
        return page;
    }

    static void Seconds(double seconds) {
        // Adding 0.5 rounds to the nearest step, as the cast alone cuts off. With a step of 0.1,
        // 0.3 seconds divides to 2.9999999999999996, which would otherwise run 2 steps instead of
        // 3.
        engine::Loop::Run(static_cast<int>(seconds / kStep + 0.5));
    }

    static bool IsShown(const engine::GameObject* object) {
        // Looks at the object's own flag only, so an active child of a hidden parent still counts
        // as shown. A null object counts as hidden.
        return object != nullptr && object->activeSelf();
    }
    template <class T>
    static bool IsShown(const engine::Ref<T>& ref) {
        return IsShown(ref.get());
    }
};
