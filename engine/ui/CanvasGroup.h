#pragma once
// Alpha and interaction switches for a whole subtree.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    /// Controls below take input only when every group above allows it.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Graphics below are hit by pointers only when every group above allows it.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    /// Groups above this one are not looked at.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    /// Product of the alphas of the enabled groups on the object and above it.
    static float AlphaOf(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool AllowsRaycasts(const GameObject* go);
    /// Changes whenever a group's alpha or switches change; with `GameObject::StructureStamp` unchanged as well,
    /// the answers above stay the same.
    static std::uint64_t SettingsStamp() { return settingsStamp_; }

private:
    static inline std::uint64_t settingsStamp_ = 0;

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
