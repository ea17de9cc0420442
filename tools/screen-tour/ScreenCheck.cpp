/*
 * Judges the screen now showing and reports labels that are hard to read and images that lack
 * their picture. It takes the graphics in draw order, lays each visible label out again to learn
 * where its letters fall, and compares those boxes with what is drawn before and after them, with
 * masks and with the screen's edge. It then compares the labels with each other. Last, it takes a
 * second screenshot with the text made transparent and measures each label's colour against the
 * pixels behind it. Rectangles are in screen units with y upwards until they are turned into
 * picture pixels.
 */
#include "ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace vq::tour {
namespace {

using engine::Color32;
using engine::Rect;

// The WCAG AA minimum for normal text, applied here to labels of any size.
constexpr double kMinContrast = 4.5;
/// A graphic at least this opaque hides what is under it.
constexpr float kOpaque = 0.5f;
/// The largest plain panel (screen units, both sides) taken for an icon's place rather than a backdrop.
constexpr float kIconSide = 220;

// Undoes the sRGB curve to get linear light from 0 to 1. Dark values take the straight part: 10 /
// 255 = 0.0392 is still under the limit and gives about 0.003, while 11 already takes the power.
double Channel(std::uint8_t v) {
    double c = v / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1. Green counts most, as it does for
// the eye.
double Luminance(Color32 c) { return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b); }

// The colour seen when `fg` is laid over an opaque background. `alpha` alone sets the strength and
// `fg.a` is ignored. A full channel at alpha 0.5 over 100 gives 127.5 + 50, rounded to 178.
// Channels are clamped first, since a value above 1 would not fit a byte.
Color32 Over(engine::Color fg, float alpha, Color32 bg) {
    auto mix = [&](float f, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255 * alpha + b * (1 - alpha)));
    };
    return {mix(fg.r, bg.r), mix(fg.g, bg.g), mix(fg.b, bg.b), 255};
}

// Rectangles that do not meet give a size of zero, never a negative one. Without the clamp, two
// negative sides would multiply to a positive area in Area.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

float Area(const Rect& r) { return r.width * r.height; }

// Graphics of a world-space canvas, or of none, are left out of the checks, which work with flat
// rectangles on the screen. The root canvas decides, also for nested ones.
bool InWorld(const engine::Graphic& g) {
    engine::Canvas* c = g.canvas();
    return !c || c->rootCanvas()->renderMode() == engine::Canvas::RenderMode::WorldSpace;
}

/// The screen rectangle masks and scroll views above a graphic leave it, if any.
std::optional<Rect> ClipOf(const engine::Graphic& g) {
    // No value means that nothing limits the graphic, which differs from an empty rectangle, where
    // nothing of it is left to see.
    std::optional<Rect> clip;
    Rect masks;
    if (g.ClipRect(masks)) clip = masks;
    const engine::Transform* self = g.transform();
    for (engine::Transform* t = self->parent(); t; t = t->parent()) {
        auto* sr = t->GetComponent<engine::ScrollRect>();
        if (!sr || !sr->isActiveAndEnabled() || !sr->content()) continue;
        const engine::Transform* content = sr->content()->transform();
        // A scroll view cuts off its content only; its scroll bars and frame are also below it but
        // are not clipped by it.
        if (self != content && !self->IsChildOf(content)) continue;
        Rect view = sr->viewportScreenRect();
        // Nested views narrow the rectangle step by step, so what remains is visible through all
        // of them.
        clip = clip ? Intersect(*clip, view) : view;
    }
    return clip;
}

/// The pixels of a screen rectangle in a screenshot (screen units to picture pixels).
struct PixelBox {
    // x1 and y1 are exclusive, so a box with x0 == x1 holds no pixels.
    int x0, y0, x1, y1;
};
PixelBox PixelsOf(const engine::Screenshot& s, const Rect& r) {
    const float kx = s.width() / static_cast<float>(engine::Screen::width());
    const float ky = s.height() / static_cast<float>(engine::Screen::height());
    const float sh = static_cast<float>(engine::Screen::height());
    // Screen units count y from the bottom, pictures from the top, so the upper edge yMax gives
    // y0. On a screen 1000 units high and a picture of 2000 pixels, y from 100 to 150 becomes rows
    // 1700 to 1800. Rounding goes outwards so that pixels partly inside are kept.
    PixelBox b{static_cast<int>(std::floor(r.xMin() * kx)), static_cast<int>(std::floor((sh - r.yMax()) * ky)),
               static_cast<int>(std::ceil(r.xMax() * kx)), static_cast<int>(std::ceil((sh - r.yMin()) * ky))};
    // Parts beyond the picture are cut away, so that the pixel loops stay within it; a box wholly
    // outside becomes empty.
    b.x0 = std::clamp(b.x0, 0, s.width());
    b.x1 = std::clamp(b.x1, 0, s.width());
    b.y0 = std::clamp(b.y0, 0, s.height());
    b.y1 = std::clamp(b.y1, 0, s.height());
    return b;
}

/// A label as drawn: its pieces' boxes on the screen and what is wrong with its layout.
struct LaidOut {
    // `text` is borrowed from the scene, so a result is good only while that object lives. `ink`
    // is the box around all the pieces, gaps between lines included.
    engine::Text* text = nullptr;
    std::vector<Rect> pieces;
    Rect ink;
    std::vector<std::string> problems;
    bool hidden = false;
};

// `fmt` must take exactly one double. Text beyond 63 characters is cut.
std::string Format(const char* fmt, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, v);
    return buf;
}

// Lays the label out again in its own box to find where the letters fall. A label without a usable
// box, or with nothing but blanks, comes back with no pieces, and CheckScreen passes over it.
LaidOut Lay(engine::Text* text, engine::FontCache& fonts) {
    LaidOut out;
    out.text = text;
    auto* rt = text->rectTransform();
    if (!rt) return out;
    const Rect local = rt->rect();
    const Rect screen = engine::RectTransformUtility::ScreenRect(rt);
    if (local.width <= 0 || local.height <= 0) return out;
    // One factor, taken from the widths, turns local units into screen units for both directions;
    // it relies on the label being scaled evenly.
    const float k = screen.width / local.width;
    // The font has to be chosen before the layout and before the word widths measured further
    // down, as both go through the same cache.
    fonts.Use(text->font());
    auto runs = text->runs();
    auto layout =
        engine::TextLayout::Layout(runs, {local.width, local.height}, text->alignment(), text->lineSpacing(), true, fonts);
    bool first = true;
    for (const auto& p : layout.pieces) {
        if (p.text.find_first_not_of(" \t") == std::string::npos) continue;
        // The glyphs fill the middle of a line's box: its top and bottom are the font's spacing.
        const float h = p.height * k, shave = h * 0.18f;
        Rect r{screen.xMin() + p.position.x * k, screen.yMax() - p.position.y * k - h + shave, p.width * k, h - 2 * shave};
        out.pieces.push_back(r);
        if (first) {
            out.ink = r;
            first = false;
        } else {
            const float x0 = std::min(out.ink.xMin(), r.xMin()), y0 = std::min(out.ink.yMin(), r.yMin());
            const float x1 = std::max(out.ink.xMax(), r.xMax()), y1 = std::max(out.ink.yMax(), r.yMax());
            out.ink = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    // A word wider than the box is cut between characters.
    for (const auto& run : runs) {
        std::size_t i = 0;
        const std::string& s = run.text;
        while (i < s.size()) {
            std::size_t j = s.find_first_of(" \t\n", i);
            if (j == std::string::npos) j = s.size();
            // Measured in local units, like the layout's own box. The half unit forgives rounding,
            // and j > i skips the empty stretch between two blanks in a row.
            if (j > i && fonts.Width(std::string_view(s).substr(i, j - i), run.style) > local.width + 0.5f)
                out.problems.push_back("\"" + s.substr(i, j - i) + "\" broken mid-word");
            i = j + 1;
        }
    }
    // Some overrun is allowed: a box 100 units high is reported only when its text needs more than
    // 110.
    if (layout.size.y > local.height * 1.08f + 2)
        out.problems.push_back("runs out of its box (" + std::to_string(layout.lines) + " lines in " +
                               std::to_string(static_cast<int>(local.height)) + " units)");
    return out;
}

/// The graphics drawn after `index` that hide the rectangle: the largest share of it one of them covers.
struct Cover {
    float share = 0;
    const engine::Graphic* by = nullptr;
};
// Images are not added together: two panels that each hide a different half give 0.5, not 1. `by`
// stays null when nothing covers the rectangle. Labels are not counted as covers.
Cover CoverOf(const Rect& r, std::size_t index, const std::vector<engine::Graphic*>& order) {
    Cover best;
    if (Area(r) <= 0) return best;
    for (std::size_t j = index + 1; j < order.size(); ++j) {
        auto* img = dynamic_cast<engine::Image*>(order[j]);
        if (!img || InWorld(*img) || img->EffectiveAlpha() < kOpaque || !img->rectTransform()) continue;
        // A partly filled image leaves some of its rectangle open, so the rectangle would
        // overstate what it hides.
        if (img->type() == engine::Image::Type::Filled && img->fillAmount() < 0.999f) continue;
        Rect over = engine::RectTransformUtility::ScreenRect(img->rectTransform());
        if (auto clip = ClipOf(*img)) over = Intersect(over, *clip);
        const float share = Area(Intersect(r, over)) / Area(r);
        if (share > best.share) best = {share, img};
    }
    return best;
}

/// A picture or panel drawn before the label, not behind it as its backdrop, that runs through its letters.
const engine::Graphic* CrossedBy(const Rect& ink, const engine::Text& label, std::size_t index,
                                 const std::vector<engine::Graphic*>& order) {
    if (Area(ink) <= 0) return nullptr;
    for (std::size_t j = 0; j < index; ++j) {
        auto* img = dynamic_cast<engine::Image*>(order[j]);
        if (!img || InWorld(*img) || img->EffectiveAlpha() < kOpaque || !img->rectTransform()) continue;
        // An image the label sits under in the hierarchy is its own backdrop, and text may reach
        // past its edge.
        if (label.transform()->IsChildOf(img->transform())) continue;
        Rect r = engine::RectTransformUtility::ScreenRect(img->rectTransform());
        if (auto clip = ClipOf(*img)) r = Intersect(r, *clip);
        const Rect crossing = Intersect(ink, r);
        const float share = Area(crossing) / Area(ink);
        // Under 3% the picture barely touches the letters, and from 97% on it lies behind nearly
        // all of them; in neither case does an edge run visibly through the text.
        if (share <= 0.03f || share >= 0.97f) continue;
        // Where something drawn over that picture, under the label, hides its edge, the label does not show it.
        bool hidden = false;
        for (std::size_t k = j + 1; k < index && !hidden; ++k) {
            auto* over = dynamic_cast<engine::Image*>(order[k]);
            if (!over || InWorld(*over) || over->EffectiveAlpha() < kOpaque || !over->rectTransform()) continue;
            const Rect o = engine::RectTransformUtility::ScreenRect(over->rectTransform());
            // The covering image must lie behind nearly the whole label as well as the crossing.
            // If it hid the crossing alone, its own edge would run through the letters instead.
            hidden = Area(Intersect(crossing, o)) >= Area(crossing) * 0.95f && Area(Intersect(ink, o)) >= Area(ink) * 0.95f;
        }
        if (!hidden) return img;
    }
    return nullptr;
}

// Looks below `t`, not at `t` itself, and skips inactive branches. CheckScreen uses it to tell a
// small panel that carries a text, such as a button, from an empty place for an icon.
bool ShowsText(const engine::Transform* t) {
    for (int i = 0; i < t->childCount(); ++i) {
        const engine::Transform* c = t->GetChild(i);
        if (!c->gameObject()->activeInHierarchy()) continue;
        if (auto* label = c->GetComponent<engine::Text>(); label && label->enabled() && !label->visibleText().empty())
            return true;
        if (ShowsText(c)) return true;
    }
    return false;
}

}  // namespace

// The order of the arguments does not matter. The result runs from 1 for equal luminance to 1.05 /
// 0.05 = 21 for black and white.
double ContrastRatio(Color32 a, Color32 b) {
    double la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// Names from the root down, parted by slashes, as in "Canvas/Popup/Title". A null object gives an
// empty path.
std::string PathOf(const engine::GameObject* go) {
    std::string path;
    for (const engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name : t->gameObject()->name + "/" + path;
    return path;
}

ScreenReport CheckScreen(engine::DesktopFrontEnd& front) {
    ScreenReport report;
    report.shot = front.TakeScreenshot();
    // A picture of fewer than 8 colours counts as blank. The other checks still run, so the report
    // is filled in either way.
    report.blank = report.shot.empty() || report.shot.DistinctColors() < 8;
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};

    // The position in this list is what "over" and "under" mean below, so the indices handed to
    // CoverOf and CrossedBy must come from this same list.
    const std::vector<engine::Graphic*> order = engine::Graphic::InDrawOrder();
    std::vector<LaidOut> labels;
    std::vector<std::size_t> labelIndex;
    for (std::size_t i = 0; i < order.size(); ++i) {
        engine::Graphic* g = order[i];
        if (g->EffectiveAlpha() <= 0.05f || InWorld(*g) || !g->rectTransform()) continue;
        if (auto* text = dynamic_cast<engine::Text*>(g)) {
            if (text->visibleText().find_first_not_of(" \t\n") == std::string::npos) continue;
            LaidOut l = Lay(text, front.renderer().fonts());
            if (l.pieces.empty() || Area(Intersect(l.ink, screen)) <= 0) continue;
            // Behind a popup or another screen: not seen, not judged.
            const Cover cover = CoverOf(l.ink, i, order);
            if (cover.share >= 0.95f) continue;
            // Between 8% and 95% hidden is a fault of the label: half covered reads "50%". Less
            // than that is let pass as a slight touch of edges.
            if (cover.share > 0.08f)
                l.problems.push_back("hidden behind " + PathOf(cover.by->gameObject()) + " (" +
                                     Format("%.0f%%", cover.share * 100) + ")");
            if (const engine::Graphic* under = CrossedBy(l.ink, *text, i, order))
                l.problems.push_back("crossed by the edge of " + PathOf(under->gameObject()));
            // Two per cent may be lost here and at the mask, so that rounding and the estimated
            // letter boxes raise no false report.
            if (Area(Intersect(l.ink, screen)) < Area(l.ink) * 0.98f) l.problems.push_back("cut off by the screen's edge");
            if (auto clip = ClipOf(*text); clip && Area(Intersect(l.ink, *clip)) < Area(l.ink) * 0.98f)
                l.problems.push_back("cut off by its mask");
            labels.push_back(std::move(l));
            labelIndex.push_back(i);
        } else if (auto* img = dynamic_cast<engine::Image*>(g)) {
            Rect r = engine::RectTransformUtility::ScreenRect(img->rectTransform());
            if (Area(Intersect(r, screen)) <= 0 || CoverOf(r, i, order).share >= 0.95f) continue;
            // A filled shape (a progress ring or bar) is meant plain.
            if (img->type() == engine::Image::Type::Filled) continue;
            const auto& sprite = img->overrideSprite();
            // A sprite with no texture, or with one that was not read from a file, is drawn from a
            // substitute and not from its picture.
            if (sprite && (!sprite->texture() || sprite->texture()->file().empty())) {
                report.fallbackPanels.push_back({PathOf(img->gameObject()), "no picture \"" + sprite->name() + "\""});
            } else if (!sprite && r.width <= kIconSide && r.height <= kIconSide && r.width < r.height * 2.5f &&
                       r.height < r.width * 2.5f && !ShowsText(img->transform())) {
                report.fallbackPanels.push_back({PathOf(img->gameObject()), "a plain panel where a picture belongs"});
            }
        }
    }
    report.labels = static_cast<int>(labels.size());

    // Two labels drawn over each other.
    for (std::size_t a = 0; a < labels.size(); ++a)
        for (std::size_t b = a + 1; b < labels.size(); ++b) {
            // The pieces are compared, not the whole ink boxes, because the box of a text with
            // lines of different lengths also holds empty space where another label may rightly
            // stand.
            float shared = 0;
            for (const Rect& pa : labels[a].pieces)
                for (const Rect& pb : labels[b].pieces) shared += Area(Intersect(pa, pb));
            const float smaller = std::min(Area(labels[a].ink), Area(labels[b].ink));
            // The overlap is measured against the smaller label, so a short one on a long one
            // still counts. The pair is reported once, under the label drawn first.
            if (smaller > 0 && shared > smaller * 0.04f)
                labels[a].problems.push_back("overlaps " + PathOf(labels[b].text->gameObject()) + " \"" +
                                             labels[b].text->visibleText() + "\"");
        }

    // The contrast against what is behind the letters: the frame drawn again without any label.
    std::vector<std::pair<engine::Text*, engine::Color>> tints;
    // All texts are made transparent, also those not judged above, as any of them could lie behind
    // a label. Their tints are kept to be put back.
    for (auto* t : engine::Graphic::InDrawOrder())
        if (auto* text = dynamic_cast<engine::Text*>(t)) {
            tints.emplace_back(text, text->tint());
            engine::Color c = text->tint();
            c.a = 0;
            text->SetTint(c);
        }
    engine::Screenshot behind = front.TakeScreenshot();
    // The tints go back before the loop below, which reads them for the colour of the letters, and
    // so the screen is left as it was found.
    for (auto& [text, tint] : tints) text->SetTint(tint);
    for (LaidOut& l : labels) {
        const float alpha = l.text->EffectiveAlpha();
        const auto runs = l.text->runs();
        // The first run's colour stands for the whole label, even where later runs have another.
        const engine::Color ink = runs.empty() ? l.text->color() : runs.front().style.color * l.text->tint();
        std::vector<double> ratios;
        for (const Rect& piece : l.pieces) {
            PixelBox b = PixelsOf(behind, piece);
            for (int y = b.y0; y < b.y1; ++y)
                for (int x = b.x0; x < b.x1; ++x) {
                    const Color32 bg = behind.At(x, y);
                    // The letters are blended over each background pixel first, so a
                    // half-transparent label is judged by the colour it really shows there.
                    ratios.push_back(ContrastRatio(Over(ink, alpha, bg), bg));
                }
        }
        if (!ratios.empty()) {
            // Most of the letters must stand out: the ratio a fifth of the background falls under.
            std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 5, ratios.end());
            // With 1000 pixels this is the value at position 200 in rising order: up to about a
            // fifth of the background may be poor before the label is reported, so a few bright
            // specks do not condemn it.
            const double ratio = ratios[ratios.size() / 5];
            if (ratio < kMinContrast) l.problems.push_back("contrast " + Format("%.1f:1", ratio));
        }
        // A label with several problems gets one entry for each.
        for (const std::string& p : l.problems)
            report.poorLabels.push_back({PathOf(l.text->gameObject()), "\"" + l.text->visibleText() + "\": " + p});
    }
    return report;
}

}  // namespace vq::tour
