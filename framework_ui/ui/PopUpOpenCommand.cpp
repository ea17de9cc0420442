/*
 * Subscribes to the popup's Closed event before showing it, so a close during Show still finishes
 * the command, and unsubscribes once it has fired.
 */
#include "framework_ui/ui/PopUpOpenCommand.h"

namespace OrvaneGames::Commands {

void PopUpOpenCommand::OnStart(const Core::Args& args) {
    _controller = Core::ArgAt<UI::UIPopUpController*>(args, 0);
    _controller->Closed.Add(this, &PopUpOpenCommand::OnPopUpClosed);
    _controller->Show();
}

void PopUpOpenCommand::OnPopUpClosed(UI::UIPopUpController* popup) {
    popup->Closed.Remove(this, &PopUpOpenCommand::OnPopUpClosed);
    FinishCommand(true);
}

}  // namespace OrvaneGames::Commands
