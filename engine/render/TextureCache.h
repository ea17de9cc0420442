#pragma once
// Pictures read from their files once: as renderer textures for the interface and as pixels in memory for
// the 3D view. A file that is missing or unreadable is none (logged once), and whoever draws it falls back to
// a plain panel.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Rasterizer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture as a texture of the renderer, or none.
    SDL_Texture* Texture(const std::filesystem::path& file);
    /// The picture's pixels, or none.
    const Rasterizer::Picture* Picture(const std::filesystem::path& file);
    /// How many files were asked for and could not be read.
    int failures() const { return failures_; }
    /// Drops every texture (before the renderer goes).
    void Clear();

private:
    /// The file read as RGBA pixels, or none (logged once per file).
    SDL_Surface* Load(const std::filesystem::path& file);

    SDL_Renderer* renderer_;
    std::map<std::string, SDL_Texture*> textures_;
    std::map<std::string, std::unique_ptr<Rasterizer::Picture>> pictures_;
    int failures_ = 0;
};

}  // namespace engine
