/*
 * Checks the scrolling language list, from filling it out of CommonGlobals::languageDDList to
 * changing the language by tapping a row. SetUp creates the Languages component and leaves the
 * language list unset; a test then assigns the list, builds an adapter with List and steps the
 * loop through the delayed fill. Rows reads the data behind the list, while the holders give
 * access to the row objects in view.
 */
#include "core/LanguagesListAdapter.h"

#include <gtest/gtest.h>

#include "core/Languages.h"
#include "core/languages/LanguagesTest.h"
#include "platform/ui/RectTransform.h"
#include "server/LanguageListRequest.h"

namespace {

class LanguagesListAdapterTest : public LanguagesTest {
protected:
    void SetUp() override {
        LanguagesTest::SetUp();
        save::Save("language", std::string("en"));
        save::Save("languageList", std::vector<GoogleLanguages>{});
        Globals({"Star"});
        languages = engine::GameObject::Create("Languages")->AddComponent<Languages>();
        // Cleared last, so that each test starts without a language list even if creating
        // Languages has set one.
        CommonGlobals::languageDDList.reset();
    }

    LanguagesListAdapter* List(float viewportHeight = 1000) {
        auto* row = engine::GameObject::CreateTemplate("Row");
        // Rows are 100 high, so the default viewport of 1000 has room for ten of them and a
        // viewport of 300 for three.
        row->AddComponent<ui::RectTransform>()->sizeDelta = {300, 100};
        row->AddComponent<ui::Button>();
        engine::GameObject::Create("Text", row->transform())->AddComponent<ui::Text>();
        engine::GameObject::Create("RichText", row->transform())->AddComponent<ui::RichText>();
        auto* contentObject = engine::GameObject::Create("Content");
        auto* content = contentObject->AddComponent<ui::RectTransform>();
        auto* adapter = engine::GameObject::Create("List")->AddComponent<LanguagesListAdapter>();
        // The parameters can still be set after the component is added, because the fill runs only
        // once the loop has stepped through its wait.
        adapter->Parameters.itemPrefab = row;
        adapter->Parameters.content = content;
        adapter->Parameters.viewportHeight = viewportHeight;
        return adapter;
    }

    // The fill waits 0.1 s: one frame step and a little more.
    static void WaitForFill() { engine::Loop::Run(3); }

    static std::vector<std::string> Rows(const LanguagesListAdapter& adapter) {
        std::vector<std::string> rows;
        for (int i = 0; i < adapter.Data->Count(); ++i) {
            rows.push_back((*adapter.Data)[i].ListText + "/" + (*adapter.Data)[i].Code);
        }
        return rows;
    }

    Languages* languages = nullptr;
};

TEST_F(LanguagesListAdapterTest, WithoutALanguageListTheListStaysEmpty) {
    LanguagesListAdapter* adapter = List();
    WaitForFill();
    EXPECT_EQ(adapter->Data->Count(), 0);
    EXPECT_EQ(adapter->VisibleItemsCount(), 0);
    EXPECT_FALSE(adapter->savedItems.has_value());
}

TEST_F(LanguagesListAdapterTest, FallbackLanguagesGiveSixRowsInOrder) {
    CommonGlobals::languageDDList = LanguageListRequest::Fallback();
    LanguagesListAdapter* adapter = List();
    WaitForFill();
    EXPECT_EQ(Rows(*adapter),
              (std::vector<std::string>{"English/en", "French/fr", "German/de", "Spanish/es",
                                        "Portuguese/pt", "Russian/ru"}));
    auto* first = adapter->GetItemViewsHolderIfVisible(0);
    // Only rows in view have a holder, so the pointer is checked before it is used.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ListText->text, "English");
    EXPECT_EQ(first->RichText->text(), "English");

    // A second fill replaces the rows it made instead of adding to them.
    CommonGlobals::languageDDList->resize(2);
    // Six rows are asked for while the list has only two entries left, and the result is two rows,
    // without blank ones at the end.
    adapter->RetrieveDataAndUpdate(6);
    WaitForFill();
    EXPECT_EQ(Rows(*adapter), (std::vector<std::string>{"English/en", "French/fr"}));
}

TEST_F(LanguagesListAdapterTest, AListReplacedDuringTheWaitNeitherOverrunsNorLeavesGaps) {
    CommonGlobals::languageDDList = LanguageListRequest::Fallback();
    LanguagesListAdapter* adapter = List();
    engine::Loop::Step();
    // The first step leaves the fill still waiting. It must read the list when the wait ends, not
    // when it began: six entries then, one entry now, so one row.
    CommonGlobals::languageDDList = std::vector<GoogleLanguages>{{"Deutsch", "de"}};
    WaitForFill();
    EXPECT_EQ(Rows(*adapter), (std::vector<std::string>{"Deutsch/de"}));
}

TEST_F(LanguagesListAdapterTest, TappingARecycledRowChangesTheLanguageOnce) {
    std::vector<GoogleLanguages> many;
    for (int i = 0; i < 30; ++i) {
        many.emplace_back("Language " + std::to_string(i), "l" + std::to_string(i));
    }
    many[25] = {"Français", "fr"};
    // Row 25 lies far below the three rows that fit the viewport, so reaching it takes a scroll
    // that reuses existing holders.
    CommonGlobals::languageDDList = many;
    server.Script("/StringTranslationV3", {Reply(200, TranslationReply({{"Star", "étoile"}}))});
    LanguagesListAdapter* adapter = List(300);
    WaitForFill();
    const int created = adapter->CreatedHoldersCount();
    adapter->ScrollTo(25);
    engine::Loop::Step();
    EXPECT_EQ(adapter->CreatedHoldersCount(), created);
    auto* row = adapter->GetItemViewsHolderIfVisible(25);
    ASSERT_NE(row, nullptr);
    // A reused holder has been bound to another row before. Binding must replace the old click
    // handler, since one that stayed would make a single tap change the language more than once.
    EXPECT_EQ(row->ClickButton->onClick.GetListenerCount(), 1u);
    row->ClickButton->Press();
    ASSERT_TRUE(StepUntil([] { return CommonGlobals::language == "fr"; }));
    // Further steps give a second request time to arrive, so that the count of one means
    // something.
    Settle();
    const auto sent = server.RequestsTo("/StringTranslationV3");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Field(sent[0], "target"), "fr");
}

TEST_F(LanguagesListAdapterTest, ReshapingFollowsTheScript) {
    CommonGlobals::languageDDList = std::vector<GoogleLanguages>{{"עברית", "he"}};
    struct Case {
        const char* language;
        bool before;
        bool after;
    };
    // The current language decides, not the row's own text, which is Hebrew throughout. Yiddish
    // and Arabic switch the flag on, Hebrew leaves it as it finds it, and German switches it off.
    const Case cases[] = {{"yi", false, true},
                          {"ar", false, true},
                          {"he", true, true},
                          {"he", false, false},
                          {"de", true, false}};
    for (const Case& c : cases) {
        CommonGlobals::language = c.language;
        LanguagesListAdapter* adapter = List();
        WaitForFill();
        auto* row = adapter->GetItemViewsHolderIfVisible(0);
        ASSERT_NE(row, nullptr);
        row->RichText->forceFix = c.before;
        // Refresh binds the visible row again and keeps its holder, so the flag set just before is
        // what the binding sees, and the same pointer can be read afterwards.
        adapter->Refresh();
        EXPECT_EQ(row->RichText->forceFix, c.after) << c.language;
    }
}

TEST_F(LanguagesListAdapterTest, PlainTextLanguagesShowThePlainRowLabel) {
    CommonGlobals::language = "ru";
    CommonGlobals::languageDDList = std::vector<GoogleLanguages>{{"Русский", "ru"}};
    LanguagesListAdapter* adapter = List();
    WaitForFill();
    auto* row = adapter->GetItemViewsHolderIfVisible(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->ListText->gameObject()->activeSelf());
    EXPECT_FALSE(row->RichText->gameObject()->activeSelf());
}

}  // namespace
