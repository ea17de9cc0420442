#pragma once
// Places the styled runs of a label in its rectangle: words wrapped at the rectangle's width (a word wider
// than the whole line is cut between characters), explicit line breaks, baselines of mixed sizes lined up,
// and the lines aligned by the label's anchor. Units are the label's own (canvas units); positions are from
// the rectangle's upper-left corner with y growing downwards.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class TextLayout {
public:
    /// Font measurements in the label's units.
    class Metrics {
    public:
        virtual ~Metrics() = default;
        virtual float Width(std::string_view text, const RichText::Style& style) = 0;
        /// Distance between two baselines at line spacing 1.
        virtual float LineHeight(int size) = 0;
        /// Height above the baseline.
        virtual float Ascent(int size) = 0;
    };

    struct Piece {
        std::string text;
        RichText::Style style;
        /// Upper-left corner of the piece's box.
        Vector2 position;
        float width = 0;
        float height = 0;
    };
    struct Result {
        std::vector<Piece> pieces;
        /// Width of the widest line and height of all lines.
        Vector2 size;
        int lines = 0;
    };

    /// Lays the runs out in a box; `wrap` off keeps every line whole.
    static Result Layout(const std::vector<RichText::Run>& runs, Vector2 box, TextAnchor alignment,
                         float lineSpacing, bool wrap, Metrics& metrics);

    /// Byte length of the UTF-8 sequence starting at text[i] (1 for a stray byte).
    static std::size_t CodePointLength(std::string_view text, std::size_t i);
};

}  // namespace engine
