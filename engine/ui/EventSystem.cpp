/*
 * Turns the touches and wheel movement of a frame into handler calls on scene objects. Process
 * refreshes each touch's PointerEventData, including the object now under it, and then runs Press,
 * Drag or Release according to the phase. The data stays in pointers_ between frames, so a later
 * Drag or Release finds what Press stored. Handlers may change the selection or the scene while
 * they run, which is why several results are read again after a call.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"

namespace engine {

EventSystem::EventSystem(Engine& engine) {
    Input::system();  // input is sampled first at every frame start
    // The hook captures this, so it must not run once the event system is gone.
    engine.AddFrameStartHook([this] { Process(); });
    engine.AddLateFrameHook([] { Canvas::UpdateLayouts(); });
}

EventSystem& EventSystem::current() { return Engine::Current().Extension<EventSystem>(); }

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.get() == go) return;
    Ref<GameObject> old = selected_;
    // The new value is stored before OnDeselect runs, so a handler that selects something else in
    // that call wins. The check afterwards then keeps OnSelect from an object that is no longer
    // selected.
    selected_ = go;
    Execute<ISelectHandler>(old.get(), [](ISelectHandler& h) { h.OnDeselect(); });
    if (selected_.get() == go) Execute<ISelectHandler>(go, [](ISelectHandler& h) { h.OnSelect(); });
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<Graphic*> hits;
    auto all = Graphic::InDrawOrder();
    // Draw order is walked backwards because what is drawn last lies on top.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Graphic* g = *it;
        if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
        Canvas* c = g->canvas();
        // The render mode is asked of the root canvas, so graphics on a nested canvas follow their
        // root.
        if (!c || c->rootCanvas()->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay) continue;
        if (!CanvasGroup::AllowsRaycasts(g->gameObject())) continue;
        if (g->Raycast(screen)) hits.push_back(g);
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front()->gameObject();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // A negative id matches every stored pointer. One that lifted this frame is still stored, so
    // it counts until the next Process.
    for (auto& [id, d] : pointers_)
        if ((pointerId < 0 || id == pointerId) && d.pointerCurrentRaycast) return true;
    return false;
}

void EventSystem::Press(PointerEventData& d) {
    GameObject* hit = d.pointerCurrentRaycast.get();
    d.pressPosition = d.position;
    d.eligibleForClick = true;
    d.dragging = false;
    d.rawPointerPress = hit;

    // A press away from the selected object clears the selection (a text field ends its edit).
    if (FindHandler<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);

    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press)
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    else
        press = FindHandler<IPointerClickHandler>(hit);
    // A click handler found here gets no down event but can still be clicked. When a down handler
    // exists it becomes the pressed object, even if the click handler sits on a different one;
    // Release then finds the two unequal and sends no click.
    d.pointerPress = press;
    d.pointerDrag = FindHandler<IDragHandler>(hit);
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.get();
    if (!drag) return;
    // Distance is measured from the press, not from the last frame: with a threshold of 10, a move
    // from (100, 100) to (106, 108) is exactly 10 and starts the drag.
    if (!d.dragging && (d.position - d.pressPosition).magnitude() >= dragThreshold_) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // When the same object takes both press and drag, the press stays alive, and a release
        // over it still clicks.
        if (d.pointerPress.get() != drag) {
            // Another object takes the movement: the press ends without a click.
            Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    // pointerDrag is read again because OnBeginDrag may have changed it. A pointer that rests
    // sends no OnDrag.
    if (d.dragging && d.delta.sqrMagnitude() > 0 && d.pointerDrag)
        Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerEventData& d) {
    GameObject* press = d.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    // The click target is looked up after OnPointerUp, from the object now under the pointer, so
    // sliding off the pressed object before letting go gives no click.
    GameObject* clickHere = FindHandler<IPointerClickHandler>(d.pointerCurrentRaycast.get());
    if (press && d.eligibleForClick && clickHere == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging && d.pointerDrag)
        Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    // Clearing the press and drag lets Process drop this pointer once its touch is gone.
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    d.eligibleForClick = false;
}

void EventSystem::Process() {
    std::vector<Touch> touches = Input::touches();
    std::map<int, bool> seen;
    for (const Touch& t : touches) {
        seen[t.fingerId] = true;
        PointerEventData& d = pointers_[t.fingerId];
        d.pointerId = t.fingerId;
        d.position = t.position;
        d.delta = t.deltaPosition;
        d.scrollDelta = {};
        d.pointerCurrentRaycast = RaycastTop(t.position);
        switch (t.phase) {
            case TouchPhase::Began:
                Press(d);
                // Position still equals pressPosition here, so a drag starts at once only with a
                // threshold of zero or less.
                Drag(d);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                Drag(d);
                break;
            case TouchPhase::Ended:
                // The last movement is handled before the release, so a quick swipe that passes
                // the threshold only in its final frame still becomes a drag.
                Drag(d);
                Release(d);
                break;
            case TouchPhase::Canceled:
                // A cancelled touch still sends the up and end-drag events, so handlers can reset,
                // but never a click.
                d.eligibleForClick = false;
                Release(d);
                break;
        }
    }
    std::erase_if(pointers_, [&](auto& p) { return !seen.contains(p.first) && !p.second.pointerPress && !p.second.pointerDrag; });

    Vector2 wheel = Input::mouseScrollDelta();
    if (wheel.sqrMagnitude() > 0) {
        // The wheel uses a temporary event outside pointers_, so it does not affect
        // IsPointerOverGameObject.
        PointerEventData d;
        d.pointerId = -1;
        d.position = Vector2(Input::mousePosition());
        d.scrollDelta = wheel;
        d.pointerCurrentRaycast = RaycastTop(d.position);
        Execute<IScrollHandler>(FindHandler<IScrollHandler>(d.pointerCurrentRaycast.get()),
                                [&](IScrollHandler& h) { h.OnScroll(d); });
    }
}

}  // namespace engine
