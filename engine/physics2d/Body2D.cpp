/*
 * Ties an object's transform to a Box2D body. Attach creates the body from the stored settings and
 * has the object's colliders build their shapes; from then on the world calls SyncIn before each
 * step and SyncOut after it. Setters store their value and also forward it when a body exists, so
 * they work before Attach too. Lengths are divided by unitsPerMetre and angles by kDegPerRad on
 * the way into Box2D, and multiplied on the way out.
 */
#include "engine/physics2d/Body2D.h"

#include <cmath>
#include <numbers>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace engine {

namespace {

constexpr float kDegPerRad = 180.0f / std::numbers::pi_v<float>;

b2BodyType Native(BodyType2D t) {
    switch (t) {
        case BodyType2D::Static: return b2_staticBody;
        case BodyType2D::Kinematic: return b2_kinematicBody;
        case BodyType2D::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}

/// The turn about z of a transform, in degrees.
float AngleOf(const Transform& t) {
    Vector3 e = t.eulerAngles();
    return e.z;
}

/// Where the transform is in the world's frame.
Vector3 InFrame(const PhysicsWorld2D& w, const Transform& t) {
    Transform* f = w.frame();
    return f ? f->InverseTransformPoint(t.position()) : t.position();
}

void PlaceInFrame(const PhysicsWorld2D& w, Transform& t, Vector3 p) {
    Transform* f = w.frame();
    t.SetPosition(f ? f->TransformPoint(p) : p);
}

// Ignores z, so a change of depth alone does not count as a move. The tolerance absorbs rounding
// from the conversion into the frame.
bool Moved(Vector3 a, Vector3 b) { return std::fabs(a.x - b.x) > 1e-4f || std::fabs(a.y - b.y) > 1e-4f; }

}  // namespace

Body2D::~Body2D() { Detach(); }

void Body2D::Attach(std::shared_ptr<PhysicsWorld2D> world) {
    // The argument holds its own reference, so attaching again to the same world cannot free it
    // here. A null world only detaches.
    Detach();
    if (!world) return;
    world_ = std::move(world);
    Transform* t = transform();
    placed_ = InFrame(*world_, *t);
    placedAngle_ = AngleOf(*t);
    float s = world_->unitsPerMetre();
    b2BodyDef def;
    def.type = Native(type_);
    // At 100 units per metre, x = 250 becomes 2.5 metres.
    def.position.Set(placed_.x / s, placed_.y / s);
    def.angle = placedAngle_ / kDegPerRad;
    def.gravityScale = gravityScale_;
    def.fixedRotation = fixedRotation_;
    def.linearVelocity.Set(pendingVelocity_.x / s, pendingVelocity_.y / s);
    def.angularVelocity = pendingAngular_ / kDegPerRad;
    def.enabled = isActiveAndEnabled();
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world_->world_->CreateBody(&def);
    // Read back from the body, so that the exact comparison in SyncOut holds until Box2D really
    // moves it.
    placedMetres_ = body_->GetPosition();
    placedRadians_ = body_->GetAngle();
    world_->bodies_.emplace_back(this);
    // Must come after body_ is set, because Rebuild does nothing while the body is null.
    for (auto& c : gameObject()->components())
        if (auto* col = dynamic_cast<Collider2D*>(c.get())) col->Rebuild();
}

void Body2D::Detach() {
    if (!body_) return;
    // DestroyBody frees the fixtures as well, so the colliders let go of theirs first and cannot
    // destroy them a second time.
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->body_ = nullptr;
    }
    colliders_.clear();
    // The pairs it was in end here; their exits go out after the next step while both sides live.
    world_->world_->DestroyBody(body_);
    body_ = nullptr;
    // Comes last, since this may be the reference that keeps the Box2D world alive.
    world_.reset();
}

void Body2D::SetType(BodyType2D type) {
    type_ = type;
    if (body_) body_->SetType(Native(type));
}

Vector2 Body2D::velocity() const {
    // While attached this field holds the last value set, not the simulated one, and that value is
    // what is returned again after Detach.
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    float s = world_->unitsPerMetre();
    return {v.x * s, v.y * s};
}

void Body2D::SetVelocity(Vector2 v) {
    pendingVelocity_ = v;
    if (!body_) return;
    float s = world_->unitsPerMetre();
    body_->SetLinearVelocity(b2Vec2(v.x / s, v.y / s));
}

float Body2D::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * kDegPerRad : pendingAngular_; }

void Body2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngular_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond / kDegPerRad);
}

void Body2D::AddImpulse(Vector2 impulse) {
    // Without a body the impulse is lost; unlike a velocity, it is not kept for Attach.
    if (!body_) return;
    float s = world_->unitsPerMetre();
    body_->ApplyLinearImpulseToCenter(b2Vec2(impulse.x / s, impulse.y / s), true);
}

void Body2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Body2D::SetFixedRotation(bool on) {
    fixedRotation_ = on;
    if (body_) body_->SetFixedRotation(on);
}

float Body2D::mass() const { return body_ ? body_->GetMass() : 0.0f; }

bool Body2D::awake() const { return body_ && body_->IsAwake(); }

void Body2D::OnEnable() {
    if (body_) body_->SetEnabled(true);
}

void Body2D::OnDisable() {
    if (body_) body_->SetEnabled(false);
}

void Body2D::SyncIn() {
    if (!body_) return;
    Transform* t = transform();
    Vector3 p = InFrame(*world_, *t);
    float angle = AngleOf(*t);
    // Writing an unchanged place back would wake the body on every step and feed rounding into it.
    if (!Moved(p, placed_) && std::fabs(angle - placedAngle_) < 1e-3f) return;
    float s = world_->unitsPerMetre();
    body_->SetTransform(b2Vec2(p.x / s, p.y / s), angle / kDegPerRad);
    // SetTransform leaves a sleeping body asleep, so it would hang at its new place without this.
    body_->SetAwake(true);
    placedMetres_ = body_->GetPosition();
    placedRadians_ = body_->GetAngle();
    placed_ = p;
    placedAngle_ = angle;
}

void Body2D::SyncOut() {
    if (!body_ || type_ == BodyType2D::Static || !body_->IsEnabled()) return;
    Transform* t = transform();
    float s = world_->unitsPerMetre();
    b2Vec2 p = body_->GetPosition();
    // A body that did not move keeps the transform as code set it (no rounding through metres).
    if (p == placedMetres_ && body_->GetAngle() == placedRadians_) return;
    placedMetres_ = p;
    placedRadians_ = body_->GetAngle();
    Vector3 now = InFrame(*world_, *t);
    // Box2D knows no depth, so the transform keeps its own z.
    placed_ = {p.x * s, p.y * s, now.z};
    PlaceInFrame(*world_, *t, placed_);
    // With fixed rotation the transform's angle stays as code set it; otherwise only the z angle
    // is replaced.
    if (!fixedRotation_) {
        Vector3 e = t->eulerAngles();
        t->SetEulerAngles({e.x, e.y, body_->GetAngle() * kDegPerRad});
    }
    // Read back from the transform, so SyncIn compares like with like whatever form the angle
    // takes there.
    placedAngle_ = AngleOf(*t);
}

}  // namespace engine
