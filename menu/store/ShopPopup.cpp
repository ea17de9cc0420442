/*
 * Builds the store once from the catalogues and the profile, then runs its tabs, pages, purchases
 * and the premium spin. Init creates the cards and subscribes to their events; a press comes back
 * here by id, StoreRules decides the outcome, and the outcome picks the card's new look or a
 * popup. Paging works on the card positions Init laid out, three cards at a time. Ad state arrives
 * through OnAdLoaded and is shared by the bonus tiles, the store badge and the spin button.
 */
#include "menu/store/ShopPopup.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "menu/common/NotEnoughCoinsNotice.h"
#include "menu/store/BallSelection.h"

namespace vq::store {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

ShopPopup::ShopPopup() {
    // These methods are also reachable by the names given here as strings, so a renamed method
    // needs its string checked too.
    BindMethod("Init", &ShopPopup::Init);
    BindMethod("OnPanelBtnClick", &ShopPopup::OnPanelBtnClick);
    BindMethod("OnAdLoaded", &ShopPopup::OnAdLoaded);
    BindMethod("HideNotEnoughCoinsPopup", &ShopPopup::HideNotEnoughCoinsPopup);
}

void ShopPopup::Init() {
    // A second run would create every card again. Without a port the flag stays unset, so a later
    // call can still build the store.
    if (built_ || !P()) return;
    built_ = true;
    BallsShopItems.clear();
    EmotesShopItems.clear();
    Player* p = P()->Profile();
    const bool ad = P()->IsRewardedAdLoaded();
    const platform::DateTime now = platform::DateTime::Now();
    if (p) {
        // A tile's place in the list fixes its kind: the first two start from times stored in the
        // profile, the third from the present moment.
        if (StoreBonusItems.size() > 0 && StoreBonusItems[0]) StoreBonusItems[0]->Init(p->StoreBonus24HTime, 0, ad);
        if (StoreBonusItems.size() > 1 && StoreBonusItems[1]) {
            StoreBonusItems[1]->Init(p->StoreBonus3HTime, 1, ad);
            P()->SetStoreBadge(StoreBonusItems[1]->IsActive());
        }
        if (StoreBonusItems.size() > 2 && StoreBonusItems[2]) StoreBonusItems[2]->Init(now, 2, ad);
    }

    const BallConfig& balls = P()->Balls();
    // SortedBalls yields positions in the catalogue, not ball ids.
    for (std::size_t i : StoreRules::SortedBalls(balls)) {
        const BallSO& ball = balls.Balls[i];
        // The event test comes first, so a premium event ball goes to the event list. BallCards
        // sorts by the same order; if the two differed, a page would move one list while showing
        // cards of another.
        engine::RectTransform* parent = ball.IsEvent() ? EventBallsParent.get()
                                        : ball.IsPremium() ? PremiumBallsParent.get()
                                                           : CommonBallsParent.get();
        engine::GameObject* go = engine::Templates::Instantiate(BallCardTemplate, parent ? parent->transform() : nullptr);
        auto* card = go ? go->GetComponentInChildren<BallsShopItem>(true) : nullptr;
        if (!card) {
            engine::Debug::LogError("The store has no ball card template \"" + BallCardTemplate + "\"");
            // Every card uses the same template, so one failure ends the loop, while the rest of
            // the store is still built.
            break;
        }
        card->Setup(ball, p && BallSelection::Owns(*p, ball));
        card->BuyBall.Add(this, &ShopPopup::OnBuyBallClick);
        BallsShopItems.emplace_back(card);
    }
    for (const EmoteSO& emote : P()->Emotes().Emotes) {
        engine::GameObject* go =
            engine::Templates::Instantiate(EmoteCardTemplate, EmotesParent ? EmotesParent->transform() : nullptr);
        auto* card = go ? go->GetComponentInChildren<EmoteShopItem>(true) : nullptr;
        if (!card) {
            engine::Debug::LogError("The store has no emote card template \"" + EmoteCardTemplate + "\"");
            break;
        }
        card->Setup(emote, p && StoreRules::OwnsEmote(*p, emote));
        card->BuyEmote.Add(this, &ShopPopup::OnBuyEmoteClick);
        EmotesShopItems.emplace_back(card);
    }
    // Lay each list out from its left.
    for (int tab = 0; tab < 3; ++tab) {
        // Each list counts from its own zero, giving x positions of 0, one CardPitch, two and so
        // on, which ShowPage later reads back.
        std::vector<BallsShopItem*> cards = BallCards(tab);
        for (std::size_t k = 0; k < cards.size(); ++k)
            cards[k]->transform()->SetLocalPosition({CardPitch * static_cast<float>(k), 0, 0});
    }
    for (std::size_t k = 0; k < EmotesShopItems.size(); ++k)
        if (EmoteShopItem* e = EmotesShopItems[k].get())
            e->transform()->SetLocalPosition({CardPitch * static_cast<float>(k), 0, 0});
    UpdatePremiumSpin();
    // The first pages are shown only now, because they need the cards to exist and to be in
    // position.
    SwitchBallsTab(0);
    ShowEmotesPage();
}

void ShopPopup::OnPanelBtnClick(int id) {
    PlayClickSound();
    if (id < 0 || id > 2) return;
    panelId = id;
    if (Panel && static_cast<std::size_t>(id) < PanelSprites.size())
        Panel->SetSprite(PanelSprites[static_cast<std::size_t>(id)]);
    Show(CoinsTab, id == 0);
    Show(EmotionsTab, id == 1);
    Show(BallsTab, id == 2);
}

void ShopPopup::SwitchBallsTab(int id) {
    if (id < 0 || id > 2) return;
    ballsTab = id;
    for (std::size_t k = 0; k < BallsTabSwitchButtons.size(); ++k)
        if (BallsTabSwitchButtons[k]) BallsTabSwitchButtons[k]->SetState(static_cast<int>(k) == id);
    // The lists differ in length, so a page index from the old tab means nothing in the new one.
    ballsScrollId = 0;
    ShowBallsPage();
}

std::vector<BallsShopItem*> ShopPopup::BallCards(int tab) const {
    std::vector<BallsShopItem*> out;
    for (const auto& ref : BallsShopItems) {
        BallsShopItem* c = ref.get();
        if (!c) continue;
        const int t = c->curBall.IsEvent() ? 2 : c->curBall.IsPremium() ? 1 : 0;
        if (t == tab) out.push_back(c);
    }
    return out;
}

// With 7 cards the index goes 0, 3, 6 and back to 0; an empty list stays at 0.
int ShopPopup::NextPage(int index, int count) { return index + 3 >= count ? 0 : index + 3; }

int ShopPopup::PreviousPage(int index, int count) {
    if (index >= 1) return std::max(0, index - 3);
    // Going back from the first page wraps to the start of the last one: 7 cards give 6 / 3 * 3 =
    // 6, and 6 cards give 5 / 3 * 3 = 3, not an empty page at 6.
    return count > 0 ? (count - 1) / 3 * 3 : 0;
}

void ShopPopup::ScrollBallsRight() {
    PlayClickSound();
    ballsScrollId = NextPage(ballsScrollId, static_cast<int>(BallCards(ballsTab).size()));
    ShowBallsPage();
}

void ShopPopup::ScrollBallsLeft() {
    PlayClickSound();
    ballsScrollId = PreviousPage(ballsScrollId, static_cast<int>(BallCards(ballsTab).size()));
    ShowBallsPage();
}

void ShopPopup::ScrollEmotesRight() {
    PlayClickSound();
    emoteScrollId = NextPage(emoteScrollId, static_cast<int>(EmotesShopItems.size()));
    ShowEmotesPage();
}

void ShopPopup::ScrollEmotesLeft() {
    PlayClickSound();
    emoteScrollId = PreviousPage(emoteScrollId, static_cast<int>(EmotesShopItems.size()));
    ShowEmotesPage();
}

void ShopPopup::ShowPage(engine::RectTransform* content, const std::vector<engine::Component*>& cards, int index) {
    if (!content || cards.empty()) return;
    // The clamp keeps a stale index inside the list, so the lookup below cannot run past its end.
    index = std::clamp(index, 0, static_cast<int>(cards.size()) - 1);
    const float first = cards.front()->transform()->localPosition().x;
    const float at = cards[static_cast<std::size_t>(index)]->transform()->localPosition().x;
    engine::Vector2 pos = content->anchoredPosition();
    // The content moves left by the chosen card's distance from the first one, which puts that
    // card where the first stands on page 0. Index 3 gives a shift of three CardPitch.
    pos.x = PageStartX - (at - first);
    content->SetAnchoredPosition(pos);
    // Only the page's three cards are shown; the others wait outside the list's mask.
    for (std::size_t k = 0; k < cards.size(); ++k)
        cards[k]->gameObject()->SetActive(static_cast<int>(k) >= index && static_cast<int>(k) < index + 3);
}

void ShopPopup::ShowBallsPage() {
    const std::vector<BallsShopItem*> cards = BallCards(ballsTab);
    // The order has to match the tab numbers of BallCards; SwitchBallsTab turns away ids outside 0
    // to 2, which keeps the index valid.
    engine::RectTransform* lists[] = {CommonBallsParent.get(), PremiumBallsParent.get(), EventBallsParent.get()};
    ShowPage(lists[ballsTab], std::vector<engine::Component*>(cards.begin(), cards.end()), ballsScrollId);
}

void ShopPopup::ShowEmotesPage() {
    std::vector<engine::Component*> cards;
    for (const auto& e : EmotesShopItems)
        if (e) cards.push_back(e.get());
    ShowPage(EmotesParent.get(), cards, emoteScrollId);
}

void ShopPopup::OnBuyBallClick(int id) {
    PlayClickSound();
    Player* p = P() ? P()->Profile() : nullptr;
    auto it = std::find_if(BallsShopItems.begin(), BallsShopItems.end(),
                           [id](const engine::Ref<BallsShopItem>& c) { return c && c->curBall.Id() == id; });
    if (!p || it == BallsShopItems.end()) return;
    // The save is handed in as a callback, so a failed one comes back as an outcome of its own and
    // the card is marked bought only on Bought. Owned balls are passed on as well, unlike owned
    // emotes below.
    switch (StoreRules::PressBall(*p, P()->Balls(), id, [this] { return Save(); })) {
        case Purchase::Bought:
            P()->UpdateHeaderCoins(true);
            (*it)->SetBallBought();
            break;
        case Purchase::NotEnoughEventWins: OpenNotEnoughTrophies(true); break;
        case Purchase::NotEnoughCups: OpenNotEnoughTrophies(false); break;
        case Purchase::NotEnoughCoins: OpenNotEnoughCoins("NOT ENOUGH COINS TO BUY THIS BALL"); break;
        case Purchase::SaveFailed: ReportSaveFailure(); break;
        default: break;
    }
}

void ShopPopup::OnBuyEmoteClick(int id) {
    PlayClickSound();
    Player* p = P() ? P()->Profile() : nullptr;
    auto it = std::find_if(EmotesShopItems.begin(), EmotesShopItems.end(),
                           [id](const engine::Ref<EmoteShopItem>& c) { return c && c->Id == id; });
    if (!p || it == EmotesShopItems.end() || (*it)->isBought) return;
    switch (StoreRules::PressEmote(*p, P()->Emotes(), id, [this] { return Save(); })) {
        case Purchase::Bought:
            P()->UpdateHeaderCoins(true);
            (*it)->SetEmoteBought();
            break;
        // The profile already holds the emote though the card did not show it, so only the card is
        // corrected and the header is left alone.
        case Purchase::AlreadyOwned: (*it)->SetEmoteBought(); break;
        case Purchase::NotEnoughCoins: OpenNotEnoughCoins("NOT ENOUGH COINS TO BUY THIS EMOTE"); break;
        case Purchase::SaveFailed: ReportSaveFailure(); break;
        default: break;
    }
}

void ShopPopup::OpenNotEnoughCoins(const std::string& text) {
    if (NotEnoughCoinsPopupText) NotEnoughCoinsPopupText->SetText(text);
    NotEnoughCoinsNotice::Open(NotEnoughCoinsPopup.get(), NotEnoughCoinsFrame.get());
}

void ShopPopup::ReportSaveFailure() {
    engine::Debug::LogError("The store could not save the profile; the purchase was undone");
    // The coin popup doubles as the error message, which works because each opening writes its
    // text anew.
    OpenNotEnoughCoins("THE PURCHASE COULD NOT BE SAVED. NOTHING WAS BOUGHT");
}

void ShopPopup::OpenNotEnoughTrophies(bool eventWins) {
    // Both messages live in one popup, so one is switched on and the other off before it appears.
    Show(NotEnoughEventWins, eventWins);
    Show(NotEnoughCups, !eventWins);
    Show(NotEnoughTrophiesPopup, true);
}

// The notice receives only the frame here; hiding the popup object is left to
// HideNotEnoughCoinsPopup, a separate call bound by name.
void ShopPopup::CloseNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Close(*this, NotEnoughCoinsFrame.get()); }

void ShopPopup::HideNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Hide(NotEnoughCoinsPopup.get()); }

void ShopPopup::CloseNotEnoughTrophiesPopup() {
    if (P()) P()->PlaySFX("CloseWindow");
    Show(NotEnoughTrophiesPopup, false);
}

void ShopPopup::PlayClickSound() {
    if (P()) P()->PlaySFX("Click");
}

void ShopPopup::OnAdLoaded(bool isLoaded) {
    for (const auto& tile : StoreBonusItems)
        if (tile) tile->SetAdState(isLoaded);
    // An ad that ends without its reward never runs the callback, so the next loaded ad is what
    // frees the spin button. This has to come before UpdatePremiumSpin, which reads the flag.
    if (isLoaded) premiumAdPending_ = false;
    UpdatePremiumSpin();
    // The badge follows the second tile, whose state may just have changed in the loop above.
    if (P() && StoreBonusItems.size() > 1 && StoreBonusItems[1]) P()->SetStoreBadge(StoreBonusItems[1]->IsActive());
}

void ShopPopup::UpdatePremiumSpin() {
    const bool ready = P() && P()->IsRewardedAdLoaded() && !premiumAdPending_;
    if (PremiumSpinBtn) PremiumSpinBtn->SetInteractable(ready);
    Show(PremiumSpinAdImg, ready);
}

void ShopPopup::OnPremiumSpinClick() {
    if (!P() || premiumAdPending_ || !P()->IsRewardedAdLoaded()) return;
    PlayClickSound();
    // Set before the ad is asked for, so that a reward arriving during the call itself still finds
    // the flag up, and a second tap is turned away.
    premiumAdPending_ = true;
    engine::Ref<ShopPopup> self = this;
    const bool shown = P()->ShowRewardedAd([self] {
        // The answer may come after the popup is gone, and a repeated answer finds the flag down,
        // so one ad raises PremiumSpin at most once.
        ShopPopup* shop = self.get();
        if (!shop || !shop->premiumAdPending_) return;
        shop->premiumAdPending_ = false;
        shop->UpdatePremiumSpin();
        shop->PremiumSpin.Invoke(true);
    });
    // No ad was shown, so no answer will come to lower the flag.
    if (!shown) premiumAdPending_ = false;
    UpdatePremiumSpin();
}

bool ShopPopup::IsBallAvailable(int id, int cupsCount) const {
    return P() && StoreRules::IsBallAvailable(P()->Balls(), id, cupsCount);
}

int ShopPopup::GetBallsCount() const { return P() ? static_cast<int>(P()->Balls().Balls.size()) : 0; }

// Undoes the subscriptions made in Init, so a card that outlives the popup does not call into a
// destroyed object.
void ShopPopup::OnDestroy() {
    for (const auto& c : BallsShopItems)
        if (c) c->BuyBall.Remove(this, &ShopPopup::OnBuyBallClick);
    for (const auto& c : EmotesShopItems)
        if (c) c->BuyEmote.Remove(this, &ShopPopup::OnBuyEmoteClick);
}

}  // namespace vq::store
