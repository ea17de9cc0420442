#pragma once
// Pictures read from their files once: as renderer textures for the interface and as pixels in memory for
// the 3D view. A file that is missing or unreadable is none (logged once), and whoever draws it falls back to
// a plain panel.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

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
    /// A plain panel of one colour with rounded corners, made at the pixel size it is drawn at, so that drawing
    /// it copies pixels one to one; kept while it is drawn. None for sizes out of reason or when it cannot be made.
    SDL_Texture* Panel(int width, int height, int radius, std::uint32_t rgb);
    /// Frees the panels that were not drawn during the last frames.
    void EndFrame();
    std::size_t cachedPanels() const { return panels_.size(); }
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
    struct PanelEntry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
    };
    std::map<std::tuple<int, int, int, std::uint32_t>, PanelEntry> panels_;
    std::uint64_t frame_ = 0;
    int failures_ = 0;
};

}  // namespace engine
