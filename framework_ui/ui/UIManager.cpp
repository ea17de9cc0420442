/*
 * Moves between scenes with two stacks: argument arrays waiting to be polled, and scene types to
 * return to. Load forgets the old scene's controllers, picks the target or the loader scene,
 * pushes the arguments and starts the engine's load. The new scene controller then pops its array
 * in PollArgs and becomes current, and RegisterController announces it. In-scene popups bypass the
 * argument stack and carry their array themselves.
 */
#include "framework_ui/ui/UIManager.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "framework_ui/commands/SceneCommandHost.h"
#include "framework_ui/ui/PopUpOpenCommand.h"
#include "framework_ui/ui/UIController.h"

namespace OrvaneGames::UI {
namespace {

/// The manager's state for one engine.
struct ManagerState {
    explicit ManagerState(engine::Engine&) {
        Core::SceneCommandHost::Install([] {
            // Looked up at each call, so the answer follows the scene that is current then;
            // between scenes it is null.
            UISceneController* current = UIManager::CurrentSceneController();
            return current ? current->gameObject() : nullptr;
        });
    }
    std::vector<Core::Args> args;
    std::vector<const engine::ComponentType*> sceneStack;
    const engine::ComponentType* currentSceneType = nullptr;
    engine::Ref<UISceneController> currentSceneController;
    engine::Event<> sceneLoaded, sceneUnloaded;
    std::vector<engine::Ref<UIController>> controllers;
    // Not owned: StrategyFactory calls through these pointers, so a handler must live as long as
    // this state.
    std::vector<UIManagerHandler*> handlers;
    const engine::ComponentType* loadingSceneType = nullptr;
};

ManagerState& State() { return engine::Engine::Current().Extension<ManagerState>(); }

/// Done once the engine has loaded the named scene.
class SceneLoadOperation : public engine::AsyncOperation {
public:
    bool isDone() const override { return *done_; }
    static std::shared_ptr<SceneLoadOperation> Start(const std::string& name) {
        auto operation = std::make_shared<SceneLoadOperation>();
        // Shared because the handler needs its own connection to remove itself, and that value
        // exists only once Add has returned.
        auto connection = std::make_shared<engine::Connection>();
        // Weak, so a caller may drop the operation early; the handler still unsubscribes when the
        // scene loads.
        std::weak_ptr<bool> done = operation->done_;
        *connection = engine::SceneManager::sceneLoaded().Add([done, name, connection](const std::string& loaded) {
            if (loaded != name) return;
            if (auto flag = done.lock()) *flag = true;
            engine::SceneManager::sceneLoaded().Remove(*connection);
        });
        // Called after subscribing, so a load that completes inside the call is still noticed.
        engine::SceneManager::LoadScene(name);
        return operation;
    }

private:
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
};

}  // namespace

std::shared_ptr<engine::AsyncOperation> UIManager::Load(const engine::ComponentType& type, Core::Args args) {
    ManagerState& s = State();
    // Raised before the reset below, so handlers can still reach the outgoing scene controller.
    s.sceneUnloaded.Invoke();
    s.currentSceneController = nullptr;
    s.controllers.clear();
    Core::Args list = std::move(args);
    // With a loader set, loading Menu with {7} from another scene goes to the loader with {&Menu,
    // 7}. A Load made while the loader is current goes to its own target and drops the first
    // element, so the loader must pass the array on with the type still in front; Menu then gets
    // {7}. Without a loader the arguments go through unchanged.
    if (s.currentSceneType == s.loadingSceneType || !s.loadingSceneType) {
        s.currentSceneType = &type;
        if (s.loadingSceneType && !list.empty()) list.erase(list.begin());
    } else {
        s.currentSceneType = s.loadingSceneType;
        list.insert(list.begin(), &type);
    }
    s.args.push_back(std::move(list));
    auto names = Core::AttributesOf<UISceneNameAttribute>(s.currentSceneType->id());
    if (names.empty())
        throw std::logic_error("Scene name for type " + s.currentSceneType->fullName() +
                               " not defined. Use UISceneNameAttribute");
    return SceneLoadOperation::Start(names.front()->Name);
}

std::shared_ptr<engine::AsyncOperation> UIManager::OpenPopUpScene(const engine::ComponentType& type,
                                                                  UIController* parentController, Core::Args args) {
    ManagerState& s = State();
    // The parent's array goes under the popup's: parent {1} and popup {2} leave {2} on top for the
    // popup scene, while {1} waits for ClosePopUp.
    s.args.push_back(parentController ? parentController->Arguments() : Core::Args{});
    s.sceneStack.push_back(s.currentSceneType);
    return Load(type, std::move(args));
}

std::shared_ptr<engine::AsyncOperation> UIManager::ClosePopUp(UIController*) {
    ManagerState& s = State();
    // A saved type is null when OpenPopUpScene ran before the first Load, since only Load sets
    // currentSceneType.
    if (s.sceneStack.empty() || !s.sceneStack.back())
        throw std::logic_error("ClosePopUp: no popup scene is open, there is no scene to return to");
    const engine::ComponentType* type = s.sceneStack.back();
    s.sceneStack.pop_back();
    Core::Args parentArgs;
    if (!s.args.empty()) {
        parentArgs = std::move(s.args.back());
        s.args.pop_back();
    }
    return Load(*type, std::move(parentArgs));
}

std::shared_ptr<Core::AsyncToken<Commands::PopUpOpenCommand>> UIManager::OpenPopUp(UIController* parentController,
                                                                                   const engine::ComponentType& type,
                                                                                   PopUpFinder find, Core::Args args) {
    if (!parentController) throw std::logic_error("Unable to open " + type.fullName() + " popUp without a parent");
    UIPopUpController* popup = find(*parentController->gameObject());
    if (!popup) throw std::logic_error("Unable to find " + type.fullName() + " popUp");
    // Parent, sibling entry and arguments are set before the command exists, because its OnStart
    // calls Show, which takes the arguments, and closing needs the parent.
    popup->Parent = parentController;
    parentController->Siblings.emplace_back(popup);
    // The arguments travel with the popup: two popups opened in one frame each get their own.
    popup->_openArgs = std::move(args);
    auto* command = Core::MonoCommand<>::ExecuteOn<Commands::PopUpOpenCommand>(parentController->gameObject(), {popup});
    return command->AsyncToken;
}

Core::Args UIManager::PollArgs(UIController* controller) {
    ManagerState& s = State();
    // A scene controller becomes current at creation, before its OnInitialize; RegisterController
    // sets it again at start.
    if (auto* scene = dynamic_cast<UISceneController*>(controller)) s.currentSceneController = scene;
    if (s.args.empty()) return {};
    Core::Args top = std::move(s.args.back());
    s.args.pop_back();
    return top;
}

void UIManager::RegisterController(UIController* controller) {
    ManagerState& s = State();
    s.controllers.emplace_back(controller);
    if (auto* scene = dynamic_cast<UISceneController*>(controller)) {
        s.currentSceneController = scene;
        s.sceneLoaded.Invoke();
    }
}

void UIManager::UnregisterController(UIController* controller) {
    ManagerState& s = State();
    for (auto it = s.controllers.rbegin(); it != s.controllers.rend(); ++it) {
        if (it->get() == controller) {
            // A reverse iterator's base is one past its element, so the next one's base is the
            // element itself. Removing A from A, B, A leaves A, B. Controllers already cleared by
            // Load are simply not found.
            s.controllers.erase(std::next(it).base());
            return;
        }
    }
}

std::size_t UIManager::ControllerCount() { return State().controllers.size(); }
void UIManager::AddHandler(UIManagerHandler* handler) { State().handlers.push_back(handler); }

UIControllerStrategyFactory* UIManager::StrategyFactory() {
    for (UIManagerHandler* h : State().handlers)
        if (UIControllerStrategyFactory* f = h->GetStrategyFactory()) return f;
    return nullptr;
}

UISceneController* UIManager::CurrentSceneController() { return State().currentSceneController.get(); }
const engine::ComponentType* UIManager::CurrentSceneType() { return State().currentSceneType; }
engine::Event<>& UIManager::SceneLoaded() { return State().sceneLoaded; }
engine::Event<>& UIManager::SceneUnloaded() { return State().sceneUnloaded; }
void UIManager::SetLoadingSceneType(const engine::ComponentType* type) { State().loadingSceneType = type; }
const engine::ComponentType* UIManager::LoadingSceneType() { return State().loadingSceneType; }
UIController* UIManager::CurrentParent() { return CurrentSceneController(); }

}  // namespace OrvaneGames::UI
