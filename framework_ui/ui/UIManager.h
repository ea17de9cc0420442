#pragma once
// The scene and popup manager: switches scenes by controller type (the type names its scene through
// UISceneNameAttribute), hands argument arrays to the next controller, can route every switch through a loader
// scene, opens popup scenes that return to the scene they came from, and opens in-scene popups through a command
// whose token reports the close. Its state belongs to the running engine and is shared by every controller.

#include <memory>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "framework_ui/commands/Args.h"
#include "framework_ui/commands/AsyncToken.h"

namespace OrvaneGames::Commands {
class PopUpOpenCommand;
}

namespace OrvaneGames::UI {

class UIController;
class UISceneController;
class UIPopUpController;
class UIControllerStrategyFactory;

class UIManagerHandler {
public:
    virtual ~UIManagerHandler() = default;
    virtual UIControllerStrategyFactory* GetStrategyFactory() = 0;
};

class UIManager {
public:
    /// Switches to the scene of a controller type; the operation is done once the scene has loaded. Throws
    /// std::logic_error when the type names no scene.
    static std::shared_ptr<engine::AsyncOperation> Load(const engine::ComponentType& type, Core::Args args);
    template <class T>
    static std::shared_ptr<engine::AsyncOperation> Load(Core::Args args = {}) {
        return Load(engine::ComponentType::Of<T>(), std::move(args));
    }

    /// Opens a popup scene that returns to the current scene, with the parent's arguments, when it closes.
    template <class T>
    static std::shared_ptr<engine::AsyncOperation> OpenPopUpScene(UIController* parentController, Core::Args args = {}) {
        return OpenPopUpScene(engine::ComponentType::Of<T>(), parentController, std::move(args));
    }
    /// The same with the current scene controller as the parent.
    template <class T>
    static std::shared_ptr<engine::AsyncOperation> OpenPopUpScene(Core::Args args = {}) {
        return OpenPopUpScene<T>(CurrentParent(), std::move(args));
    }
    static std::shared_ptr<engine::AsyncOperation> OpenPopUpScene(const engine::ComponentType& type,
                                                                   UIController* parentController, Core::Args args);
    /// Returns from a popup scene; throws std::logic_error when no scene is waiting to be returned to.
    static std::shared_ptr<engine::AsyncOperation> ClosePopUp(UIController* controller);

    /// Opens the first T on the parent's object or its children (inactive ones included); the token's result
    /// callbacks run when the popup closes. Throws std::logic_error when there is none.
    template <class T>
    static std::shared_ptr<Core::AsyncToken<Commands::PopUpOpenCommand>> OpenPopUp(UIController* parentController,
                                                                                    Core::Args args = {}) {
        return OpenPopUp(parentController, engine::ComponentType::Of<T>(),
                         [](engine::GameObject& parent) -> UIPopUpController* {
                             return parent.GetComponentInChildren<T>(true);
                         },
                         std::move(args));
    }

    /// The next argument array for a controller (empty when none is waiting); a scene controller becomes current.
    static Core::Args PollArgs(UIController* controller);
    /// Pushes a started controller; a scene controller becomes current and SceneLoaded is raised.
    static void RegisterController(UIController* controller);
    /// Removes that controller from the stack (its latest registration); nothing when it is not registered.
    static void UnregisterController(UIController* controller);
    static std::size_t ControllerCount();

    static void AddHandler(UIManagerHandler* handler);
    /// The first strategy factory a handler offers, in the order added, or none.
    static UIControllerStrategyFactory* StrategyFactory();
    static UISceneController* CurrentSceneController();
    static const engine::ComponentType* CurrentSceneType();
    static engine::Event<>& SceneLoaded();
    static engine::Event<>& SceneUnloaded();
    /// The loader scene's controller type, or none for no loader.
    static void SetLoadingSceneType(const engine::ComponentType* type);
    static const engine::ComponentType* LoadingSceneType();

private:
    using PopUpFinder = UIPopUpController* (*)(engine::GameObject&);
    static std::shared_ptr<Core::AsyncToken<Commands::PopUpOpenCommand>> OpenPopUp(
        UIController* parentController, const engine::ComponentType& type, PopUpFinder find, Core::Args args);
    static UIController* CurrentParent();
};

}  // namespace OrvaneGames::UI
