/*
 * Carries a controller from creation, where it takes its arguments, through registration and its
 * start triggers to its own start hook, and finally to release. Triggers form a chain: the Finish
 * event of one re-enters the step that starts the next. Popups skip the creation step and run the
 * same sequence from Show, possibly many times.
 */
#include "framework_ui/ui/UIController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace OrvaneGames::UI {

void UIController::Setup() {
    _args = UIManager::PollArgs(this);
    OnInitialize();
}

void UIController::DoStart() {
    // A popup comes through here at each Show, so what remains of its previous run is dropped
    // first.
    _triggers.clear();
    _startedTriggers.clear();
    for (const auto& trigger : Core::AttributesOf<UIControllerTriggerAttribute>(typeid(*this)))
        _triggers.push_back(trigger->Clone());
    UIManager::RegisterController(this);
    ProcessTriggers();
}

void UIController::ProcessTriggers() {
    if (_triggers.empty()) {
        OnStart(_args);
        OnAfterStart();
        return;
    }
    // Every trigger of this start is kept alive, however late it finishes.
    std::shared_ptr<UIControllerTriggerAttribute> trigger = _triggers.front();
    _startedTriggers.push_back(trigger);
    // Popped before it starts, because a trigger may finish inside OnControllerStart and re-enter
    // this method, which would otherwise start it again. With two triggers, the first one's finish
    // starts the second, and the second one's finish leads to OnStart.
    _triggers.pop_front();
    // Owned by this controller: a trigger that finishes after the controller is gone calls nothing.
    trigger->Finish.Add([this](UIControllerTriggerAttribute*) { ProcessTriggers(); }, this);
    trigger->OnControllerStart(this);
}

void UIController::ReleaseWhenDestroyed() {
    if (!_released) OnReleaseResources();
    _released = true;
    UIManager::UnregisterController(this);
}

void UISceneController::OnInitialize() {
    _diagnostics.clear();
    for (const auto& diagnostic : Core::AttributesOf<Diagnostics::DiagnosticAttribute>(typeid(*this)))
        _diagnostics.push_back(diagnostic->Clone());
    _containsDiagnostics = !_diagnostics.empty();
}

void UISceneController::OnAfterStart() {
    for (auto& diagnostic : _diagnostics) diagnostic->OnStart();
}

void UISceneController::Tick() {
    MonoScheduledBehaviour::Tick();
    for (auto& diagnostic : _diagnostics) diagnostic->OnUpdate();
}

void UISceneController::DrawDiagnostics() {
    if (!_containsDiagnostics) return;
    // Lines are 20 high, so half of each goes above the middle: height 600 with 3 lines starts at
    // 270 and ends at 330.
    float top = static_cast<float>(engine::Screen::height() / 2 - 10 * static_cast<int>(_diagnostics.size()));
    for (auto& diagnostic : _diagnostics) {
        diagnostic->Style.alignment = engine::TextAnchor::MiddleRight;
        std::string text = diagnostic->ToString();
        float w = diagnostic->Style.fixedWidth * static_cast<float>(text.size());
        engine::ImmediateGui::DrawLabel(engine::Rect(static_cast<float>(engine::Screen::width()) - 20 - w, top, w, 20),
                                        text, diagnostic->Style);
        top += 20;
    }
}

void UIPopUpController::Show() {
    gameObject()->SetActive(true);
    if (_openArgs) {
        _args = std::move(*_openArgs);
        _openArgs.reset();
    } else {
        _args = UIManager::PollArgs(this);
    }
    DoStart();
}

void UIPopUpController::Close() {
    // Listeners run while the popup is still registered and among its parent's siblings; OnClose
    // undoes both.
    Closed.Invoke(this);
    OnClose();
}

void UIPopUpController::OnClose() {
    UIManager::UnregisterController(this);
    if (UIController* parent = Parent.get()) {
        auto& siblings = parent->Siblings;
        // Each opening adds an entry, so a popup opened twice has both removed here.
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                      [this](const engine::Ref<UIPopUpController>& s) { return s.get() == this; }),
                       siblings.end());
    }
    gameObject()->SetActive(false);
}

}  // namespace OrvaneGames::UI
