/*
 * Keeps per-engine lists of components through Refs, without duplicates, and prunes dead entries
 * on reading.
 */
#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

UiRegistry& UiRegistry::current() { return Engine::Current().Extension<UiRegistry>(); }

void UiRegistry::Add(std::vector<Ref<Component>>& list, Component* c) {
    if (std::none_of(list.begin(), list.end(), [c](const Ref<Component>& r) { return r.get() == c; }))
        list.emplace_back(c);
}

std::vector<Component*> UiRegistry::Live(std::vector<Ref<Component>>& list) {
    std::erase_if(list, [](const Ref<Component>& r) { return !r; });
    // A separate copy, so components added while a caller walks the result do not disturb its
    // loop.
    std::vector<Component*> out;
    out.reserve(list.size());
    for (auto& r : list) out.push_back(r.get());
    return out;
}

}  // namespace engine
