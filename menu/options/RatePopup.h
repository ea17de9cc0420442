#pragma once
// The two-step rate prompt of the menu's popup chain: "Do you like the game?", then, after yes, the thanks
// and the way to the store's page. The answer is remembered in the preference "RatePopupShowed".

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "menu/options/OptionsPort.h"

namespace vq::options {

class RatePopup : public engine::Component {
public:
    RatePopup();

    /// Raised once each time the prompt closes.
    engine::Event<> Closed;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::GameObject> BtnYes, BtnRate, BtnNo, BtnClose;
    /// The game's side of the prompt; set by the scene.
    std::shared_ptr<OptionsPort> Port;

    static constexpr const char* ShowedKey = "RatePopupShowed";
    static constexpr const char* Question = "Do you like the game?";
    static constexpr const char* Thanks = "Thank you!\nWe Love You Too!\n\nPlease rate us";

    void OpenRatePopup();
    void OnBtnYesClick();
    void OnBtnRateClick();
    /// Remembers the answer, raises Closed and hides the prompt.
    void OnBtnNoClick();
    /// The close control of the second step: the answer counts as given (else the chain, run again by
    /// Closed, would put the prompt straight back).
    void OnBtnCloseClick();

    bool IsOpen() const { return isOpen; }

private:
    void Steps(bool question);

    bool isOpen = false;
};

}  // namespace vq::options
