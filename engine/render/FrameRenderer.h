#pragma once
// One whole frame on an SDL renderer: the canvases brought up to date, the renderers' visibility pass, the 3D
// view of the main camera (the first camera when none is tagged; black without any) rendered in software at the
// output's pixel size and laid under everything, then the world-space canvases, the screen-space canvases in their order, and the
// immediate-mode labels. While it lives, layouts measure text with its fonts.

#include <memory>

#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiRenderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Camera;

class FrameRenderer {
public:
    explicit FrameRenderer(SDL_Renderer* renderer);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    /// Draws the running engine's frame (without presenting it).
    void Draw();
    /// The camera the 3D view is drawn through, or none.
    static Camera* ViewCamera();

    Painter& painter() { return painter_; }
    FontCache& fonts() { return fonts_; }
    TextureCache& textures() { return textures_; }
    Rasterizer& raster() { return raster_; }
    SceneRenderer& scene() { return scene_; }
    UiRenderer& ui() { return ui_; }

private:
    /// Uploads the 3D picture and lays it over the drawing area.
    void ShowScene();

    SDL_Renderer* renderer_;
    Painter painter_;
    TextureCache textures_;
    FontCache fonts_;
    Rasterizer raster_;
    SceneRenderer scene_;
    UiRenderer ui_;
    SDL_Texture* sceneTexture_ = nullptr;
    int sceneW_ = 0, sceneH_ = 0;
};

}  // namespace engine
