/*
 * Keeps pictures and rounded panels ready for drawing, so that each is built once and then looked
 * up. Texture and Picture each load a file through Load, one for the renderer and one as pixels in
 * memory, and keep the result, even a null one, until Clear. Panels are drawn here pixel by pixel
 * and age instead: Panel stamps an entry with the current frame, and EndFrame, to be called once
 * per frame, drops those left unused. The cache owns all it returns, so callers must not free it.
 */
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Debug.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// Destroys textures that belong to the renderer, so the cache must be destroyed or cleared before
// the renderer is.
TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [path, tex] : textures_)
        if (tex) SDL_DestroyTexture(tex);
    textures_.clear();
    pictures_.clear();
    for (auto& [key, entry] : panels_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    panels_.clear();
}

SDL_Texture* TextureCache::Panel(int width, int height, int radius, std::uint32_t rgb) {
    if (width < 1 || height < 1 || width > 4096 || height > 4096) return nullptr;
    // Limiting the radius to half the shorter side keeps the clamp ranges below in order, and
    // makes oversized radii share one entry: 40x20 with radius 50 is stored as radius 10.
    radius = std::clamp(radius, 0, std::min(width, height) / 2);
    auto [it, made] = panels_.try_emplace({width, height, radius, rgb});
    it->second.lastFrame = frame_;
    // An entry whose texture could not be made returns null here for as long as it is kept.
    if (!made) return it->second.texture;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    // Each pixel's coverage by the rounded rectangle, from its centre's distance to the nearest arc's centre.
    const float r = static_cast<float>(radius);
    const float x0 = r, x1 = width - r, y0 = r, y1 = height - r;
    const auto red = static_cast<std::uint8_t>(rgb >> 16), green = static_cast<std::uint8_t>(rgb >> 8),
               blue = static_cast<std::uint8_t>(rgb);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        const float py = y + 0.5f, dy = py - std::clamp(py, y0, y1);
        for (int x = 0; x < width; ++x) {
            const float px = x + 0.5f, dx = px - std::clamp(px, x0, x1);
            // With radius 10, a pixel centre 9.5 from the arc's centre is fully covered, one at
            // 9.8 gets 0.7 and one at 10.5 nothing. Radius 0 needs its own case, because the
            // distance is then 0 and the formula would give 0.5 everywhere.
            const float cover = radius > 0 ? std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f) : 1.0f;
            std::uint8_t* p = row + 4 * x;
            p[0] = red;
            p[1] = green;
            p[2] = blue;
            p[3] = static_cast<std::uint8_t>(cover * 255.0f + 0.5f);
        }
    }
    it->second.texture = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (it->second.texture) SDL_SetTextureBlendMode(it->second.texture, SDL_BLENDMODE_BLEND);
    return it->second.texture;
}

void TextureCache::EndFrame() {
    ++frame_;
    std::erase_if(panels_, [this](auto& e) {
        // A panel last asked for at frame 10 is destroyed when the counter reaches 130, so callers
        // should ask again each frame rather than keep the pointer.
        if (frame_ - e.second.lastFrame < 120) return false;
        if (e.second.texture) SDL_DestroyTexture(e.second.texture);
        return true;
    });
}

// The caller must free the returned surface. Converting to RGBA32 gives every picture four bytes
// per pixel, which the row copy in Picture relies on. Both kinds of failure are counted, logged
// and returned as null.
SDL_Surface* TextureCache::Load(const std::filesystem::path& file) {
    SDL_Surface* raw = IMG_Load(file.string().c_str());
    if (!raw) {
        ++failures_;
        Debug::LogWarning("Cannot read the picture " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        ++failures_;
        Debug::LogWarning("Cannot convert the picture " + file.string() + ": " + SDL_GetError());
    }
    return rgba;
}

SDL_Texture* TextureCache::Texture(const std::filesystem::path& file) {
    std::string key = file.string();
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (SDL_Surface* s = Load(file)) {
        tex = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (!tex) {
            ++failures_;
            Debug::LogWarning("Cannot make a texture of " + key + ": " + SDL_GetError());
        } else {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
    }
    // A null is stored too, so a bad file is tried and logged once rather than at every draw.
    textures_[key] = tex;
    return tex;
}

const Rasterizer::Picture* TextureCache::Picture(const std::filesystem::path& file) {
    std::string key = file.string();
    if (auto it = pictures_.find(key); it != pictures_.end()) return it->second.get();
    std::unique_ptr<Rasterizer::Picture> pic;
    if (SDL_Surface* s = Load(file)) {
        pic = std::make_unique<Rasterizer::Picture>();
        pic->width = s->w;
        pic->height = s->h;
        pic->pixels.resize(static_cast<std::size_t>(s->w) * s->h);
        // Rows are copied one at a time because the surface's pitch may include padding, which the
        // tightly packed picture has no room for.
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&pic->pixels[static_cast<std::size_t>(y) * s->w],
                        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                        static_cast<std::size_t>(s->w) * 4);
        SDL_FreeSurface(s);
    }
    // Taken before the move, which leaves pic null. The picture itself stays where it is on the
    // heap, so the pointer holds while other entries are added.
    auto* out = pic.get();
    pictures_[key] = std::move(pic);
    return out;
}

}  // namespace engine
