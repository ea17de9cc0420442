/*
 * Measures and places children in a line, treating the axis along the line and the one across it
 * differently. Along it, sizes and gaps add up and children share the room; across it, the largest
 * child decides and each is placed alone. CalculateLayout and SetLayout both take their figures
 * from ChildSizes, so measuring and placing agree. SetLayout divides the group's current size,
 * which must be set beforehand.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

LayoutRebuilder::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis) const {
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    LayoutRebuilder::Sizes s;
    if (control) {
        s = LayoutRebuilder::GetSizes(child, axis);
    } else {
        float own = axis == 0 ? child->rect().width : child->rect().height;
        // A child the group does not control reports its current size as both minimum and
        // preferred, so its slot never gets smaller than the child.
        s.min = s.preferred = own;
    }
    // Force-expand raises the weight to at least 1; a larger flexible size of the child's own is
    // kept.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutRebuilder::Sizes HorizontalOrVerticalLayoutGroup::CalculateLayout(int axis) {
    float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    // True when the axis runs across the line: axis 0 for a vertical group, axis 1 for a
    // horizontal one.
    bool across = vertical_ != (axis == 1);
    LayoutRebuilder::Sizes total{pad, pad, 0};
    auto children = LayoutRebuilder::LayoutChildren(rect());
    for (RectTransform* c : children) {
        auto s = ChildSizes(c, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing_;
            total.preferred += s.preferred + spacing_;
            total.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // Each child added a gap, one too many: minimums 50 and 30 with spacing 10 give 60 + 40 -
        // 10 = 90.
        total.min -= spacing_;
        total.preferred -= spacing_;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rect();
    float size = axis == 0 ? self->rect().width : self->rect().height;
    bool control = axis == 0 ? controlWidth_ : controlHeight_;
    bool across = vertical_ != (axis == 1);
    float align = AlignmentOnAxis(axis);
    auto children = LayoutRebuilder::LayoutChildren(self);
    if (across) {
        float pad = axis == 0 ? padding().horizontal() : padding().vertical();
        float inner = size - pad;
        for (RectTransform* c : children) {
            auto s = ChildSizes(c, axis);
            // With size 200 and padding 20, a child of minimum 50 and preferred 100 gets 100, or
            // 180 if flexible. A minimum above the inner size wins, and the child overflows.
            float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = GetStartOffset(axis, required);
            if (control) {
                LayoutRebuilder::SetChildAlongAxis(c, axis, start, required);
            } else {
                float own = axis == 0 ? c->rect().width : c->rect().height;
                // The child keeps its size and is shifted within its slot: slot 180, child 100 and
                // align 0.5 move it by 40.
                LayoutRebuilder::SetChildAlongAxis(c, axis, start + (required - own) * align);
            }
        }
        return;
    }
    auto total = CalculateLayout(axis);
    float pos = axis == 0 ? padding().left : padding().top;
    float perFlexible = 0;
    // Room beyond the preferred sizes goes to flexible children by weight, so 90 spare over a
    // total weight of 3 gives 30 per unit. With no weight at all, the whole line is aligned
    // instead.
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            pos = GetStartOffset(axis, total.preferred - (axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            perFlexible = surplus / total.flexible;
    }
    float minToPreferred = 0;
    // The share of the way from minimum to preferred that fits: 100 to 200 in a size of 150 gives
    // 0.5, so a child of 40 to 80 gets 60. Below the total minimum it stays 0 and the line
    // overflows. The test avoids dividing by zero.
    if (total.min != total.preferred) minToPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* c : children) {
        auto s = ChildSizes(c, axis);
        float childSize = Mathf::Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
        if (control) {
            LayoutRebuilder::SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            float own = axis == 0 ? c->rect().width : c->rect().height;
            LayoutRebuilder::SetChildAlongAxis(c, axis, pos + (childSize - own) * align);
        }
        // The position moves on by the slot, not by the child's own size, so uncontrolled children
        // keep their share of the space.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
