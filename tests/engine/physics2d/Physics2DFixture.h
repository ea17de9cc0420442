/*
 * Gives the 2D physics tests a world, ready-made objects and a record of what those objects hear.
 * Box and Circle go through Shaped and Body, which assemble an object with a body, a log and a
 * collider and then attach it to the world. Steps advances the engine, and the logs append to one
 * list, so the list shows the order of delivery across objects.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

/// Writes every 2D contact moment it receives into a shared list as "self:Moment:other".
class ContactLog2D : public engine::Component {
public:
    // Not owned. While it is null no text is written, but collisions still fills on each collision
    // enter.
    std::vector<std::string>* out = nullptr;
    std::vector<engine::Collision2D> collisions;

    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const engine::Collision2D& c) override {
        collisions.push_back(c);
        Note("CollisionEnter", c.collider);
    }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CollisionExit", c.collider); }

private:
    void Note(const char* moment, engine::Collider2D* other) {
        if (out) out->push_back(name() + ":" + moment + ":" + other->name());
    }
};

/// An engine on the virtual clock with a world of 100 canvas units per metre stepped by its fixed step.
class Physics2DTest : public EngineTest {
protected:
    // 50 steps make one simulated second, which the tests use to work out expected distances.
    static constexpr float kStep = 0.02f;
    // At 100 units per metre, gravity of 9.81 m/s^2 becomes 981 canvas units/s^2.
    std::shared_ptr<engine::PhysicsWorld2D> world = engine::PhysicsWorld2D::Create(eng, 100.0f);
    std::vector<std::string> events;

    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kStep);
    }

    engine::GameObject* Body(const std::string& name, engine::Vector2 pos, engine::BodyType2D type) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition({pos.x, pos.y, 0.0f});
        go->AddComponent<engine::Body2D>()->SetType(type);
        go->AddComponent<ContactLog2D>()->out = &events;
        return go;
    }
    /// A body of the given type with one collider shaped by `shape`, attached to the world.
    template <class Shape>
    engine::GameObject* Shaped(const std::string& name, engine::Vector2 pos, engine::BodyType2D type, bool trigger,
                               Shape&& shape) {
        auto* go = Body(name, pos, type);
        auto* c = go->AddComponent<engine::Collider2D>();
        shape(*c);
        c->SetIsTrigger(trigger);
        // Attaching comes last, so the body joins with its type, place, shape and trigger flag
        // already set. The order of Box and Circle calls is thus the order of joining, on which
        // the expected event lists depend.
        go->GetComponent<engine::Body2D>()->Attach(world);
        return go;
    }
    engine::GameObject* Box(const std::string& name, engine::Vector2 pos, engine::Vector2 size,
                            engine::BodyType2D type = engine::BodyType2D::Static, bool trigger = false) {
        // Capturing size by reference works because Shaped runs the lambda before it returns.
        return Shaped(name, pos, type, trigger, [&](engine::Collider2D& c) { c.SetBox(size); });
    }
    engine::GameObject* Circle(const std::string& name, engine::Vector2 pos, float radius,
                               engine::BodyType2D type = engine::BodyType2D::Dynamic, bool trigger = false) {
        return Shaped(name, pos, type, trigger, [&](engine::Collider2D& c) { c.SetCircle(radius); });
    }
    static engine::Collider2D* Col(engine::GameObject* go) { return go->GetComponent<engine::Collider2D>(); }
    static engine::Body2D* Bod(engine::GameObject* go) { return go->GetComponent<engine::Body2D>(); }
    static float Y(engine::GameObject* go) { return go->transform()->position().y; }
};
