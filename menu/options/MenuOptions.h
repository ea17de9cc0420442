#pragma once
// The menu's settings panel: the music, sound-effect and vibration switches kept as preferences, the player's
// backend id and the game's version, the name change through the backend's name rule, and the links to the
// game's pages and the privacy policy.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "menu/options/OptionsPort.h"

namespace vq::options {

class MenuOptions : public engine::Component {
public:
    MenuOptions();

    /// Set by opening and closing.
    bool isOpen = false;
    engine::Ref<engine::InputField> EnterNameFiled;
    engine::Ref<engine::Text> PlayerID, GameVersion;
    /// Where a refused name change tells the rule's message (kept out of the name field, so that pressing
    /// the control again does not send the message as a name).
    engine::Ref<engine::Text> NameError;
    /// The on and off look of each switch.
    engine::Ref<engine::GameObject> MusicOn, MusicOff, SFXOn, SFXOff, VibrationOn, VibrationOff;
    /// The panel that grows in and shrinks away (the object itself when none).
    engine::Ref<engine::GameObject> Frame;
    /// The result of a name change: accepted with the stored name, or refused with the rule's message.
    engine::Event<bool, const std::string&> ChangeNameCallback;
    /// The game's side of the panel; set by the scene.
    std::shared_ptr<OptionsPort> Port;

    static constexpr float TweenSeconds = 0.3f;
    static constexpr const char* MutedVibrationKey = "mutedVibration";

    void Start() override;
    void OnDestroy() override;

    void OpenOptions();
    void CLoseOptions();
    /// Hides the shrunk panel, so that it takes no press meant for the menu under it.
    void HideOptions();
    /// Shows each switch as its preference stores it (1 off, anything else on).
    void SetButtonsState();
    void ChangeMusicState(bool activate);
    void ChangeSFXState(bool activate);
    void ChangeVibrationState(bool activate);
    /// Sends the trimmed name of the field to the backend; a name under three characters is ignored, and so
    /// is a second press while the backend has not answered the first.
    void ChangeName();
    void ChangeNameResult(bool isOk, const std::string& result);
    void OnPhotoPageClick();
    void OnSocialPageClick();
    void OnPrivacyPolicyClick();

    bool IsNameChangePending() const { return nameChangePending; }

private:
    void Play(const std::string& name);
    engine::GameObject* Panel();

    bool nameChangePending = false;
};

}  // namespace vq::options
