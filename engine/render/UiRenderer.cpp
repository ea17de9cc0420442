/*
 * Turns the interface's graphics into textured or plain triangles for the painter. Draw sorts
 * graphics into world and overlay lists, sends each through DrawGraphic to the image or text path,
 * and flushes once at the end; the order of submission is the order of layering. A Mapping carries
 * the transform and the optional camera view, and a null view means screen space throughout.
 * Pictures and rendered text come from the two caches passed in, which are held by reference and
 * must outlive the renderer. Immediate-mode labels are a separate pass with its own flush.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/UiGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Rectangles that do not overlap give a width or height of 0, never a negative one, which Draw
// then recognises as nothing to show.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

/// The screen rectangle a graphic may draw in: its masks and the viewports of the scroll views it scrolls in.
std::optional<Rect> ClipOf(const Graphic& g) {
    // No value means unclipped, while a rectangle of zero size means fully hidden; the two must
    // not be confused.
    std::optional<Rect> clip;
    Rect masks;
    if (g.ClipRect(masks)) clip = masks;
    const Transform* self = g.transform();
    for (Transform* t = self->parent(); t; t = t->parent()) {
        auto* sr = t->GetComponent<ScrollRect>();
        if (!sr || !sr->isActiveAndEnabled() || !sr->content()) continue;
        const Transform* content = sr->content()->transform();
        // Only the content and what lies below it is clipped. Other children of the scroll view,
        // such as a bar beside the content, are left alone.
        if (self != content && !self->IsChildOf(content)) continue;
        Rect view = sr->viewportScreenRect();
        // Scroll views may be nested, so each further viewport narrows the clip gathered so far.
        clip = clip ? Intersect(*clip, view) : view;
    }
    return clip;
}

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || *a == *b;
}

// The size in the canvas's own reference units, which PanelRadius compares with a panel's size;
// graphics without a canvas get a fixed portrait size.
Vector2 CanvasSizeOf(const Graphic& g) {
    if (Canvas* c = g.canvas()) return c->rootCanvas()->referenceResolution();
    return {1080, 1920};
}

/// A graphic's rectangle in its own space; one of the default size around the object when it has no
/// rectangle (a label placed in the scene).
Rect RectOf(const Graphic& g) {
    if (auto* rt = g.GetComponent<RectTransform>()) return rt->rect();
    return {-50, -50, 100, 100};
}

/// The input field whose label this is, when it is being edited.
const InputField* EditedFieldOf(const Text& text) {
    // Looks at the text's own object and up to three ancestors. The field must also name this very
    // text as its component, so another label inside the same field gets no caret.
    int depth = 0;
    for (Transform* t = text.transform(); t && depth < 4; t = t->parent(), ++depth)
        if (auto* f = t->GetComponent<InputField>(); f && f->textComponent() == &text && f->isFocused()) return f;
    return nullptr;
}

}  // namespace

// Without a view, world coordinates are taken as screen coordinates directly and depth is dropped.
Vector2 UiRenderer::Mapping::ToScreen(Vector2 local) const {
    Vector3 world = transform->TransformPoint({local.x, local.y, 0});
    if (!view) return {world.x, world.y};
    Vector3 s = view->WorldToScreen(world);
    return {s.x, s.y};
}

void UiRenderer::Draw(const ViewProjection* view, double time) {
    // The count starts again with each Draw, so graphicsDrawn covers one call only.
    drawn_ = 0;
    std::vector<Graphic*> world, overlay;
    for (Graphic* g : Graphic::InDrawOrder()) {
        Canvas* c = g->canvas();
        bool isWorld = c && c->rootCanvas()->renderMode() == Canvas::RenderMode::WorldSpace;
        (isWorld ? world : overlay).push_back(g);
    }
    if (view) {
        for (Graphic* g : world) DrawGraphic(*g, view, time);
        // Graphics outside any canvas are labels placed in the scene, seen through the camera.
        for (Graphic* g : Engine::Current().FindAllActive<Graphic>())
            if (g->enabled() && !g->canvas()) DrawGraphic(*g, view, time);
    }
    // Mirrors the clip the painter holds, so that SetClip is called only when it changes from one
    // graphic to the next. It starts empty because the world graphics before this loop set no
    // clip.
    std::optional<Rect> current;
    for (Graphic* g : overlay) {
        std::optional<Rect> clip = ClipOf(*g);
        if (!SameClip(clip, current)) {
            painter_.SetClip(clip ? &*clip : nullptr);
            current = clip;
        }
        // Tested after the clip is stored, so current stays in step with the painter even when the
        // graphic itself is skipped.
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        DrawGraphic(*g, nullptr, time);
    }
    // The last graphic's clip must be lifted here, or it would cut the confetti and whatever is
    // drawn next.
    painter_.SetClip(nullptr);
    DrawConfetti();
    painter_.Flush();
}

void UiRenderer::DrawConfetti() {
    if (confetti_.pieceCount() == 0) return;
    for (ParticleSystem* ps : Engine::Current().FindAllActive<ParticleSystem>()) {
        const auto& pieces = confetti_.PiecesOf(*ps);
        if (pieces.empty()) continue;
        // The null view places the pieces straight on the screen through the particle system's
        // transform.
        const Mapping map{ps->transform(), nullptr, true};
        for (const CanvasConfetti::Piece& p : pieces) {
            // A piece is a flat strip whose height is 0.6 of its width, scaled further by its
            // flutter to look as if it turns over.
            const float w = p.size, h = p.size * 0.6f * p.flutter();
            Color c = p.color;
            c.a *= p.fade();
            Polygon(map,
                    {{p.position.x - w / 2, p.position.y - h / 2}, {p.position.x - w / 2, p.position.y + h / 2},
                     {p.position.x + w / 2, p.position.y + h / 2}, {p.position.x + w / 2, p.position.y - h / 2}},
                    c);
        }
    }
}

void UiRenderer::DrawGraphic(Graphic& g, const ViewProjection* view, double time) {
    Mapping map{g.transform(), view, true};
    if (view) {
        // Skip a world-space graphic with any corner behind the camera.
        Rect r = RectOf(g);
        // The perspective divide would mirror points behind the camera, so one corner at or before
        // the near plane drops the whole graphic instead of cutting it.
        for (Vector2 c : {Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMin()), Vector2(r.xMin(), r.yMax()),
                          Vector2(r.xMax(), r.yMax())})
            if (view->ToView(g.transform()->TransformPoint({c.x, c.y, 0})).z <= view->nearPlane()) return;
    }
    if (auto* image = dynamic_cast<Image*>(&g)) {
        DrawImage(*image, map);
    } else if (auto* text = dynamic_cast<Text*>(&g)) {
        DrawText(*text, map, time);
    } else {
        // Other kinds of graphic have no drawing path here and are left out of the count.
        return;
    }
    ++drawn_;
}

void UiRenderer::Quad(const Mapping& map, const Rect& local, const Rect& uv, Color color, SDL_Texture* texture) {
    Painter::Vertex v[6];
    Vector2 p[4] = {map.ToScreen({local.xMin(), local.yMin()}), map.ToScreen({local.xMin(), local.yMax()}),
                    map.ToScreen({local.xMax(), local.yMax()}), map.ToScreen({local.xMax(), local.yMin()})};
    Vector2 t[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    // Corners run lower left, upper left, upper right, lower right; both triangles share the
    // diagonal from corner 0 to corner 2. The same order is used for sliced sprites and immediate
    // labels.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) v[i] = {p[order[i]], color, t[order[i]]};
    painter_.Triangles(v, texture);
}

// Draws the panel from a cached texture, which needs whole-pixel edges and no rotation. On false
// nothing has been drawn, and the caller must draw the shape as a polygon.
bool UiRenderer::PixelPanel(const Mapping& map, const Rect& local, float radius, Color color) {
    if (map.view) return false;
    const Vector2 a = map.ToScreen({local.xMin(), local.yMin()}), b = map.ToScreen({local.xMin(), local.yMax()}),
                  c = map.ToScreen({local.xMax(), local.yMax()}), d = map.ToScreen({local.xMax(), local.yMin()});
    // Only upright panels (a turned one is drawn as a polygon).
    if (std::fabs(a.x - b.x) > 0.01f || std::fabs(c.x - d.x) > 0.01f || std::fabs(a.y - d.y) > 0.01f ||
        std::fabs(b.y - c.y) > 0.01f)
        return false;
    const float s = painter_.pixelScale();
    // The edges are rounded, not the width, so two panels sharing an edge meet on the same pixel.
    // Edges at 10.4 and 20.6 pixels become 10 and 21, a width of 11. Taking min and max also
    // accepts mirrored panels.
    const int px0 = static_cast<int>(std::lround(std::min(a.x, c.x) * s)), px1 = static_cast<int>(std::lround(std::max(a.x, c.x) * s));
    const int py0 = static_cast<int>(std::lround(std::min(a.y, c.y) * s)), py1 = static_cast<int>(std::lround(std::max(a.y, c.y) * s));
    // The mapped height over the local height gives the scale the transform applies, which brings
    // the radius to the same pixels as the sides.
    const float perUnit = local.height > 0 ? std::fabs(c.y - a.y) / local.height : 1.0f;
    const int rpx = static_cast<int>(std::lround(radius * perUnit * s));
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // The colour is packed as red, green, blue: (1, 0.5, 0) becomes 255, 128, 0, or 0xFF8000.
    // Alpha is left out and given to Copy instead, so a fading panel keeps asking for the same
    // texture.
    SDL_Texture* texture =
        textures_.Panel(px1 - px0, py1 - py0, rpx, byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b));
    if (!texture) return false;
    // Placed a quarter pixel into its first pixel, so that the renderer's rounding lands on whole pixels and
    // copies it one to one.
    const float x0 = (px0 + 0.25f) / s, y0 = (py0 + 0.25f) / s;
    painter_.Copy(texture, {x0, y0, (px1 - px0) / s, (py1 - py0) / s}, color.a);
    return true;
}

// The points go to the fan in the order given, so the first one must see the whole outline; for a
// convex shape any corner will do.
void UiRenderer::Polygon(const Mapping& map, const std::vector<Vector2>& local, Color color) {
    std::vector<Painter::Vertex> v;
    v.reserve(local.size());
    for (Vector2 p : local) v.push_back({map.ToScreen(p), color, {}});
    painter_.Fan(v);
}

void UiRenderer::DrawImage(const Image& image, const Mapping& map) {
    Rect r = RectOf(image);
    if (r.width <= 0 || r.height <= 0) return;
    // The product's alpha is replaced, not multiplied: EffectiveAlpha supplies the final value.
    Color c = image.color() * image.tint();
    c.a = image.EffectiveAlpha();
    // 0.002 is about half a step of an 8-bit channel, so anything below it would not be visible.
    if (c.a <= 0.002f) return;

    const auto& sprite = image.overrideSprite();
    SDL_Texture* texture = nullptr;
    if (sprite && sprite->texture() && !sprite->texture()->file().empty())
        texture = textures_.Texture(sprite->texture()->file());

    if (!texture) {
        // No picture: a plain panel of the image's colour (filled images keep their cut).
        if (image.type() == Image::Type::Filled) {
            std::vector<Vector2> pts;
            // Only the positions are used, so the texture rectangle passed here is a mere filler.
            for (auto& p : UiGeometry::MapFractions(image.FilledShape(), r, {0, 0, 1, 1})) pts.push_back(p.position);
            Polygon(map, pts, c);
            return;
        }
        const float radius = UiGeometry::PanelRadius(r.size(), CanvasSizeOf(image));
        // The pixel-exact texture is tried first; turned panels, panels seen through a camera and
        // those without a texture go on to the polygon.
        if (PixelPanel(map, r, radius, c)) return;
        std::vector<Vector2> outline = UiGeometry::RoundedRect(r, radius);
        std::vector<Vector2> fan;
        fan.reserve(outline.size() + 2);
        // The centre is the hub of the fan and the first outline point is repeated at the end to
        // close the last wedge, hence the two extra places reserved.
        fan.push_back(r.center());
        fan.insert(fan.end(), outline.begin(), outline.end());
        fan.push_back(outline.front());
        Polygon(map, fan, c);
        return;
    }

    float tw = static_cast<float>(sprite->texture()->width()), th = static_cast<float>(sprite->texture()->height());
    Rect sr = sprite->rect();
    // Sprite pixels become fractions of the whole texture: a sprite 64 wide at x 32 in a texture
    // 256 wide gives x 0.125 and width 0.25.
    Rect uv{sr.x / tw, sr.y / th, sr.width / tw, sr.height / th};
    float aspect = sr.height > 0 ? sr.width / sr.height : 1.0f;
    Vector4 border = sprite->border();
    bool sliced = image.type() == Image::Type::Sliced &&
                  (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0);
    if (sliced) {
        // Borders are in sprite pixels and 100 pixels per unit is the neutral density: at 200, k
        // is 0.5 and a border of 20 pixels takes 10 units.
        float k = 100.0f / sprite->pixelsPerUnit();
        Vector4 local{border.x * k, border.y * k, border.z * k, border.w * k};
        // Divided by the texture's size, not the sprite's, because uv is also measured in
        // fractions of the whole texture.
        Vector4 uvBorder{border.x / tw, border.y / th, border.z / tw, border.w / th};
        for (const auto& q : UiGeometry::NineSlice(r, local, uv, uvBorder)) {
            Painter::Vertex v[6];
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int i = 0; i < 6; ++i) v[i] = {map.ToScreen(q[order[i]].position), c, q[order[i]].uv};
            painter_.Triangles(v, texture);
        }
        return;
    }
    if (image.type() == Image::Type::Tiled) {
        // Copies of the sprite at its own size from the lower-left corner; the last ones are cut.
        float k = 100.0f / sprite->pixelsPerUnit();
        float tw0 = sr.width * k, th0 = sr.height * k;
        // Caps the number of copies. Tiles of 10 by 10 in a 1000 by 1000 rectangle would need
        // 10000, so the code falls through and stretches a single quad; a tile without size goes
        // the same way, which also keeps the loops from standing still.
        if (tw0 > 0 && th0 > 0 && (r.width / tw0) * (r.height / th0) <= 4096) {
            // The small margin keeps accumulated rounding from adding a sliver of a row at the top
            // edge.
            for (float y = r.yMin(); y < r.yMax() - 1e-3f; y += th0) {
                float h = std::min(th0, r.yMax() - y);
                for (float x = r.xMin(); x < r.xMax() - 1e-3f; x += tw0) {
                    float w = std::min(tw0, r.xMax() - x);
                    // The texture part shrinks with the copy: tiles 100 wide in a rectangle 250
                    // wide end with one 50 wide that shows the left half of the sprite.
                    Quad(map, {x, y, w, h}, {uv.x, uv.y, uv.width * w / tw0, uv.height * h / th0}, c, texture);
                }
            }
            return;
        }
    }
    // Sliced and tiled images have normally returned by now, so the aspect matters for simple and
    // filled ones.
    Rect place = image.preserveAspect() ? UiGeometry::PreserveAspect(r, aspect) : r;
    if (image.type() == Image::Type::Filled) {
        std::vector<Painter::Vertex> v;
        // The same fractions cut both the rectangle and the sprite, so the fill uncovers the
        // picture without stretching it.
        for (auto& p : UiGeometry::MapFractions(image.FilledShape(), place, uv))
            v.push_back({map.ToScreen(p.position), c, p.uv});
        painter_.Fan(v, texture);
        return;
    }
    Quad(map, place, uv, c, texture);
}

float UiRenderer::PixelsPerUnit(const Mapping& map, const Rect& local) const {
    if (!map.view) {
        // Screen-space canvases: the canvas's own scale (tweened scales of an element stretch the texture).
        if (auto* g = map.transform->GetComponent<Graphic>())
            if (Canvas* c = g->canvas()) return c->rootCanvas()->scaleFactor() * painter_.pixelScale();
        // With no graphic or canvas to ask, one unit counts as one screen unit.
        return painter_.pixelScale();
    }
    Vector2 a = map.ToScreen({local.xMin(), local.yMin()}), b = map.ToScreen({local.xMin(), local.yMax()});
    // Measured along the left edge only, so a label tilted in perspective gets one size for its
    // whole text. The lower bound below keeps the result positive for far labels.
    float h = local.height > 0 ? Vector2::Distance(a, b) / local.height : 1.0f;
    return std::max(0.05f, h * painter_.pixelScale());
}

void UiRenderer::DrawText(const Text& text, const Mapping& map, double time) {
    const InputField* edited = EditedFieldOf(text);
    auto runs = text.runs();
    // An empty field being edited must go on, since its caret is still to be drawn.
    if (runs.empty() && !edited) return;
    Rect r = RectOf(text);
    float groupAlpha = CanvasGroup::AlphaOf(text.gameObject());
    Color tint = text.tint();
    if (groupAlpha * tint.a <= 0.002f) return;

    // Layout and Render are given no font name, so the font has to be chosen before either of
    // them.
    fonts_.Use(text.font());
    auto layout = TextLayout::Layout(runs, {r.width, r.height}, text.alignment(), text.lineSpacing(), true, fonts_);
    float ppu = PixelsPerUnit(map, r);
    for (const auto& piece : layout.pieces) {
        Color c = piece.style.color * tint;
        c.a = piece.style.color.a * tint.a * groupAlpha;
        if (c.a <= 0.002f) continue;
        int px = std::max(1, static_cast<int>(std::lround(piece.style.size * ppu)));
        // Seen through a camera, sizes change as things move: rendered sizes go in steps of a few pixels.
        if (map.view && px > 12) px = (px + 2) / 4 * 4;
        // In a camera view the size has been stepped: 30 to 33 all become 32 and 34 becomes 36, so
        // small movements ask for the same rendering.
        auto rendered = fonts_.Render(piece.text, piece.style.bold, piece.style.italic, px);
        if (!rendered.texture) continue;
        // The texture is rendered at a pixel size for a nominal size; its box in the label's units:
        float k = static_cast<float>(piece.style.size) / rendered.pixelSize;
        // Scaling by nominal size over rendered size undoes the pixel size: text of size 20
        // rendered at 40 has k 0.5, so 120 texels span 60 units.
        float w = rendered.width * k, h = rendered.height * k;
        // Layout positions run down from the top of the label while local y runs up, hence the
        // subtraction.
        float left = r.xMin() + piece.position.x, top = r.yMax() - piece.position.y;
        Quad(map, {left, top - h, w, h}, {0, 0, 1, 1}, c, rendered.texture);
    }

    // The caret shows in the first half of every second: at time 3.2 it is visible, at 3.7 it is
    // not.
    if (edited && std::fmod(time, 1.0) < 0.5) {
        // Caret after the last character (or where the first would go).
        int size = text.fontSize();
        float lineH = fonts_.LineHeight(size);
        float x, top;
        if (!layout.pieces.empty()) {
            const auto& last = layout.pieces.back();
            x = r.xMin() + last.position.x + last.width;
            top = r.yMax() - last.position.y;
        } else {
            // The alignment is read as row times 3 plus column. A value of 4 gives column 1 and
            // row 1, which puts the caret at the middle of the width and height.
            int a = static_cast<int>(text.alignment());
            x = r.xMin() + r.width * (a % 3) * 0.5f;
            top = r.yMax() - (r.height - lineH) * (a / 3) * 0.5f;
        }
        Color c = text.color() * tint;
        c.a = text.color().a * tint.a * groupAlpha;
        // A tenth of the font size but at least 3 units: size 40 gives 4.
        float w = std::max(3.0f, size * 0.1f);
        Polygon(map, {{x, top - lineH}, {x, top}, {x + w, top}, {x + w, top - lineH}}, c);
    }
}

void UiRenderer::DrawImmediateLabels() {
    auto labels = ImmediateGui::RunPass();
    if (labels.empty()) return;
    // Label rectangles count down from the top and the painter counts up from the bottom: with a
    // height of 1920, a top of 100 lands at 1820.
    float screenH = painter_.size().y;
    for (const auto& label : labels) {
        // A fixed size in the style wins over the rectangle when it is positive.
        float w = label.style.fixedWidth > 0 ? label.style.fixedWidth : label.rect.width;
        float h = label.style.fixedHeight > 0 ? label.style.fixedHeight : label.rect.height;
        RichText::Style st;
        st.color = label.style.textColor;
        st.size = std::max(1, label.style.fontSize);
        fonts_.Use("DejaVuSans");
        auto layout = TextLayout::Layout({{label.text, st}}, {w, h}, label.style.alignment, 1.0f, true, fonts_);
        float ppu = painter_.pixelScale();
        for (const auto& piece : layout.pieces) {
            int px = std::max(1, static_cast<int>(std::lround(st.size * ppu)));
            auto rendered = fonts_.Render(piece.text, false, false, px);
            if (!rendered.texture) continue;
            float k = static_cast<float>(st.size) / rendered.pixelSize;
            float pw = rendered.width * k, ph = rendered.height * k;
            float left = label.rect.x + piece.position.x;
            float top = screenH - (label.rect.y + piece.position.y);
            Painter::Vertex v[6];
            Vector2 p[4] = {{left, top - ph}, {left, top}, {left + pw, top}, {left + pw, top - ph}};
            Vector2 t[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const int order[6] = {0, 1, 2, 0, 2, 3};
            for (int i = 0; i < 6; ++i) v[i] = {p[order[i]], st.color, t[order[i]]};
            painter_.Triangles(v, rendered.texture);
        }
    }
    // This pass runs outside Draw, so it has to flush its own triangles.
    painter_.Flush();
}

}  // namespace engine
