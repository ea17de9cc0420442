#pragma once
// Measures laid-out text for layouts. Headless runs use an estimate (each character half the font size wide,
// lines 1.2 font sizes apart); a drawing layer with real fonts installs its own measure.

#include <functional>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine {

class TextMetrics {
public:
    /// Width and height of plain text (lines split at '\n') in a font size.
    using Measure = std::function<Vector2(std::string_view text, int fontSize, bool bold, float lineSpacing)>;

    static Vector2 Size(std::string_view text, int fontSize, bool bold = false, float lineSpacing = 1.0f);
    /// Installs a measure; an empty one restores the estimate.
    static void SetMeasure(Measure m);
    static Vector2 Estimate(std::string_view text, int fontSize, bool bold, float lineSpacing);
};

}  // namespace engine
