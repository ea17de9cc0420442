#pragma once
// Controllers: components with a fixed start sequence. They take their arguments when created, register with
// the scene manager when started, run their start triggers one after the other, then their own start hook.

#include <deque>
#include <optional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/ImmediateGui.h"
#include "framework/base/MonoScheduledBehaviour.h"
#include "framework/log/MonoLog.h"
#include "framework_ui/commands/MonoCommand.h"
#include "framework_ui/ui/Diagnostics.h"
#include "framework_ui/ui/UIAttributes.h"
#include "framework_ui/ui/UIManager.h"

namespace OrvaneGames::Commands {
class PopUpOpenCommand;
}

namespace OrvaneGames::UI {

class UIPopUpController;

/// Extension points that no framework code calls.
class UIControllerStrategy {
public:
    explicit UIControllerStrategy(UIController* controller) : _controller(controller) {}
    virtual ~UIControllerStrategy() = default;
    void Initialize() { OnInitialize(); }
    virtual bool TriggerSuppressed() const { return false; }

protected:
    virtual void OnInitialize() {}
    UIController* _controller;
};
template <class T>
class UIControllerStrategyTyped : public UIControllerStrategy {
public:
    using UIControllerStrategy::UIControllerStrategy;
    T* Controller() const { return static_cast<T*>(_controller); }
    void SetController(T* controller) { _controller = controller; }
};
class UIControllerStrategyFactory {
public:
    virtual ~UIControllerStrategyFactory() = default;
    virtual std::shared_ptr<UIControllerStrategy> CreateStrategy(UIController* controller) = 0;
};

class UIController : public vq::MonoScheduledBehaviour, public UIControllerStrategyFactory {
public:
    /// The argument array it received.
    const Core::Args& Arguments() const { return _args; }
    /// The in-scene popups opened from this controller, in opening order.
    std::vector<engine::Ref<UIPopUpController>> Siblings;

    std::shared_ptr<UIControllerStrategy> CreateStrategy(UIController* controller) final { return CreateStrategy(); }

    /// Writes "Loading scene {type}" on the Debug channel, then switches scenes.
    template <class T>
    std::shared_ptr<engine::AsyncOperation> LoadScene(Core::Args args = {}) {
        vq::MonoLog::Log(vq::MonoLogChannel::Debug, "Loading scene " + engine::ComponentType::Of<T>().fullName());
        return UIManager::Load<T>(std::move(args));
    }

    void Awake() override { Setup(); }
    void OnStart() override { DoStart(); }
    /// Releases once and unregisters this controller.
    void ReleaseWhenDestroyed() final;

protected:
    virtual std::shared_ptr<UIControllerStrategy> CreateStrategy() { return nullptr; }
    virtual void OnInitialize() {}
    /// The creation hook: takes the next argument array, then OnInitialize.
    virtual void Setup();
    /// Registers, runs the start triggers in order, then OnStart(args) and OnAfterStart.
    virtual void DoStart();
    virtual void OnAfterStart() {}
    virtual void OnStart(const Core::Args& args) {}

    Core::Args _args;
    std::shared_ptr<UIControllerStrategy> _strategy;

private:
    friend class UIPopUpController;
    void ProcessTriggers();
    std::deque<std::shared_ptr<UIControllerTriggerAttribute>> _triggers;
    std::vector<std::shared_ptr<UIControllerTriggerAttribute>> _startedTriggers;
};

class UISceneController : public UIController, public engine::IImmediateGui {
public:
    /// The in-scene popup opened through the command; its token reports the close.
    template <class T>
    std::shared_ptr<Core::AsyncToken<Commands::PopUpOpenCommand>> OpenPopUp(Core::Args args = {}) {
        return UIManager::OpenPopUp<T>(this, std::move(args));
    }
    /// The first sibling that is a T, or none.
    template <class T>
    T* FindPopUp() const {
        for (const auto& sibling : Siblings)
            if (auto* t = dynamic_cast<T*>(sibling.get())) return t;
        return nullptr;
    }

    /// The base per-frame step, then each diagnostic's update.
    void Tick() final;
    /// Draws the diagnostics at the right edge, centred vertically.
    virtual void DrawDiagnostics();
    void OnGUI() override { DrawDiagnostics(); }
    const std::vector<std::shared_ptr<Diagnostics::DiagnosticAttribute>>& DiagnosticsList() const { return _diagnostics; }

protected:
    void OnInitialize() override;
    void OnAfterStart() override;

private:
    std::vector<std::shared_ptr<Diagnostics::DiagnosticAttribute>> _diagnostics;
    bool _containsDiagnostics = false;
};

class UIPopUpSceneController : public UISceneController {
public:
    /// Returns to the scene this popup scene was opened from.
    virtual void OnClose() { UIManager::ClosePopUp(this); }
    virtual std::string Result() const { return ""; }
};

class UIPopUpController : public UIController {
public:
    engine::Event<UIPopUpController*> Closed;
    /// The controller that opened it.
    engine::Ref<UIController> Parent;

    /// Activates the popup, gives it its arguments and runs its start sequence.
    void Show();
    /// Raises Closed, then OnClose.
    void Close();

protected:
    void Setup() override {}
    void OnStart() override {}
    /// Unregisters, leaves the parent's siblings and hides the popup.
    virtual void OnClose();

private:
    friend class UIManager;
    /// The arguments it was opened with, kept on the popup itself until Show.
    std::optional<Core::Args> _openArgs;
};

}  // namespace OrvaneGames::UI
