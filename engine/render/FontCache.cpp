/*
 * Finds font files, opens them through SDL_ttf, and serves text measurements and rendered strings
 * from three caches. A request goes from the current family to a file (FileFor), from the file to
 * an open font (Font), and from there to a width or a texture. Use sets the family that the next
 * calls read, so it has to come before them. EndFrame advances the frame counter by which unused
 * strings age; files and fonts stay until the cache is destroyed.
 */
#include "engine/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/ui/TextMetrics.h"

namespace engine {
namespace {
constexpr int kMaxSize = 400;
int ClampSize(int s) { return std::clamp(s, 1, kMaxSize); }
}  // namespace

std::vector<std::filesystem::path> FontCache::DefaultDirs() {
    return {std::filesystem::path(VQ_ASSETS_DIR) / "Fonts", "/usr/share/fonts/truetype/dejavu",
            "/usr/share/fonts/truetype"};
}

FontCache::FontCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> searchDirs)
    : renderer_(renderer), dirs_(std::move(searchDirs)) {
    // Remembered so that the destructor calls TTF_Quit only to match a successful TTF_Init.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) Debug::LogWarning(std::string("The font engine did not start: ") + TTF_GetError());
    std::error_code ec;
    for (auto& d : dirs_) {
        auto p = d / "DejaVuSans.ttf";
        if (std::filesystem::is_regular_file(p, ec)) {
            regularFile_ = p;
            break;
        }
    }
    // Clearing the path when the font engine failed makes available() false, and Render then
    // returns early even though a file exists.
    if (regularFile_.empty() || !ttfStarted_) {
        regularFile_.clear();
        Debug::LogWarning("No font found (DejaVuSans.ttf); labels are not drawn");
    }
}

// Fonts must be closed before TTF_Quit, and the textures belong to the renderer, so the renderer
// has to outlive this cache.
FontCache::~FontCache() {
    for (auto& [k, e] : strings_)
        if (e.rendered.texture) SDL_DestroyTexture(e.rendered.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

// Directories are tried in order, and within each one the bold file comes before the regular one.
// A regular file in an earlier directory therefore wins over a bold file in a later one, and is
// thickened synthetically. The answer is remembered per family and weight, fallbacks included, so
// a font file added later is not noticed for a name already asked.
FontCache::FontFile FontCache::FileFor(bool bold) {
    auto key = std::make_pair(family_, bold);
    if (auto it = files_.find(key); it != files_.end()) return it->second;
    FontFile out{regularFile_, bold};
    std::error_code ec;
    // A family name is a file name without folders; anything else is not looked up.
    bool plain = !family_.empty() && family_.find('/') == std::string::npos && family_.find('\\') == std::string::npos &&
                 family_ != "." && family_ != "..";
    if (plain) {
        bool found = false;
        for (auto& d : dirs_) {
            if (bold) {
                auto b = d / (family_ + "-Bold.ttf");
                if (std::filesystem::is_regular_file(b, ec)) {
                    out = {b, false};
                    found = true;
                    break;
                }
            }
            auto r = d / (family_ + ".ttf");
            if (std::filesystem::is_regular_file(r, ec)) {
                out = {r, bold};
                found = true;
                break;
            }
        }
        // The fallback family still has its own bold file.
        if (!found && bold && !regularFile_.empty()) {
            auto b = regularFile_.parent_path() / "DejaVuSans-Bold.ttf";
            if (std::filesystem::is_regular_file(b, ec)) out = {b, false};
        }
    }
    files_[key] = out;
    return out;
}

// The returned font stays owned by the cache, so callers must not close it. Size is clamped before
// the key is built, so sizes 500 and 400 share one font.
TTF_Font* FontCache::Font(const FontFile& file, int size, bool italic) {
    if (file.path.empty()) return nullptr;
    size = ClampSize(size);
    int style = (file.syntheticBold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    auto key = std::make_tuple(file.path.string(), size, style);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.path.string().c_str(), size);
    if (!f) {
        Debug::LogWarning("Cannot open the font " + file.path.string() + ": " + TTF_GetError());
    } else {
        TTF_SetFontStyle(f, style);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so the same file, size and style is neither retried nor
    // logged again.
    fonts_[key] = f;
    return f;
}

float FontCache::Width(std::string_view text, const RichText::Style& style) {
    TTF_Font* f = Font(FileFor(style.bold), style.size, style.italic);
    if (!f || text.empty()) return TextMetrics::Estimate(text, ClampSize(style.size), style.bold, 1.0f).x;
    int w = 0, h = 0;
    // SDL_ttf wants a terminated string, which a string_view does not promise.
    std::string s(text);
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return TextMetrics::Estimate(text, style.size, style.bold, 1.0f).x;
    // The font is opened at the clamped size; a larger nominal size scales the measure.
    return static_cast<float>(w) * style.size / ClampSize(style.size);
}

float FontCache::LineHeight(int size) {
    TTF_Font* f = Font(FileFor(false), size, false);
    if (!f) return size * 1.2f;
    return static_cast<float>(TTF_FontLineSkip(f)) * size / ClampSize(size);
}

float FontCache::Ascent(int size) {
    TTF_Font* f = Font(FileFor(false), size, false);
    if (!f) return size * 0.95f;
    return static_cast<float>(TTF_FontAscent(f)) * size / ClampSize(size);
}

// An empty line adds height but no width, so "A\n" counts as two lines. Spacing applies only
// between lines: three lines of height 20 at spacing 1.5 give 20 + 2 * 30 = 80.
Vector2 FontCache::Measure(std::string_view text, int size, bool bold, float lineSpacing) {
    if (text.empty()) return {};
    RichText::Style st;
    st.size = size;
    st.bold = bold;
    float widest = 0;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        widest = std::max(widest, line.empty() ? 0.0f : Width(line, st));
        ++lines;
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    float lh = LineHeight(size);
    return {widest, lh + (lines - 1) * lh * lineSpacing};
}

// The result's texture is borrowed: it lives until EndFrame drops the string, so callers should
// ask again each frame instead of keeping it. Asking also refreshes the entry's frame stamp, which
// is what keeps it alive.
FontCache::Rendered FontCache::Render(std::string_view text, bool bold, bool italic, int pixelSize) {
    if (text.empty() || regularFile_.empty()) {
        if (!text.empty() && !warned_) {
            warned_ = true;
            Debug::LogWarning("A label could not be drawn: no font");
        }
        return {};
    }
    pixelSize = ClampSize(pixelSize);
    auto key = std::make_tuple(family_, bold, italic, pixelSize, std::string(text));
    if (auto it = strings_.find(key); it != strings_.end()) {
        it->second.lastFrame = frame_;
        return it->second.rendered;
    }
    Rendered r;
    r.pixelSize = pixelSize;
    if (TTF_Font* f = Font(FileFor(bold), pixelSize, italic)) {
        std::string s(text);
        if (SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{255, 255, 255, 255})) {
            r.texture = SDL_CreateTextureFromSurface(renderer_, surf);
            r.width = surf->w;
            r.height = surf->h;
            SDL_FreeSurface(surf);
            if (r.texture) {
                SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeLinear);
            } else {
                r = {};
            }
        }
    }
    // Failures are stored as well, without a texture. A string that is still asked for every frame
    // keeps its failed entry and is not rendered again.
    strings_[key] = {r, frame_};
    return r;
}

void FontCache::EndFrame() {
    ++frame_;
    for (auto it = strings_.begin(); it != strings_.end();) {
        // A string last asked for in frame 10 is freed when the counter reaches 101. The sum
        // stands on the left because the counter is unsigned, and subtracting 90 would wrap during
        // the first frames.
        if (it->second.lastFrame + 90 < frame_) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = strings_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
