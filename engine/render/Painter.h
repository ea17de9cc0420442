#pragma once
// Draws coloured and textured triangles on an SDL renderer in screen units (the renderer's logical size,
// origin at the bottom left like the engine's screen), batching neighbouring triangles of one texture.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Painter {
public:
    struct Vertex {
        Vector2 position;
        Color color = Color::white();
        /// Texture coordinates, 0,0 at the texture's lower left.
        Vector2 uv;
    };

    explicit Painter(SDL_Renderer* renderer);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    /// Reads the drawing area's size and scale; call at the start of every frame.
    void Begin();
    /// The drawing area in screen units.
    Vector2 size() const { return size_; }
    /// Output pixels per screen unit.
    float pixelScale() const { return scale_; }

    void Clear(Color c);
    /// Limits drawing to a screen rectangle; none lifts the limit.
    void SetClip(const Rect* screenRect);
    /// Three vertices per triangle.
    void Triangles(std::span<const Vertex> vertices, SDL_Texture* texture = nullptr);
    /// A convex polygon (or one seen whole from its first point) as a fan from the first point.
    void Fan(std::span<const Vertex> polygon, SDL_Texture* texture = nullptr);
    /// A whole texture copied upright onto a screen rectangle at an opacity: the renderer's plain copy, which
    /// software drawing does a row at a time where triangles would go a pixel at a time.
    void Copy(SDL_Texture* texture, const Rect& screenRect, float alpha);
    /// Sends the batched triangles to the renderer.
    void Flush();
    /// Triangles sent to the renderer since Begin (for tests and figures).
    int trianglesDrawn() const { return drawn_; }

private:
    void Add(const Vertex& v);

    SDL_Renderer* renderer_;
    Vector2 size_;
    float scale_ = 1.0f;
    struct Raw {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
    };
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<Raw> batch_;
    int drawn_ = 0;
};

}  // namespace engine
