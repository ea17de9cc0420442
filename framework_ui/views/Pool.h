#pragma once
// A fixed-size pool of components made by a factory, and a factory that instantiates an object template.

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector.h"

namespace OrvaneGames::UI {

template <class T>
class IFactory {
public:
    virtual ~IFactory() = default;
    virtual T* CreateInstance() = 0;
};

/// Instantiates the object template `_prefab` (a template key) and returns its T.
template <class TThis, class T>
class PrefabFactory : public IFactory<T> {
public:
    static TThis& Instance() {
        static TThis instance;
        return instance;
    }
    T* CreateInstance() override {
        engine::GameObject* made = engine::Templates::Instantiate(_prefab);
        return made ? made->GetComponent<T>() : nullptr;
    }

protected:
    std::string _prefab;
};

class IPool {
public:
    virtual ~IPool() = default;
    virtual engine::Component* CreateComponent(engine::Vector2 position) = 0;
    virtual void ReleaseComponent(engine::Component* component) = 0;
    virtual void Initialize(int capacity) = 0;
};

template <class T>
class Pool : public IPool {
public:
    explicit Pool(IFactory<T>* factory) : _factory(factory) {}

    /// Makes `capacity` more units, parked inactive at (-100, -100) under a holder object. Capacity counts every
    /// unit the pool owns, so a second Initialize adds to it.
    void Initialize(int capacity) override {
        engine::GameObject* holder = engine::GameObject::Create("PoolOf" + engine::ComponentType::ShortNameOf(
                                                                                 engine::ComponentType::NameOf(typeid(T))));
        for (int index = 0; index < capacity; ++index) {
            T* unit = CreateInstance(index);
            if (!unit) throw std::runtime_error("The pool's factory made no unit");
            engine::Vector3 p = unit->transform()->position();
            unit->transform()->SetPosition({-100, -100, p.z});
            unit->transform()->SetParent(holder->transform(), true);
            unit->gameObject()->SetActive(false);
            _units.emplace_back(unit);
        }
        _capacity += std::max(capacity, 0);
    }
    /// The oldest parked unit, placed and shown; none when every unit is out (the pool never grows).
    T* Get(engine::Vector2 position) {
        while (!_units.empty() && !_units.front()) _units.pop_front();
        if (_units.empty()) return nullptr;
        T* unit = _units.front().get();
        _units.pop_front();
        engine::Vector3 p = unit->transform()->position();
        unit->transform()->SetPosition({position.x, position.y, p.z});
        unit->gameObject()->SetActive(true);
        return unit;
    }
    /// Hides the unit and parks it; a unit parked already stays parked once.
    void Return(T* unit) {
        unit->gameObject()->SetActive(false);
        if (std::find(_units.begin(), _units.end(), unit) != _units.end()) {
            engine::Debug::LogWarning(" UNIT ALREADY RETURNED TO POOL");
            return;
        }
        _units.emplace_back(unit);
    }
    engine::Component* CreateComponent(engine::Vector2 position) override { return Get(position); }
    /// std::invalid_argument for a component of another type.
    void ReleaseComponent(engine::Component* component) override {
        T* unit = dynamic_cast<T*>(component);
        if (!unit) throw std::invalid_argument("The component does not belong to this pool's type");
        Return(unit);
    }

    int ActiveCount() const { return _capacity - static_cast<int>(_units.size()); }
    int Capacity() const { return _capacity; }
    bool IsEmpty() const { return _units.empty(); }

protected:
    virtual T* CreateInstance(int index) { return _factory->CreateInstance(); }

private:
    std::deque<engine::Ref<T>> _units;
    int _capacity = 0;
    IFactory<T>* _factory;
};

}  // namespace OrvaneGames::UI
