/*
 * Turns marked-up label text into runs of uniform style. ReadTag recognises a single tag, Tokens
 * collects the tags and drops those without a partner, and Parse walks the rest with a stack of
 * styles. Because dropped tags never become tokens, their characters flow into the output as
 * ordinary text. Strip goes through Parse as well, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace engine {
namespace {

enum class Kind { B, I, Color, Size };

// ReadTag fills in everything but the paired flag, which Tokens sets once it has seen the whole
// text.
struct Token {
    std::size_t begin = 0, end = 0;  // the tag's bytes in the text
    Kind kind = Kind::B;
    bool closing = false;
    RichText::Style change;  // for an opening colour or size tag: the value
    bool paired = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Removes one pair of matching quotes. The length check keeps a lone quote character from counting
// as both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

/// Reads a tag at text[pos] == '<'; none when the brackets hold something else.
std::optional<Token> ReadTag(std::string_view text, std::size_t pos) {
    std::size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inner = text.substr(pos + 1, close - pos - 1);
    Token t;
    t.begin = pos;
    t.end = close + 1;
    if (!inner.empty() && inner.front() == '/') {
        t.closing = true;
        inner.remove_prefix(1);
    }
    std::string_view name = inner, value;
    bool hasValue = false;
    if (auto eq = inner.find('='); eq != std::string_view::npos) {
        name = inner.substr(0, eq);
        value = Unquote(inner.substr(eq + 1));
        hasValue = true;
    }
    // Tag names ignore case but are not trimmed, so B works while a name with a space before it is
    // rejected.
    std::string n = Lower(name);
    if (t.closing && hasValue) return std::nullopt;
    if (n == "b" || n == "i") {
        if (hasValue) return std::nullopt;
        t.kind = n == "b" ? Kind::B : Kind::I;
        return t;
    }
    if (n == "color") {
        t.kind = Kind::Color;
        if (t.closing) return t;
        if (!hasValue || !RichText::ParseColor(value, t.change.color)) return std::nullopt;
        return t;
    }
    if (n == "size") {
        t.kind = Kind::Size;
        if (t.closing) return t;
        int size = 0;
        auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must use up the whole value, so 12px is refused, and it must lie between 1
        // and 10000.
        if (!hasValue || ec != std::errc() || p != value.data() + value.size() || size <= 0 || size > 10000)
            return std::nullopt;
        t.change.size = size;
        return t;
    }
    return std::nullopt;
}

/// Every tag of the text, each marked paired when it has its partner.
std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos;) {
        if (auto t = ReadTag(text, pos)) {
            tokens.push_back(*t);
            pos = text.find('<', t->end);
        } else {
            // After a rejected bracket the search resumes just one character on, because a real
            // tag may start inside it. In "1 < 2 <b>x</b>" the first bracket reads up to the end
            // of <b> and fails, and the next one finds <b> itself.
            pos = text.find('<', pos + 1);
        }
    }
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].closing) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == tokens[i].kind) {
            tokens[open.back()].paired = tokens[i].paired = true;
            open.pop_back();
        }
    }
    std::erase_if(tokens, [](const Token& t) { return !t.paired; });
    return tokens;
}
}  // namespace

// The output colour is written only on success, so a caller's default survives a false return.
bool RichText::ParseColor(std::string_view v, Color& out) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (!v.empty() && v.front() == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        // Alpha starts at full and stays so when just six digits are given.
        float ch[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
            int hi = hex(v[i]), lo = hex(v[i + 1]);
            if (hi < 0 || lo < 0) return false;
            // Two hex digits make one channel: 80 becomes 8 * 16 + 0 = 128, or about 0.502.
            ch[k] = float(hi * 16 + lo) / 255.0f;
        }
        out = Color(ch[0], ch[1], ch[2], ch[3]);
        return true;
    }
    static const std::pair<const char*, Color> names[] = {
        {"black", Color::black()},          {"white", Color::white()},
        {"red", Color(1, 0, 0)},            {"green", Color(0, 128 / 255.0f, 0)},
        {"blue", Color(0, 0, 1)},           {"yellow", Color(1, 1, 0)},
        {"orange", Color(1, 165 / 255.0f, 0)}, {"purple", Color(128 / 255.0f, 0, 128 / 255.0f)},
        {"grey", Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f)},
        {"gray", Color(128 / 255.0f, 128 / 255.0f, 128 / 255.0f)},
        {"cyan", Color(0, 1, 1)},           {"magenta", Color(1, 0, 1)},
    };
    std::string n = Lower(v);
    for (auto& [name, c] : names)
        if (n == name) {
            out = c;
            return true;
        }
    return false;
}

std::vector<RichText::Run> RichText::Parse(std::string_view text, const Style& base) {
    std::vector<Run> runs;
    // The base style stays at the bottom of the stack, so there is always a current style to read.
    std::vector<Style> stack{base};
    auto emit = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Joining equal neighbours keeps runs distinct when a tag pair encloses nothing:
        // "a<b></b>c" gives the single run "ac".
        if (!runs.empty() && runs.back().style == stack.back())
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), stack.back()});
    };
    std::size_t at = 0;
    for (const Token& t : Tokens(text)) {
        emit(text.substr(at, t.begin - at));
        at = t.end;
        if (t.closing) {
            if (stack.size() > 1) stack.pop_back();
            continue;
        }
        // Starting from a copy of the enclosing style lets nested tags add up. With base size 14,
        // "<size=20>a<b>b</b></size>c" gives a at 20, b at 20 in bold, and c at 14 again.
        Style s = stack.back();
        switch (t.kind) {
            case Kind::B: s.bold = true; break;
            case Kind::I: s.italic = true; break;
            case Kind::Color: s.color = t.change.color; break;
            case Kind::Size: s.size = t.change.size; break;
        }
        stack.push_back(s);
    }
    // The text after the last tag, or the whole text when it has no paired tags.
    emit(text.substr(at));
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& r : Parse(text, Style{})) out += r.text;
    return out;
}

}  // namespace engine
