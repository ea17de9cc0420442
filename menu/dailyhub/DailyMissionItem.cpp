/*
 * Draws one mission row and reacts to its claim button. Init writes the texts and progress, puts
 * colours and optional parts back to a neutral look, then SetupState adds what the mission's state
 * needs. That order lets one row be filled repeatedly without traces of its previous state. Unset
 * scene references are skipped.
 */
#include "menu/dailyhub/DailyMissionItem.h"

#include <algorithm>

#include "menu/dailyhub/HubScreensPort.h"
#include "menu/grants/CoinsFly.h"

namespace vq::Daily {

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void DailyMissionItem::Skin(const std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    // Images and sprites pair by position; the shorter list ends the loop and further images keep
    // their sprite.
    for (std::size_t i = 0; i < ChangeStateIcons.size() && i < sprites.size(); ++i)
        if (engine::Image* image = ChangeStateIcons[i].get()) image->SetSprite(sprites[i]);
}

void DailyMissionItem::SetIcon(const std::vector<std::shared_ptr<engine::Sprite>>& sprites, DailyMissionsType type) {
    // The enum's value is the index into the sprites; a type beyond the list leaves the icon
    // alone.
    const auto at = static_cast<std::size_t>(type);
    if (!Icon || at >= sprites.size()) return;
    Icon->SetSprite(sprites[at]);
}

void DailyMissionItem::Init(const DailyMission& m) {
    if (NameTxt) NameTxt->SetText(m.Name.value_or(""));
    if (DescriptionTxt) DescriptionTxt->SetText(m.Discription.value_or(""));
    if (Slider) {
        // At least 1, so a limit of 0 does not give the slider an empty range.
        Slider->SetMaxValue(static_cast<float>(std::max(m.Limit, 1)));
        Slider->SetValueWithoutNotify(static_cast<float>(m.Progress));
    }
    if (SliderTxt) SliderTxt->SetText(std::to_string(m.Progress) + "/" + std::to_string(m.Limit));
    if (PrizeTxt) PrizeTxt->SetText("WIN " + std::to_string(m.Prize) + " COINS");
    for (engine::Text* t : {NameTxt.get(), DescriptionTxt.get(), SliderTxt.get(), PrizeTxt.get()})
        if (t) t->SetColor(engine::Color::white());
    for (auto& star : Stars)
        if (star) star->SetColor(engine::Color::white());
    SetIcon(IconActiveStateSprites, m.MissionType);
    // Hidden here because SetupState only ever shows these parts.
    for (auto* go : {&LockBg, &TimerBg, &ClaimBtn, &Claimed}) Show(*go, false);
    SetupState(DailyMissions::StateOf(m), m.MissionType);
}

void DailyMissionItem::SetupState(MissionState state, DailyMissionsType type) {
    state_ = state;
    switch (state) {
        case MissionState::Locked: {
            Skin(InactiveStateSprites);
            for (auto& star : Stars)
                if (star) star->SetColor(engine::Color(0, 0, 0, 1));
            SetIcon(IconInactiveStateSprites, type);
            const engine::Color blue(LockedText[0], LockedText[1], LockedText[2], LockedText[3]);
            for (engine::Text* t : {NameTxt.get(), DescriptionTxt.get(), SliderTxt.get(), PrizeTxt.get()})
                if (t) t->SetColor(blue);
            Show(LockBg, true);
            Show(TimerBg, true);
            break;
        }
        case MissionState::InProgress:
            Skin(ActiveStateSprites);
            Show(TimerBg, true);
            break;
        case MissionState::Ready:
            Skin(ActiveStateSprites);
            // Ready differs from InProgress by its second image, taken from the finished set, and
            // by the claim button in place of the timer.
            if (ChangeStateIcons.size() > 1 && FinishedStateSprites.size() > 1 && ChangeStateIcons[1])
                ChangeStateIcons[1]->SetSprite(FinishedStateSprites[1]);
            Show(ClaimBtn, true);
            break;
        case MissionState::Claimed:
            // Replaces the WIN text that Init has just written.
            if (PrizeTxt) PrizeTxt->SetText("PRIZE IS CLAIMED");
            Skin(FinishedStateSprites);
            Show(Claimed, true);
            break;
    }
}

void DailyMissionItem::UpdateTimer(const std::string& text) {
    if (TimerTxt) TimerTxt->SetText(text);
}

void DailyMissionItem::OnClaimBtnClick() {
    if (Port) {
        Port->PlaySFX("Click");
        Port->PlaySFX("Claps");
        Port->HideDailyMissionsIndicator();
    }
    // Does not depend on Port: it runs even when no menu side is set.
    if (Fly) Fly->PlayHeader();
}

}  // namespace vq::Daily
