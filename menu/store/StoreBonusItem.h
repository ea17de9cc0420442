#pragma once
// One store bonus tile, paid for by a rewarded ad: type 0 a bag of coins once every 24 hours, type 1 a play of
// a character once every three hours (shown in the free character popup), type 2 ten coins whenever an ad is
// ready. The tile counts down, is ready ("FREE") or cannot be taken ("NOT AVAILABLE").
//
// The bonus is taken when the ad's reward arrives, not when the tile is pressed: an ad closed early, or one that
// could not be shown, costs the player nothing and the tile stays ready. A reward pays once.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/store/StorePort.h"
#include "platform/time/DateTime.h"

namespace vq {
class CoinsFly;
class FreeCharactersEvery36hPopup;
}  // namespace vq

namespace vq::store {

class StoreBonusItem : public engine::Component {
public:
    engine::Ref<engine::Text> BottomText;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> Block, AdImg;
    /// The coin fly of types 0 and 2 (header form).
    engine::Ref<vq::CoinsFly> Fly;
    /// The free character popup in its store variant, and the portrait keys by character id (type 1).
    engine::Ref<vq::FreeCharactersEvery36hPopup> CharacterPopup;
    std::vector<std::string> CharacterImgSprites;
    /// The game's side; set by the scene.
    std::shared_ptr<StorePort> Port;

    // Run-time.
    bool isTimerActive = false;
    platform::DateTime prizeTime;
    int prizeType = 0;
    bool isAdLoaded = false;
    bool isAnimActive = false;
    /// The coins or the character id of the last reward.
    int lastPrize = -1;

    static constexpr float CoinsFlyWait = 0.75f;
    static constexpr int AnyTimeCoins = 10;

    void Init(platform::DateTime time, int type, bool isLoaded);
    void SetAdState(bool isLoaded);
    /// The tile is not counting down.
    bool IsActive() const { return !isTimerActive; }
    /// An ad of this tile is showing and its reward has not come.
    bool IsWaitingForAd() const { return waitingForAd_; }
    void OnStoreBonusButtonClick();
    void OnClaimCharacterClick();
    /// The ad paid out: the bonus is taken and paid.
    void OnRewardTaken();
    /// Debug reset: the wait over at once.
    void ResetStoreBonus();
    /// Counting down, ready or not available, from the time and the ad.
    void ChangeState();

    void Update() override;
    void OnDestroy() override;

private:
    /// The wait left for types 0 and 1.
    platform::TimeSpan Left() const;
    platform::DateTime* StoredTime() const;
    engine::Routine LoadPortrait(int id);
    void ReleasePortrait();
    void PlayCoinsFly();

    bool waitingForAd_ = false;
    engine::AssetHandle<engine::Sprite> portrait_;
};

}  // namespace vq::store
