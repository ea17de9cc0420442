#pragma once
// Routes pointer input to the user interface (one per engine), right after input is sampled at the frame
// start, and brings the canvases and their layouts up to date at the end of the frame (drawing code that
// runs in an earlier late-frame hook calls Canvas::UpdateLayouts itself first).
//
// A pointer goes to the topmost graphic under it that pointers can hit (raycastTarget, active, enabled,
// inside its masks, no canvas group above blocking raycasts): canvases by sorting order, then the later
// sibling over the earlier. From that object the event climbs to the nearest object with an active handler
// for it. The topmost hit takes the pointer even when nothing above it handles the event (an input blocker).
// A press goes to the nearest down or click handler; the release over the same object is a click. Moving
// beyond the drag threshold starts a drag on the nearest drag handler; when that is another object than
// the pressed one (a list under a button), the press is cancelled and no click follows.

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Engine;
class Graphic;

class EventSystem {
public:
    explicit EventSystem(Engine& engine);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The running engine's event system.
    static EventSystem& current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    /// Selects an object (none clears the selection); the old one hears OnDeselect, the new one OnSelect.
    void SetSelectedGameObject(GameObject* go);
    /// Pixels a pointer moves before a drag begins.
    float pixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(float px) { dragThreshold_ = px; }

    /// The graphics under a screen point that pointers can hit, topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screen) const;
    /// The object of the topmost hit graphic, or none.
    GameObject* RaycastTop(Vector2 screen) const;
    /// Whether a pointer (any pointer for -1) is over a user-interface graphic this frame.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// The nearest object from `go` upwards with an active, enabled component of type H, or none.
    template <class H>
    static GameObject* FindHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            for (auto* h : t->gameObject()->GetComponents<H>())
                if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) return t->gameObject();
        return nullptr;
    }
    /// Calls f on every active, enabled H of the object; false when it has none.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& f) {
        if (!go) return false;
        std::vector<Ref<Component>> targets;
        for (auto* h : go->GetComponents<H>())
            if (auto* c = dynamic_cast<Component*>(h); c && c->isActiveAndEnabled()) targets.emplace_back(c);
        for (auto& r : targets)
            if (Component* c = r.get()) f(*dynamic_cast<H*>(c));
        return !targets.empty();
    }

    /// One frame of routing (the frame-start hook runs it).
    void Process();

private:
    void Press(PointerEventData& d);
    void Release(PointerEventData& d);
    void Drag(PointerEventData& d);

    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    float dragThreshold_ = 10.0f;
};

}  // namespace engine
