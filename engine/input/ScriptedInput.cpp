/*
 * Stores timed input actions and hands them out when they fall due. Taps, swipes and keys are
 * broken into single entries through Add, whose running number keeps entries with equal times in
 * the order they were added.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

namespace engine {

void ScriptedInput::Add(double at, Action a) { entries_.push_back({at, std::move(a), order_++}); }

void ScriptedInput::Press(double at, Vector2 p, int finger) { Add(at, PointerEvent{finger, PointerEvent::Kind::Down, p}); }
void ScriptedInput::Move(double at, Vector2 p, int finger) { Add(at, PointerEvent{finger, PointerEvent::Kind::Move, p}); }
void ScriptedInput::Release(double at, Vector2 p, int finger) { Add(at, PointerEvent{finger, PointerEvent::Kind::Up, p}); }

// With a hold of zero or less both entries get the same time, and the insertion number keeps the
// press first.
void ScriptedInput::Tap(double at, Vector2 p, float hold, int finger) {
    Press(at, p, finger);
    Release(at + std::max(0.0f, hold), p, finger);
}

void ScriptedInput::Swipe(double at, Vector2 from, Vector2 to, float duration, int steps, int finger) {
    // At least one step is needed, since the loop divides by steps. With 4 steps over 1 second the
    // moves fall at 0.25, 0.5, 0.75 and 1, the last at the same time as the release but ahead of
    // it.
    steps = std::max(1, steps);
    duration = std::max(0.0f, duration);
    Press(at, from, finger);
    for (int i = 1; i <= steps; ++i) {
        float f = float(i) / float(steps);
        Move(at + duration * f, Vector2::LerpUnclamped(from, to, f), finger);
    }
    Release(at + duration, to, finger);
}

void ScriptedInput::Type(double at, std::string utf8) { Add(at, Text{std::move(utf8)}); }

void ScriptedInput::Key(double at, KeyCode key) {
    Add(at, KeyPress{key, true});
    Add(at, KeyPress{key, false});  // the sampler holds a release back to the frame after the press
}

void ScriptedInput::Scroll(double at, Vector2 delta) { Add(at, Wheel{delta}); }
void ScriptedInput::Accelerate(double at, Vector3 a) { Add(at, Tilt{a}); }

std::vector<ScriptedInput::Entry> ScriptedInput::TakeDue(double now) {
    std::vector<Entry> due;
    for (auto& e : entries_)
        if (e.at <= now + 1e-9) due.push_back(e);
    std::erase_if(entries_, [now](const Entry& e) { return e.at <= now + 1e-9; });
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.at < b.at || (a.at == b.at && a.order < b.order);
    });
    return due;
}

}  // namespace engine
