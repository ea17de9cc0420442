/*
 * Breaks styled runs into lines and gives each piece of text a position. Layout cuts the runs into
 * words, spaces and line breaks and feeds them to a Builder, which decides where lines wrap.
 * Neighbouring items of one style are then merged and measured again, the lines are stacked, and
 * the pieces are placed by the anchor. Placing must come after merging, because alignment uses the
 * merged widths.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace engine {
namespace {

struct Item {
    std::string text;
    RichText::Style style;
    float width = 0;
};

struct Line {
    std::vector<Item> items;
    float width = 0;
    int emptySize = 0;  ///< font size of a line with no items
};

/// A word: fragments of possibly different styles with no space between them.
using Word = std::vector<Item>;

// Collects items into lines, the last of which is still being filled; there is at least one line
// from the start, so line() is valid. Spaces wait in pendingSpaces until the next word shows
// whether they stay on the line or vanish at a wrap.
struct Builder {
    Vector2 box;
    bool wrap;
    TextLayout::Metrics& m;
    std::vector<Line> lines{Line{}};
    std::vector<Item> pendingSpaces;

    Line& line() { return lines.back(); }
    // The 0.01 absorbs float rounding, so text exactly as wide as the box still fits.
    bool Fits(float extra) const { return !wrap || lines.back().width + extra <= box.x + 0.01f; }

    void Append(const Item& it) {
        Line& l = line();
        l.items.push_back(it);
        l.width += it.width;
    }
    // Waiting spaces are dropped, so those before a break add nothing to the line's width. The
    // size gives the new line a height if it stays empty.
    void NewLine(int size) {
        pendingSpaces.clear();
        lines.push_back(Line{});
        line().emptySize = size;
    }
    void AddWord(const Word& w) {
        float wordWidth = 0;
        for (auto& f : w) wordWidth += f.width;
        float spaces = 0;
        for (auto& s : pendingSpaces) spaces += s.width;
        // In a box 100 wide, a line of 60, a space of 5 and a word of 40 make 105, so the word
        // starts a new line and the space disappears.
        if (!line().items.empty() && !Fits(spaces + wordWidth)) {
            NewLine(w.front().style.size);
        } else {
            for (auto& s : pendingSpaces) Append(s);
        }
        pendingSpaces.clear();
        if (wrap && line().items.empty() && wordWidth > box.x + 0.01f) {
            // Too wide for any line: cut it between characters.
            for (auto& f : w) {
                for (std::size_t i = 0; i < f.text.size();) {
                    std::size_t n = TextLayout::CodePointLength(f.text, i);
                    Item c{f.text.substr(i, n), f.style, 0};
                    c.width = m.Width(c.text, c.style);
                    // An empty line takes a character even if it is wider than the box, so cutting
                    // leaves no blank lines and always moves on.
                    if (!line().items.empty() && !Fits(c.width)) NewLine(c.style.size);
                    Append(c);
                    i += n;
                }
            }
            return;
        }
        for (auto& f : w) Append(f);
    }
};

}  // namespace

// Reads the length from the lead byte (0xC3 gives 2). A sequence that is cut short or lacks a
// continuation byte counts as 1, so a caller stepping by the result always advances. The index
// must lie inside the text.
std::size_t TextLayout::CodePointLength(std::string_view text, std::size_t i) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

TextLayout::Result TextLayout::Layout(const std::vector<RichText::Run>& runs, Vector2 box, TextAnchor alignment,
                                      float lineSpacing, bool wrap, Metrics& metrics) {
    Result out;
    // The first run sizes the first line, so there must be one. A run with empty text still yields
    // one empty line.
    if (runs.empty()) return out;
    Builder b{box, wrap, metrics, {Line{}}, {}};
    b.line().emptySize = runs.front().style.size;

    // Lives across runs, so a change of style in the middle of a word gives no place to wrap.
    Word word;
    auto flushWord = [&] {
        if (word.empty()) return;
        b.AddWord(word);
        word.clear();
    };
    for (const auto& run : runs) {
        const std::string& s = run.text;
        std::size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                flushWord();
                b.NewLine(run.style.size);
                ++i;
            } else if (s[i] == ' ' || s[i] == '\t') {
                flushWord();
                std::size_t j = i;
                while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
                // Each tab becomes a single space.
                Item sp{std::string(j - i, ' '), run.style, 0};
                sp.width = metrics.Width(sp.text, sp.style);
                b.pendingSpaces.push_back(sp);
                i = j;
            } else {
                std::size_t j = i;
                while (j < s.size() && s[j] != '\n' && s[j] != ' ' && s[j] != '\t') ++j;
                Item f{s.substr(i, j - i), run.style, 0};
                f.width = metrics.Width(f.text, f.style);
                word.push_back(f);
                i = j;
            }
        }
    }
    flushWord();
    // Trailing spaces of the last line are kept when nothing else is on it (a label of only spaces).
    if (b.line().items.empty())
        for (auto& sp : b.pendingSpaces) b.Append(sp);

    // Merge neighbours of one style and measure the merged text again (kerning across the joins).
    for (Line& l : b.lines) {
        std::vector<Item> merged;
        for (auto& it : l.items) {
            if (!merged.empty() && merged.back().style == it.style)
                merged.back().text += it.text;
            else
                merged.push_back(it);
        }
        // The sum from wrapping is replaced, since merged text can measure differently from its
        // parts.
        l.width = 0;
        for (auto& it : merged) {
            it.width = metrics.Width(it.text, it.style);
            l.width += it.width;
        }
        l.items = std::move(merged);
    }

    // The anchor's value counts along rows of three: 5 gives column 2 and row 1, so hFactor is 1
    // (right) and vFactor 0.5 (middle).
    int a = static_cast<int>(alignment);
    float hFactor = (a % 3) * 0.5f, vFactor = (a / 3) * 0.5f;
    struct Placed {
        float top, height, ascent;
    };
    std::vector<Placed> placed;
    float top = 0, widest = 0, bottom = 0;
    for (const Line& l : b.lines) {
        float h = 0, asc = 0;
        if (l.items.empty()) {
            h = metrics.LineHeight(l.emptySize);
            asc = metrics.Ascent(l.emptySize);
        }
        for (auto& it : l.items) {
            h = std::max(h, metrics.LineHeight(it.style.size));
            asc = std::max(asc, metrics.Ascent(it.style.size));
        }
        placed.push_back({top, h, asc});
        bottom = top + h;
        top += h * lineSpacing;
        widest = std::max(widest, l.width);
    }
    out.size = {widest, bottom};
    out.lines = static_cast<int>(b.lines.size());
    // Text taller than the box makes this negative for middle and bottom anchors, so it sticks out
    // above the box.
    float yOffset = (box.y - bottom) * vFactor;
    for (std::size_t li = 0; li < b.lines.size(); ++li) {
        const Line& l = b.lines[li];
        float x = (box.x - l.width) * hFactor;
        for (auto& it : l.items) {
            Piece p;
            p.text = it.text;
            p.style = it.style;
            p.width = it.width;
            p.height = metrics.LineHeight(it.style.size);
            // Lowers smaller text onto the line's shared baseline: with ascents of 16 and 8, the
            // smaller piece starts 8 below the line's top.
            p.position = {x, yOffset + placed[li].top + placed[li].ascent - metrics.Ascent(it.style.size)};
            x += it.width;
            out.pieces.push_back(std::move(p));
        }
    }
    return out;
}

}  // namespace engine
