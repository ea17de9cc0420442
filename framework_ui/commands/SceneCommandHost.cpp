#include "framework_ui/commands/SceneCommandHost.h"

#include "engine/core/Engine.h"

namespace OrvaneGames::Core {
namespace {
struct HostSlot {
    explicit HostSlot(engine::Engine&) {}
    SceneCommandHost::Lookup lookup;
};
}  // namespace

void SceneCommandHost::Install(Lookup lookup) { engine::Engine::Current().Extension<HostSlot>().lookup = std::move(lookup); }

engine::GameObject* SceneCommandHost::Current() {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (!e) return nullptr;
    auto& slot = e->Extension<HostSlot>();
    return slot.lookup ? slot.lookup() : nullptr;
}

}  // namespace OrvaneGames::Core
