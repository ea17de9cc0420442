/*
 * Turns a finished match into a title, stars, cups and coins, and later adds what a watched ad
 * pays. Open settles the amounts in order: the margin or a world tour sets them, an open bonus
 * window raises them, and only then are the labels written. The star count waits in a field for
 * the delayed ShowStars. OnRewardTaken relies on isFreeCoins from Open to choose between paying
 * the profile at once and raising winCoins.
 */
#include "match_view/results/EndGamePopup.h"

#include <string>

#include "platform/time/DateTime.h"

namespace vq {

namespace {

void ShowText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

/// A card's record without taking ownership: the records belong to the hub.
std::shared_ptr<Player> Shown(Player* record) { return std::shared_ptr<Player>(std::shared_ptr<Player>(), record); }

}  // namespace

// The delayed call in Open finds the method by this name, so both strings must stay the same.
EndGamePopup::EndGamePopup() { BindMethod("ShowStars", &EndGamePopup::ShowStars); }

bool EndGamePopup::IsWindowOpen(const platform::DateTime& end, const platform::DateTime& now) {
    return (end - now).Minutes() >= 1;
}

void EndGamePopup::Open(GameModel* model) {
    if (!BeginOpen(model)) return;
    GameModel& m = *model;
    const Player& profile = hub->Player1();
    if (profile.GamesPlayed == 1) Services().SendAttributionEvent(2);
    if (profile.GamesPlayed == 3) Services().SendAttributionEvent(3);
    // A loss keeps these values except for isFreeCoins; a win replaces the star count by margin.
    stars = 1;
    isFreeCoins = false;
    SetShown(DoubleRewardBtn, Services().IsRewardedAdLoaded());

    const int local = LocalRow();
    const bool worldTour = m.GameType == GameType::OneVsOne && m.IsMonthlyEventGame;
    const int baseCoins = BaseCoins();
    std::size_t title = 0;
    if (IsLost()) {
        SetShown(DoubleRewardTxt, false);
        SetShown(FreeCoinsTxt, true);
        SetShown(Prize, false);
        isFreeCoins = true;
    } else {
        // Blitz needs a lead of 1000 for the large win, other types 300. A 1v1 won 900 to 650 has
        // a margin of 250: title 1, two stars, one cup. A margin of exactly 300 already counts as
        // large.
        const int margin = m.Player(m.GetPlayerId()).Score() - m.Player(m.GetBotId()).Score();
        const int split = m.GameType == GameType::Blitz ? 1000 : 300;
        if (margin < split) {
            title = 1;
            stars = 2;
            winCups = 1;
        } else {
            title = 2;
            stars = 3;
            winCups = 2;
        }
        const int price = CharacterPrice(local);
        winCoins = price + baseCoins;
        // A world tour replaces both amounts, whatever the margin: with a price of 20 it pays 50
        // coins and 4 cups. Title and stars still follow the margin.
        if (worldTour) {
            winCoins = monthlyEventPrize + price;
            winCups = 4;
        }
        if (engine::ParticleSystem* s = Stars.get()) s->Play();
        SetShown(DoubleRewardTxt, true);
        SetShown(FreeCoinsTxt, false);
    }
    if (MenuPlayer* card = Player1.get()) card->SetPlayer(Shown(m.Player(local).Player));
    if (MenuPlayer* card = Player2.get()) card->SetPlayer(Shown(m.Player(GameModel::GetOpponentId(local)).Player));
    if (engine::Image* t = Title.get()) {
        t->SetSprite(TitleSprites[title]);
        t->SetNativeSize();
        t->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    }
    // World-tour prizes are fixed, so the bonus windows skip them. Elsewhere an open window adds
    // the base coins once more, without the character's price, and doubles the cups, so 2 become
    // 4.
    if ((m.GameType == GameType::OneVsOne || m.GameType == GameType::Blitz) && !worldTour) {
        const platform::DateTime now = platform::DateTime::Now();
        if (winCoins > 0 && IsWindowOpen(profile.BonusData.BonusCoinsTime, now)) winCoins += baseCoins;
        if (winCups > 0 && IsWindowOpen(profile.BonusData.BonusCupsTime, now)) winCups *= 2;
    }
    ShowText(WinCoins, std::to_string(winCoins));
    ShowText(WinCups, std::string("X").append(std::to_string(winCups)));
    if (worldTour) {
        if (engine::Text* t = WorldTourScore.get()) {
            t->gameObject()->SetActive(true);
            t->SetText("World Tour Score: " + std::to_string(m.MonthlyEventGameScore));
        }
    }
    Invoke("ShowStars", 1.0f);
}

void EndGamePopup::ShowStars() {
    if (vq::StarController* effect = StarController.get()) {
        effect->stars = stars;
        // Switching off and on enables the effect anew even if it was already active. The count is
        // set first, so it is in place when that happens.
        effect->gameObject()->SetActive(false);
        effect->gameObject()->SetActive(true);
    }
}

void EndGamePopup::OnRewardTaken() {
    if (!gameModel || !TakeReward()) return;
    if (isFreeCoins) {
        Player& profile = hub->Player1();
        // After a loss the coins go straight into the profile and are saved here, and winCoins
        // stays as it is.
        profile.Coins += 10;
        hub->SaveProfileData();
        ShowText(PlayerCoins, std::to_string(profile.Coins));
        return;
    }
    const bool worldTour = gameModel->GameType == GameType::OneVsOne && gameModel->IsMonthlyEventGame;
    // Repeats the base part only, not the character's price: a world-tour win of 30 + 20 coins
    // goes from 50 to 80.
    winCoins += worldTour ? monthlyEventPrize : BaseCoins();
    ShowText(WinCoins, std::to_string(winCoins));
}

}  // namespace vq
