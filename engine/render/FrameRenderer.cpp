/*
 * Runs one frame from canvas layout to the final flush, tying together the painter, caches,
 * rasterizer, scene and UI renderers. Draw has the scene renderer fill a software raster, which
 * ShowScene copies through a streaming texture, and the UI follows on top. The SDL renderer is
 * only borrowed and must outlive this object.
 */
#include "engine/render/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

FrameRenderer::FrameRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), painter_(renderer), textures_(renderer), fonts_(renderer), scene_(textures_),
      ui_(painter_, textures_, fonts_) {
    if (fonts_.available())
        TextMetrics::SetMeasure([this](std::string_view text, int size, bool bold, float lineSpacing) {
            // Measuring switches the family of the shared cache, so drawing in another family
            // needs its own Use call afterwards.
            fonts_.Use("DejaVuSans");
            return fonts_.Measure(text, size, bold, lineSpacing);
        });
}

FrameRenderer::~FrameRenderer() {
    // The measuring function holds this object's address, so it is removed before the fonts go
    // away.
    TextMetrics::SetMeasure({});
    if (sceneTexture_) SDL_DestroyTexture(sceneTexture_);
    textures_.Clear();
}

Camera* FrameRenderer::ViewCamera() {
    if (Camera* c = Camera::main()) return c;
    auto all = Camera::allCameras();
    return all.empty() ? nullptr : all.front();
}

void FrameRenderer::ShowScene() {
    // The texture is rebuilt only when the raster's size changes. After a failed creation it stays
    // null, so the next frame tries again.
    if (!sceneTexture_ || sceneW_ != raster_.width() || sceneH_ != raster_.height()) {
        if (sceneTexture_) SDL_DestroyTexture(sceneTexture_);
        sceneW_ = raster_.width();
        sceneH_ = raster_.height();
        sceneTexture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, sceneW_, sceneH_);
        if (!sceneTexture_) {
            Debug::LogWarning(std::string("No 3D view: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(sceneTexture_, SDL_BLENDMODE_NONE);
    }
    // The pitch is in bytes, four per pixel: a row of 640 pixels takes 2560.
    SDL_UpdateTexture(sceneTexture_, nullptr, raster_.pixels(), sceneW_ * 4);
    Vector2 size = painter_.size();
    SDL_Rect dst{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
    SDL_RenderCopy(renderer_, sceneTexture_, nullptr, &dst);
}

void FrameRenderer::Draw() {
    Canvas::ForceUpdateCanvases();
    painter_.Begin();
    Vector2 size = painter_.size();
    painter_.Clear(Color::black());

    Renderer::RefreshVisibility();
    Camera* camera = ViewCamera();
    // Stays empty without a camera, and the UI then receives a null view.
    std::optional<ViewProjection> view;
    if (camera) {
        float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
        view = ViewProjection::Of(*camera, sw, sh);
        // Rendered at the output's own pixel size (never above the screen's).
        float k = std::min(1.0f, painter_.pixelScale());
        // A drawing area 1280 wide gives 640 at pixel scale 0.5, but stays 1280 at scale 2. The
        // floor of 1 keeps a tiny area from asking for an empty raster.
        int w = std::max(1, static_cast<int>(std::lround(size.x * k)));
        int h = std::max(1, static_cast<int>(std::lround(size.y * k)));
        if (raster_.width() != w || raster_.height() != h) raster_.Resize(w, h);
        scene_.Draw(*view, camera->backgroundColor(), raster_, Time::deltaTime(), Time::unscaledDeltaTime());
        ShowScene();
    }
    ui_.UpdateEffects(Time::deltaTime(), Time::unscaledDeltaTime());
    ui_.Draw(view ? &*view : nullptr, static_cast<double>(Time::unscaledTime()));
    ui_.DrawImmediateLabels();
    painter_.Flush();
    // Ageing waits until after the flush, so string textures are not freed while the frame is
    // still being drawn.
    fonts_.EndFrame();
    textures_.EndFrame();
}

}  // namespace engine
