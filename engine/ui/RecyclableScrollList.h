#pragma once
// A vertical scroll list for long tables that keeps only as many row views as the viewport shows (plus one),
// made from a template, and hands them to the data source again as they scroll out of view at one end and
// come back at the other. Sits beside a ScrollRect whose content it sizes and fills.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/IRecyclableScrollListDataSource.h"

namespace engine {

class ScrollRect;

class RecyclableScrollList : public Component {
public:
    IRecyclableScrollListDataSource* dataSource() const;
    void SetDataSource(IRecyclableScrollListDataSource* source);
    /// Template key of a row view (its root holds an ICell component and a rectangle of the row's height).
    const std::string& cellTemplate() const { return template_; }
    void SetCellTemplate(std::string key) { template_ = std::move(key); }
    float spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }

    /// Reads the count again, goes back to the top and fills every row view.
    void ReloadData();
    void ReloadData(IRecyclableScrollListDataSource* source);

    int itemCount() const { return count_; }
    /// Row views made so far.
    int cellCount() const { return static_cast<int>(cells_.size()); }
    /// The entry a row view shows, or -1 (a spare view).
    int IndexOf(const ICell* cell) const;
    /// The row view showing an entry, or none.
    ICell* CellAt(int index) const;

    void LateUpdate() override;

private:
    struct Row {
        Ref<GameObject> object;
        ICell* cell = nullptr;
        int index = -1;
    };
    ScrollRect* scroll() const;
    bool MakeRows(int needed);
    /// Puts the rows on the entries in view; `all` fills them even when their entry did not change.
    void Bind(bool all);

    IRecyclableScrollListDataSource* source_ = nullptr;
    Ref<Object> sourceLife_;
    bool sourceIsObject_ = false;
    std::string template_;
    float spacing_ = 0;
    float rowHeight_ = 0;
    int count_ = 0;
    std::vector<Row> cells_;
    float boundAt_ = -1;
};

}  // namespace engine
