#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/NrbfError.h"

namespace platform::nrbf {

/// The objects of one stream by their ids. Ids are small and dense in practice: those below
/// `limit` (the stream's length: a record takes at least one byte) index two vectors, positive and
/// negative; any other id goes to a map. `E` has a `used` flag.
template <class E>
class IdTable {
public:
    explicit IdTable(size_t limit) : limit_(limit) {
        size_t guess = std::min<size_t>(limit / 32 + 1, 1024);
        pos_.reserve(guess);
        neg_.reserve(guess);
    }

    /// The entry of an id, or nullptr. Valid until the next New.
    E* Find(int32_t id) {
        if (id > 0 && static_cast<size_t>(id) < pos_.size()) return pos_[id].used ? &pos_[id] : nullptr;
        if (id < 0 && id > INT32_MIN && static_cast<size_t>(-id) < neg_.size()) return neg_[-id].used ? &neg_[-id] : nullptr;
        auto it = other_.find(id);
        return it == other_.end() ? nullptr : &it->second;
    }
    const E* Find(int32_t id) const { return const_cast<IdTable*>(this)->Find(id); }

    /// A new entry; an id given twice is an error.
    E& New(int32_t id) {
        E* e = nullptr;
        if (id > 0 && static_cast<size_t>(id) < limit_) {
            if (pos_.size() <= static_cast<size_t>(id)) pos_.resize(static_cast<size_t>(id) + 1);
            e = &pos_[id];
        } else if (id < 0 && id > INT32_MIN && static_cast<size_t>(-id) < limit_) {
            if (neg_.size() <= static_cast<size_t>(-id)) neg_.resize(static_cast<size_t>(-id) + 1);
            e = &neg_[-id];
        } else {
            e = &other_[id];
        }
        if (e->used) throw NrbfError("duplicate object id");
        e->used = true;
        return *e;
    }

    template <class F>
    void ForEach(F f) {
        for (auto& e : pos_) f(e);
        for (auto& e : neg_) f(e);
        for (auto& [id, e] : other_) f(e);
    }

private:
    size_t limit_;
    std::vector<E> pos_, neg_;
    std::unordered_map<int32_t, E> other_;
};

}  // namespace platform::nrbf
