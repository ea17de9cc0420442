#pragma once
// The canvases and layout components of one engine, kept as they awake so that the per-frame update
// reaches them without searching every object.

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Engine;

class UiRegistry {
public:
    explicit UiRegistry(Engine&) {}
    static UiRegistry& current();

    void AddCanvas(Component* c) { Add(canvases_, c); }
    void AddLayout(Component* c) { Add(layouts_, c); }
    /// Live entries in the order they were added (dead ones are dropped).
    std::vector<Component*> canvases() { return Live(canvases_); }
    std::vector<Component*> layouts() { return Live(layouts_); }

private:
    static void Add(std::vector<Ref<Component>>& list, Component* c);
    static std::vector<Component*> Live(std::vector<Ref<Component>>& list);
    std::vector<Ref<Component>> canvases_;
    std::vector<Ref<Component>> layouts_;
};

}  // namespace engine
