#include "scenes/boot/BootScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace vq::scenes {

void RegisterBootScene() {
    engine::SceneManager::RegisterScene(BootSceneName, [] {
        // The services of the start-up join this scene as they are built.
        engine::GameObject::Create("Boot");
    });
}

}  // namespace vq::scenes
