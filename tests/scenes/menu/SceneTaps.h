#pragma once
// Finding objects of a built scene and pressing them through the pointer input.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace vq::testing {

/// The first object of that name anywhere under `root` (hidden ones too).
inline engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->name == name) return root;
    for (engine::Transform* t : root->transform()->children())
        if (auto* found = Child(t->gameObject(), name)) return found;
    return nullptr;
}

/// A press and release on an object's rectangle, then the frames that deliver it.
inline void TapOn(engine::Engine& eng, engine::GameObject* go, float frame) {
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->activeInHierarchy()) << go->name << " is hidden";
    engine::Vector3 at = go->transform()->position();
    engine::Input::script().Tap(engine::Time::unscaledTime() + 0.001, {at.x, at.y}, 0.03f);
    eng.RunFor(0.1, frame);
}

}  // namespace vq::testing
