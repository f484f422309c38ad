/*
 * Holds a list's models in a vector and reports each change to the list adapter as an index and a
 * count. Edits pass through InsertItems, RemoveItems or ResetItems, and the shorter forms reduce
 * to these. The vector is changed before the adapter is told, because the adapter binds rows again
 * and those rows need the new models. Writing through the non-const operator[] tells the adapter
 * nothing, so NotifyListChanged has to follow it.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/lists/AdapterBase.h"

namespace lists {

// The item models of a list, in row order, kept in step with its adapter: every change
// tells the adapter, which binds the rows in view again. An index out of range throws
// std::out_of_range and changes nothing.
template <class TModel>
class SimpleDataHelper {
public:
    explicit SimpleDataHelper(AdapterBase* adapter) : adapter_(adapter) {}

    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<TModel>& List() const { return items_; }
    const TModel& operator[](int index) const { return items_.at(Checked(index)); }
    TModel& operator[](int index) { return items_.at(Checked(index)); }

    void InsertItems(int index, std::vector<TModel> models) {
        // An index equal to Count() is valid and appends: with 3 items, 3 is accepted and 4
        // throws.
        if (index < 0 || index > Count()) {
            throw std::out_of_range("Insert at " + std::to_string(index) + " in a list of " +
                                    std::to_string(Count()) + " items");
        }
        int added = static_cast<int>(models.size());
        items_.insert(items_.begin() + index, std::make_move_iterator(models.begin()),
                      std::make_move_iterator(models.end()));
        if (AdapterBase* adapter = adapter_.get()) {
            adapter->InsertItems(index, added);
        }
    }
    void InsertItemsAtStart(std::vector<TModel> models) { InsertItems(0, std::move(models)); }
    void InsertItemsAtEnd(std::vector<TModel> models) { InsertItems(Count(), std::move(models)); }
    void InsertOne(int index, TModel model) {
        std::vector<TModel> one;
        one.push_back(std::move(model));
        InsertItems(index, std::move(one));
    }

    void RemoveItems(int index, int count) {
        // With 5 items, index 3 and count 2 remove the last two, while count 3 throws because 3 +
        // 3 is above 5.
        if (index < 0 || count < 0 || index + count > Count()) {
            throw std::out_of_range("Remove " + std::to_string(count) + " at " +
                                    std::to_string(index) + " from a list of " +
                                    std::to_string(Count()) + " items");
        }
        items_.erase(items_.begin() + index, items_.begin() + index + count);
        if (AdapterBase* adapter = adapter_.get()) {
            adapter->RemoveItems(index, count);
        }
    }
    void RemoveOne(int index) { RemoveItems(index, 1); }

    void ResetItems(std::vector<TModel> models) {
        items_ = std::move(models);
        NotifyListChanged();
    }
    // Tells the adapter that the models changed in place.
    void NotifyListChanged() {
        // The adapter gets the whole count, so a replaced list and an in-place edit take the same
        // path.
        if (AdapterBase* adapter = adapter_.get()) {
            adapter->ResetItems(Count());
        }
    }

private:
    size_t Checked(int index) const {
        // Tested while index is still signed, so -1 throws with its own value in the message
        // instead of becoming a huge size_t.
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("Item " + std::to_string(index) + " of a list of " +
                                    std::to_string(Count()) + " items");
        }
        return static_cast<size_t>(index);
    }

    engine::Ref<AdapterBase> adapter_;
    std::vector<TModel> items_;
};

}  // namespace lists
