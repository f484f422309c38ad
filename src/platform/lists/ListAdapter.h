#pragma once

#include <memory>

#include "platform/lists/AdapterBase.h"

namespace lists {

// A recycling list of rows of one views holder type. Derived adapters make a holder for
// an item index (usually Init from Parameters.itemPrefab under Parameters.content), bind
// a holder to the item at its ItemIndex, and may tidy a holder before it shows another
// item (newItemIndex) or is put away (-1).
template <class TViewsHolder>
class ListAdapter : public AdapterBase {
public:
    TViewsHolder* GetItemViewsHolderIfVisible(int itemIndex) const {
        return static_cast<TViewsHolder*>(GetBaseItemViewsHolderIfVisible(itemIndex));
    }

protected:
    virtual std::unique_ptr<TViewsHolder> CreateViewsHolder(int itemIndex) = 0;
    virtual void UpdateViewsHolder(TViewsHolder& holder) = 0;
    virtual void OnBeforeRecycleOrDisableViewsHolder(TViewsHolder& /*holder*/,
                                                     int /*newItemIndex*/) {}

private:
    std::unique_ptr<BaseItemViewsHolder> CreateBaseViewsHolder(int itemIndex) final {
        return CreateViewsHolder(itemIndex);
    }
    void UpdateBaseViewsHolder(BaseItemViewsHolder& holder) final {
        UpdateViewsHolder(static_cast<TViewsHolder&>(holder));
    }
    void BeforeRecycleBase(BaseItemViewsHolder& holder, int newItemIndex) final {
        OnBeforeRecycleOrDisableViewsHolder(static_cast<TViewsHolder&>(holder), newItemIndex);
    }
};

}  // namespace lists
