/*
 * Holds a group's settings and works out what the groups on and above an object add up to. Every
 * setter here raises one stamp shared by all groups, even when the value stays the same. The three
 * static queries share one upward walk, and a null object counts as having no groups: alpha 1,
 * everything allowed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    alpha_ = Mathf::Clamp01(a);
    ++settingsStamp_;
}

void CanvasGroup::SetInteractable(bool on) {
    interactable_ = on;
    ++settingsStamp_;
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    blocksRaycasts_ = on;
    ++settingsStamp_;
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    ignoreParentGroups_ = on;
    ++settingsStamp_;
}

namespace {
/// Walks the enabled groups from the object upwards until one ignores its parents.
template <class F>
void ForGroups(const GameObject* go, F&& f) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
            // either.
            if (!g->enabled()) continue;
            if (!f(g)) return;
            if (g->ignoreParentGroups()) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1.0f;
    ForGroups(go, [&](CanvasGroup* g) {
        a *= g->alpha();
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    // The assigned value is also the walk's go-on flag: the first group that says no settles the
    // answer.
    ForGroups(go, [&](CanvasGroup* g) { return ok = g->interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](CanvasGroup* g) { return ok = g->blocksRaycasts(); });
    return ok;
}

}  // namespace engine
