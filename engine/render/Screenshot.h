#pragma once
// The pixels of the drawing area read back from a renderer (before the frame is presented), with lookups by
// the engine's screen coordinates.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

struct SDL_Renderer;

namespace engine {

class Screenshot {
public:
    /// Reads the drawing area (the letterboxed part of the output); an empty picture when reading fails.
    static Screenshot Read(SDL_Renderer* renderer);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    /// The pixel at output coordinates (top-left origin).
    Color32 At(int x, int y) const;
    /// The pixel under a screen point (engine coordinates, bottom-left origin); clamped to the picture.
    Color32 AtScreen(Vector2 screen) const;
    /// How many pixels of a screen rectangle are within `tolerance` (0-255 per channel) of a colour.
    int CountNear(const Rect& screenRect, Color32 color, int tolerance) const;
    /// How many distinct colours the picture has (a blank picture has one).
    std::size_t DistinctColors() const;
    /// Writes the picture as a PNG; false when it cannot.
    bool SavePng(const std::filesystem::path& file) const;

private:
    int width_ = 0, height_ = 0;
    /// The screen size the picture covers.
    Vector2 screen_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
