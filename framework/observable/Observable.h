#pragma once
// Models tell their views that they changed: a setter calls SetChanged after a value actually changed, which
// notifies every registered observer at once, the last registered first.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"

namespace vq {

class Observable;

class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnObjectChanged(Observable* observable) = 0;
};

class IObservable {
public:
    virtual ~IObservable() = default;
    virtual void SetChanged() = 0;
    virtual void AddObserver(Observer* observer) = 0;
    virtual void RemoveObserver(Observer* observer) = 0;
};

class Observable : public IObservable {
public:
    /// Marks the model changed and notifies the observers, last registered first.
    void SetChanged() final;
    /// Registers an observer; one added twice is notified twice.
    void AddObserver(Observer* observer) final;
    /// Removes the first registration of the observer; nothing when absent.
    void RemoveObserver(Observer* observer) final;
    void Commit() { IsChanged = false; }
    void SetChangedAndCommit() {
        SetChanged();
        IsChanged = false;
    }
    /// Empties the observer list (the list stays, empty).
    void Clear() {
        if (_observers) _observers->clear();
    }
    std::size_t ObserverCount() const { return _observers ? _observers->size() : 0; }

    bool IsChanged = false;

private:
    struct Entry {
        Observer* observer;
        /// Set when the observer is an engine object, so a destroyed view is never called.
        std::shared_ptr<engine::LifeToken> life;
    };
    std::optional<std::vector<Entry>> _observers;
};

}  // namespace vq
