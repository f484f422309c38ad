#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/lists/ListAdapter.h"
#include "platform/lists/SimpleDataHelper.h"
#include "platform/ui/RectTransform.h"

namespace lists {

// A list (TAdapter = ListAdapter) or grid (GridAdapter) whose item models live in a
// SimpleDataHelper, with the data operations such adapters share and rows made from
// Parameters.itemPrefab under Parameters.content. The adapter's own start makes the store
// (CreateData), so that it decides what comes first; until then the resets do nothing and the
// edits throw std::logic_error. An index out of range throws std::out_of_range and changes
// nothing.
template <class TModel, class TViewsHolder, template <class> class TAdapter = ListAdapter>
class DataAdapter : public TAdapter<TViewsHolder> {
public:
    // The package's own reset to a count stays reachable beside the one that empties.
    using TAdapter<TViewsHolder>::ResetItems;

    std::unique_ptr<SimpleDataHelper<TModel>> Data;

    // A new, empty item store bound to this adapter.
    void CreateData() { Data = std::make_unique<SimpleDataHelper<TModel>>(this); }

    // Appends the models at the end; the rows in view are bound again.
    void OnDataRetrieved(std::vector<TModel> items) { Store().InsertItemsAtEnd(std::move(items)); }
    void AddItemsAt(int index, std::vector<TModel> items) {
        Store().InsertItems(index, std::move(items));
    }
    void RemoveItemsFrom(int index, int count) { Store().RemoveItems(index, count); }
    // Replaces every item with the models.
    void SetItems(std::vector<TModel> items) { Store().ResetItems(std::move(items)); }
    // Empties the list: no row remains.
    void ResetItems() {
        if (Data) {
            Data->ResetItems({});
        }
    }
    // Binds the rows again to the items as they are.
    void ResetList() {
        if (Data) {
            Data->NotifyListChanged();
        }
    }

protected:
    // A new row of the template under the content, for that item, its views collected.
    std::unique_ptr<TViewsHolder> CreateViewsHolder(int itemIndex) override {
        auto holder = std::make_unique<TViewsHolder>();
        ui::RectTransform* content = this->Parameters.content.get();
        holder->Init(this->Parameters.itemPrefab.get(), content ? content->transform() : nullptr,
                     itemIndex);
        return holder;
    }

private:
    SimpleDataHelper<TModel>& Store() {
        if (!Data) {
            throw std::logic_error("The list's items were changed before it made its store");
        }
        return *Data;
    }
};

}  // namespace lists
