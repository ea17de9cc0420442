/*
 * Turns raw input events into a state that changes only when Sample runs. The feeding methods just
 * append to queue_; Sample ages the last frame's state, adds the due script events behind the
 * queued ones and hands them to Apply in order. Apply refuses an event that would hide a change
 * not yet shown for a frame, and Sample then keeps it, with later events of the same pointer,
 * button or key, for the next frame. At the end finger 0 is copied into button 0.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

InputSystem::InputSystem(Engine& engine) {
    // The hook holds a bare this pointer, so the object must stay at its address for as long as
    // the engine can run the hook.
    engine.AddFrameStartHook([this] { Sample(); });
}

void InputSystem::Feed(PointerEvent e) { queue_.emplace_back(e); }

void InputSystem::FeedMouseButton(int button, bool down, Vector2 position) {
    // Other buttons are dropped here, which lets Apply index the three-element arrays without a
    // check of its own.
    if (button < 0 || button > 2) return;
    if (button == 0)
        queue_.emplace_back(PointerEvent{0, down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, position});
    else
        queue_.emplace_back(MouseButton{button, down, position});
}

void InputSystem::FeedMouseMove(Vector2 position) { queue_.emplace_back(MouseMove{position}); }
void InputSystem::FeedWheel(Vector2 delta) { queue_.emplace_back(ScriptedInput::Wheel{delta}); }
void InputSystem::FeedText(std::string utf8) { queue_.emplace_back(ScriptedInput::Text{std::move(utf8)}); }
void InputSystem::FeedKey(KeyCode key, bool down) { queue_.emplace_back(ScriptedInput::KeyPress{key, down}); }
void InputSystem::SetAcceleration(Vector3 a) { queue_.emplace_back(ScriptedInput::Tilt{a}); }

bool InputSystem::GetMouseButton(int b) const { return b >= 0 && b < 3 && buttons_[b]; }
bool InputSystem::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && buttonsDown_[b]; }
bool InputSystem::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && buttonsUp_[b]; }

// Also finds touches that ended this frame, so callers test Finished themselves. The pointer is
// valid only until touches_ gains or loses an element.
Touch* InputSystem::FindTouch(int id) {
    for (auto& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

namespace {
bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }
}  // namespace

bool InputSystem::Apply(const Raw& raw) {
    if (auto* p = std::get_if<PointerEvent>(&raw)) {
        Touch* t = FindTouch(p->id);
        switch (p->kind) {
            case PointerEvent::Kind::Down:
                if (t && Finished(*t)) return false;  // lifted this frame: the new press is next frame's
                // A repeated Down for a finger that is already down changes nothing and is used
                // up.
                if (!t) touches_.push_back(Touch{p->id, p->position, {}, Time::unscaledDeltaTime(), 1, TouchPhase::Began});
                return true;
            case PointerEvent::Kind::Move:
                if (t && !Finished(*t)) {
                    // Several moves in one frame add up: from x 10 to 14 and then to 20 gives 4 +
                    // 6 = 10.
                    t->deltaPosition += p->position - t->position;
                    t->position = p->position;
                    // Began outlasts a move in the same frame; otherwise readers would miss the
                    // start of the touch.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                }
                return true;
            case PointerEvent::Kind::Up:
            case PointerEvent::Kind::Cancel:
                // A lift without a live touch is used up. Returning false would keep it in the
                // queue and block that finger.
                if (!t || Finished(*t)) return true;
                if (t->phase == TouchPhase::Began) return false;  // the press shows for one frame first
                t->deltaPosition += p->position - t->position;
                t->position = p->position;
                t->phase = p->kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                return true;
        }
        return true;
    }
    if (auto* m = std::get_if<MouseButton>(&raw)) {
        int b = m->button;
        mousePosition_ = m->position;
        if (m->down) {
            // A press waits while this frame still shows the button's release; the branch below
            // does the same for a release after a press.
            if (buttonsUp_[b]) return false;
            if (!buttons_[b]) buttonsDown_[b] = buttons_[b] = true;
        } else {
            if (buttonsDown_[b]) return false;
            if (buttons_[b]) {
                buttons_[b] = false;
                buttonsUp_[b] = true;
            }
        }
        return true;
    }
    if (auto* mv = std::get_if<MouseMove>(&raw)) {
        mousePosition_ = mv->position;
        // Dragging with the left button held has to move finger 0 as well, so the move is replayed
        // as a pointer event.
        if (Touch* t = FindTouch(0); t && !Finished(*t)) return Apply(PointerEvent{0, PointerEvent::Kind::Move, mv->position});
        return true;
    }
    if (auto* k = std::get_if<ScriptedInput::KeyPress>(&raw)) {
        if (k->down) {
            if (keysUp_.contains(k->key)) return false;
            // insert reports true only for a key that was not yet held, so repeated key-down
            // events from a held key do not count as new presses.
            if (keysHeld_.insert(k->key).second) keysDown_.insert(k->key);
        } else {
            if (keysDown_.contains(k->key)) return false;
            if (keysHeld_.erase(k->key)) keysUp_.insert(k->key);
        }
        return true;
    }
    if (auto* tx = std::get_if<ScriptedInput::Text>(&raw)) {
        text_ += tx->utf8;
        return true;
    }
    if (auto* w = std::get_if<ScriptedInput::Wheel>(&raw)) {
        scroll_ += w->delta;
        return true;
    }
    if (auto* a = std::get_if<ScriptedInput::Tilt>(&raw)) acceleration_ = a->acceleration;
    return true;
}

void InputSystem::Sample() {
    // Last frame's endings are over; what stays is still until it changes.
    std::erase_if(touches_, [](const Touch& t) { return Finished(t); });
    // Touches that survive start the frame as Stationary with no movement; only events applied
    // below can change that.
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        t.deltaTime = Time::unscaledDeltaTime();
    }
    // The down and up marks last for one frame, while buttons_ and keysHeld_ carry over.
    for (int b = 0; b < 3; ++b) buttonsDown_[b] = buttonsUp_[b] = false;
    keysDown_.clear();
    keysUp_.clear();
    scroll_ = {};
    text_.clear();

    for (auto& e : script_.TakeDue(Time::unscaledTime())) {
        std::visit([this](auto&& a) { queue_.emplace_back(a); }, e.action);
    }

    // Apply in order; once an event waits, the later events of the same source wait behind it.
    std::deque<Raw> waiting;
    std::set<int> heldPointers;
    std::set<int> heldButtons;
    std::set<KeyCode> heldKeys;
    for (auto& raw : queue_) {
        int pointer = -1, button = -1;
        KeyCode key = KeyCode::None;
        if (auto* p = std::get_if<PointerEvent>(&raw)) pointer = p->id;
        // A mouse move can move finger 0, so it must queue behind a waiting event of that finger.
        if (std::holds_alternative<MouseMove>(raw)) pointer = 0;
        if (auto* m = std::get_if<MouseButton>(&raw)) button = m->button;
        if (auto* k = std::get_if<ScriptedInput::KeyPress>(&raw)) key = k->key;
        bool blocked = (pointer >= 0 && heldPointers.contains(pointer)) || (button >= 0 && heldButtons.contains(button)) ||
                       (key != KeyCode::None && heldKeys.contains(key));
        // Down, Up, Down of one finger arriving together take three frames. The first shows Began
        // and holds back the Up, which blocks the second Down; the next shows Ended and refuses
        // that Down; the third removes the old touch and shows Began again. Text, wheel and tilt
        // events have no source here and do not wait.
        if (blocked || !Apply(raw)) {
            waiting.push_back(raw);
            if (pointer >= 0) heldPointers.insert(pointer);
            if (button >= 0) heldButtons.insert(button);
            if (key != KeyCode::None) heldKeys.insert(key);
        }
    }
    queue_ = std::move(waiting);

    // The left mouse button mirrors finger 0.
    if (Touch* t = FindTouch(0)) {
        // This runs after all events, so button 0 agrees with the touch's final phase: Began sets
        // down, Ended or Canceled sets up.
        mousePosition_ = t->position;
        buttons_[0] = !Finished(*t);
        buttonsDown_[0] = t->phase == TouchPhase::Began;
        buttonsUp_[0] = Finished(*t);
    } else {
        // The up mark was set in the frame that showed the touch ending and was cleared above, so
        // the release is seen once.
        buttons_[0] = false;
    }
}

}  // namespace engine
