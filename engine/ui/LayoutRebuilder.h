#pragma once
// Runs the layouts of a tree: first widths (each element's sizes worked out from its children up, then
// layout groups place their children from the top down), then heights the same way. Content size fitters
// size their own rectangle before its group places the children. The end of every frame runs it for every
// canvas; call ForceRebuildLayoutImmediate to have it at once.

#include <optional>
#include <vector>

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    struct Sizes {
        float min = 0;
        float preferred = 0;
        float flexible = 0;
    };

    static void ForceRebuildLayoutImmediate(RectTransform* root);
    /// An element's minimum, preferred and flexible size on an axis (0 width, 1 height).
    static Sizes GetSizes(RectTransform* rect, int axis);
    /// The children a layout places: active, with a rectangle, not ignoring layout.
    static std::vector<RectTransform*> LayoutChildren(const RectTransform* rect);
    /// Pins a child to the top-left of its parent on an axis, `pos` in from that edge, optionally sized.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, std::optional<float> size = std::nullopt);
};

}  // namespace engine
