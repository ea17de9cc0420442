#pragma once
// The store window of the menu: the coins panel (the three store bonus tiles, the free coins, the claw machine
// and the premium spin), the emotes panel and the balls panel with its three lists (common, premium and event
// balls), each paged three cards at a time. Emotes are bought for coins; balls once their cups (or, for event
// balls, event wins) are reached, and an owned ball pressed becomes the one thrown.
//
// The premium spin opens the special lucky wheel after a rewarded ad has paid out, so the wheel's large coin
// prizes are not free for the taking.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/store/BallsShopItem.h"
#include "menu/store/BallsTabSwitchButton.h"
#include "menu/store/EmoteShopItem.h"
#include "menu/store/StoreBonusItem.h"
#include "menu/store/StorePort.h"
#include "menu/store/StoreRules.h"

namespace vq::store {

class ShopPopup : public engine::Component {
public:
    ShopPopup();

    /// Raised with true once the premium spin's ad has paid out: the menu opens the special wheel.
    engine::Event<bool> PremiumSpin;
    engine::Ref<engine::Image> Panel;
    /// One per panel id.
    std::vector<std::shared_ptr<engine::Sprite>> PanelSprites;
    engine::Ref<engine::GameObject> CoinsTab, EmotionsTab, BallsTab;
    /// The lists that receive the ball cards, and the one of the emote cards.
    engine::Ref<engine::RectTransform> CommonBallsParent, PremiumBallsParent, EventBallsParent, EmotesParent;
    /// Template keys of one ball card and one emote card.
    std::string BallCardTemplate, EmoteCardTemplate;
    /// Distance between two cards of a list, and the anchored x of a list that shows its first card at the left.
    float CardPitch = 330, PageStartX = 0;
    engine::Ref<engine::GameObject> NotEnoughTrophiesPopup, NotEnoughEventWins, NotEnoughCups;
    engine::Ref<engine::GameObject> NotEnoughCoinsPopup, NotEnoughCoinsFrame;
    engine::Ref<engine::Text> NotEnoughCoinsPopupText;
    /// 0 the 24-hour coins bonus, 1 the three-hour character bonus, 2 the always-available coins bonus.
    std::vector<engine::Ref<StoreBonusItem>> StoreBonusItems;
    std::vector<engine::Ref<store::BallsTabSwitchButton>> BallsTabSwitchButtons;
    /// The premium-spin button and the ad mark it shows while an ad is ready.
    engine::Ref<engine::Button> PremiumSpinBtn;
    engine::Ref<engine::GameObject> PremiumSpinAdImg;
    /// The game's side; set by the scene.
    std::shared_ptr<StorePort> Port;

    // Run-time.
    std::vector<engine::Ref<BallsShopItem>> BallsShopItems;
    std::vector<engine::Ref<EmoteShopItem>> EmotesShopItems;
    /// The card at the left of the shown page of the balls sub-tab and of the emotes.
    int ballsScrollId = 0, emoteScrollId = 0;
    /// The balls sub-tab shown.
    int ballsTab = 0;
    int panelId = 0;

    /// Builds the cards and starts the bonus tiles; once per menu scene.
    void Init();
    void OnPanelBtnClick(int id);
    void SwitchBallsTab(int id);
    void ScrollBallsRight();
    void ScrollBallsLeft();
    void ScrollEmotesRight();
    void ScrollEmotesLeft();
    void OnBuyBallClick(int id);
    void OnBuyEmoteClick(int id);
    void CloseNotEnoughCoinsPopup();
    void HideNotEnoughCoinsPopup();
    void CloseNotEnoughTrophiesPopup();
    void PlayClickSound();
    /// Rewarded-ad availability changed: the tiles, the premium spin and the store badge follow it.
    void OnAdLoaded(bool isLoaded);
    /// The premium-spin button: shows a rewarded ad; its reward raises PremiumSpin.
    void OnPremiumSpinClick();
    bool IsBallAvailable(int id, int cupsCount) const;
    int GetBallsCount() const;

    /// The ball cards of one sub-tab (0 common, 1 premium, 2 event), in sorted order.
    std::vector<BallsShopItem*> BallCards(int tab) const;
    /// Where a page starting at `index` begins after a press of the right (or left) arrow in a list of `count`.
    static int NextPage(int index, int count);
    static int PreviousPage(int index, int count);

    void OnDestroy() override;

private:
    StorePort* P() const { return Port.get(); }
    /// Moves the list so the card at `index` stands at its left, and shows that card and the next two only.
    void ShowPage(engine::RectTransform* content, const std::vector<engine::Component*>& cards, int index);
    void ShowBallsPage();
    void ShowEmotesPage();
    void OpenNotEnoughCoins(const std::string& text);
    void OpenNotEnoughTrophies(bool eventWins);
    /// Tells the player the profile could not be written, so nothing was bought.
    void ReportSaveFailure();
    void UpdatePremiumSpin();
    bool Save() { return P() && P()->SaveProfile(); }

    bool built_ = false;
    bool premiumAdPending_ = false;
};

}  // namespace vq::store
