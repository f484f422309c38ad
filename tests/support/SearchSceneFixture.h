/*
 * Starts each test with the search scene loaded and its search system and single result view at
 * hand. SetUp fills in the strings and badges and runs a frame; tests can then plant a page with
 * SavePage, wrap reply text with Sealed and count raised signals with Sent.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/SaveTypes.h"
#include "platform/engine/Find.h"
#include "platform/engine/SceneManager.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PinBadgeTemplates.h"
#include "scenes/SceneRegistry.h"
#include "search/SearchNames.h"
#include "search/SearchResult.h"
#include "search/SearchSystem.h"
#include "server/DataServerTest.h"
#include "server/SearchRequest.h"

// The search scene loaded as the app loads it, with the string tables and badge templates
// the main menu it is loaded over would carry, and the local data server at hand.
class SearchSceneFixture : public DataServerTest {
protected:
    void SetUp() override {
        DataServerTest::SetUp();
        scenes::RegisterAllScenes();
        // Scenes are registered first because this loads by name. A failed assertion in SetUp also
        // skips the test body, so tests can use the pointers below.
        ASSERT_NE(engine::SceneManager::LoadSceneNow(Orvenna::SearchSystem::Names::SearchScene),
                  nullptr);
        CommonGlobals* globals = CommonGlobals::Instance();
        globals->CommonStrings = scenes::LoadStringTable("CommonStrings");
        scenes::SetPinBadges(*globals);
        HalcyraGlobals::Instance()->HalcyraStrings = scenes::LoadStringTable("HalcyraStrings");
        search = Orvenna::SearchSystem::SearchSystem::Instance();
        const auto views = engine::FindObjectsByType<Orvenna::SearchSystem::SearchResult>(true);
        ASSERT_EQ(views.size(), 1u);
        results = views.front();
        engine::Loop::Step();
    }

    // Counts over the whole signal history, not since the last call, so a test must allow for
    // signals raised earlier.
    static int Sent(const std::string& category, const std::string& name) {
        int sent = 0;
        for (const ui::SignalRecord& record : ui::Signals::History()) {
            sent += record.category == category && record.name == name ? 1 : 0;
        }
        return sent;
    }

    static fixtures::ScriptedServer::Reply Sealed(const std::string& document) {
        return fixtures::ScriptedServer::Reply(200, Encipher(document));
    }

    // A page saved as a search would leave it.
    static void SavePage(const std::vector<SearchResults>& page, int count) {
        save::Save(SearchRequest::ResultsKey, page);
        // A count of -1 stands for one that is still pending.
        save::Save(SearchRequest::CountKey, count);
        save::Save(SearchRequest::QueryKey, std::string("q-1"));
    }

    // Borrowed pointers that stay null until SetUp has loaded the scene; the fixture never deletes
    // them.
    Orvenna::SearchSystem::SearchSystem* search = nullptr;
    Orvenna::SearchSystem::SearchResult* results = nullptr;
};
