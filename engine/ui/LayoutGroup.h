#pragma once
// Base of the layout groups: padding and the alignment of the children as a block.

#include "engine/core/Component.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    void OnEnable() override;
    const RectOffset& padding() const { return padding_; }
    void SetPadding(RectOffset p) { padding_ = p; }
    TextAnchor childAlignment() const { return alignment_; }
    void SetChildAlignment(TextAnchor a) { alignment_ = a; }

    /// The group's own sizes on an axis, from its children.
    virtual LayoutRebuilder::Sizes CalculateLayout(int axis) = 0;
    /// Places the children on an axis inside the group's rectangle.
    virtual void SetLayout(int axis) = 0;

protected:
    RectTransform* rect() const;
    /// 0 (left or top) to 1 (right or bottom) on an axis.
    float AlignmentOnAxis(int axis) const;
    /// Where a block of children needing `required` (without padding) starts on an axis.
    float GetStartOffset(int axis, float required) const;

private:
    RectOffset padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
