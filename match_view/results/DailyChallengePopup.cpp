/*
 * Drives the daily challenge popup as a small state machine: Init shows the buttons and text of
 * one state, while Open and Close animate the scale. A rewarded ad runs from WatchAds through
 * callBack to OnAdWatched, which moves the first miss on to the second try. That path needs Start
 * to have run, since it subscribes the handlers. Nothing resets adPending_ once it is set, so each
 * popup shows one ad at most.
 */
#include "match_view/results/DailyChallengePopup.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "match_view/card/UiParts.h"
#include "match_view/player/ScreenParts.h"

namespace vq {

using engine::Color;
using engine::EaseType;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

namespace {

constexpr const char* kTakeTheShot = "Take the shot to the target and win a prize!";
constexpr const char* kBetterLuck = "Better luck next time!";
/// The close button's x beside the watch-ad button (alone, it stands in the middle).
constexpr float kCloseBesideAd = -190.0f;

void SetShown(const engine::Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}

}  // namespace

void DailyChallengePopup::Init(int id, int win) {
    if (id < BeforeFirstTry || id > Won) return;
    state_ = id;
    // Play and close exclude each other: states 0 and 2 show play, while both misses and the win
    // show close.
    const bool play = id == BeforeFirstTry || id == SecondTry;
    isShowAdBtn = id == FirstMiss;
    SetShown(BtnPlay, play);
    SetShown(BtnClose, !play);
    // The test of adPending_ keeps the button hidden if the first miss is shown again after the ad
    // was used.
    ShowWatchAd(isShowAdBtn && !adPending_ && Services().IsRewardedAdLoaded());
    std::string text = play ? kTakeTheShot : kBetterLuck;
    // Replaces the miss text picked just above, since a win is not a play state either. The prize
    // is used in this state alone.
    if (id == Won) text = "You Win " + std::to_string(win) + " Coins!";
    if (engine::Text* t = Text.get()) t->SetText(text);
}

void DailyChallengePopup::WatchAds() {
    Services().PlaySFX("Click");
    // Only the first miss offers the ad, and only one ad a challenge.
    if (state_ != FirstMiss || adPending_ || !Services().IsRewardedAdLoaded()) return;
    // Set before the ad is shown, so a second click stops at the test above and a later
    // availability report can't bring the button back.
    adPending_ = true;
    isShowAdBtn = false;
    ShowWatchAd(false);
    // The popup may be destroyed while the ad runs, so the callback holds a reference it can test
    // instead of a bare pointer.
    engine::Ref<DailyChallengePopup> self(this);
    // A failed show answers nothing: the popup stays at the first miss with its close button.
    Services().ShowRewardedAd(
        [self] {
            if (DailyChallengePopup* p = self.get()) p->callBack.Invoke();
        },
        false);
}

void DailyChallengePopup::OnAdWatched() {
    // A second report of the same ad finds the popup past the first miss and grants nothing more.
    if (state_ != FirstMiss || !adPending_) return;
    Init(SecondTry, 0);
}

void DailyChallengePopup::OnAdLoaded(bool isLoaded) {
    // Availability can change in any state, but only a first miss whose ad is still unused reacts
    // to it.
    if (isShowAdBtn && !adPending_) ShowWatchAd(isLoaded);
}

void DailyChallengePopup::ShowWatchAd(bool shown) {
    SetShown(BtnWatchAdd, shown);
    // Only x moves: -190 beside the ad button, 0 without it. The present y is read back so the
    // button keeps its height in the layout.
    if (GameObject* close = BtnClose.get())
        if (RectTransform* r = RectTransform::Of(close))
            r->SetAnchoredPosition({shown ? kCloseBesideAd : 0.0f, r->anchoredPosition().y});
}

void DailyChallengePopup::Open(int id, int win) {
    GameObject* go = gameObject();
    if (id == FirstMiss) Services().PlaySFX("TryAgain");
    go->SetActive(true);
    // Ends a shrink still running from Close, which would otherwise work against the growth
    // started next.
    engine::Tween::Stop(go);
    engine::Tween::ScaleTo(go, {.scale = Vector3::one(), .time = 0.5f, .delay = 0.5f, .ease = EaseType::EaseOutCubic});
    // Runs at once, within the half second of delay, so the right buttons and text are in place
    // before the popup grows.
    Init(id, win);
}

void DailyChallengePopup::Close() {
    GameObject* go = gameObject();
    engine::Tween::Stop(go);
    // The popup is gone after 0.8 s, 0.3 of delay and 0.5 of shrinking. The object stays active at
    // zero scale, and its subscriptions last until OnDestroy.
    engine::Tween::ScaleTo(go, {.scale = Vector3::zero(), .time = 0.5f, .delay = 0.3f, .ease = EaseType::EaseOutCubic});
}

void DailyChallengePopup::Start() {
    // A repeated Start must not add the handlers twice.
    if (subscribed_) return;
    subscribed_ = true;
    callBack.Add(this, &DailyChallengePopup::OnAdWatched);
    // The connection is kept because OnDestroy needs it to remove this handler, which captures the
    // popup itself.
    adLoaded_ = Services().AdLoaded().Add([this](bool loaded) { OnAdLoaded(loaded); }, this);
}

void DailyChallengePopup::OnDestroy() {
    if (!subscribed_) return;
    callBack.Remove(this, &DailyChallengePopup::OnAdWatched);
    Services().AdLoaded().Remove(adLoaded_);
}

DailyChallengePopup* BuildDailyChallengePopup(RectTransform* parent) {
    engine::Image* panel =
        UiParts::Panel("DailyChallengePopup", parent, {900, 760}, {0, 0}, Color(0.08f, 0.1f, 0.2f, 0.97f));
    RectTransform* root = RectTransform::Of(panel->gameObject());
    auto* popup = root->gameObject()->AddComponent<DailyChallengePopup>();
    UiParts::Label("Title", root, {860, 90}, {0, 300}, 56, "DAILY CHALLENGE");
    screen::Picture("Coin", root, {150, 150}, {0, 170}, "Common/Coin");
    popup->Text = UiParts::Label("Text", root, {840, 200}, {0, 10}, 44, kTakeTheShot);
    popup->BtnPlay = UiParts::Button("BtnPlay", root, {320, 110}, {0, -230}, Color(0.1f, 0.46f, 0.16f, 1), "PLAY")
                         ->gameObject();
    popup->BtnClose = UiParts::Button("BtnClose", root, {320, 110}, {kCloseBesideAd, -230}, Color(0.8f, 0.25f, 0.2f, 1), "CLOSE")
                          ->gameObject();
    // A deep orange: white letters stay readable on it.
    popup->BtnWatchAdd =
        UiParts::Button("BtnWatchAdd", root, {320, 110}, {190, -230}, Color(0.72f, 0.36f, 0.02f, 1), "WATCH AD")
            ->gameObject();
    // Close and watch-ad start hidden to match the label's first text, the offer of the shot. Init
    // decides about them from then on.
    popup->BtnClose->SetActive(false);
    popup->BtnWatchAdd->SetActive(false);
    // The watch-ad button is the only one wired here, again through a reference that is tested on
    // each click.
    if (auto* b = popup->BtnWatchAdd->GetComponent<engine::Button>())
        b->onClick().Add([p = engine::Ref<DailyChallengePopup>(popup)] {
            if (p) p->WatchAds();
        });
    root->gameObject()->transform()->SetLocalScale(Vector3::zero());
    return popup;
}

}  // namespace vq
