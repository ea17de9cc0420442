/*
 * Finds a component by the method name it binds and passes the call on to it. The search runs
 * afresh for each call, so components may come and go between two calls.
 */
#include "menu/common/ScreenCalls.h"

#include "engine/core/GameObject.h"

namespace vq {
namespace {

engine::Component* Handler(engine::GameObject* screen, std::string_view method) {
    if (!screen) return nullptr;
    // The first match in component order wins; later components binding the same name are not
    // called.
    for (auto& c : screen->components())
        if (c->HasMethod(method)) return c.get();
    return nullptr;
}

}  // namespace

bool ScreenCalls::Call(engine::GameObject* screen, std::string_view method) {
    engine::Component* c = Handler(screen, method);
    return c && c->CallMethod(method);
}

bool ScreenCalls::Call(engine::GameObject* screen, std::string_view method, const std::any& argument) {
    engine::Component* c = Handler(screen, method);
    return c && c->CallMethod(method, argument);
}

bool ScreenCalls::Binds(engine::GameObject* screen, std::string_view method) { return Handler(screen, method); }

void ScreenCalls::SetActive(engine::GameObject* screen, bool active) {
    if (screen) screen->SetActive(active);
}

}  // namespace vq
