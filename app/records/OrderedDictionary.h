#pragma once
// A small map that keeps its entries in insertion order (the order they are stored in).

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vq {

template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    /// Adds a new key; an existing key throws std::invalid_argument.
    void Add(const K& key, V value) {
        if (Find(key)) throw std::invalid_argument("OrderedDictionary: key already present");
        entries_.emplace_back(key, std::move(value));
    }
    /// Adds a key the caller has made sure is new (readers that check a whole stored map at once).
    void AddNew(const K& key, V value) { entries_.emplace_back(key, std::move(value)); }
    void Reserve(size_t count) { entries_.reserve(count); }
    /// The value of a key, inserting a default one when missing (the indexer's set side).
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    /// The value of a key; a missing key throws std::out_of_range.
    const V& at(const K& key) const {
        if (const V* v = Find(key)) return *v;
        throw std::out_of_range("OrderedDictionary: key not found");
    }
    V& at(const K& key) {
        if (V* v = Find(key)) return *v;
        throw std::out_of_range("OrderedDictionary: key not found");
    }
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    bool TryGetValue(const K& key, V& out) const {
        const V* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    bool Remove(const K& key) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries_.end()) return false;
        entries_.erase(it);
        return true;
    }
    void Clear() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    bool operator==(const OrderedDictionary&) const = default;

private:
    const V* Find(const K& key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    V* Find(const K& key) {
        for (Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    std::vector<Entry> entries_;
};

}  // namespace vq
