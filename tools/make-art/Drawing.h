#pragma once
// The drawing kit of make-art: colours, an RGBA canvas with shapes blended in at 4 x 4 samples a pixel,
// letters drawn with SDL2_ttf, and the checked path of a picture inside the resources folder.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace art {

namespace fs = std::filesystem;


struct Rgb {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }
inline Rgb Darker(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
inline Rgb Lighter(Rgb c, float k) { return Mix(c, {1, 1, 1, 1}, k); }
/// The colour at t (0 to 1) along a ramp from a lighter shade of c to a darker one.
inline Rgb Ramp(Rgb c, float light, float dark, float t) { return Mix(Lighter(c, light), Darker(c, dark), std::clamp(t, 0.0f, 1.0f)); }
inline const Rgb kWhite{1, 1, 1, 1}, kInk{0.12f, 0.12f, 0.14f, 1};

/// A stable number for a name (FNV-1a).
inline std::uint32_t Hash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

inline Rgb Hsv(float h, float s, float v) {
    h = std::fmod(h, 360.0f) / 60.0f;
    int i = static_cast<int>(h);
    float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

inline Rgb ColorOf(const std::string& name, float s = 0.6f, float v = 0.85f) {
    return Hsv(static_cast<float>(Hash(name) % 360), s, v);
}

using Shape = std::function<bool(float, float)>;

/// An RGBA picture with shapes blended in at 4 x 4 samples a pixel.
class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w) * h) {}
    int w() const { return w_; }
    int h() const { return h_; }

    void Fill(const Shape& inside, const std::function<Rgb(float, float)>& color) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                        if (inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4)) ++hits;
                if (hits) Blend(x, y, color(x + 0.5f, y + 0.5f), hits / 16.0f);
            }
    }
    void Fill(const Shape& inside, Rgb c) {
        Fill(inside, [c](float, float) { return c; });
    }
    void Blend(int x, int y, Rgb c, float coverage) {
        auto& p = px_[static_cast<std::size_t>(y) * w_ + x];
        float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
        float outA = a + p.a * (1 - a);
        if (outA <= 0) return;
        p.r = (c.r * a + p.r * p.a * (1 - a)) / outA;
        p.g = (c.g * a + p.g * p.a * (1 - a)) / outA;
        p.b = (c.b * a + p.b * p.a * (1 - a)) / outA;
        p.a = outA;
    }
    /// Text centred at (cx, cy), `size` pixels high, with a dark shadow when asked.
    void Text(TTF_Font* font, const std::string& text, float cx, float cy, Rgb c, bool shadow = true) {
        if (!font || text.empty()) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return;
        int x0 = static_cast<int>(std::lround(cx - rgba->w / 2.0f)), y0 = static_cast<int>(std::lround(cy - rgba->h / 2.0f));
        auto draw = [&](int dx, int dy, Rgb col) {
            for (int y = 0; y < rgba->h; ++y)
                for (int x = 0; x < rgba->w; ++x) {
                    int tx = x0 + x + dx, ty = y0 + y + dy;
                    if (tx < 0 || ty < 0 || tx >= w_ || ty >= h_) continue;
                    auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
                    if (p[3]) Blend(tx, ty, col, p[3] / 255.0f);
                }
        };
        if (shadow) draw(2, 2, {0, 0, 0, 0.45f});
        draw(0, 0, c);
        SDL_FreeSurface(rgba);
    }
    void Save(const fs::path& file) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w_, h_, 32, SDL_PIXELFORMAT_RGBA32);
        if (!s) throw std::runtime_error(std::string("no picture memory: ") + SDL_GetError());
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const auto& p = px_[static_cast<std::size_t>(y) * w_ + x];
                auto* o = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                auto ch = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
                o[0] = ch(p.r), o[1] = ch(p.g), o[2] = ch(p.b), o[3] = ch(p.a);
            }
        fs::create_directories(file.parent_path());
        bool ok = IMG_SavePNG(s, file.string().c_str()) == 0;
        SDL_FreeSurface(s);
        if (!ok) throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }

private:
    struct Px {
        float r = 0, g = 0, b = 0, a = 0;
    };
    int w_, h_;
    std::vector<Px> px_;
};

inline Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
inline Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) { return ((x - cx) / rx) * ((x - cx) / rx) + ((y - cy) / ry) * ((y - cy) / ry) <= 1; };
}
inline Shape RoundRect(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        if (x < x0 || x > x1 || y < y0 || y > y1) return false;
        float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
    };
}
/// A thick line with round ends.
inline Shape Capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        float dx = bx - ax, dy = by - ay;
        float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy + 1e-9f), 0.0f, 1.0f);
        float px = ax + t * dx - x, py = ay + t * dy - y;
        return px * px + py * py <= r * r;
    };
}
inline Shape And(Shape a, Shape b) {
    return [=](float x, float y) { return a(x, y) && b(x, y); };
}
/// A star with five points around (cx, cy).
inline Shape Star(float cx, float cy, float outer, float inner) {
    return [=](float x, float y) {
        const float pi = 3.14159265f;
        float a = std::atan2(x - cx, cy - y);
        if (a < 0) a += 2 * pi;
        const float sector = 2 * pi / 5, t = std::fmod(a, sector) / sector;
        // The edge runs from a point (outer) to the notch (inner) and back.
        const float k = std::fabs(t - 0.5f) * 2;
        const float r = inner + (outer - inner) * k * k;
        return std::hypot(x - cx, y - cy) <= r;
    };
}

inline std::string Initials(const std::string& name) {
    std::string out;
    bool start = true;
    for (char c : name) {
        if (c == ' ') {
            start = true;
            continue;
        }
        if (start) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = false;
    }
    if (out.size() == 1 && name.size() > 1) out += static_cast<char>(std::tolower(static_cast<unsigned char>(name[1])));
    return out.substr(0, 2);
}

class Fonts {
public:
    explicit Fonts(const std::string& file) : file_(file) {}
    ~Fonts() {
        for (auto& [size, f] : open_) TTF_CloseFont(f);
    }
    TTF_Font* At(int size) {
        for (auto& [s, f] : open_)
            if (s == size) return f;
        TTF_Font* f = TTF_OpenFont(file_.c_str(), size);
        if (!f) throw std::runtime_error("cannot open the font " + file_ + ": " + TTF_GetError());
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        open_.emplace_back(size, f);
        return f;
    }

private:
    std::string file_;
    std::vector<std::pair<int, TTF_Font*>> open_;
};

/// A picture path from a data file: relative, inside the resources folder.
inline fs::path Inside(const fs::path& res, const std::string& path) {
    fs::path p(path);
    if (path.empty() || p.is_absolute()) throw std::runtime_error("not a resource path: \"" + path + "\"");
    for (const auto& part : p)
        if (part == "..") throw std::runtime_error("not a resource path: \"" + path + "\"");
    return res / (path + ".png");
}


}  // namespace art
namespace art {
/// The screens' small pictures (Icons.cpp); returns how many were made.
int MakeIcons(const fs::path& res, Fonts& fonts);
/// The menu reward popups' pictures (RewardArt.cpp).
int MakeRewardArt(const fs::path& res, Fonts& fonts);
/// The character popups' pictures (CharacterPopups.cpp); returns how many were made.
int MakeCharacterPopupArt(const fs::path& res);
/// The battle royale's pictures (Royale.cpp).
int MakeRoyaleArt(const fs::path& res, Fonts& fonts);
/// The coin-drop machine's pictures (MachineArt.cpp).
int MakeMachineArt(const fs::path& res, Fonts& fonts);
/// The friend screen's hearts, slots, shines, keys and emblem (Hearts.cpp); returns how many were made.
int MakeFriendPictures(const fs::path& res);
/// The tournament panel's pictures.
int MakeTournamentArt(const fs::path& res, Fonts& fonts);
/// The magics' pictures on the lane (MagicArt.cpp).
int MakeMagicArt(const fs::path& res);
/// The daily reward's pictures (DailyRewardArt.cpp).
int MakeDailyRewardArt(const fs::path& res, Fonts& fonts);
/// The daily hub's pictures (DailyHubArt.cpp).
int MakeDailyHubArt(const fs::path& res, Fonts& fonts);
/// The drops on the lane (DropArt.cpp).
int MakeDropArt(const fs::path& res, Fonts& fonts);
/// The match stickers and the options panel (StickerArt.cpp).
int MakeStickerArt(const fs::path& res, Fonts& fonts);
/// The store's panels, cards, tiles and icons, and the lucky wheel's pieces, ring, rays, pointer and prizes.
int MakeStoreArt(const fs::path& res, Fonts& fonts);
/// The tutorial match's pictures (TutorialArt.cpp).
int MakeTutorialArt(const fs::path& res, Fonts& fonts);
/// The weekly league's rows, badges and ribbons and the trophy room's trophies (LeagueArt.cpp).
int MakeLeagueArt(const fs::path& res, Fonts& fonts);
/// The Profile tab's, side menu's, rate prompt's and settings panel's pictures (ProfileArt.cpp).
int MakeProfileArt(const fs::path& res, Fonts& fonts);
}  // namespace art
