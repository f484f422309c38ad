#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/lists/BaseItemViewsHolder.h"
#include "platform/lists/ListParams.h"
#include "platform/ui/Event.h"

namespace lists {

// The recycling list: it knows how many items there are and which of them are in view,
// and keeps views holders only for those, at most the rows that fit in the viewport plus
// one. Scrolling rebinds the holders that leave the view to the items that enter it.
// ListAdapter and GridAdapter give it the typed hooks.
class AdapterBase : public engine::Component {
public:
    AdapterBase() = default;
    AdapterBase(const AdapterBase&) = delete;

    ListParams Parameters;

    // The package's own start: sizes the content and shows the items in view. Runs once;
    // Start calls it for adapters that do not override Start.
    void Init();
    bool IsInitialized() const { return initialized_; }
    void Start() override { Init(); }

    int GetItemsCount() const { return itemCount_; }
    // The list now has that many items; every row in view is bound again.
    void ResetItems(int count);
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);
    // Binds the rows in view again without changing the items.
    void Refresh();

    // Distance scrolled from the top, in canvas units, kept within the content.
    float scrollPosition() const { return scroll_; }
    void SetScrollPosition(float value);
    // 1 at the top, 0 at the bottom, as scroll areas count.
    void SetNormalizedPosition(float value);
    void ScrollTo(int itemIndex);

    int VisibleItemsCount() const { return static_cast<int>(visible_.size()); }
    std::vector<BaseItemViewsHolder*> VisibleHolders() const;
    BaseItemViewsHolder* GetBaseItemViewsHolderIfVisible(int itemIndex) const;
    // Every views holder made so far, shown or waiting to be reused.
    int CreatedHoldersCount() const { return static_cast<int>(visible_.size() + pool_.size()); }
    // The most holders this list will ever need for its viewport.
    int MaxHoldersCount() const;

    engine::Vector2 ItemSize() const;
    float ViewportHeight() const;
    float ContentHeight() const;

protected:
    virtual std::unique_ptr<BaseItemViewsHolder> CreateBaseViewsHolder(int itemIndex) = 0;
    virtual void UpdateBaseViewsHolder(BaseItemViewsHolder& holder) = 0;
    virtual void BeforeRecycleBase(BaseItemViewsHolder& /*holder*/, int /*newItemIndex*/) {}

private:
    using Holder = std::unique_ptr<BaseItemViewsHolder>;

    int Columns() const { return Parameters.columns < 1 ? 1 : Parameters.columns; }
    int RowCount() const;
    float RowStride() const;
    float MaxScroll() const;
    void VisibleRange(int& first, int& last) const;
    void Materialize();
    void MaterializeOnce();
    void RebindAll();
    Holder TakeHolder(std::vector<Holder>& leaving, int itemIndex);
    void Place(BaseItemViewsHolder& holder) const;
    void UpdateContentSize() const;
    void OnScrolled();

    bool initialized_ = false;
    int itemCount_ = 0;
    float scroll_ = 0;
    bool materializing_ = false;
    bool pending_ = false;
    std::map<int, Holder> visible_;
    std::vector<Holder> pool_;
    ui::ListenerId scrollListener_ = 0;
};

}  // namespace lists
