/*
 * Turns shape settings into a Box2D fixture on the Body2D of the same object. A new shape is
 * checked, stored and passed to Rebuild, which drops the old fixture and makes another if the
 * component is enabled and the body attached. Body2D::Attach calls Rebuild too, so shapes may be
 * set before or after attaching. Trigger, density, friction and bounciness are changed on the
 * existing fixture without a rebuild.
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

namespace {

/// Twice the signed area of the outline; the sign says its winding.
float Area2(const std::vector<Vector2>& pts) {
    // The unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2.
    float a = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vector2& p = pts[i];
        const Vector2& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

// Takes the cross product of the two edges at each corner and wants the sign of the first one
// throughout, so either winding passes.
bool Convex(const std::vector<Vector2>& pts) {
    float sign = 0.0f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Vector2& a = pts[i];
        const Vector2& b = pts[(i + 1) % pts.size()];
        const Vector2& c = pts[(i + 2) % pts.size()];
        float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // Three points nearly in line, or a repeated point, make no usable corner.
        if (std::fabs(cross) < 1e-6f) return false;
        if (sign == 0.0f) sign = cross;
        else if ((cross > 0) != (sign > 0)) return false;
    }
    return true;
}

}  // namespace

Collider2D::~Collider2D() {
    // Needs body_, so it runs before the collider leaves the body's list. Staying listed would
    // leave Detach a dangling pointer.
    DropFixture();
    if (body_) std::erase(body_->colliders_, this);
}

void Collider2D::SetCircle(float radius, Vector2 offset) {
    // Written as a negation to refuse NaN too. Throwing before anything is stored keeps the old
    // shape intact.
    if (!(radius > 0.0f)) throw std::invalid_argument("a circle needs a radius above zero");
    shape_ = Shape2D::Circle;
    radius_ = radius;
    offset_ = offset;
    Rebuild();
}

void Collider2D::SetBox(Vector2 size, Vector2 offset, float angle) {
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) throw std::invalid_argument("a box needs a size above zero");
    shape_ = Shape2D::Box;
    size_ = size;
    offset_ = offset;
    angle_ = angle;
    Rebuild();
}

void Collider2D::SetPolygon(const std::vector<Vector2>& points) {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(b2_maxPolygonVertices))
        throw std::invalid_argument("a polygon needs three to eight points");
    if (std::fabs(Area2(points)) < 1e-4f || !Convex(points))
        throw std::invalid_argument("a polygon must be convex and have an area");
    shape_ = Shape2D::Polygon;
    points_ = points;
    // Polygon points carry their own position and MakeShape adds no offset to them, so an earlier
    // shape's offset is cleared.
    offset_ = {};
    Rebuild();
}

void Collider2D::SetIsTrigger(bool on) {
    trigger_ = on;
    if (fixture_) fixture_->SetSensor(on);
}

void Collider2D::SetDensity(float density) {
    if (!(density >= 0.0f)) throw std::invalid_argument("density must be 0 or more");
    density_ = density;
    if (fixture_) {
        fixture_->SetDensity(density);
        // Box2D does not recompute the body's mass when a fixture's density changes.
        fixture_->GetBody()->ResetMassData();
    }
}

void Collider2D::SetFriction(float friction) {
    if (!(friction >= 0.0f)) throw std::invalid_argument("friction must be 0 or more");
    friction_ = friction;
    if (fixture_) fixture_->SetFriction(friction);
}

void Collider2D::SetBounciness(float bounciness) {
    if (!(bounciness >= 0.0f && bounciness <= 1.0f)) throw std::invalid_argument("bounciness must be within [0, 1]");
    bounciness_ = bounciness;
    if (fixture_) fixture_->SetRestitution(bounciness);
}

// body_ stays set after DropFixture, so fixture_ decides.
Body2D* Collider2D::attachedBody() const { return fixture_ ? body_ : nullptr; }

void Collider2D::OnEnable() { Rebuild(); }

void Collider2D::OnDisable() { DropFixture(); }

std::unique_ptr<b2Shape> Collider2D::MakeShape(float s) const {
    switch (shape_) {
        case Shape2D::Circle: {
            auto c = std::make_unique<b2CircleShape>();
            c->m_radius = radius_ / s;
            c->m_p.Set(offset_.x / s, offset_.y / s);
            return c;
        }
        case Shape2D::Box: {
            auto p = std::make_unique<b2PolygonShape>();
            // SetAsBox takes half sizes: 100 by 50 units at 100 units per metre gives 0.5 and
            // 0.25.
            p->SetAsBox(size_.x / 2 / s, size_.y / 2 / s, b2Vec2(offset_.x / s, offset_.y / s),
                        angle_ * std::numbers::pi_v<float> / 180.0f);
            return p;
        }
        case Shape2D::Polygon: {
            std::vector<b2Vec2> v;
            for (const Vector2& p : points_) v.emplace_back(p.x / s, p.y / s);
            auto p = std::make_unique<b2PolygonShape>();
            // Set builds the hull itself, so points in either winding are fine.
            p->Set(v.data(), static_cast<int32>(v.size()));
            return p;
        }
        case Shape2D::None: break;
    }
    return nullptr;
}

void Collider2D::Rebuild() {
    // Done before the checks, so a collider that fails them ends up without a fixture.
    DropFixture();
    if (shape_ == Shape2D::None || !isActiveAndEnabled() || !gameObject()) return;
    Body2D* body = gameObject()->GetComponent<Body2D>();
    if (!body || !body->body_) return;
    auto shape = MakeShape(body->world_->unitsPerMetre());
    if (!shape) return;
    b2FixtureDef def;
    // CreateFixture copies the shape, so the local one may be freed on return.
    def.shape = shape.get();
    def.density = density_;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = trigger_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture_ = body->body_->CreateFixture(&def);
    body_ = body;
    // DropFixture leaves the collider listed, so a rebuild must not add it twice.
    if (std::find(body->colliders_.begin(), body->colliders_.end(), this) == body->colliders_.end())
        body->colliders_.push_back(this);
    // PhysicsWorld2D orders pairs and results by this number. Box2D makes contacts during its
    // step, not in CreateFixture, so the number is in place before Began reads it.
    serial_ = body->world_->NextSerial();
}

void Collider2D::DropFixture() {
    // With no live body the fixture is already gone, and only the pointer is cleared.
    if (!fixture_ || !body_ || !body_->body_) {
        fixture_ = nullptr;
        return;
    }
    // The pairs it was in end here; their exits go out after the next step while both sides live.
    body_->body_->DestroyFixture(fixture_);
    fixture_ = nullptr;
}

}  // namespace engine
