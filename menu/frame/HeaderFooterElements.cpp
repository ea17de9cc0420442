/*
 * Drives the menu's five tabs, the coin and cup labels and the badges around them. A tab id from 0
 * to 4 selects the same position in three parallel tables of buttons and windows, and the chosen
 * window is then started by method name. The coin label either jumps to the profile's value or
 * counts towards it in a routine; isAnimActive and newCoins let a later update cut that count
 * short cleanly. The missions and the monthly event share one badge, arbitrated by a flag.
 */
#include "menu/frame/HeaderFooterElements.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "menu/common/MenuHub.h"
#include "menu/common/MenuSounds.h"
#include "menu/common/ScreenCalls.h"

namespace vq {
namespace {

// The ids are 0 shop, 1 home, 2 profile, 3 daily missions and 4 leagues. The three lookup tables
// below must keep this order and length.
constexpr int TabCount = 5;

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& label, int value) {
    if (engine::Text* t = label.get()) t->SetText(std::to_string(value));
}

/// The label's text as a 32-bit integer (white space around it allowed, as the base library's parse does).
std::optional<std::int32_t> ParseInt32(const std::string& text) {
    std::size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    if (b == e) return std::nullopt;
    // from_chars accepts a minus sign but not a plus, so a leading plus is skipped by hand.
    if (text[b] == '+') ++b;
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, v);
    // Refuses trailing characters, as in "12a", and values outside 32 bits, such as "3000000000".
    if (ec != std::errc() || end != text.data() + e) return std::nullopt;
    return v;
}

}  // namespace

HeaderFooterElements::HeaderFooterElements() {}

void HeaderFooterElements::Start() {
    if (Player* p = MenuHub::Player1()) {
        Write(CupsTxt, p->Cups);
        Write(CoinsTxt, p->Coins);
    }
}

void HeaderFooterElements::UpdateCoinsText(bool useAnim) {
    Player* p = MenuHub::Player1();
    if (!p) return;
    // A running count is stopped and its target written first, because the next count starts from
    // the label's text. If 100 to 300 is interrupted at 180 by a rise to 500, the label goes to
    // 300 and counts on from there.
    if (isAnimActive) {
        StopCoroutine(coinsAnim);
        isAnimActive = false;
        Write(CoinsTxt, newCoins);
    }
    if (useAnim) {
        // Raised before the routine starts, since the routine lowers it on its early exits;
        // raising it afterwards could leave it up with nothing running.
        isAnimActive = true;
        newCoins = p->Coins;
        coinsAnim = StartCoroutine(CoinsTextAnim());
        // A hidden frame runs no routine: the label jumps instead.
        if (!coinsAnim) {
            isAnimActive = false;
            Write(CoinsTxt, p->Coins);
        }
    } else {
        Write(CoinsTxt, p->Coins);
    }
    Write(CupsTxt, p->Cups);
    // Listeners are told once the cups are written, while the coin label may still be counting.
    UpdateCupsAndCoins.Invoke();
}

engine::Routine HeaderFooterElements::CoinsTextAnim() {
    bool isFillComplete = false;
    Player* p = MenuHub::Player1();
    if (!p) {
        isAnimActive = false;
        co_return;
    }
    // The target is fixed here for the whole count; the profile is read again at the end.
    const int newScore = p->Coins;
    std::int32_t start = 0;
    if (auto parsed = ParseInt32(CoinsTxt ? CoinsTxt->text() : std::string())) {
        start = *parsed;
    } else {
        // A label that holds no number is not fatal: the count then starts from 0.
        engine::Debug::Log("Convert Error");
    }
    if (start == newScore) {
        Write(CoinsTxt, p->Coins);
        isAnimActive = false;
        co_return;
    }
    const float delta = static_cast<float>(newScore) - static_cast<float>(start);
    const float delay = 0.01f;
    const float magnitude = std::fabs(delta);
    // The step is a hundredth of the difference, but not below this floor, which keeps counts
    // short. A difference of 100 gives 1, raised to 10, so 10 steps; 5000 gives 50, raised to 100,
    // so 50 steps; 25000 gives 250, raised to 1000, so 25 steps.
    const float minStep = magnitude <= 1000 ? 10.0f : magnitude < 25000 ? 100.0f : 1000.0f;
    float step = std::nearbyint(delta * 0.01f);  // halves go to the even neighbour
    // The floor is applied by sign: for a fall of 5000 the smaller of -50 and -100 is taken, so
    // the count moves down by 100.
    step = delta > 0 ? std::max(step, minStep) : std::min(step, -minStep);
    float score = static_cast<float>(start);
    while (true) {
        // Reached one pass after the target was met or passed, to replace an overshoot with the
        // exact value. From 0 to 95 the steps of 10 write 100, and after the delay this writes 95,
        // or whatever the profile holds by then.
        if (isFillComplete) {
            if (Player* now = MenuHub::Player1()) Write(CoinsTxt, now->Coins);
            isAnimActive = false;
            co_return;
        }
        score += step;
        Write(CoinsTxt, static_cast<int>(score));
        if (delta > 0 ? score >= static_cast<float>(newScore) : score <= static_cast<float>(newScore))
            isFillComplete = true;
        co_await engine::WaitForSeconds{delay};
    }
}

// The id is used as an index unchecked; OnBtnClick rejects ids outside the range and the loops
// stay below TabCount.
engine::GameObject* HeaderFooterElements::InactiveButton(int id) const {
    const engine::Ref<engine::GameObject>* all[] = {&ShopInactiveBtn, &HomeInactiveBtn, &ProfileInactiveBtn,
                                                    &DailyMissionsInactiveBtn, &LeaguesInactiveBtn};
    return all[id]->get();
}

engine::GameObject* HeaderFooterElements::ActiveButton(int id) const {
    const engine::Ref<engine::GameObject>* all[] = {&ShopActiceBtn, &HomeActiceBtn, &ProfileActiceBtn,
                                                    &DailyMissionsActiveBtn, &LeaguesActiveBtn};
    return all[id]->get();
}

engine::GameObject* HeaderFooterElements::Window(int id) const {
    const engine::Ref<engine::GameObject>* all[] = {&ShopWindow, &HomeWindow, &ProfileWindow, &DailyMissionsWindow,
                                                    &LeaguesWindow};
    return all[id]->get();
}

void HeaderFooterElements::OnBtnClick(int id) {
    if (id < 0 || id >= TabCount) {
        engine::Debug::LogError("No menu tab " + std::to_string(id));
        return;
    }
    MenuSounds::Play("Click");
    // Raised before the tabs switch, so listeners run while the previous window is still in place.
    if (id == 1) OpenHome.Invoke();
    // Sets all tabs and not just the previous one, so no record of the open tab is needed and
    // pressing the same tab twice is harmless.
    for (int t = 0; t < TabCount; ++t) {
        ScreenCalls::SetActive(InactiveButton(t), t != id);
        ScreenCalls::SetActive(ActiveButton(t), t == id);
        ScreenCalls::SetActive(Window(t), t == id);
    }
    Show(Lines, false);
    switch (id) {
        case 2:
            // The window is activated by the loop above before its method is called by name; the
            // shop and home tabs need no such call.
            ScreenCalls::Call(ProfileWindow.get(), "Init");
            break;
        case 3:
            ScreenCalls::Call(DailyMissionsWindow.get(), "Open");
            break;
        case 4:
            // Visiting the leagues counts as seeing the news, so the badge raised by
            // ShowLeagueIndicator goes out.
            Show(LeagueIndicator, false);
            ScreenCalls::Call(LeaguesWindow.get(), "Open");
            break;
        default:
            break;
    }
}

void HeaderFooterElements::OnMenuBtnClick() {
    MenuSounds::Play("Click");
    for (int t = 0; t < TabCount; ++t) {
        ScreenCalls::SetActive(InactiveButton(t), true);
        ScreenCalls::SetActive(ActiveButton(t), false);
        // The home window is skipped here and shown below, so it is not switched off and on again
        // when it was already open.
        if (t != 1) ScreenCalls::SetActive(Window(t), false);
    }
    Show(HomeWindow, true);
    Show(Lines, true);
}

// The shop tab is opened first, so the window is active when it is asked for the panel: 0 for
// coins, 1 for emotes, 2 for balls.
void HeaderFooterElements::ShowStorePanel(int panel) {
    OnBtnClick(0);
    ScreenCalls::Call(ShopWindow.get(), "OnPanelBtnClick", panel);
}

void HeaderFooterElements::OnAddCoinsBtnClick() { ShowStorePanel(0); }
void HeaderFooterElements::OnSelectEmoteBtnClick() { ShowStorePanel(1); }
void HeaderFooterElements::OnSelectBallBtnClick() { ShowStorePanel(2); }

void HeaderFooterElements::ShowLeagueIndicator() { Show(LeagueIndicator, true); }

void HeaderFooterElements::ChangeStoreIndicatorState(bool isActive) { Show(StoreIndicator, isActive); }

void HeaderFooterElements::ShowDailyMissionsIndicator() {
    for (auto& badge : DailyMissionsIndicators) Show(badge, true);
    // Remembers that the missions themselves want the badges, which HideMonthlyEventIndicator
    // checks before it touches the shared first one.
    isDailyMissionsIndicatorActive = true;
}

void HeaderFooterElements::HideDailyMissionsIndicator() {
    for (auto& badge : DailyMissionsIndicators) Show(badge, false);
    isDailyMissionsIndicatorActive = false;
}

// Lights the first badge without setting the missions flag, so the monthly event can later take
// back its own request.
void HeaderFooterElements::ShowMonthlyEventIndicator() {
    if (!DailyMissionsIndicators.empty()) Show(DailyMissionsIndicators[0], true);
}

void HeaderFooterElements::HideMonthlyEventIndicator() {
    // With the missions flag up the first badge stays lit, since the missions still need it.
    if (!isDailyMissionsIndicatorActive && !DailyMissionsIndicators.empty()) Show(DailyMissionsIndicators[0], false);
}

void HeaderFooterElements::EmitCupParticle() {
    if (BlickParticleCup) BlickParticleCup->Play(true);
}

void HeaderFooterElements::EmitCoinsParticle() {
    if (BlickParticleCoin) BlickParticleCoin->Play(true);
}

int HeaderFooterElements::GetBallsCount() const {
    ApplicationController* hub = MenuHub::Hub();
    return hub ? static_cast<int>(hub->BallsConfig.Balls.size()) : 0;
}

}  // namespace vq
