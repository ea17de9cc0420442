// The tournament panel's result screen: the place reached, the prize, the rewarded ad and the claim.

#include <string>

#include "engine/core/Debug.h"
#include "menu/tournament/MenuTournament.h"

namespace vq {
namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void ShowSprite(const engine::Ref<engine::Image>& image, const MenuTournament::Sprites& sprites, int index) {
    if (!image || index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
    image->SetSprite(sprites[static_cast<std::size_t>(index)]);
    image->SetNativeSize();
}

}  // namespace

void MenuTournament::SetupPrize(int pos) {
    Tournament* t = Port().Tournament();
    if (!t) return;
    std::tie(prizeCoins, prizeCups) = PrizeFor(settings_, t->PlayersCount, t->IsVIP, pos);
}

void MenuTournament::OpenTournamentResultPopup() {
    Tournament* t = Port().Tournament();
    std::shared_ptr<Player> p = Port().Player1();
    if (!t || !p) return;
    resultOf_ = t->Players;
    prizeState_ = prizePaid_ = adUsed_ = false;
    prizeCoins = prizeCups = 0;
    const int size = t->PlayersCount;
    const int a = size == 32 ? 2 : size == 16 ? 1 : 0;
    if (PlayerCoins) PlayerCoins->SetText(std::to_string(p->Coins));
    if (PlayerCups) PlayerCups->SetText(std::to_string(p->Cups));
    if (TicketPriceText2) TicketPriceText2->SetText(std::to_string(ticketPrice));

    // The best tournament score is kept at once: a result without a prize has no claim that would save it.
    int* best = size == 16 ? &p->Tournament16TopScore : size == 32 ? &p->Tournament32TopScore : nullptr;
    if (best && t->TournamentScore > *best) {
        *best = t->TournamentScore;
        Port().SaveProfile();
    }
    engine::Debug::Log(" pl = " + std::to_string(size) + "  sco = " + std::to_string(t->TournamentScore) +
                       " asas= " + std::to_string(p->Tournament32TopScore));
    engine::Debug::Log("AFTER = " + std::to_string(p->Tournament32TopScore));

    auto showCups = [this](bool on) {
        for (auto& cup : Cups) Show(cup, on);
    };
    if (p->TournamentData.IsWinTournamentRound) {
        Port().PlaySFX("WinTournament");
        Show(ResultTitleShine, true);
        SetupPrize(1);
        if (ResultPlace) ResultPlace->SetText("1St PLACE");
        ShowSprite(GameResultText, GameResultTexts, 0);
        showCups(true);
        for (auto& effect : WinEffects)
            if (effect) effect->Play();
        prizeState_ = true;
    } else {
        Port().StopAllMusic();
        Port().PlayMusic("LooseTournament", 1.0f);
        Show(ResultTitleShine, false);
        if (size == 8 && t->Round == 2) {
            SetupPrize(3);
            if (ResultPlace) ResultPlace->SetText("3Rd PLACE");
            ShowSprite(GameResultText, GameResultTexts, 2);
            showCups(false);
            if (!Cups.empty()) Show(Cups.front(), true);
            prizeState_ = true;
        } else if (t->Round == a + 3) {
            SetupPrize(2);
            if (ResultPlace) ResultPlace->SetText("2Nd PLACE");
            ShowSprite(GameResultText, GameResultTexts, 2);
            showCups(true);
            if (!Cups.empty() && prizeCups < static_cast<int>(Cups.size())) Show(Cups.front(), false);
            prizeState_ = true;
        } else {
            ShowSprite(GameResultText, GameResultTexts, 1);
        }
    }
    if (CoinsCount) CoinsCount->SetText(std::to_string(prizeCoins));
    if (PrizeCupsResultPopup) PrizeCupsResultPopup->gameObject()->SetActive(false);
    if (prizeCups >= 5) {
        showCups(false);
        if (!Cups.empty()) Show(Cups.front(), true);
        if (PrizeCupsResultPopup) {
            PrizeCupsResultPopup->gameObject()->SetActive(true);
            PrizeCupsResultPopup->SetText(std::to_string(prizeCups) + "X");
        }
    }
    Show(ResultPopupWinState, prizeState_);
    Show(ResultPopupLooseState, !prizeState_);
    Show(FindMore, !t->IsVIP);
    Show(WatchAdBtn, prizeState_ && Port().IsRewardedAdLoaded());
    Show(PlayAgain, size == 8);
    if (engine::Image* title = ResultTitle.get()) {
        const int stage = t->Round - a;
        title->gameObject()->SetActive(stage > 0);
        if (stage > 0) ShowSprite(ResultTitle, ResultTitles, std::min(stage, 3) - 1);
    }
    if (ResultPlayer) ResultPlayer->SetPlayer(p);
    if (ResultWinner) ResultWinner->SetPlayer(p);
    if (ResultOpponent && t->Opponent) ResultOpponent->SetPlayer(t->Opponent);
    t->IsActive = false;
}

void MenuTournament::OnWatchAdBtnClick() {
    Show(WatchAdBtn, false);
    if (!HasPrizeToClaim() || adUsed_) return;
    adUsed_ = true;
    engine::Ref<MenuTournament> self = this;
    const List<std::shared_ptr<Player>> shownFor = resultOf_;
    Port().ShowRewardedAd([self, shownFor] {
        // A reward that comes back after the result was claimed or replaced adds nothing.
        if (self && self->resultOf_ == shownFor) self->OnAdsWatched();
    });
}

void MenuTournament::OnAdsWatched() {
    if (!HasPrizeToClaim()) return;
    prizeCoins += 50;
    if (CoinsCount) CoinsCount->SetText(std::to_string(prizeCoins));
}

void MenuTournament::OnClaimBtnClick() {
    std::shared_ptr<Player> p = Port().Player1();
    Tournament* t = Port().Tournament();
    // The prize is paid once, for the result on show and only while its tournament is still the hub's.
    if (!p || !t || !HasPrizeToClaim() || t->Players != resultOf_) return;
    prizePaid_ = true;
    Show(WatchAdBtn, false);
    Port().PlaySFX("Coins");
    p->Coins += prizeCoins;
    p->Cups += prizeCups;
    if (p->LeaguesData && p->LeaguesData->IsLeagueActive && p->LeaguesData->Players)
        for (LeaguePlayer& row : *p->LeaguesData->Players)
            if (row.Id == 0) {
                row.Cups += prizeCups;
                break;
            }
    Port().SaveProfile();
    Port().UpdateLeaderboards(prizeCups);
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(prizeCoins != 50);
    Port().PlayMusic("Menu", 1.0f);
    for (auto& effect : WinEffects)
        if (effect) effect->Stop();
    Show(ResultTitleShine, false);
}

}  // namespace vq
