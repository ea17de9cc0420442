/*
 * Builds small physics scenes for tests. The helpers create a named object, place it and add its
 * collider, with a Rigidbody only for balls, while Steps moves the engine on by a constant 0.02 s
 * at a time. Objects given a log write their contact callbacks into one shared journal, so a test
 * can check the order of events across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

/// Writes every contact moment it receives into a shared list as "self:Moment:other".
class ContactLog : public engine::Component {
public:
    // Not owned. While it is null, Note drops the text, but collisions still fills.
    std::vector<std::string>* out = nullptr;
    std::vector<engine::Collision> collisions;

    void OnTriggerEnter(engine::Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerExit(engine::Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        collisions.push_back(c);
        Note("CollisionEnter", c.collider);
    }

private:
    void Note(const char* moment, engine::Collider* other) {
        if (out) out->push_back(name() + ":" + moment + ":" + other->name());
    }
};

/// An engine on the virtual clock with helpers that build bodies; each Steps(n) runs n fixed steps.
class PhysicsTest : public EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    void Steps(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kStep);
    }

    // Has no Rigidbody, so it stands still; size is the full extent, so a height of 0.2 puts the
    // top 0.1 above pos.
    engine::GameObject* Box(const std::string& name, engine::Vector3 pos, engine::Vector3 size, bool trigger = false) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return go;
    }

    // On a flat top at height h the centre comes to rest at h + radius.
    engine::GameObject* Ball(const std::string& name, engine::Vector3 pos, float radius = 0.1f, float mass = 1.0f) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        go->AddComponent<engine::Rigidbody>()->SetMass(mass);
        return go;
    }

    ContactLog* Log(engine::GameObject* go) {
        auto* l = go->AddComponent<ContactLog>();
        l->out = &journal;
        return l;
    }

    std::vector<std::string> journal;
};
