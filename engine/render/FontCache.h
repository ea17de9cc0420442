#pragma once
// Fonts by name (assets/Fonts, then the system's DejaVu fonts, DejaVuSans when a name is unknown), their
// measurements for layouts, and rendered strings kept as textures while they are drawn. A bold style uses the
// family's bold file when there is one; italics are slanted by the font engine. Without any font file, text
// is measured by the estimate and not drawn (logged once).

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache : public TextLayout::Metrics {
public:
    /// A string rendered white at a pixel size; colour it with the vertex colour.
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        /// The pixel size it was rendered at (sizes above the largest one are rendered at that).
        int pixelSize = 0;
    };

    explicit FontCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> searchDirs = DefaultDirs());
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    static std::vector<std::filesystem::path> DefaultDirs();
    /// Whether any font file was found.
    bool available() const { return !regularFile_.empty(); }

    /// The font family drawn next (a label's font name).
    void Use(const std::string& family) { family_ = family; }
    const std::string& family() const { return family_; }

    // Measurements at the nominal size, in pixels of that size.
    float Width(std::string_view text, const RichText::Style& style) override;
    float LineHeight(int size) override;
    float Ascent(int size) override;
    /// Width and height of plain lines (split at '\n'), as layouts ask.
    Vector2 Measure(std::string_view text, int size, bool bold, float lineSpacing);

    /// The string rendered at `pixelSize` in the current family; an empty result when nothing can be drawn.
    Rendered Render(std::string_view text, bool bold, bool italic, int pixelSize);
    /// Frees the strings that were not drawn during the last frames.
    void EndFrame();
    std::size_t cachedStrings() const { return strings_.size(); }

private:
    struct FontFile {
        std::filesystem::path path;
        bool syntheticBold = false;
    };
    FontFile FileFor(bool bold);
    /// The file opened at a size and style (one font object per style, so switching never empties a cache).
    TTF_Font* Font(const FontFile& file, int size, bool italic);

    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> dirs_;
    std::filesystem::path regularFile_;
    std::string family_ = "DejaVuSans";
    std::map<std::pair<std::string, bool>, FontFile> files_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    struct StringEntry {
        Rendered rendered;
        std::uint64_t lastFrame = 0;
    };
    std::map<std::tuple<std::string, bool, bool, int, std::string>, StringEntry> strings_;
    std::uint64_t frame_ = 0;
    bool ttfStarted_ = false;
    bool warned_ = false;
};

}  // namespace engine
