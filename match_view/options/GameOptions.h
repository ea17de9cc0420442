#pragma once
// The match screen's options panel: music and sound-effect switches that change what the player hears at once
// and are stored in the preferences. While it is open the player's swipes do not throw.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vq {

/// What the panel asks of the sound: the click, and the stored mute switches.
class OptionsAudio {
public:
    virtual ~OptionsAudio() = default;
    virtual void PlayClick();
    /// Mutes (true) or unmutes the music; the audio controller stores "mutedMusic".
    virtual void SetMusicMuted(bool muted);
    /// The same for the effects and "mutedSfx".
    virtual void SetSfxMuted(bool muted);
};

class GameOptions : public engine::Component {
public:
    /// The panel is open.
    bool isOpen = false;
    // The two states of each switch.
    engine::Ref<engine::GameObject> MusicOn;
    engine::Ref<engine::GameObject> MusicOff;
    engine::Ref<engine::GameObject> SFXOn;
    engine::Ref<engine::GameObject> SFXOff;
    /// The sound; the audio controller's when none is given.
    OptionsAudio* audio = nullptr;

    void Start() override;
    void OpenOptions();
    void CLoseOptions();
    void ChangeMusicState(bool activate);
    void ChangeSFXState(bool activate);
    /// Shows the switches as the preferences store them.
    void SetButtonsState();
    /// Shows a switch's on or off look as the preference `key` stores it (1 off, anything else on).
    static void ShowSwitch(engine::GameObject* on, engine::GameObject* off, const char* key);

private:
    OptionsAudio& Audio();
    /// The panel's buttons take presses only while it is open (through a canvas group on its object).
    void TakePresses();
};

}  // namespace vq
