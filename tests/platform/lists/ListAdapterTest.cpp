/*
 * Scrolls and edits lists far longer than their viewport and checks that a small set of row
 * holders is reused for the items that come into view. The fixture builds a viewport with a
 * content area and a scroll rect, and MakeAdapter connects a new adapter to them. MakeAdapter does
 * not start the adapter: a test sets further parameters if it needs them, steps the loop and only
 * then supplies items. RowAdapter binds rows from models and records creation and reuse, while
 * CellAdapter needs only a count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/lists/GridAdapter.h"
#include "platform/lists/ListAdapter.h"
#include "platform/lists/SimpleDataHelper.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStatics.h"
#include "support/platform/EngineTest.h"

namespace {

struct RowModel {
    std::string title;
};

class RowViewsHolder : public lists::BaseItemViewsHolder {
public:
    // Found by path, first the bar and then the label inside it; both names must match the objects
    // made in SetUp.
    ui::Text* title = nullptr;
    void CollectViews() override { title = Find<ui::Text>("TitleBar/LabelText"); }
};

// A list as the app writes one: models in a data helper, rows bound from them.
class RowAdapter : public lists::ListAdapter<RowViewsHolder> {
public:
    // The helper is given the adapter, so a change made through Data reaches the rows without a
    // further call from the test.
    lists::SimpleDataHelper<RowModel> Data{this};
    int created = 0;
    int updates = 0;
    // The item index that each holder was about to move to; an entry here shows that a holder was
    // released or reused.
    std::vector<int> recycledTo;

protected:
    // Counting here lets a test compare the holders made with the rows that fit, which is how it
    // tells reuse from creation.
    std::unique_ptr<RowViewsHolder> CreateViewsHolder(int itemIndex) override {
        ++created;
        auto holder = std::make_unique<RowViewsHolder>();
        holder->Init(Parameters.itemPrefab.get(), Parameters.content->transform(), itemIndex);
        return holder;
    }
    // A reused holder still shows its former item until this sets the text from the model at its
    // new ItemIndex.
    void UpdateViewsHolder(RowViewsHolder& holder) override {
        ++updates;
        holder.title->text = Data[holder.ItemIndex].title;
    }
    void OnBeforeRecycleOrDisableViewsHolder(RowViewsHolder&, int newItemIndex) override {
        recycledTo.push_back(newItemIndex);
    }
};

// A grid without models: each cell shows its own index, so the text alone proves which item a
// holder was last bound to.
class CellAdapter : public lists::GridAdapter<RowViewsHolder> {
public:
    int count = 0;

protected:
    std::unique_ptr<RowViewsHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<RowViewsHolder>();
        holder->Init(Parameters.itemPrefab.get(), Parameters.content->transform(), itemIndex);
        return holder;
    }
    void UpdateViewsHolder(RowViewsHolder& holder) override {
        holder.title->text = std::to_string(holder.ItemIndex);
    }
};

class ListAdapterTest : public EngineTest {
protected:
    // Rows are 100 high and the viewport is 450 high; the expected indices in the tests follow
    // from these two sizes and the spacing.
    void SetUp() override {
        EngineTest::SetUp();
        ui::UiStatics::ResetAll();
        rowTemplate = engine::GameObject::CreateTemplate("Row");
        rowTemplate->AddComponent<ui::RectTransform>()->sizeDelta = {300, 100};
        auto* bar = engine::GameObject::Create("TitleBar", rowTemplate->transform());
        engine::GameObject::Create("LabelText", bar->transform())->AddComponent<ui::Text>();

        auto* viewportObject = engine::GameObject::Create("Viewport");
        viewport = viewportObject->AddComponent<ui::RectTransform>();
        viewport->sizeDelta = {300, 450};
        auto* contentObject = engine::GameObject::Create("Content", viewportObject->transform());
        content = contentObject->AddComponent<ui::RectTransform>();
        // Anchored along the top edge with the pivot at the top, the content grows downwards. Its
        // sizeDelta.y is then its height, and an x of 0 keeps it as wide as the viewport.
        content->SetAnchors({0, 1}, {1, 1});
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        scroll = viewportObject->AddComponent<ui::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
    }
    void TearDown() override {
        ui::UiStatics::ResetAll();
        EngineTest::TearDown();
    }

    // With a spacing of 10, rows of 100 start 110 apart. The caller steps the loop, which leaves
    // room to change the parameters before the adapter starts.
    template <class Adapter>
    Adapter* MakeAdapter() {
        auto* adapter = engine::GameObject::Create("List")->AddComponent<Adapter>();
        adapter->Parameters.itemPrefab = rowTemplate;
        adapter->Parameters.content = content;
        adapter->Parameters.scrollRect = scroll;
        adapter->Parameters.spacing = {0, 10};
        return adapter;
    }

    // The title carries the original position, so a model can still be recognised after edits have
    // moved it.
    static std::vector<RowModel> Models(int count) {
        std::vector<RowModel> models;
        for (int i = 0; i < count; ++i) {
            models.push_back({"Item " + std::to_string(i)});
        }
        return models;
    }

    // A set makes the comparison independent of the order in which the adapter keeps its holders,
    // which reuse may change.
    static std::set<int> VisibleIndices(const lists::AdapterBase& adapter) {
        std::set<int> indices;
        for (auto* holder : adapter.VisibleHolders()) {
            indices.insert(holder->ItemIndex);
        }
        return indices;
    }

    engine::GameObject* rowTemplate = nullptr;
    ui::RectTransform* viewport = nullptr;
    ui::RectTransform* content = nullptr;
    ui::ScrollRect* scroll = nullptr;
};

TEST_F(ListAdapterTest, ThousandItemsMakeHoldersOnlyForTheRowsInView) {
    auto* adapter = MakeAdapter<RowAdapter>();
    engine::Loop::Step();  // the adapter starts
    adapter->Data.InsertItemsAtEnd(Models(1000));

    // Rows of 100 with 10 between them: 0..4 reach into a 450 high viewport.
    EXPECT_EQ(VisibleIndices(*adapter), (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(adapter->created, 5);
    // 1000 rows and the 999 gaps between them: no gap follows the last row, hence the 10 taken
    // off.
    EXPECT_FLOAT_EQ(adapter->ContentHeight(), 1000 * 110 - 10);
    EXPECT_FLOAT_EQ(content->rect().height, 1000 * 110 - 10);
    auto* third = adapter->GetItemViewsHolderIfVisible(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->title->text, "Item 2");
    // Item 2 starts two steps of 110 below the top, and y is negative downwards.
    EXPECT_FLOAT_EQ(third->rootRect()->anchoredPosition.y, -220);
}

TEST_F(ListAdapterTest, ScrollingRebindsHoldersAndNeverMakesMoreThanFit) {
    auto* adapter = MakeAdapter<RowAdapter>();
    engine::Loop::Step();
    adapter->Data.InsertItemsAtEnd(Models(1000));

    // Goes forward in small and large jumps, close to the end and back to the start, so holders
    // are reused in both directions.
    for (float position : {55.0f, 1234.0f, 50000.0f, 109000.0f, 0.0f}) {
        adapter->SetScrollPosition(position);
        EXPECT_LE(adapter->CreatedHoldersCount(), adapter->MaxHoldersCount()) << position;
    }
    adapter->SetScrollPosition(1234);  // rows 11 (1210..1310) to 15 (1650..1750) in view
    EXPECT_EQ(VisibleIndices(*adapter), (std::set<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(adapter->GetItemViewsHolderIfVisible(13)->title->text, "Item 13");
    // Rows start 110 apart, and a row reaches into view over 450 + 100 = 550 of scrolling, so at
    // most five are in view at once. The limit of 6 allows one spare.
    EXPECT_LE(adapter->created, 6);
    EXPECT_FALSE(adapter->recycledTo.empty());

    // The last position is clamped to the end of the content.
    adapter->SetScrollPosition(1e9f);
    // The set is sorted, so its last element is the highest index in view.
    EXPECT_EQ(*VisibleIndices(*adapter).rbegin(), 999);
}

TEST_F(ListAdapterTest, DraggingTheScrollAreaScrollsTheList) {
    auto* adapter = MakeAdapter<RowAdapter>();
    engine::Loop::Step();
    adapter->Data.InsertItemsAtEnd(Models(1000));

    ui::PointerEventData drag;
    // 330 is three steps of 110. The window then runs from 330 to 780: row 2 has ended at 320, and
    // row 7 starts at 770.
    drag.delta = {0, 330};  // the finger moves up: the content follows
    scroll->OnDrag(drag);

    EXPECT_FLOAT_EQ(adapter->scrollPosition(), 330);
    EXPECT_EQ(VisibleIndices(*adapter), (std::set<int>{3, 4, 5, 6, 7}));
}

TEST_F(ListAdapterTest, DataChangesRebindTheRowsInView) {
    auto* adapter = MakeAdapter<RowAdapter>();
    engine::Loop::Step();
    adapter->Data.InsertItemsAtEnd(Models(3));
    // Everything moves down by one, so the former last model, "Item 2", is now at index 3.
    adapter->Data.InsertOne(0, {"The Solar System"});
    EXPECT_EQ(adapter->GetItemViewsHolderIfVisible(0)->title->text, "The Solar System");
    EXPECT_EQ(adapter->GetItemViewsHolderIfVisible(3)->title->text, "Item 2");

    // Takes out the inserted model and "Item 0", which leaves "Item 1" at index 0 and "Item 2" at
    // index 1.
    adapter->Data.RemoveItems(0, 2);
    EXPECT_EQ(VisibleIndices(*adapter), (std::set<int>{0, 1}));
    EXPECT_EQ(adapter->GetItemViewsHolderIfVisible(0)->title->text, "Item 1");
    // A hidden row waits to be reused; nothing shows a stale item.
    EXPECT_EQ(adapter->CreatedHoldersCount(), 4);

    // Only two items are left, so five from index 1 are out of range. The removal must fail as a
    // whole and not take the one item it could.
    EXPECT_THROW(adapter->Data.RemoveItems(1, 5), std::out_of_range);
    EXPECT_EQ(adapter->Data.Count(), 2);
    adapter->Data.ResetItems({});
    EXPECT_EQ(adapter->VisibleItemsCount(), 0);
}

TEST_F(ListAdapterTest, GridShowsWholeRowsOfCells) {
    auto* adapter = MakeAdapter<CellAdapter>();
    adapter->Parameters.columns = 3;
    adapter->Parameters.itemSize = {90, 100};
    adapter->Parameters.spacing = {15, 10};
    // Columns, cell size and spacing are set before this step, in which the adapter starts and
    // takes up its layout.
    engine::Loop::Step();
    adapter->ResetItems(100);

    // Five rows of three reach into the viewport; the last cell of a row sits at x 210.
    EXPECT_EQ(adapter->VisibleItemsCount(), 15);
    EXPECT_LE(adapter->CreatedHoldersCount(), adapter->MaxHoldersCount());
    // Cell 5 is in row 5 / 3 = 1 and column 5 % 3 = 2, so x is 2 * (90 + 15) = 210 and y is one
    // step of 110 down.
    auto* cell = adapter->GetItemViewsHolderIfVisible(5);
    ASSERT_NE(cell, nullptr);
    EXPECT_FLOAT_EQ(cell->rootRect()->anchoredPosition.x, 210);
    EXPECT_FLOAT_EQ(cell->rootRect()->anchoredPosition.y, -110);
    // 100 cells in threes need 34 rows, the last of them holding a single cell.
    EXPECT_FLOAT_EQ(adapter->ContentHeight(), 34 * 110 - 10);

    // Item 99 is that single cell, so scrolling must also reach a row that is not full.
    adapter->ScrollTo(99);
    EXPECT_NE(adapter->GetItemViewsHolderIfVisible(99), nullptr);
    EXPECT_EQ(adapter->GetItemViewsHolderIfVisible(99)->title->text, "99");
}

}  // namespace
