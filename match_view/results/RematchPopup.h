#pragma once
// The friend match's rematch prompt: yes and no, then waiting for the friend's answer with a leave button,
// then the friend's refusal or departure.

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace vq {

class RematchPopup : public engine::Component {
public:
    engine::Ref<engine::Text> Text;
    /// Bound in the scene to the match controller's rematch answers.
    engine::Ref<engine::Button> YesBtn, NoBtn, LeaveBtn;

    /// Shows the prompt with yes and no.
    void Open();
    /// After the local player asked for a rematch: only the leave button.
    void WaitingForOpponent();
    /// The friend refused or left: no buttons.
    void OpponentLeave();

private:
    void ShowButtons(bool yesNo, bool leave);
};

}  // namespace vq
