#pragma once

#include <memory>
#include <vector>

#include "core/LanguagesListItemModel.h"
#include "core/LanguagesListItemViewsHolder.h"
#include "model/RecordTypes.h"
#include "platform/engine/Routine.h"
#include "platform/lists/DataAdapter.h"

// The language menu: one row per language of CommonGlobals::languageDDList; tapping a row
// switches the UI language and goes back.
class LanguagesListAdapter
    : public lists::DataAdapter<LanguagesListItemModel, LanguagesListItemViewsHolder> {
public:
    // The models shown last; none before the first fill.
    NullableList<LanguagesListItemModel> savedItems;

    static constexpr float FillDelay = 0.1f;

    void Start() override;

    void RetrieveDataAndUpdate(int count);
    // Fills the list from the languages offered, after a short wait.
    engine::Routine FetchMoreItemsFromDataSourceAndUpdate(int count);

protected:
    void UpdateViewsHolder(LanguagesListItemViewsHolder& holder) override;

private:
    static void FitReshaping(ui::RichText& label);
};
