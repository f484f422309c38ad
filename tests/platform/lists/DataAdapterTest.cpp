/*
 * Edits a list through an adapter that owns its store of models, and checks that store, item count
 * and rows on screen stay in step. The fixture builds a row template and a content transform, and
 * MakeAdapter attaches an adapter, sets its parameters, makes the store and steps the loop once to
 * start it. Tests then edit through the adapter and compare the texts that Shown collects with the
 * expected ones. The same adapter template runs on a list base and on a grid base.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Loop.h"
#include "platform/lists/DataAdapter.h"
#include "platform/lists/GridAdapter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiStatics.h"
#include "support/platform/EngineTest.h"

namespace {

struct TitleModel {
    std::string title;
};

class TitleViewsHolder : public lists::BaseItemViewsHolder {
public:
    // Null until CollectViews has found the child, whose name must match the "Label" object that
    // SetUp puts into the template.
    ui::Text* title = nullptr;
    void CollectViews() override { title = Find<ui::Text>("Label"); }
};

// Rows come from the base's template copies; the store is made only when a test asks, so that
// an adapter before its start can be tried.
template <template <class> class TAdapter>
class TitleAdapter : public lists::DataAdapter<TitleModel, TitleViewsHolder, TAdapter> {
protected:
    // ItemIndex is the only link from a row to its model, so it must be up to date when this is
    // called. The base depends on a template parameter, which is why Data needs this-> to be
    // found.
    void UpdateViewsHolder(TitleViewsHolder& holder) override {
        holder.title->text = (*this->Data)[holder.ItemIndex].title;
    }
};

using TitleList = TitleAdapter<lists::ListAdapter>;
using TitleGrid = TitleAdapter<lists::GridAdapter>;

// Takes the titles by value so that each string can be moved into its model.
std::vector<TitleModel> Titled(std::vector<std::string> titles) {
    std::vector<TitleModel> models;
    for (std::string& title : titles) {
        models.push_back({std::move(title)});
    }
    return models;
}

class DataAdapterTest : public EngineTest {
protected:
    // The engine is set up first because the objects below are made in it. The label goes under
    // the template, so that copies of the template bring their own text.
    void SetUp() override {
        EngineTest::SetUp();
        ui::UiStatics::ResetAll();
        rowTemplate = engine::GameObject::CreateTemplate("Row");
        rowTemplate->AddComponent<ui::RectTransform>()->sizeDelta = {100, 100};
        engine::GameObject::Create("Label", rowTemplate->transform())->AddComponent<ui::Text>();
        content = engine::GameObject::Create("Content")->AddComponent<ui::RectTransform>();
    }
    // Undoes SetUp in reverse order: the UI statics go while the engine is still there.
    void TearDown() override {
        ui::UiStatics::ResetAll();
        EngineTest::TearDown();
    }

    // The parameters and the store have to be in place before the loop steps, as that is when the
    // adapter starts. Without a store, Data stays null.
    template <class Adapter>
    Adapter* MakeAdapter(bool withStore = true) {
        auto* adapter = engine::GameObject::Create("List")->AddComponent<Adapter>();
        adapter->Parameters.itemPrefab = rowTemplate;
        adapter->Parameters.content = content;
        adapter->Parameters.viewportHeight = kViewportHeight;
        if (withStore) {
            adapter->CreateData();
        }
        engine::Loop::Step();  // the adapter starts
        return adapter;
    }

    // What the rows in view show, in item order.
    static std::vector<std::string> Shown(const lists::AdapterBase& adapter) {
        std::vector<std::string> titles;
        for (int index = 0; index < adapter.GetItemsCount(); ++index) {
            // The cast holds because the adapters under test use TitleViewsHolder as their holder
            // type. An item out of view adds "(not shown)" instead of being skipped, so it can't
            // go unnoticed in a comparison.
            auto* holder =
                static_cast<TitleViewsHolder*>(adapter.GetBaseItemViewsHolderIfVisible(index));
            titles.push_back(holder ? holder->title->text : "(not shown)");
        }
        return titles;
    }

    // Six rows of 100 fit.
    static constexpr float kViewportHeight = 600;
    engine::GameObject* rowTemplate = nullptr;
    ui::RectTransform* content = nullptr;
};

// The name labels a failure. The length of shown is also the expected count of the store; where an
// edit must throw, shown is left empty and not read.
struct Edit {
    const char* name;
    std::function<void(TitleList&)> apply;
    std::vector<std::string> shown;
};

// Each case starts from a new list of A, B and C. Inserting X and Y at 1 gives A, X, Y, B, C, and
// inserting at 3, the current count, appends. No case ends with more than five rows, so all of
// them fit in view.
TEST_F(DataAdapterTest, EditsReachTheStoreAndTheRowsInView) {
    const Edit edits[] = {
        {"appended", [](TitleList& l) { l.OnDataRetrieved(Titled({"D"})); }, {"A", "B", "C", "D"}},
        {"inserted inside",
         [](TitleList& l) {
             l.AddItemsAt(1, Titled({"X", "Y"}));
         },
         {"A", "X", "Y", "B", "C"}},
        {"inserted at the end",
         [](TitleList& l) { l.AddItemsAt(3, Titled({"X"})); },
         {"A", "B", "C", "X"}},
        {"removed from the start", [](TitleList& l) { l.RemoveItemsFrom(0, 2); }, {"C"}},
        {"removed none", [](TitleList& l) { l.RemoveItemsFrom(1, 0); }, {"A", "B", "C"}},
        {"replaced", [](TitleList& l) { l.SetItems(Titled({"Z"})); }, {"Z"}},
        {"emptied", [](TitleList& l) { l.ResetItems(); }, {}},
        // A model changed in place shows once the list is reset to its items.
        {"rebound",
         [](TitleList& l) {
             (*l.Data)[1].title = "b";
             l.ResetList();
         },
         {"A", "b", "C"}},
    };
    for (const Edit& edit : edits) {
        auto* list = MakeAdapter<TitleList>();
        list->OnDataRetrieved(Titled({"A", "B", "C"}));
        edit.apply(*list);
        EXPECT_EQ(Shown(*list), edit.shown) << edit.name;
        EXPECT_EQ(list->Data->Count(), static_cast<int>(edit.shown.size())) << edit.name;
        // The cases share one content transform, so each list is destroyed at once, before the
        // next is made.
        engine::DestroyImmediate(list->gameObject());
    }
}

// An insert accepts 0 up to and including the count, so 4 is refused with three items. A removal
// must end within the list: 2 items from index 2 would reach 4. One list serves all cases, so an
// edit applied in part would also upset the checks after it.
TEST_F(DataAdapterTest, AnIndexOutOfRangeThrowsAndChangesNothing) {
    const Edit edits[] = {
        {"insert past the end", [](TitleList& l) { l.AddItemsAt(4, Titled({"X"})); }, {}},
        {"insert before the start", [](TitleList& l) { l.AddItemsAt(-1, Titled({"X"})); }, {}},
        {"remove past the end", [](TitleList& l) { l.RemoveItemsFrom(2, 2); }, {}},
        {"remove before the start", [](TitleList& l) { l.RemoveItemsFrom(-1, 1); }, {}},
        {"remove a negative count", [](TitleList& l) { l.RemoveItemsFrom(0, -1); }, {}},
    };
    auto* list = MakeAdapter<TitleList>();
    list->OnDataRetrieved(Titled({"A", "B", "C"}));
    for (const Edit& edit : edits) {
        EXPECT_THROW(edit.apply(*list), std::out_of_range) << edit.name;
        EXPECT_EQ(Shown(*list), (std::vector<std::string>{"A", "B", "C"})) << edit.name;
        EXPECT_EQ(list->Data->Count(), 3) << edit.name;
    }
}

// Without a store the resets do nothing, but the edits throw. That includes removing no items,
// which is accepted once a store exists.
TEST_F(DataAdapterTest, BeforeItsStoreTheResetsWaitAndTheEditsThrow) {
    auto* list = MakeAdapter<TitleList>(false);
    list->ResetItems();
    list->ResetList();
    EXPECT_EQ(list->Data, nullptr);
    EXPECT_THROW(list->OnDataRetrieved(Titled({"A"})), std::logic_error);
    EXPECT_THROW(list->AddItemsAt(0, Titled({"A"})), std::logic_error);
    EXPECT_THROW(list->RemoveItemsFrom(0, 0), std::logic_error);
    EXPECT_THROW(list->SetItems(Titled({"A"})), std::logic_error);
    EXPECT_EQ(list->GetItemsCount(), 0);
}

TEST_F(DataAdapterTest, AGridKeepsItsCellsInStepWithTheStore) {
    // Set up by hand because MakeAdapter would step the loop before the number of columns could be
    // set.
    auto* grid = engine::GameObject::Create("Grid")->AddComponent<TitleGrid>();
    grid->Parameters.itemPrefab = rowTemplate;
    grid->Parameters.content = content;
    grid->Parameters.viewportHeight = kViewportHeight;
    grid->Parameters.columns = 3;
    grid->CreateData();
    engine::Loop::Step();
    grid->OnDataRetrieved(Titled({"A", "B", "C", "D", "E"}));
    // Removing three leaves D and E, so index 2 is then the end of the store and F is appended.
    grid->RemoveItemsFrom(0, 3);
    grid->AddItemsAt(2, Titled({"F"}));

    EXPECT_EQ(Shown(*grid), (std::vector<std::string>{"D", "E", "F"}));
    // Three cells to a row: the third cell stands at the row's right.
    auto* third = grid->GetItemViewsHolderIfVisible(2);
    ASSERT_NE(third, nullptr);
    // Column 2 times a cell width of 100 gives 200; no spacing is set here. A y of 0 is the first
    // row.
    EXPECT_FLOAT_EQ(third->rootRect()->anchoredPosition.x, 200);
    EXPECT_FLOAT_EQ(third->rootRect()->anchoredPosition.y, 0);
}

}  // namespace
