/*
 * Switches one label and two pairs of buttons between a question and a thank-you step, with isOpen
 * gating the presses. A no, a rate press and the close control all end in OnBtnNoClick, which
 * stores the answer and hides the object.
 */
#include "menu/options/RatePopup.h"

#include "engine/core/PlayerPrefs.h"
#include "menu/options/GameLinks.h"

namespace vq::options {

RatePopup::RatePopup() { BindMethod("OpenRatePopup", &RatePopup::OpenRatePopup); }

void RatePopup::Steps(bool question) {
    if (Text) Text->SetText(question ? Question : Thanks);
    for (auto* go : {&BtnYes, &BtnNo})
        if (*go) (*go)->SetActive(question);
    for (auto* go : {&BtnRate, &BtnClose})
        if (*go) (*go)->SetActive(!question);
}

void RatePopup::OpenRatePopup() {
    gameObject()->SetActive(true);
    isOpen = true;
    Steps(true);
}

void RatePopup::OnBtnYesClick() {
    if (!isOpen) return;
    Steps(false);
}

void RatePopup::OnBtnRateClick() {
    if (!isOpen) return;
    if (Port) Port->OpenLink(GameLinks::StorePage);
    OnBtnNoClick();
}

void RatePopup::OnBtnNoClick() {
    // A second press in the frame the prompt closed raises nothing more.
    if (!isOpen) return;
    isOpen = false;
    // Written before Closed is raised, because the popup chain runs again from that event and has
    // to find the answer already stored.
    engine::PlayerPrefs::SetInt(ShowedKey, 1);
    engine::PlayerPrefs::Save();
    Closed.Invoke();
    gameObject()->SetActive(false);
}

void RatePopup::OnBtnCloseClick() { OnBtnNoClick(); }

}  // namespace vq::options
