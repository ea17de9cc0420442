/*
 * Asks for the old season's result, shows its prize and, once that is claimed, hands over to the
 * new season through ResetEvent. Open sends the request, the rules turn the answer into a step,
 * and ShowResult acts on it: show the prize, move on, ask again later or give up. The waiting_ and
 * closing_ flags keep Open from starting over while an answer is due or the claim's closing effect
 * runs.
 */
#include "menu/dailyhub/MonthlyEventResultPopup.h"

#include <string>

#include "app/profile/Player.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "menu/common/ScreenCalls.h"
#include "menu/dailyhub/HubScreensPort.h"

namespace vq::Daily {

MonthlyEventResultPopup::MonthlyEventResultPopup() {
    BindMethod("Open", &MonthlyEventResultPopup::Open);
    BindMethod("Retry", &MonthlyEventResultPopup::Retry);
}

void MonthlyEventResultPopup::Open() {
    if (!Tour || !Rules) return;
    // One question at a time: a second opening while the answer is awaited asks nothing more.
    if (waiting_ || closing_) return;
    gameObject()->SetActive(true);
    ScreenCalls::SetActive(Loading.get(), true);
    ScreenCalls::SetActive(Fireworks.get(), false);
    ScreenCalls::SetActive(RareTrophy.get(), false);
    ScreenCalls::SetActive(Cup.get(), false);
    ScreenCalls::SetActive(ClaimBtn.get(), false);
    attempts_ = 0;
    Request();
}

void MonthlyEventResultPopup::Request() {
    Player* p = Rules->Profile();
    if (!p) return;
    // Set before the request goes out, so that an answer delivered within the call itself can
    // still clear it.
    waiting_ = true;
    // The answer may come after the menu is gone: it holds the rules it needs and finds the popup by reference.
    std::shared_ptr<WorldTour> tour = Tour;
    std::shared_ptr<DailyHubPort> rules = Rules;
    engine::Ref<MonthlyEventResultPopup> self = this;
    rules->RequestSeasonResult(p->MonthlyEventData.CurrentTableId, [tour, rules, self](const SeasonAnswer& answer) {
        // The rules take the answer even if the popup no longer exists; only the display depends
        // on it.
        const WorldTour::ResultStep step = tour->TakeResult(answer);
        if (MonthlyEventResultPopup* popup = self.get()) {
            popup->waiting_ = false;
            popup->ShowResult(step);
        }
    });
}

void MonthlyEventResultPopup::Retry() {
    if (!gameObject()->activeInHierarchy()) return;
    ++attempts_;
    Request();
}

void MonthlyEventResultPopup::ShowResult(WorldTour::ResultStep step) {
    switch (step) {
        // The prize is only shown here; it is claimed when the claim control is pressed.
        case WorldTour::ResultStep::ShowPrize: {
            const auto& prize = Tour->PendingPrize();
            if (!prize) return;
            if (Cups) Cups->SetText(std::to_string(prize->Cups));
            if (Coins) Coins->SetText(std::to_string(prize->Coins));
            ScreenCalls::SetActive(RareTrophy.get(), prize->RareTrophy);
            ScreenCalls::SetActive(Cup.get(), prize->Cups > 0);
            ScreenCalls::SetActive(Fireworks.get(), true);
            if (Rank) Rank->SetText(std::to_string(prize->Rank));
            Player* p = Rules->Profile();
            if (Season && p) Season->SetText(p->MonthlyEventData.SeasonName.value_or(""));
            ScreenCalls::SetActive(Loading.get(), false);
            ScreenCalls::SetActive(ClaimBtn.get(), true);
            break;
        }
        case WorldTour::ResultStep::NewSeason:
            // The popup is hidden before the hub is told, so the new-season notice does not appear
            // together with it.
            Hide();
            ResetEvent.Invoke(false);
            break;
        case WorldTour::ResultStep::Retry:
            // Retry is found by the name bound in the constructor, so the two strings must match.
            // A popup that is no longer visible schedules nothing.
            if (gameObject()->activeInHierarchy()) Invoke("Retry", RetrySeconds);
            break;
        case WorldTour::ResultStep::GiveUp:
            // The season stays as it is; the next opening of the hub asks again.
            attempts_ = 0;
            Hide();
            break;
    }
}

void MonthlyEventResultPopup::OnClaimBtnCLick() {
    // The rules decide whether there is something to claim, and a refusal changes nothing on
    // screen. A press during the closing effect is dropped before it reaches them.
    if (!Tour || closing_ || !Tour->Claim()) return;
    ScreenCalls::SetActive(ClaimBtn.get(), false);
    if (Port) Port->UpdateHeaderCoins();
    closing_ = true;
    StartCoroutine(ClaimAndClose());
}

engine::Routine MonthlyEventResultPopup::ClaimAndClose() {
    if (Light) engine::Tween::ScaleTo(Light.get(), engine::Vector3{30, 30, 30}, 1.0f);
    co_await engine::WaitForSeconds{1.0f};
    // The hub puts up the new-season notice after the light has had its full second to grow, while
    // this popup is still open; it closes 0.2 seconds later.
    ResetEvent.Invoke(true);
    co_await engine::WaitForSeconds{0.2f};
    ScreenCalls::SetActive(Fireworks.get(), false);
    if (Light) Light->transform()->SetLocalScale(engine::Vector3::zero());
    // Cleared before Hide, because deactivating the object can bring on OnDisable, which would
    // otherwise treat this normal end as an interrupted one.
    closing_ = false;
    Hide();
}

// When the popup is switched off during the closing effect, say after half a second, the routine
// cannot reach its own cleanup. The flag is cleared here, since Open and the claim would otherwise
// be refused from then on, and the light is put back to zero for the next claim.
void MonthlyEventResultPopup::OnDisable() {
    if (closing_) {
        StopAllCoroutines();
        closing_ = false;
        if (Light) Light->transform()->SetLocalScale(engine::Vector3::zero());
    }
}

void MonthlyEventResultPopup::Hide() {
    // A retry still pending is dropped, so a hidden popup does not ask again.
    CancelInvoke("Retry");
    gameObject()->SetActive(false);
}

}  // namespace vq::Daily
