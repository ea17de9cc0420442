#pragma once
// Sizes its own rectangle to its content (a layout group's or a label's minimum or preferred size).

#include "engine/core/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
public:
    void OnEnable() override;
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { horizontal_ = m; }
    FitMode verticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { vertical_ = m; }

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine
