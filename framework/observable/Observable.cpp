/*
 * Keeps observers in a list created at the first registration and calls them synchronously from
 * SetChanged, so their callbacks finish before the setter goes on.
 */
#include "framework/observable/Observable.h"

#include <algorithm>

namespace vq {

void Observable::SetChanged() {
    IsChanged = true;
    if (!_observers) return;
    // Walk a snapshot downwards; an observer removed meanwhile is not called, and none is called twice.
    auto snapshot = *_observers;
    // The test precedes the decrement: three entries are visited as 2, 1, 0, and the unsigned
    // index never wraps inside the body.
    for (std::size_t i = snapshot.size(); i-- > 0;) {
        const Entry& e = snapshot[i];
        // An observer that is not an engine object has no token to check, so it must be removed
        // before it is destroyed.
        if (e.life && !e.life->target) continue;
        auto& current = *_observers;
        bool stillThere = std::any_of(current.begin(), current.end(),
                                      [&](const Entry& c) { return c.observer == e.observer; });
        if (!stillThere) continue;
        e.observer->OnObjectChanged(this);
    }
}

void Observable::AddObserver(Observer* observer) {
    if (!_observers) _observers.emplace();
    std::shared_ptr<engine::LifeToken> life;
    if (auto* obj = dynamic_cast<engine::Object*>(observer)) life = obj->lifeToken();
    _observers->push_back({observer, std::move(life)});
}

void Observable::RemoveObserver(Observer* observer) {
    if (!_observers) return;
    auto it = std::find_if(_observers->begin(), _observers->end(),
                           [&](const Entry& e) { return e.observer == observer; });
    if (it != _observers->end()) _observers->erase(it);
}

}  // namespace vq
