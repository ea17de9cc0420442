#pragma once
// The daily challenge's popup in the match screen: before each try it offers the shot, after a miss it offers
// the close and, once, a rewarded ad for a second try, after a hit it tells the prize. The controller's play
// and close handlers are bound to its buttons by the scene.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match_view/results/ResultServices.h"

namespace vq {

class DailyChallengePopup : public engine::Component {
public:
    /// The states the popup shows.
    enum State { BeforeFirstTry = 0, FirstMiss = 1, SecondTry = 2, FinalMiss = 3, Won = 4 };

    engine::Ref<engine::Text> Text;
    engine::Ref<engine::GameObject> BtnClose, BtnPlay, BtnWatchAdd;
    /// The rewarded ad's callback: raised once an ad was watched.
    engine::Event<> callBack;
    /// The watch-ad button follows the ad availability (the first miss only).
    bool isShowAdBtn = false;

    ResultServices* services = nullptr;

    /// Buttons and text of state `id` (0 to 4; others change nothing); `win` is the prize in coins.
    void Init(int id, int win);
    /// Watch-ad button: shows a rewarded ad when one is loaded.
    void WatchAds();
    /// Opens the popup in state `id`: it grows to full size after a moment.
    void Open(int id, int win);
    /// Shrinks the popup away after a moment.
    void Close();
    /// The state shown last; -1 before the first.
    int state() const { return state_; }

    /// Subscribes to its callback and to the ad availability.
    void Start() override;
    /// Unsubscribes both.
    void OnDestroy() override;

private:
    ResultServices& Services() { return services ? *services : fallback_; }
    void OnAdWatched();
    void OnAdLoaded(bool isLoaded);
    /// Shows the watch-ad button or not; the close button stands beside it, or alone in the middle.
    void ShowWatchAd(bool shown);

    int state_ = -1;
    /// A rewarded ad is showing for this popup.
    bool adPending_ = false;
    bool subscribed_ = false;
    engine::Connection adLoaded_;
    ResultServices fallback_;
};

/// Builds the popup (hidden, at zero size) under the screen's canvas.
DailyChallengePopup* BuildDailyChallengePopup(engine::RectTransform* parent);

}  // namespace vq
