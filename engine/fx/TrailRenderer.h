#pragma once
// A trail behind a moving object: how long its points live, whether it is laying new ones, and the points
// themselves (kept for the drawing layer), sampled once a frame.

#include <vector>

#include "engine/fx/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    struct Point {
        Vector3 position;
        double born;  ///< game time it was laid
    };

    /// Seconds a point lives.
    float time() const { return time_; }
    void SetTime(float t) { time_ = t < 0 ? 0 : t; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    float width() const { return width_; }
    void SetWidth(float w) { width_ = w < 0 ? 0 : w; }
    const std::vector<Point>& points() const { return points_; }
    /// Removes every point (after a teleport).
    void Clear() { points_.clear(); }

    void LateUpdate() override;
    void OnDisable() override {
        Renderer::OnDisable();
        Clear();
    }

private:
    float time_ = 5.0f;
    float width_ = 0.1f;
    bool emitting_ = true;
    std::vector<Point> points_;
};

}  // namespace engine
