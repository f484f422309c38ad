/*
 * Shows a long list or grid with only about as many holders as the viewport needs. Changes to the
 * items or the scroll position lead to Materialize, which sizes the content, works out the item
 * range in view, and gives holders that left it to items that entered it. visible_ maps item
 * indexes to holders in use, and pool_ keeps hidden ones for later. Before Init nothing is shown;
 * earlier calls only store the item count and scroll position.
 */
#include "platform/lists/AdapterBase.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/maths/Mathf.h"

namespace lists {

using engine::Vector2;

void AdapterBase::Init() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    if (ui::ScrollRect* area = Parameters.scrollRect.get()) {
        // The listener tests a Ref rather than using this directly, because the scroll area may
        // still report after the adapter is gone.
        engine::Ref<AdapterBase> self(this);
        scrollListener_ = area->onValueChanged.AddListener([self](Vector2) {
            if (self) {
                self->OnScrolled();
            }
        });
    }
    // Shows the items that were set before Init.
    RebindAll();
}

Vector2 AdapterBase::ItemSize() const {
    Vector2 size = Parameters.itemSize;
    const ui::RectTransform* templateRect =
        Parameters.itemPrefab ? Parameters.itemPrefab->GetComponent<ui::RectTransform>() : nullptr;
    // Each axis falls back by itself: itemSize {0, 40} with a template 200 wide gives 200 by 40,
    // and without a template rect 100 by 40.
    for (int axis = 0; axis < 2; ++axis) {
        if (size[axis] > 0) {
            continue;
        }
        size[axis] = templateRect ? templateRect->sizeDelta[axis] : 100.0f;
    }
    return size;
}

// Takes the set height, then the scroll area's view, then the content's parent. A result of 0
// leaves VisibleRange empty.
float AdapterBase::ViewportHeight() const {
    if (Parameters.viewportHeight > 0) {
        return Parameters.viewportHeight;
    }
    if (ui::ScrollRect* area = Parameters.scrollRect.get()) {
        if (ui::RectTransform* view = area->viewRect()) {
            return view->rect().height;
        }
    }
    if (ui::RectTransform* content = Parameters.content.get()) {
        if (ui::RectTransform* parent = content->parentRect()) {
            return parent->rect().height;
        }
    }
    return 0;
}

float AdapterBase::RowStride() const {
    return ItemSize().y + Parameters.spacing.y;
}

int AdapterBase::RowCount() const {
    // Rounds up so that a partly filled row counts: 10 items in 3 columns make (10 + 2) / 3 = 4
    // rows.
    return (itemCount_ + Columns() - 1) / Columns();
}

float AdapterBase::ContentHeight() const {
    int rows = RowCount();
    if (rows == 0) {
        return 0;
    }
    // Spacing lies only between rows, so the last one is taken off: 4 rows of 50 with spacing 10
    // give 240 - 10 = 230.
    return static_cast<float>(rows) * RowStride() - Parameters.spacing.y;
}

float AdapterBase::MaxScroll() const {
    return std::max(0.0f, ContentHeight() - ViewportHeight());
}

int AdapterBase::MaxHoldersCount() const {
    float stride = RowStride();
    if (stride <= 0) {
        return itemCount_;
    }
    // The extra row covers a scroll that cuts a row at both edges: a viewport of 200 with stride
    // 60 gives 4 + 1 = 5 rows.
    int rows = static_cast<int>(std::ceil(ViewportHeight() / stride)) + 1;
    return rows * Columns();
}

void AdapterBase::VisibleRange(int& first, int& last) const {
    first = 0;
    last = -1;
    float stride = RowStride();
    float viewport = ViewportHeight();
    if (itemCount_ == 0 || stride <= 0 || viewport <= 0) {
        return;
    }
    // With items 50 high, stride 60, viewport 200 and scroll 130, the first row is floor(80 / 60)
    // + 1 = 2 and the last is ceil(330 / 60) - 1 = 5. Row 1 ends at 110, above the view. A row
    // that merely touches an edge is left out.
    float itemHeight = ItemSize().y;
    // A row is in view when any part of it lies between the viewport's top and bottom.
    int firstRow = static_cast<int>(std::floor((scroll_ - itemHeight) / stride)) + 1;
    int lastRow = static_cast<int>(std::ceil((scroll_ + viewport) / stride)) - 1;
    firstRow = std::max(0, firstRow);
    lastRow = std::min(RowCount() - 1, lastRow);
    if (lastRow < firstRow) {
        return;
    }
    first = firstRow * Columns();
    // The last row may be partly filled: with 10 items in 3 columns, row 3 would end at item 11,
    // so the range stops at 9.
    last = std::min(itemCount_ - 1, (lastRow + 1) * Columns() - 1);
}

void AdapterBase::Place(BaseItemViewsHolder& holder) const {
    ui::RectTransform* rect = holder.rootRect();
    if (rect == nullptr) {
        return;
    }
    Vector2 size = ItemSize();
    int column = holder.ItemIndex % Columns();
    int row = holder.ItemIndex / Columns();
    // Pivot and anchors sit at the top, so the position below is that of the item's top left
    // corner and rows go down as y falls. Item 7 in 3 columns lands in column 1 of row 2, which is
    // y = -120 at stride 60.
    rect->pivot = {0, 1};
    if (Columns() == 1) {
        // A list row spans the content's width.
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, size.y};
    } else {
        rect->anchorMin = {0, 1};
        rect->anchorMax = {0, 1};
        rect->sizeDelta = size;
    }
    rect->anchoredPosition = {static_cast<float>(column) * (size.x + Parameters.spacing.x),
                              -static_cast<float>(row) * RowStride()};
}

void AdapterBase::UpdateContentSize() const {
    ui::RectTransform* content = Parameters.content.get();
    if (content == nullptr) {
        return;
    }
    content->SetSizeWithCurrentAnchors(1, ContentHeight());
}

AdapterBase::Holder AdapterBase::TakeHolder(std::vector<Holder>& leaving, int itemIndex) {
    // Holders leaving the view come first, as they are still active and need not be hidden and
    // shown again.
    std::vector<Holder>* sources[] = {&leaving, &pool_};
    for (std::vector<Holder>* source : sources) {
        while (!source->empty()) {
            Holder holder = std::move(source->back());
            source->pop_back();
            if (!holder->root) {
                continue;  // its row was destroyed with its scene
            }
            // Runs while ItemIndex still names the old item, so the hook can see both the old and
            // the new index.
            BeforeRecycleBase(*holder, itemIndex);
            holder->ItemIndex = itemIndex;
            return holder;
        }
    }
    Holder made = CreateBaseViewsHolder(itemIndex);
    if (made) {
        made->ItemIndex = itemIndex;
    }
    return made;
}

void AdapterBase::MaterializeOnce() {
    int first = 0;
    int last = -1;
    VisibleRange(first, last);
    std::vector<Holder> leaving;
    for (auto it = visible_.begin(); it != visible_.end();) {
        // A holder whose row was destroyed is dropped even inside the range, so that the loop
        // below fills its index again.
        if (it->first < first || it->first > last || !it->second->root) {
            if (it->second->root) {
                leaving.push_back(std::move(it->second));
            }
            it = visible_.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index <= last; ++index) {
        if (visible_.count(index) > 0) {
            continue;
        }
        Holder holder = TakeHolder(leaving, index);
        if (!holder) {
            continue;
        }
        BaseItemViewsHolder& bound = *holder;
        // Stored before the calls below, so code run by the bind can look the item up by its
        // index.
        visible_[index] = std::move(holder);
        Place(bound);
        if (bound.root) {
            bound.root->SetActive(true);
        }
        UpdateBaseViewsHolder(bound);
        if (pending_) {
            break;  // the items changed under this pass; the next one starts over
        }
    }
    for (Holder& holder : leaving) {
        // The index -1 tells the hook that no new item follows; these holders were not needed by
        // any item that came into view.
        BeforeRecycleBase(*holder, -1);
        if (holder->root) {
            holder->root->SetActive(false);
        }
        pool_.push_back(std::move(holder));
    }
}

void AdapterBase::Materialize() {
    if (!initialized_) {
        return;
    }
    // An UpdateViewsHolder that changes the items asks for another pass instead of
    // reshaping the holders this pass is working on.
    if (materializing_) {
        pending_ = true;
        return;
    }
    materializing_ = true;
    engine::Ref<AdapterBase> self(this);
    // Each pass can be asked for by the one before it. The limit stops a bind that changes the
    // items every time from looping forever.
    for (int pass = 0; pass < 4; ++pass) {
        pending_ = false;
        UpdateContentSize();
        MaterializeOnce();
        if (!self || !pending_) {
            break;
        }
    }
    if (self) {
        materializing_ = false;
    }
}

void AdapterBase::RebindAll() {
    if (!initialized_) {
        return;
    }
    // Every holder goes back to the pool, even if its index stays in view, because the item behind
    // that index may have changed.
    for (auto& [index, holder] : visible_) {
        if (holder->root) {
            BeforeRecycleBase(*holder, -1);
            holder->root->SetActive(false);
            pool_.push_back(std::move(holder));
        }
    }
    visible_.clear();
    // Fewer items can leave the old position past the new end.
    scroll_ = engine::Mathf::Clamp(scroll_, 0.0f, MaxScroll());
    if (materializing_) {
        pending_ = true;
        return;
    }
    Materialize();
}

void AdapterBase::ResetItems(int count) {
    itemCount_ = std::max(0, count);
    RebindAll();
}

void AdapterBase::InsertItems(int index, int count) {
    if (count <= 0) {
        return;
    }
    (void)index;  // every row in view is bound again, wherever the items went
    itemCount_ += count;
    RebindAll();
}

void AdapterBase::RemoveItems(int index, int count) {
    if (count <= 0) {
        return;
    }
    (void)index;
    // Removing more items than there are leaves an empty list.
    itemCount_ = std::max(0, itemCount_ - count);
    RebindAll();
}

void AdapterBase::Refresh() {
    RebindAll();
}

void AdapterBase::SetScrollPosition(float value) {
    // Clamping does not reliably remove NaN, and it would spoil the row arithmetic.
    if (std::isnan(value)) {
        return;
    }
    scroll_ = engine::Mathf::Clamp(value, 0.0f, MaxScroll());
    if (ui::RectTransform* content = Parameters.content.get()) {
        content->anchoredPosition.y = scroll_;
    }
    Materialize();
}

void AdapterBase::SetNormalizedPosition(float value) {
    // 1 is the top and 0 the bottom: with a maximum scroll of 400, 0.25 gives 0.75 * 400 = 300.
    SetScrollPosition((1.0f - engine::Mathf::Clamp01(value)) * MaxScroll());
}

void AdapterBase::ScrollTo(int itemIndex) {
    // Puts the item's row at the top of the view; items near the end stop at the maximum scroll
    // instead.
    SetScrollPosition(static_cast<float>(itemIndex / Columns()) * RowStride());
}

void AdapterBase::OnScrolled() {
    ui::RectTransform* content = Parameters.content.get();
    if (content == nullptr) {
        return;
    }
    // Only the stored value is clamped. The content keeps its own position, so a drag past the end
    // is not undone here.
    scroll_ = engine::Mathf::Clamp(content->anchoredPosition.y, 0.0f, MaxScroll());
    Materialize();
}

// The adapter keeps the holders and reuses them, so a pointer from here may stand for another item
// after the next scroll or rebind.
std::vector<BaseItemViewsHolder*> AdapterBase::VisibleHolders() const {
    std::vector<BaseItemViewsHolder*> shown;
    for (const auto& [index, holder] : visible_) {
        shown.push_back(holder.get());
    }
    return shown;
}

BaseItemViewsHolder* AdapterBase::GetBaseItemViewsHolderIfVisible(int itemIndex) const {
    auto found = visible_.find(itemIndex);
    return found == visible_.end() ? nullptr : found->second.get();
}

}  // namespace lists
