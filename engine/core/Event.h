#pragma once
// Multicast events. Handlers are added and removed by identity: an (object, member function) pair, or the
// connection returned for a free callable. Duplicates are allowed; removing a missing handler does nothing.
// A raise runs over a snapshot, so handlers may add or remove handlers meanwhile; a handler whose owning
// engine object has been destroyed is skipped.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// Identifies a handler registered with a free callable.
struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
struct HandlerKey {
    const void* object = nullptr;
    const std::type_info* type = nullptr;
    std::array<unsigned char, 16> method{};
    std::uint64_t connection = 0;
    bool operator==(const HandlerKey& o) const {
        return object == o.object && connection == o.connection && method == o.method &&
               (type == o.type || (type && o.type && *type == *o.type));
    }
};
std::uint64_t NextConnectionId();

template <class T, class M>
HandlerKey MemberKey(const T* obj, M method) {
    static_assert(sizeof(M) <= 16, "member function pointer too large");
    HandlerKey k;
    k.object = obj;
    k.type = &typeid(M);
    std::memcpy(k.method.data(), &method, sizeof(M));
    return k;
}

template <class T>
std::shared_ptr<LifeToken> OwnerToken(const T* obj) {
    if constexpr (std::is_base_of_v<Object, T>)
        return obj ? obj->lifeToken() : nullptr;
    else
        return nullptr;
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds obj->method as a handler; identity is the pair.
    template <class T>
    void Add(T* obj, void (T::*method)(Args...)) {
        slots_.push_back(Slot{std::make_shared<Handler>([obj, method](Args... a) { (obj->*method)(a...); }),
                              detail::MemberKey(obj, method), detail::OwnerToken(obj), std::is_base_of_v<Object, T>});
    }
    template <class T>
    void Remove(T* obj, void (T::*method)(Args...)) {
        RemoveKey(detail::MemberKey(obj, method));
    }

    /// Adds a free callable; keep the connection to remove it. With an owner, the handler is skipped once the
    /// owner is destroyed.
    Connection Add(Handler fn, const Object* owner = nullptr) {
        detail::HandlerKey k;
        k.connection = detail::NextConnectionId();
        slots_.push_back(Slot{std::make_shared<Handler>(std::move(fn)), k,
                              owner ? owner->lifeToken() : nullptr, owner != nullptr});
        return Connection{k.connection};
    }
    void Remove(Connection c) {
        if (!c) return;
        detail::HandlerKey k;
        k.connection = c.id;
        RemoveKey(k);
    }

    /// Calls every handler registered when the raise began, in registration order.
    void Invoke(Args... args) const {
        if (slots_.empty()) return;
        auto snapshot = slots_;
        for (auto& s : snapshot) {
            if (s.owned && (!s.owner || !s.owner->target)) continue;
            (*s.fn)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    bool empty() const { return slots_.empty(); }
    std::size_t size() const { return slots_.size(); }
    void Clear() { slots_.clear(); }

private:
    struct Slot {
        std::shared_ptr<Handler> fn;
        detail::HandlerKey key;
        std::shared_ptr<LifeToken> owner;
        bool owned = false;
    };
    /// Removes the most recent registration with this identity, as multicast delegates do.
    void RemoveKey(const detail::HandlerKey& k) {
        for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) {
            if (it->key == k) {
                slots_.erase(std::next(it).base());
                return;
            }
        }
    }
    std::vector<Slot> slots_;
};

}  // namespace engine
