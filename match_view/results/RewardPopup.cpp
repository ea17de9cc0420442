/*
 * Runs the shared life of a reward popup, from opening to the return to the menu. BeginOpen
 * subscribes to the ad events and resets the prize, after which winCups and winCoins can be set. A
 * paid-out ad arrives through callBack. The close button starts CoinsFlyAnim, which flies the
 * items, calls Grant to pay and save, and loads the menu. The counters on screen run on cupsCount
 * and coinsCount, apart from the profile, which changes in one step in Grant.
 */
#include "match_view/results/RewardPopup.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tween.h"

namespace vq {

using engine::EaseType;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr const char* MenuScene = "Menu";

/// Where the cups stand before they fly: two side by side, then below and above.
Vector3 CupPlace(int i) {
    switch (i) {
        case 0: return {-75, 0, 0};
        case 1: return {75, 0, 0};
        case 2: return {0, -105, 0};
        // Takes the fourth cup (i = 3) and any after it, so a fifth would lie exactly on the
        // fourth.
        default: return {0, 105, 0};
    }
}

}  // namespace

// Fly names its completion handler by this string, so the two spellings must match.
RewardPopup::RewardPopup() { BindMethod("OnMoveComplete", &RewardPopup::OnMoveComplete); }

ResultServices& RewardPopup::Services() { return services ? *services : fallback_; }

void RewardPopup::SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}

// Gives 20 while the profile's cups are below the limit, and 10 from the limit up or when there is
// no hub.
int RewardPopup::BaseCoins() const { return hub && hub->Player1().Cups < cupsLimitForCoins ? 20 : 10; }

// The character id is the index into the hub's table; a row without a record or with an id outside
// the table costs 0. Needs the model and hub that BeginOpen checks.
int RewardPopup::CharacterPrice(int row) const {
    const Player* record = gameModel->Player(row).Player;
    const int id = record ? record->CharacterId : -1;
    const auto& table = hub->Characters();
    return id >= 0 && id < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(id)].Price() : 0;
}

int RewardPopup::LocalRow() const { return gameModel->Player(0).IsBot() ? 1 : 0; }

// Reads the opponent's win flag, so a match in which neither side is flagged does not count as
// lost.
bool RewardPopup::IsLost() const { return gameModel->Player(GameModel::GetOpponentId(LocalRow())).IsWin; }

bool RewardPopup::BeginOpen(GameModel* model) {
    if (opened_) {
        engine::Debug::LogWarning(name() + " is already open; the second opening is ignored");
        return false;
    }
    // Tested before anything is changed, so a refused opening leaves no subscription behind.
    if (!model || model->Players.size() < 2 || !hub) {
        engine::Debug::LogError(name() + " needs a two-sided match and the hub");
        return false;
    }
    opened_ = true;
    gameModel = model;
    callBack.Add(this, &RewardPopup::OnRewardTaken);
    adLoaded_ = Services().AdLoaded().Add([this](bool loaded) { OnAdLoaded(loaded); }, this);
    gameObject()->SetActive(true);
    const Player& profile = hub->Player1();
    if (engine::Text* t = PlayerCoins.get()) t->SetText(std::to_string(profile.Coins));
    if (engine::Text* t = PlayerCups.get()) t->SetText(std::to_string(profile.Cups));
    cupsCount = profile.Cups;
    coinsCount = profile.Coins;
    // A prize set before this call is wiped here; it has to be set after BeginOpen returns true.
    winCups = 0;
    winCoins = 0;
    // The cards count up to the match scores.
    for (int row = 0; row < 2; ++row)
        if (Player* record = model->Player(row).Player) record->TournamentData.TournamentScore = model->Player(row).Score();
    return true;
}

bool RewardPopup::TakeReward() {
    if (rewardTaken_) {
        engine::Debug::LogWarning(name() + ": the ad reward was already paid");
        return false;
    }
    rewardTaken_ = true;
    return true;
}

void RewardPopup::OnDoubleRewardBtnClick() {
    if (isAnimActive || !Services().IsRewardedAdLoaded()) return;
    Services().PlaySFX("Click");
    SetShown(DoubleRewardBtn, false);
    // Stops a later availability event from bringing the button back through OnAdLoaded.
    isShowBtn = false;
    // The ad can end after this popup is gone, so the callback looks it up through the Ref instead
    // of holding a bare pointer.
    engine::Ref<RewardPopup> self(this);
    Services().ShowRewardedAd(
        [self] {
            if (RewardPopup* p = self.get()) p->callBack.Invoke();
        },
        false);
}

void RewardPopup::OnAdLoaded(bool isLoaded) {
    if (isShowBtn) SetShown(DoubleRewardBtn, isLoaded);
}

void RewardPopup::OnCloseBtnClick(GameObject* button) {
    if (isAnimActive) return;
    // Blocks a second close click and also the ad button, so the prize cannot change while it is
    // being flown and paid.
    isAnimActive = true;
    if (button) button->SetActive(false);
    Services().PlaySFX("Click");
    StartCoroutine(CoinsFlyAnim());
}

void RewardPopup::Fly(GameObject* item, const engine::Ref<GameObject>& to, float time, bool isCups) {
    GameObject* anchor = to.get();
    engine::Tween::MoveTo(item, {.position = anchor ? anchor->transform()->position() : Vector3{},
                                 .time = time,
                                 .ease = EaseType::EaseInBack,
                                 .onComplete = "OnMoveComplete",
                                 .onCompleteTarget = gameObject(),
                                 .onCompleteParams = engine::TweenParams{{"isCups", isCups}, {"item", item}}});
}

engine::Routine RewardPopup::CoinsFlyAnim() {
    // Nothing was won, so the menu loads at once, without Grant and its save and leaderboard
    // posts.
    if (winCoins < 1 && winCups < 1) {
        Services().LoadScene(MenuScene);
        co_return;
    }
    engine::Transform* cupsParent = CupsStartPoint ? CupsStartPoint->transform() : transform();
    engine::Transform* coinsParent = CoinsStartpoint ? CoinsStartpoint->transform() : transform();

    for (int i = 0; i < winCups; ++i) {
        GameObject* cup = engine::Templates::Instantiate(CupTemplate, cupsParent);
        if (cup) {
            cup->transform()->SetLocalPosition(CupPlace(i));
            cup->transform()->SetLocalScale(Vector3::zero());
            engine::Tween::ScaleTo(cup, Vector3::one(), 0.2f);
            cups.emplace_back(cup);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    // Cups leave 0.2 s apart and fly for 1.2 s: with three, the last leaves at 0.4 s and lands at
    // 1.6 s, when the coins are already appearing.
    for (const auto& ref : cups) {
        if (GameObject* cup = ref.get()) Fly(cup, CupsEndPoint, 1.2f, true);
        co_await engine::WaitForSeconds{0.2f};
    }
    for (int i = 0; i < CoinsFlown; ++i) {
        GameObject* coin = engine::Templates::Instantiate(CoinTemplate, coinsParent);
        if (coin) {
            // A point of the unit disc, times 100.
            double x = 0, y = 0;
            // Draws from the square and retries outside the circle, which spreads the coins
            // evenly. (0.9, 0.9) gives 1.62 and is drawn again; (0.6, -0.5) gives 0.61 and places
            // the coin at (60, -50).
            do {
                x = scatter_.NextDouble() * 2 - 1;
                y = scatter_.NextDouble() * 2 - 1;
            } while (x * x + y * y > 1);
            coin->transform()->SetLocalPosition({static_cast<float>(x * 100), static_cast<float>(y * 100), 0});
            coin->transform()->SetLocalScale(Vector3::zero());
            engine::Tween::ScaleTo(coin, Vector3::one(), 0.1f);
            coins.emplace_back(coin);
        }
        co_await engine::WaitForSeconds{0.01f};
    }
    Services().PlaySFX("Coins");
    for (auto it = coins.rbegin(); it != coins.rend(); ++it) {
        if (GameObject* coin = it->get()) Fly(coin, CoinsEndtpoint, 1.0f, false);
        co_await engine::WaitForSeconds{0.05f};
    }
    // Pays while the last coins are still in the air, so the profile is saved before the animation
    // ends.
    Grant();
    co_await engine::WaitForSeconds{1.0f};
    // The last coin left 0.05 s before Grant and flies for 1 s, so it has landed by now. The exact
    // total replaces the counter, which can be short by the remainder of the division in
    // OnMoveComplete.
    if (engine::Text* t = PlayerCoins.get()) t->SetText(std::to_string(hub->Player1().Coins));
    co_await engine::WaitForSeconds{1.0f};
    Services().LoadScene(MenuScene);
}

void RewardPopup::Grant() {
    if (granted_) return;
    granted_ = true;
    Player& profile = hub->Player1();
    profile.Cups += winCups;
    profile.Coins += winCoins;
    if (const auto& league = profile.LeaguesData; league && league->IsLeagueActive && league->Players) {
        for (LeaguePlayer& row : *league->Players) {
            // Only the first league row with Id 0 receives the cups.
            if (row.Id != 0) continue;
            row.Cups += winCups;
            break;
        }
    }
    // Comes after the profile has changed, so the save holds the new totals. The weekly board gets
    // just the cups of this match.
    hub->SaveProfileData();
    Services().UpdateLeaderboard();
    Services().UpdateWeeklyLeaderboard(winCups);
}

void RewardPopup::OnMoveComplete(engine::TweenParams params) {
    // A landing without parameters counts as a coin with no item to shrink. The any_casts need the
    // exact types that Fly stored, bool and GameObject*.
    bool isCups = false;
    if (auto it = params.find("isCups"); it != params.end())
        if (auto* flag = std::any_cast<bool>(&it->second)) isCups = *flag;
    GameObject* item = nullptr;
    if (auto it = params.find("item"); it != params.end())
        if (auto* p = std::any_cast<GameObject*>(&it->second)) item = *p;
    const float shrink = isCups ? 0.2f : 0.1f;
    const float pulse = isCups ? 0.1f : 0.025f;
    if (item && !item->destroyPending()) engine::Tween::ScaleTo(item, Vector3::zero(), shrink);
    engine::Text* counter = nullptr;
    if (isCups) {
        ++cupsCount;
        counter = PlayerCups.get();
        if (counter) counter->SetText(std::to_string(cupsCount));
    } else {
        coinsCount += winCoins / CoinsFlown;
        counter = PlayerCoins.get();
        if (counter) counter->SetText(std::to_string(coinsCount));
    }
    Pulse(counter, pulse);
}

void RewardPopup::Pulse(engine::Text* counter, float time) {
    if (!counter) return;
    GameObject* go = counter->gameObject();
    engine::Tween::ScaleTo(go, {.scale = Vector3{1.2f, 1.2f, 1.2f}, .time = time, .ease = EaseType::EaseOutCubic});
    // The delay makes the shrink start when the growth ends. A coin's pulse takes 2 x 0.025 = 0.05
    // s, the gap between two coins, so it is over when the next one lands.
    engine::Tween::ScaleTo(go, {.scale = Vector3::one(), .time = time, .delay = time, .ease = EaseType::EaseOutCubic});
}

void RewardPopup::OnDestroy() {
    callBack.Remove(this, &RewardPopup::OnRewardTaken);
    // The handle belongs to the event BeginOpen subscribed to, so the same services object must
    // still be set and alive here.
    Services().AdLoaded().Remove(adLoaded_);
}

}  // namespace vq
