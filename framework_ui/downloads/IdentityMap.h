#pragma once
// Keyed records in which a newer copy is merged into the one already known.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/log/MonoLog.h"

namespace OrvaneGames::Core {

template <class T>
class IdentityMap {
public:
    virtual ~IdentityMap() = default;

    /// Stores a new key's item, or merges the item into the one stored; returns the stored item.
    std::shared_ptr<T> Add(std::shared_ptr<T> item) {
        std::string key = MakeKey(*item);
        auto it = _items.find(key);
        if (it != _items.end()) {
            Merge(*it->second, *item);
            return it->second;
        }
        _items.emplace(key, item);
        return item;
    }
    /// The stored item; a warning and std::out_of_range for an unknown key.
    std::shared_ptr<T> Get(const std::string& key) const {
        auto it = _items.find(key);
        if (it == _items.end()) {
            vq::MonoLog::LogWarning(vq::MonoLogChannel::Core, "Object with key " + key + " does not exists");
            throw std::out_of_range("Object with key " + key + " does not exists");
        }
        return it->second;
    }
    bool Contains(const std::string& key) const { return _items.count(key) != 0; }

protected:
    virtual std::string MakeKey(const T& item) const = 0;
    virtual void Merge(T& currentItem, const T& updatedItem) = 0;

private:
    std::map<std::string, std::shared_ptr<T>> _items;
};

}  // namespace OrvaneGames::Core
