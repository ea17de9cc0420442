#pragma once
// A light: its kind, colour, intensity and range, kept for the drawing layer.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Light : public Component {
public:
    enum class Type { Directional, Point, Spot };

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i < 0 ? 0 : i; }
    float range() const { return range_; }
    void SetRange(float r) { range_ = r < 0 ? 0 : r; }

private:
    Type type_ = Type::Point;
    Color color_ = Color::white();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
};

}  // namespace engine
