#pragma once
// Scenes and templates built by code: a registry maps a scene name (or template key) to a builder.

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Transform;

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    /// Loads a scene at the end of the frame: every object not kept across loads is destroyed, the builder
    /// runs, then the new objects' awakes run in creation order.
    static void LoadScene(const std::string& name);
    static const std::string& activeSceneName();
    /// Raised after a scene has loaded, with its name.
    static Event<const std::string&>& sceneLoaded();
};

class Templates {
public:
    /// Builds the template's objects and returns its root.
    using Builder = std::function<GameObject*()>;
    static void Register(const std::string& key, Builder builder);
    static bool Has(const std::string& key);
    /// Builds the template, places it, and runs its awakes before returning; none for an unknown key.
    static GameObject* Instantiate(const std::string& key, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& key, Vector3 position, Transform* parent = nullptr);
};

}  // namespace engine
