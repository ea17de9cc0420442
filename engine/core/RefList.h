#pragma once
// A list of handles to engine objects kept by a registry: freed objects read as none and are shed as the list
// grows, so a registry that is seldom read stays as long as its live entries.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class RefList {
public:
    void Add(T* object) {
        if (items_.size() >= shedAt_) {
            Shed();
            shedAt_ = std::max<std::size_t>(64, items_.size() * 2);
        }
        items_.emplace_back(object);
    }
    /// Drops the handles of freed objects.
    void Shed() {
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }
    /// The handles, freed ones included until the next Shed.
    std::vector<Ref<T>>& items() { return items_; }

private:
    std::vector<Ref<T>> items_;
    std::size_t shedAt_ = 64;
};

}  // namespace engine
