#pragma once
// Base of everything drawn on a canvas: a colour, whether pointers can hit it, and the tint a control's state
// (pressed, disabled) lays over it. The drawing layer draws graphics in InDrawOrder() with
// color() * tint() and the alpha of the canvas groups above (EffectiveAlpha()), clipped to ClipRect().

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    /// The state colour of the control that uses this graphic (white when none).
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    /// The colour's alpha times the tint's and the canvas groups' above.
    float EffectiveAlpha() const;
    /// The screen rectangle the masks above leave visible; false when there is no mask.
    bool ClipRect(Rect& clip) const;
    /// Whether a screen point hits this graphic (inside its rectangle and inside its masks).
    bool Raycast(Vector2 screen) const;

    /// Width and height the graphic would like to have (layouts read it); zero by default.
    virtual Vector2 preferredSize() const { return {}; }

    /// Every active, enabled graphic on an active canvas, first drawn first: canvases by sorting order,
    /// then the tree in sibling order.
    static std::vector<Graphic*> InDrawOrder();

protected:
    Graphic() = default;

private:
    mutable Ref<RectTransform> rect_;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
