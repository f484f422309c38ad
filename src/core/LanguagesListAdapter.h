#pragma once

#include <memory>
#include <vector>

#include "core/LanguagesListItemModel.h"
#include "core/LanguagesListItemViewsHolder.h"
#include "model/RecordTypes.h"
#include "platform/engine/Routine.h"
#include "platform/lists/ListAdapter.h"
#include "platform/lists/SimpleDataHelper.h"

// The language menu: one row per language of CommonGlobals::languageDDList; tapping a row
// switches the UI language and goes back.
class LanguagesListAdapter : public lists::ListAdapter<LanguagesListItemViewsHolder> {
public:
    std::unique_ptr<lists::SimpleDataHelper<LanguagesListItemModel>> Data;
    // The models shown last; none before the first fill.
    NullableList<LanguagesListItemModel> savedItems;

    static constexpr float FillDelay = 0.1f;

    void Start() override;

    void RetrieveDataAndUpdate(int count);
    // Fills the list from the languages offered, after a short wait.
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);

    void AddItemsAt(int index, std::vector<LanguagesListItemModel> items);
    void RemoveItemsFrom(int index, int count);
    void SetItems(std::vector<LanguagesListItemModel> items);
    void OnDataRetrieved(std::vector<LanguagesListItemModel> items);

protected:
    std::unique_ptr<LanguagesListItemViewsHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(LanguagesListItemViewsHolder& holder) override;

private:
    static void FitReshaping(ui::RichText& label);
};
