/*
 * Sends each measurement to the installed function or, without one, to a character-counting
 * estimate.
 */
#include "engine/ui/TextMetrics.h"

#include <algorithm>

namespace engine {
namespace {
TextMetrics::Measure& Installed() {
    // Built on first use, so a measure can be installed even during static initialisation.
    static TextMetrics::Measure m;
    return m;
}
}  // namespace

Vector2 TextMetrics::Size(std::string_view text, int fontSize, bool bold, float lineSpacing) {
    if (auto& m = Installed()) return m(text, fontSize, bold, lineSpacing);
    return Estimate(text, fontSize, bold, lineSpacing);
}

void TextMetrics::SetMeasure(Measure m) { Installed() = std::move(m); }

Vector2 TextMetrics::Estimate(std::string_view text, int fontSize, bool bold, float lineSpacing) {
    if (text.empty()) return {};
    float advance = fontSize * (bold ? 0.55f : 0.5f);
    int lines = 1, longest = 0, current = 0;
    for (unsigned char c : text) {
        if (c == '\n') {
            ++lines;
            longest = std::max(longest, current);
            current = 0;
        } else if ((c & 0xC0) != 0x80) {  // one per code point
            ++current;
        }
    }
    longest = std::max(longest, current);
    // The first line is always a full 1.2 font sizes; lineSpacing scales only the further ones.
    // "ab\ncde" at size 10, not bold, with spacing 1 gives 15 by 24.
    return {longest * advance, fontSize * 1.2f + (lines - 1) * fontSize * 1.2f * lineSpacing};
}

}  // namespace engine
