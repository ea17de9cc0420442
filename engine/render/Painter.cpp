/*
 * Collects vertices in batch_ and hands them to SDL in one geometry call. Triangles and Fan only
 * append, sending the batch early when the texture changes; Clear, SetClip and Copy flush first so
 * that drawing order is kept. Begin must open a frame, since it reads the size used to flip y, and
 * it drops whatever is still batched. The last shapes of a frame therefore need a Flush of their
 * own.
 */
#include "engine/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
inline std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) { Begin(); }

void Painter::Begin() {
    drawn_ = 0;
    batch_.clear();
    batchTexture_ = nullptr;
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    // SDL reports 0 by 0 when no logical size is set; a screen unit is then one output pixel.
    if (lw > 0 && lh > 0) {
        float sx = 1, sy = 1;
        SDL_RenderGetScale(renderer_, &sx, &sy);
        size_ = {float(lw), float(lh)};
        scale_ = std::min(sx, sy);
    } else {
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        size_ = {float(ow), float(oh)};
        scale_ = 1.0f;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::Clear(Color c) {
    Flush();
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderClear(renderer_);
}

void Painter::SetClip(const Rect* r) {
    // The clip acts when geometry is sent, so earlier triangles must go out under the old one.
    Flush();
    if (!r) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Rounded outward to keep partly covered pixels: 10.2 to 20.1 becomes 10 to 21.
    int x0 = static_cast<int>(std::floor(r->xMin()));
    int x1 = static_cast<int>(std::ceil(r->xMax()));
    int top = static_cast<int>(std::floor(size_.y - r->yMax()));
    int bottom = static_cast<int>(std::ceil(size_.y - r->yMin()));
    // An empty clip would lift the limit in SDL; keep one pixel off-screen instead.
    SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void Painter::Add(const Vertex& v) {
    batch_.push_back({v.position.x, size_.y - v.position.y, Byte(v.color.r), Byte(v.color.g), Byte(v.color.b),
                      Byte(v.color.a), v.uv.x, 1.0f - v.uv.y});
}

void Painter::Triangles(std::span<const Vertex> vertices, SDL_Texture* texture) {
    if (vertices.size() < 3) return;
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    // Leftover vertices are ignored: 8 vertices draw two triangles.
    std::size_t n = vertices.size() - vertices.size() % 3;
    for (std::size_t i = 0; i < n; ++i) Add(vertices[i]);
}

void Painter::Fan(std::span<const Vertex> polygon, SDL_Texture* texture) {
    if (polygon.size() < 3) return;
    if (texture != batchTexture_) {
        Flush();
        batchTexture_ = texture;
    }
    // Five points give 0-1-2, 0-2-3 and 0-3-4.
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        Add(polygon[0]);
        Add(polygon[i]);
        Add(polygon[i + 1]);
    }
}

void Painter::Copy(SDL_Texture* texture, const Rect& r, float alpha) {
    if (!texture) return;
    Flush();
    SDL_SetTextureAlphaMod(texture, Byte(alpha));
    const SDL_FRect dst{r.xMin(), size_.y - r.yMax(), r.width, r.height};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
    drawn_ += 2;
}

void Painter::Flush() {
    if (batch_.empty()) return;
    const Raw& first = batch_.front();
    // Position, colour and uv are interleaved in Raw, so all three share one stride.
    SDL_RenderGeometryRaw(renderer_, batchTexture_, &first.x, sizeof(Raw), reinterpret_cast<const SDL_Color*>(&first.r),
                          sizeof(Raw), &first.u, sizeof(Raw), static_cast<int>(batch_.size()), nullptr, 0, 0);
    drawn_ += static_cast<int>(batch_.size() / 3);
    batch_.clear();
}

}  // namespace engine
