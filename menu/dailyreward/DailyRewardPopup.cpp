/*
 * Shows the reward week held in the profile and pays out its chests. The popup wraps the profile's
 * record in a short-lived DailyRewardWeek whenever it needs an answer, and hands the resulting
 * state to the chest items, which keep no rules of their own. A collection marks the chest,
 * repaints the items, pays the prize and saves, in that order. Closing leaves two delayed hides
 * pending, which opening has to cancel.
 */
#include "menu/dailyreward/DailyRewardPopup.h"

#include "engine/tween/Tween.h"
#include "menu/dailyreward/DailyRewardWeek.h"
#include "platform/time/DateTime.h"

namespace vq::daily {

using State = DailyRewardChestState;

// Entry 0 belongs to day 1. The character texts count plays over the four starting characters:
// PayChest adds one play for each on day 5, making 4, and two for each on day 6, making 8.
DailyRewardChestItem::DailyRewardChestItem()
    : topTextMap{"15 minutes", "30 minutes", "15 minutes", "30 minutes", "4 characters", "8 characters", "Money prize"},
      bottomTextMap{"x2", "x2", "x2", "x2", "", "", "+100"} {}

void DailyRewardChestItem::Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// An index past the end of the list leaves the image with the sprite it had, so a short or empty
// list is allowed.
void DailyRewardChestItem::Pick(engine::Image* image,
                                const std::vector<std::shared_ptr<engine::Sprite>>& sprites, std::size_t index) {
    if (image && index < sprites.size()) image->SetSprite(sprites[index]);
}

void DailyRewardChestItem::Setup(DailyRewardChestState state, int day) {
    // Keeps day - 1 within the seven entries of the text arrays, which are indexed without a
    // further check.
    if (day < 1 || day > DailyRewardWeek::ChestCount) return;
    state_ = state;
    const auto at = static_cast<std::size_t>(day - 1);
    engine::GameObject* collect = CollectBtn ? CollectBtn->gameObject() : nullptr;
    // The same item is set up again after a collection or a new week, so what the collected state
    // hides is first brought back and its prize row cleared.
    if (collect) collect->SetActive(true);
    Show(BottomPrize, false);
    if (BotomText) BotomText->SetText("");
    Show(AdditionalText, true);
    if (state == State::Collected) {
        if (TopText) TopText->SetText(topTextMap[at]);
        Pick(Chest.get(), ChestSpritesActive, at);
        if (collect) collect->SetActive(false);
        // Days 5 and 6 have an empty bottom text, so their row stays hidden; day 7 shows its
        // "+100" with neither the coin nor the cup mark.
        Show(BottomPrize, day != 5 && day != 6);
        Show(BottomPrizeCoins, day == 1 || day == 2);
        Show(BottomPrizeCups, day == 3 || day == 4);
        if (BotomText) BotomText->SetText(bottomTextMap[at]);
        Show(AdditionalText, false);
    } else {
        if (TopText) TopText->SetText("DAY " + std::to_string(day));
        Pick(Chest.get(), ChestSpritesInactive, at);
        if (CollectBtn) {
            Pick(CollectBtn->GetComponent<engine::Image>(), CollectBtnSprites,
                 state == State::Active ? 1 : 0);
            CollectBtn->SetInteractable(state == State::Active);
        }
    }
    // A collected chest shares the frame, background and stars of an active one.
    const std::size_t look = state == State::Inactive ? 0 : 1;
    Pick(Frame.get(), FrameSprites, look);
    Pick(Bg.get(), BgSprites, look);
    Show(Stars, state != State::Inactive);
}

DailyRewardPopup::DailyRewardPopup() {
    // Invoke and CancelInvoke find these methods by name, so the strings here must match the ones
    // passed there.
    BindMethod("HideHeader", &DailyRewardPopup::HideHeader);
    BindMethod("HideFrame", &DailyRewardPopup::HideFrame);
}

void DailyRewardPopup::ShowCounters(const Player& p) {
    if (PlayerCoins) PlayerCoins->SetText(std::to_string(p.Coins));
    if (PlayerCups) PlayerCups->SetText(std::to_string(p.Cups));
}

void DailyRewardPopup::OpenDailyRewardPopup() {
    if (!Port) return;
    Port->PlaySFX("Click");
    // The week as it is now: the clock may have moved (or been set back) since the menu started.
    Port->CheckDailyReward();
    if (Player* p = Port->Profile()) ShowCounters(*p);
    // Reopening within 0.25 seconds of a close would otherwise let the pending call hide the
    // header again; the frame's own hide, due at 0.3 seconds, is cancelled below for the same
    // reason.
    CancelInvoke("HideHeader");
    if (Header) Header->SetActive(true);
    if (FrameBg) FrameBg->SetActive(true);
    CancelInvoke("HideFrame");
    if (Frame) {
        Frame->SetActive(true);
        engine::Tween::ScaleTo(Frame.get(), engine::Vector3::one(), OpenSeconds);
    }
    UpdateDailyRewardItemsState();
}

void DailyRewardPopup::UpdateDailyRewardItemsState() {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    const platform::DateTime today = platform::DateTime::Today();
    DailyRewardWeek week(p->DailyRewardData);
    // Comes before the states are read, because a damaged day or flag list would give wrong
    // chests; the profile is written only if something changed.
    if (week.Repair(today)) Port->SaveProfile();
    // Taking the seventh chest moves Day from 6 to 7, but with a chest taken today EffectiveDay
    // gives 7 - 1 = 6, so the special background lasts for the rest of that day.
    if (Bg && BgSprites.size() > 1) Bg->SetSprite(BgSprites[week.EffectiveDay(today) == 6 ? 1 : 0]);
    for (std::size_t i = 0; i < DailyRewardChestItems.size() && i < DailyRewardWeek::ChestCount; ++i)
        if (DailyRewardChestItem* item = DailyRewardChestItems[i].get())
            item->Setup(week.StateOf(static_cast<int>(i), today), static_cast<int>(i) + 1);
}

void DailyRewardPopup::OnCollectBtnClick(int id) {
    Player* p = Port ? Port->Profile() : nullptr;
    if (!p) return;
    const platform::DateTime today = platform::DateTime::Today();
    DailyRewardWeek week(p->DailyRewardData);
    week.Repair(today);
    // Taken already, or not open today: nothing happens, however the press came.
    if (!week.Collect(id, today)) return;
    Port->PlaySFX("DailyChallenge");
    UpdateDailyRewardItemsState();
    Port->CheckDailyReward();
    PayChest(*p, id, platform::DateTime::Now(), Port->Characters());
    // The last chest pays coins straight into the profile, so the counters are refreshed after
    // PayChest; the other prizes change neither coins nor cups.
    if (id == DailyRewardWeek::ChestCount - 1) {
        ShowCounters(*p);
        Port->UpdateHeaderCoins();
    }
    // The chest's mark and its prize reach the stored profile together.
    Port->SaveProfile();
}

void DailyRewardPopup::OnCloseBtnClick() {
    if (Port) Port->PlaySFX("CloseWindow");
    if (Frame) engine::Tween::ScaleTo(Frame.get(), engine::Vector3::zero(), CloseSeconds);
    Invoke("HideHeader", HideHeaderDelay);
    // Waits for the full shrink, so the frame is switched off when it has reached zero size and
    // not before.
    Invoke("HideFrame", CloseSeconds);
}

void DailyRewardPopup::HideHeader() {
    if (Header) Header->SetActive(false);
    if (FrameBg) FrameBg->SetActive(false);
}

void DailyRewardPopup::HideFrame() {
    if (Frame) Frame->SetActive(false);
}

}  // namespace vq::daily
