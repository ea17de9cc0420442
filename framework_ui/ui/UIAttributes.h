#pragma once
// Attributes of controller types: the scene a scene controller stands for, and start triggers that may hold a
// controller's start until they finish.

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "framework_ui/commands/TypeAttributes.h"

namespace OrvaneGames::UI {

class UIController;

/// The scene a controller type stands for.
class UISceneNameAttribute : public Core::Attribute {
public:
    explicit UISceneNameAttribute(std::string name) : Name(std::move(name)) {}
    std::string Name;
};

/// A marker that nothing reads.
class UseGesterRecognizerAttribute : public Core::Attribute {};

/// Runs when a controller starts; the controller's own start waits until the trigger calls FinishTrigger.
/// Each start works on its own copy of the declared trigger (Clone), so triggers may keep state.
class UIControllerTriggerAttribute : public Core::Attribute {
public:
    engine::Event<UIControllerTriggerAttribute*> Finish;

    virtual void OnControllerStart(UIController* controller) = 0;
    /// A fresh copy for one controller start.
    virtual std::shared_ptr<UIControllerTriggerAttribute> Clone() const = 0;

protected:
    /// Raises Finish with this trigger.
    void FinishTrigger() { Finish.Invoke(this); }
};

/// Implements Clone for a trigger type D.
template <class D>
class UIControllerTrigger : public UIControllerTriggerAttribute {
public:
    std::shared_ptr<UIControllerTriggerAttribute> Clone() const override {
        auto copy = std::make_shared<D>(static_cast<const D&>(*this));
        copy->Finish.Clear();
        return copy;
    }
};

}  // namespace OrvaneGames::UI
