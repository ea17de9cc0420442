#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

/// A headless engine drawn by the frame renderer on SDL's software renderer into a 270 x 480 picture (a
/// quarter of the 1080 x 1920 screen), with one screen-space canvas.
class RenderTest : public EngineTest {
protected:
    static constexpr int kWidth = 270, kHeight = 480;

    RenderTest() {
        eng.facts().screenWidth = 1080;
        eng.facts().screenHeight = 1920;
        surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_RenderSetLogicalSize(renderer, 1080, 1920);
        frame = std::make_unique<engine::FrameRenderer>(renderer);
        canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        root = canvas->rectTransform();
    }
    ~RenderTest() override {
        frame.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        std::error_code ec;
        if (!tempDir.empty()) std::filesystem::remove_all(tempDir, ec);
    }

    /// Draws the current state and reads it back.
    engine::Screenshot Shoot() {
        frame->Draw();
        return engine::Screenshot::Read(renderer);
    }
    /// A child rectangle of the given size at an anchored position (centre anchors).
    engine::RectTransform* Box(const char* name, engine::RectTransform* parent, engine::Vector2 size,
                               engine::Vector2 anchored = {}) {
        auto* r = engine::RectTransform::Create(name, parent);
        r->SetSizeDelta(size);
        r->SetAnchoredPosition(anchored);
        return r;
    }
    /// The screen point of a canvas point (relative to the canvas centre).
    engine::Vector2 At(engine::Vector2 canvasPoint) const { return canvas->CanvasToScreenPosition(canvasPoint); }
    /// The screen rectangle of a canvas rectangle given by its centre and size.
    engine::Rect ScreenRect(engine::Vector2 centre, engine::Vector2 size) const {
        engine::Vector2 a = At(centre - size * 0.5f);
        return {a.x, a.y, size.x * canvas->scaleFactor(), size.y * canvas->scaleFactor()};
    }
    /// A PNG of w x h whose upper half is `top` and lower half `bottom`, in a folder removed after the test.
    std::filesystem::path WritePng(const std::string& name, int w, int h, engine::Color32 top, engine::Color32 bottom) {
        if (tempDir.empty()) {
            tempDir = std::filesystem::temp_directory_path() /
                      ("vq-render-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
            std::filesystem::create_directories(tempDir);
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                engine::Color32 c = y < h / 2 ? top : bottom;
                auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        auto path = tempDir / (name + ".png");
        IMG_SavePNG(s, path.string().c_str());
        SDL_FreeSurface(s);
        return path;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<engine::FrameRenderer> frame;
    engine::GameObject* canvasObject;
    engine::Canvas* canvas;
    engine::RectTransform* root;
    std::filesystem::path tempDir;
};

inline bool Near(engine::Color32 p, engine::Color32 q, int tol = 6) {
    return std::abs(p.r - q.r) <= tol && std::abs(p.g - q.g) <= tol && std::abs(p.b - q.b) <= tol;
}
