/*
 * Gives each object an id and a shared life token, and passes destruction on to the engine.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {
std::atomic<std::int64_t> g_nextId{1};
}

Object::Object() : life_(std::make_shared<LifeToken>(LifeToken{this})), id_(g_nextId++) {}

// Handles share this token, so clearing it makes them all read as none.
Object::~Object() { life_->target = nullptr; }

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    Engine& e = Engine::Current();
    if (delay > 0.0f) {
        // At time 10 a delay of 2.5 is stored as 12.5. The Ref reads as none if the object is
        // freed earlier.
        e.timedDestroys_.push_back({e.time_.time + delay, Ref<Object>(obj)});
        return;
    }
    e.MarkDestroy(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + go->name);
        return;
    }
    go->persistent_ = true;
}

}  // namespace engine
