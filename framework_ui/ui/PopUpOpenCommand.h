#pragma once
// Opens an in-scene popup (its only argument) and finishes with success when the popup closes.

#include "framework_ui/commands/MonoCommand.h"
#include "framework_ui/ui/UIController.h"

namespace OrvaneGames::Commands {

class PopUpOpenCommand : public Core::MonoCommand<PopUpOpenCommand> {
public:
    UI::UIPopUpController* Controller() const { return _controller.get(); }

protected:
    void OnStart(const Core::Args& args) override;

private:
    void OnPopUpClosed(UI::UIPopUpController* popup);
    engine::Ref<UI::UIPopUpController> _controller;
};

}  // namespace OrvaneGames::Commands
