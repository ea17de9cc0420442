#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Debug.h"

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [path, tex] : textures_)
        if (tex) SDL_DestroyTexture(tex);
    textures_.clear();
    pictures_.clear();
}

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
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&pic->pixels[static_cast<std::size_t>(y) * s->w],
                        static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch,
                        static_cast<std::size_t>(s->w) * 4);
        SDL_FreeSurface(s);
    }
    auto* out = pic.get();
    pictures_[key] = std::move(pic);
    return out;
}

}  // namespace engine
