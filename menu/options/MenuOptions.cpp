/*
 * Drives the settings panel: opening and closing with a scale tween, three mute switches, a name
 * change and page links. Sounds, audio, backend and links go through Port, and most actions
 * tolerate its absence. A rename travels from ChangeName through the port to ChangeNameCallback,
 * whose handler updates the profile and the field.
 */
#include "menu/options/MenuOptions.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "framework/audio/AudioController.h"
#include "match_view/options/GameOptions.h"
#include "menu/options/GameLinks.h"
#include "platform/backend/DisplayNameRule.h"

namespace vq::options {

// Invoke and CancelInvoke find methods by these strings, so the spelling must match the calls
// below.
MenuOptions::MenuOptions() {
    BindMethod("OpenOptions", &MenuOptions::OpenOptions);
    BindMethod("CLoseOptions", &MenuOptions::CLoseOptions);
    BindMethod("HideOptions", &MenuOptions::HideOptions);
}

void MenuOptions::Play(const std::string& name) {
    if (Port) Port->PlaySFX(name);
}

engine::GameObject* MenuOptions::Panel() { return Frame ? Frame.get() : gameObject(); }

void MenuOptions::Start() {
    SetButtonsState();
    if (Port) {
        if (PlayerID) PlayerID->SetText(Port->BackendPlayerId());
        if (GameVersion) GameVersion->SetText(Port->GameVersion());
    }
    if (NameError) NameError->SetText("");
    ChangeNameCallback.Add(this, &MenuOptions::ChangeNameResult);
}

void MenuOptions::OnDestroy() { ChangeNameCallback.Remove(this, &MenuOptions::ChangeNameResult); }

void MenuOptions::OpenOptions() {
    Play("Click");
    // Reopening during the closing tween would otherwise let the pending hide switch the panel
    // off.
    CancelInvoke("HideOptions");
    gameObject()->SetActive(true);
    engine::Tween::ScaleTo(Panel(), engine::Vector3::one(), TweenSeconds);
    isOpen = true;
}

void MenuOptions::CLoseOptions() {
    Play("CloseWindow");
    engine::Tween::ScaleTo(Panel(), engine::Vector3::zero(), TweenSeconds);
    isOpen = false;
    // The panel stays active until the tween ends, or the shrinking would not be seen.
    Invoke("HideOptions", TweenSeconds);
}

void MenuOptions::HideOptions() {
    // A second guard: a hide that still arrives after a reopening does nothing.
    if (!isOpen) gameObject()->SetActive(false);
}

// Reads the stored mute keys again instead of trusting the control pressed, so the switches show
// what was saved.
void MenuOptions::SetButtonsState() {
    GameOptions::ShowSwitch(MusicOn.get(), MusicOff.get(), AudioController::kMutedMusicKey);
    GameOptions::ShowSwitch(SFXOn.get(), SFXOff.get(), AudioController::kMutedSfxKey);
    GameOptions::ShowSwitch(VibrationOn.get(), VibrationOff.get(), MutedVibrationKey);
}

void MenuOptions::ChangeMusicState(bool activate) {
    Play("Click");
    if (Port) Port->SetMusicMuted(!activate);
    SetButtonsState();
}

void MenuOptions::ChangeSFXState(bool activate) {
    Play("Click");
    if (Port) Port->SetSfxMuted(!activate);
    SetButtonsState();
}

void MenuOptions::ChangeVibrationState(bool activate) {
    Play("Click");
    // The key stores muted, not active, so switching vibration on writes 0.
    engine::PlayerPrefs::SetInt(MutedVibrationKey, activate ? 0 : 1);
    engine::PlayerPrefs::Save();
    SetButtonsState();
}

void MenuOptions::ChangeName() {
    // One request at a time: further presses are ignored until the answer clears the flag.
    if (!EnterNameFiled || !Port || nameChangePending) return;
    const std::string name = platform::DisplayNameRule::Trim(EnterNameFiled->text());
    if (name.size() < static_cast<std::size_t>(platform::DisplayNameRule::MinLength)) return;
    nameChangePending = true;
    if (NameError) NameError->SetText("");
    // The answer may come after the panel is destroyed; the check on self then drops it.
    engine::Ref<MenuOptions> self = this;
    Port->UpdateDisplayName(name, [self](bool isOk, const std::string& result) {
        if (!self) return;
        self->nameChangePending = false;
        self->ChangeNameCallback.Invoke(isOk, result);
    });
}

// The meaning of result depends on isOk: the accepted name on success, a message to show on
// failure.
void MenuOptions::ChangeNameResult(bool isOk, const std::string& result) {
    if (isOk) {
        if (Port) Port->RenameProfile(result);
        if (EnterNameFiled) EnterNameFiled->SetText(result);
        if (NameError) NameError->SetText("");
        return;
    }
    // The field keeps the name as typed; the rule's message stands beside it.
    if (NameError) NameError->SetText(result.empty() ? std::string("The name was not accepted.") : result);
}

void MenuOptions::OnPhotoPageClick() {
    Play("Click");
    if (Port) Port->OpenLink(GameLinks::PhotoPage);
}

void MenuOptions::OnSocialPageClick() {
    Play("Click");
    if (Port) Port->OpenLink(GameLinks::SocialPage);
}

void MenuOptions::OnPrivacyPolicyClick() {
    Play("Click");
    if (Port) Port->OpenLink(GameLinks::PrivacyPolicy);
}

}  // namespace vq::options
