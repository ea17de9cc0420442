#pragma once
// Record collections with reference semantics: a copied record shares its lists with the
// original, and an absent list (null) is distinct from an empty one.

#include <memory>
#include <vector>

#include "app/records/OrderedDictionary.h"

namespace vq {

template <class T>
using List = std::shared_ptr<std::vector<T>>;

template <class T>
List<T> NewList(std::initializer_list<T> items = {}) {
    return std::make_shared<std::vector<T>>(items);
}

template <class K, class V>
using Dictionary = std::shared_ptr<OrderedDictionary<K, V>>;

template <class K, class V>
Dictionary<K, V> NewDictionary() {
    return std::make_shared<OrderedDictionary<K, V>>();
}

}  // namespace vq
