#pragma once
// Draws the interface: every graphic in drawing order, with its colour, its control's tint and the alpha of
// the canvas groups above, clipped by the masks and scroll viewports above it. Images show their sprite
// (simple, nine-sliced, tiled at its own size, filled) or, without a readable picture, a rounded panel of their colour;
// labels show their rich text wrapped in their rectangle; a focused text field shows a blinking caret.
// World-space canvases, and graphics outside any canvas (labels placed in the scene), are drawn through the
// camera's view, before the screen-space canvases. The confetti of particle effects on screen canvases is drawn
// over them.

#include "engine/render/CanvasConfetti.h"
#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/ViewProjection.h"

namespace engine {

class Graphic;
class Image;
class Text;
class Transform;

class UiRenderer {
public:
    UiRenderer(Painter& painter, TextureCache& textures, FontCache& fonts)
        : painter_(painter), textures_(textures), fonts_(fonts) {}

    /// Advances the confetti of the particle effects on screen canvases by one frame.
    void UpdateEffects(float scaledDelta, float unscaledDelta) { confetti_.Update(scaledDelta, unscaledDelta); }
    /// Draws every canvas; `view` is the camera's view for world-space canvases (none: they are skipped).
    void Draw(const ViewProjection* view, double time);
    /// Draws the labels of the immediate-mode pass (rectangles in screen units from the top left).
    void DrawImmediateLabels();
    /// Graphics drawn by the last Draw.
    int graphicsDrawn() const { return drawn_; }
    const CanvasConfetti& confetti() const { return confetti_; }

private:
    /// Where a point of a graphic's own space lands on the screen.
    struct Mapping {
        const Transform* transform = nullptr;
        const ViewProjection* view = nullptr;
        bool visible = true;
        Vector2 ToScreen(Vector2 local) const;
    };

    void DrawGraphic(Graphic& g, const ViewProjection* view, double time);
    void DrawImage(const Image& image, const Mapping& map);
    void DrawText(const Text& text, const Mapping& map, double time);
    void Quad(const Mapping& map, const Rect& local, const Rect& uv, Color color, SDL_Texture* texture);
    void Polygon(const Mapping& map, const std::vector<Vector2>& local, Color color);
    /// A plain upright panel drawn from a texture made at its pixel size; false when it is not upright or has
    /// no texture.
    bool PixelPanel(const Mapping& map, const Rect& local, float radius, Color color);
    /// Screen pixels per unit of a graphic's own space (for the size text is rendered at).
    float PixelsPerUnit(const Mapping& map, const Rect& local) const;
    void DrawConfetti();

    Painter& painter_;
    TextureCache& textures_;
    FontCache& fonts_;
    int drawn_ = 0;
    CanvasConfetti confetti_;
};

}  // namespace engine
