#pragma once
// A shape of the Body2D on the same object: a circle, a box or a convex polygon, in canvas units relative to
// the object's origin. A sensor (trigger) reports overlaps and does not push. Without an attached Body2D on the
// object the collider takes no part in the world.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class b2Fixture;
class b2Shape;

namespace engine {

class Body2D;

enum class Shape2D { None, Circle, Box, Polygon };

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Shape2D shape() const { return shape_; }
    /// A radius above zero; otherwise std::invalid_argument.
    void SetCircle(float radius, Vector2 offset = {});
    /// A size above zero on both axes, turned by angle degrees about its centre; otherwise std::invalid_argument.
    void SetBox(Vector2 size, Vector2 offset = {}, float angle = 0.0f);
    /// Three to eight points of a convex outline with some area; otherwise std::invalid_argument.
    void SetPolygon(const std::vector<Vector2>& points);
    float radius() const { return radius_; }
    Vector2 size() const { return size_; }
    Vector2 offset() const { return offset_; }

    bool isTrigger() const { return trigger_; }
    void SetIsTrigger(bool on);
    float density() const { return density_; }
    void SetDensity(float density);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    /// The body this collider is a shape of, or none when it is not in a world.
    Body2D* attachedBody() const;

    /// Puts the shape back into the body.
    void OnEnable() override;
    /// Takes the shape out of the body (its contacts end).
    void OnDisable() override;

private:
    friend class Body2D;
    friend class PhysicsWorld2D;

    void Rebuild();
    void DropFixture();
    /// The Box2D shape in metres, for the world's scale.
    std::unique_ptr<b2Shape> MakeShape(float unitsPerMetre) const;

    Shape2D shape_ = Shape2D::None;
    float radius_ = 0.0f;
    Vector2 size_;
    Vector2 offset_;
    float angle_ = 0.0f;
    std::vector<Vector2> points_;
    bool trigger_ = false;
    float density_ = 1.0f;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Body2D* body_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    std::uint64_t serial_ = 0;
};

/// What one side of a touching pair sees: the other's collider and body, its own collider, and the speed
/// at which they met (canvas units per second, the other's velocity less its own).
struct Collision2D {
    Collider2D* collider = nullptr;
    Body2D* body = nullptr;
    Collider2D* otherCollider = nullptr;
    Vector2 relativeVelocity;
};

}  // namespace engine
