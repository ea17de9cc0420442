/*
 * Copies what a renderer has drawn into memory and answers questions about the copy. Read stores
 * the pixels with two sizes, the picture's in output pixels and the screen's in engine units. The
 * screen lookups scale from one to the other and flip y, because rows are stored from the top
 * down. An empty pixel buffer stands for a failed read, and the lookups check for it or for a
 * screen size of zero first.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <unordered_set>

namespace engine {

Screenshot Screenshot::Read(SDL_Renderer* renderer) {
    Screenshot s;
    SDL_RenderFlush(renderer);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer, &viewport);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // With a logical size set, SDL reports the viewport in logical units, so the scale turns it
    // into output pixels: 800x600 at scale 1.8 becomes 1440x1080.
    int w = lw > 0 ? static_cast<int>(std::lround(viewport.w * sx)) : ow;
    int h = lh > 0 ? static_cast<int>(std::lround(viewport.h * sy)) : oh;
    w = std::min(w, ow);
    h = std::min(h, oh);
    if (w <= 0 || h <= 0) return s;
    s.pixels_.resize(static_cast<std::size_t>(w) * h);
    // The sizes are stored only after a successful read, so a failure leaves a picture of zero
    // size.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s.pixels_.data(), w * 4) != 0) {
        s.pixels_.clear();
        return s;
    }
    s.width_ = w;
    s.height_ = h;
    s.screen_ = lw > 0 ? Vector2(float(lw), float(lh)) : Vector2(float(ow), float(oh));
    return s;
}

Color32 Screenshot::At(int x, int y) const {
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    std::uint32_t p = pixels_[static_cast<std::size_t>(y) * width_ + x];
    return {std::uint8_t(p & 0xFF), std::uint8_t((p >> 8) & 0xFF), std::uint8_t((p >> 16) & 0xFF),
            std::uint8_t(p >> 24)};
}

Color32 Screenshot::AtScreen(Vector2 p) const {
    if (screen_.x <= 0 || screen_.y <= 0) return {};
    int x = static_cast<int>(std::floor(p.x / screen_.x * width_));
    // The bottom edge, y = 0, gives a row equal to the height, one past the last; At clamps it
    // back.
    int y = static_cast<int>(std::floor((screen_.y - p.y) / screen_.y * height_));
    return At(x, y);
}

int Screenshot::CountNear(const Rect& r, Color32 c, int tolerance) const {
    if (pixels_.empty() || screen_.x <= 0) return 0;
    // Starts round down and ends round up, so partly covered pixels count. The rectangle's top
    // gives the first row: with a screen 100 high and 200 rows, y from 10 to 20 covers rows 160 to
    // 179.
    int x0 = std::max(0, static_cast<int>(std::floor(r.xMin() / screen_.x * width_)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(r.xMax() / screen_.x * width_)));
    int y0 = std::max(0, static_cast<int>(std::floor((screen_.y - r.yMax()) / screen_.y * height_)));
    int y1 = std::min(height_, static_cast<int>(std::ceil((screen_.y - r.yMin()) / screen_.y * height_)));
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color32 p = At(x, y);
            if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance)
                ++n;
        }
    return n;
}

std::size_t Screenshot::DistinctColors() const {
    std::unordered_set<std::uint32_t> seen;
    for (std::uint32_t p : pixels_) {
        // Alpha is forced to full, so colours differing only in alpha count as one. Counting stops
        // at 4097, which therefore means "more than 4096".
        seen.insert(p | 0xFF000000u);
        if (seen.size() > 4096) break;
    }
    return seen.size();
}

bool Screenshot::SavePng(const std::filesystem::path& file) const {
    if (pixels_.empty()) return false;
    // The surface borrows the pixel buffer, so freeing it leaves the pixels with this object.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_, height_,
                                                         32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
