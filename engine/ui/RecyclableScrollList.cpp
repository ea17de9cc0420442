/*
 * Shows a long list through a small pool of row views that are moved and refilled as the content
 * scrolls. ReloadData reads the item count, sizes the content for all entries, makes enough rows
 * for the viewport and binds them from the top. After that LateUpdate compares the content's
 * position with the one last bound and calls Bind when they differ. Bind relies on the top
 * anchoring and the row height that ReloadData and MakeRows set up.
 */
#include "engine/ui/RecyclableScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

ScrollRect* RecyclableScrollList::scroll() const { return GetComponent<ScrollRect>(); }

IRecyclableScrollListDataSource* RecyclableScrollList::dataSource() const {
    if (sourceIsObject_ && !sourceLife_) return nullptr;  // its owner has been destroyed
    return source_;
}

// A source that is also an engine Object is watched through sourceLife_, so dataSource can report
// its destruction. Any other source is held as a bare pointer and must stay alive until it is
// replaced.
void RecyclableScrollList::SetDataSource(IRecyclableScrollListDataSource* source) {
    source_ = source;
    auto* obj = dynamic_cast<Object*>(source);
    sourceIsObject_ = obj != nullptr;
    sourceLife_ = obj;
}

int RecyclableScrollList::IndexOf(const ICell* cell) const {
    for (auto& r : cells_)
        if (r.cell == cell && r.object) return r.index;
    return -1;
}

ICell* RecyclableScrollList::CellAt(int index) const {
    // Spare rows carry index -1, so the test for a non-negative index keeps a request for -1 from
    // returning one of them.
    for (auto& r : cells_)
        if (r.index == index && r.object && index >= 0) return r.cell;
    return nullptr;
}

bool RecyclableScrollList::MakeRows(int needed) {
    ScrollRect* sr = scroll();
    RectTransform* content = sr ? sr->content() : nullptr;
    while (static_cast<int>(cells_.size()) < needed) {
        GameObject* go = Templates::Instantiate(template_, content->transform());
        if (!go) return false;
        auto* cell = go->GetComponent<ICell>();
        if (!cell) {
            Debug::LogError("Recyclable list: the row template " + template_ + " has no cell component");
            Object::Destroy(go);
            return false;
        }
        RectTransform* r = RectTransform::Require(go);
        // The height is measured once, from the first view and before its anchors and size are
        // overwritten, then reused for later rows.
        if (rowHeight_ <= 0) rowHeight_ = r->rect().height;
        r->SetAnchors({0, 1}, {1, 1});
        r->SetPivot({0.5f, 1});
        r->SetSizeDelta({0, rowHeight_});
        cells_.push_back({go, cell, -1});
    }
    return true;
}

void RecyclableScrollList::ReloadData(IRecyclableScrollListDataSource* source) {
    SetDataSource(source);
    ReloadData();
}

void RecyclableScrollList::ReloadData() {
    ScrollRect* sr = scroll();
    IRecyclableScrollListDataSource* src = dataSource();
    if (!sr || !sr->content() || !src) {
        Debug::LogError("Recyclable list " + name() + " needs a scroll view with content and a data source");
        return;
    }
    count_ = std::max(0, src->GetItemCount());
    // One row has to exist before the content can be sized, since the row height comes from it.
    if (count_ > 0 && !MakeRows(1)) return;
    RectTransform* content = sr->content();
    // Anchored and pivoted at the top, the content has position 0 at the start of the list and a
    // growing y as it moves up, which is how Bind reads it.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    float step = rowHeight_ + spacing_;
    // No spacing follows the last row: 10 rows of 40 with spacing 5 give 10 * 45 - 5 = 445.
    float height = count_ > 0 ? count_ * step - spacing_ : 0;
    content->SetSizeDelta({content->sizeDelta().x, height});
    content->SetAnchoredPosition({content->anchoredPosition().x, 0});
    sr->StopMovement();
    float view = sr->viewport()->rect().height;
    // The extra row covers a view that cuts rows at both ends. With a view of 200 and a step of
    // 45, five rows fill it when aligned, but at offset 44 it touches entries 0 to 5, which is
    // six.
    int needed = std::min(count_, step > 0 ? static_cast<int>(std::ceil(view / step)) + 1 : 1);
    if (!MakeRows(needed)) return;
    Bind(true);
}

void RecyclableScrollList::Bind(bool all) {
    ScrollRect* sr = scroll();
    IRecyclableScrollListDataSource* src = dataSource();
    if (!sr || !sr->content() || !src) return;
    float step = rowHeight_ + spacing_;
    float top = sr->content()->anchoredPosition().y;  // how far the content has moved up
    boundAt_ = top;
    int visible = std::min(count_, static_cast<int>(cells_.size()));
    int first = step > 0 ? static_cast<int>(std::floor(std::max(0.0f, top) / step)) : 0;
    // Near the end the window stops at the last full set: 10 entries with 6 rows never start later
    // than entry 4.
    first = std::clamp(first, 0, std::max(0, count_ - visible));

    std::vector<bool> taken(static_cast<std::size_t>(visible), false);
    std::vector<Row*> free;
    for (auto& r : cells_) {
        if (!r.object) continue;
        // A row whose entry is still in the window keeps its content. Moving first from 2 to 3
        // with 6 rows frees only the row of entry 2, which then takes entry 8. A second row with
        // the same entry is freed too.
        int slot = r.index - first;
        if (!all && r.index >= 0 && slot >= 0 && slot < visible && !taken[static_cast<std::size_t>(slot)])
            taken[static_cast<std::size_t>(slot)] = true;
        else
            free.push_back(&r);
    }
    std::size_t next = 0;
    for (int slot = 0; slot < visible; ++slot) {
        if (taken[static_cast<std::size_t>(slot)]) continue;
        if (next >= free.size()) break;
        Row& r = *free[next++];
        r.index = first + slot;
        // The row is active and in place before the source fills it.
        r.object->SetActive(true);
        RectTransform::Require(r.object.get())->SetAnchoredPosition({0, -r.index * step});
        src->SetCell(r.cell, r.index);
    }
    for (; next < free.size(); ++next) {  // spare views
        free[next]->index = -1;
        free[next]->object->SetActive(false);
    }
}

void RecyclableScrollList::LateUpdate() {
    ScrollRect* sr = scroll();
    if (!sr || !sr->content() || cells_.empty()) return;
    // An unchanged position skips the work, and after a small scroll Bind(false) calls SetCell
    // just for rows that received another entry.
    if (sr->content()->anchoredPosition().y != boundAt_) Bind(false);
}

}  // namespace engine
