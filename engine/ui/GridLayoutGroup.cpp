/*
 * Measures and places children in equal cells, counted along rows first. CalculateLayout reports
 * the group's size on one axis, and SetLayout turns each child's index into a column or row
 * offset. With the flexible constraint the column count comes from the group's current width, so
 * the width must be settled before the vertical axis is measured or placed.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnsThatFit(float width) const {
    // One spacing is added because n cells have only n - 1 gaps, and 0.001 absorbs float rounding.
    // Width 320 without padding, cells of 100 and gaps of 10 give 330.001 / 110, so 3 columns.
    float inner = width - padding().horizontal() + spacing_.x + 0.001f;
    return std::max(1, static_cast<int>(std::floor(inner / (cellSize_.x + spacing_.x))));
}

LayoutRebuilder::Sizes GridLayoutGroup::CalculateLayout(int axis) {
    int n = static_cast<int>(LayoutRebuilder::LayoutChildren(rect()).size());
    // Rounds up so a part-filled line counts: 7 children in lines of 3 give (7 + 2) / 3 = 3.
    auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
    if (axis == 0) {
        int minCols = 1, prefCols = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minCols = prefCols = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCols = prefCols = ceilDiv(n, constraintCount_);
        } else {
            // Prefers a roughly square grid: 7 children give 3 columns.
            prefCols = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
        auto width = [&](int cols) {
            return padding().horizontal() + (cellSize_.x + spacing_.x) * cols - (cols > 0 ? spacing_.x : 0);
        };
        // With no children the flexible count is 0, so the maximum keeps preferred from falling
        // below the minimum.
        return {width(minCols), width(std::max(minCols, prefCols)), 0};
    }
    int rows;
    if (constraint_ == Constraint::FixedColumnCount)
        rows = ceilDiv(n, constraintCount_);
    else if (constraint_ == Constraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows = ceilDiv(n, ColumnsThatFit(rect()->rect().width));
    float h = padding().vertical() + (cellSize_.y + spacing_.y) * rows - (rows > 0 ? spacing_.y : 0);
    return {h, h, 0};
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = LayoutRebuilder::LayoutChildren(rect());
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cols;
    if (constraint_ == Constraint::FixedColumnCount)
        cols = constraintCount_;
    else if (constraint_ == Constraint::FixedRowCount)
        cols = (n + constraintCount_ - 1) / constraintCount_;
    else
        cols = ColumnsThatFit(rect()->rect().width);
    // Columns beyond the number of children are dropped, so alignment works on the cells in use: 3
    // children with 5 fixed columns are aligned as 3. The early return above keeps the range
    // valid, as n is at least 1.
    cols = std::clamp(cols, 1, n);
    int rows = (n + cols - 1) / cols;
    float required = axis == 0 ? cols * cellSize_.x + (cols - 1) * spacing_.x : rows * cellSize_.y + (rows - 1) * spacing_.y;
    float start = GetStartOffset(axis, required);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 4 lands in column 1 and row 1.
        int at = axis == 0 ? i % cols : i / cols;
        float cell = axis == 0 ? cellSize_.x : cellSize_.y;
        float gap = axis == 0 ? spacing_.x : spacing_.y;
        LayoutRebuilder::SetChildAlongAxis(children[static_cast<std::size_t>(i)], axis, start + (cell + gap) * at, cell);
    }
}

}  // namespace engine
