/*
 * Fills the battle royale's podium popup and the casual match's result popup, and carries both
 * from opening to the grant. Each Open goes on only if BeginOpen agrees, then works out winCups
 * and winCoins, the amounts that a watched ad's reward later raises. Closing, playing again or
 * taking the reward leads to OnCloseBtnClick. Those handlers do nothing further while isAnimActive
 * is set, so a second press can't start a second grant.
 */
#include "match_view/results/BattleRoyaleRewardPopups.h"

#include <string>

#include "engine/core/Resources.h"
#include "match_view/card/CountryFlag.h"
#include "match_view/results/EndGamePopup.h"
#include "platform/time/DateTime.h"

namespace vq {

namespace {

// A label that isn't set is skipped, so callers can write every text without testing the reference
// first.
void ShowText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

/// A card's record without taking ownership: the records belong to the hub.
std::shared_ptr<Player> Shown(Player* record) { return std::shared_ptr<Player>(std::shared_ptr<Player>(), record); }

// Reads a prize by zero-based place. An index outside 0 to 2 gives 0 instead of reading past the
// array, so a fourth podium row would show no prize.
int At(const std::array<int, 3>& row, int i) { return i >= 0 && i < 3 ? row[static_cast<std::size_t>(i)] : 0; }

}  // namespace

// A podium row --------------------------------------------------------------------------------------------

void BattleRoyaleEndPopupPlayer::Init(const BattleRoyalePlayerModel& player, int cups, int coins, bool isPlayer) {
    // Kept on the row because OnRewardTaken later looks for it to find whose coin label to raise.
    IsPlayer = isPlayer;
    ShowText(Name, player.Name.value_or(""));
    ShowText(Cups, std::to_string(cups));
    SetCoins(coins);
    ShowText(Score, std::to_string(player.Score));
    // The colour is set in both cases, so a row filled again for another player loses its green
    // frame.
    if (engine::Image* frame = Frame.get()) frame->SetColor(isPlayer ? engine::Color(0, 1, 0, 1) : engine::Color::white());
    if (engine::Image* avatar = Avatar.get(); avatar && characters) {
        // The id indexes the list directly, so it is checked against both ends: in a list of 12,
        // ids -1 and 12 leave the avatar's sprite as it was.
        const int id = player.CharacterId;
        if (id >= 0 && id < static_cast<int>(characters->size()))
            avatar->SetSprite(engine::Resources::Load<engine::Sprite>((*characters)[static_cast<std::size_t>(id)].PortraitImg()));
    }
    LoadCountrySprite(player.Country);
}

void BattleRoyaleEndPopupPlayer::SetCoins(int count) { ShowText(Coins, std::to_string(count)); }

void BattleRoyaleEndPopupPlayer::LoadCountrySprite(const Text& country) {
    engine::Image* flag = Flag.get();
    if (!flag) return;
    auto sprite = CountryFlag::Load(country);
    // Switched in both directions, so a row that had no flag shows one again when it is refilled
    // with a known country.
    flag->gameObject()->SetActive(sprite != nullptr);
    if (sprite) flag->SetSprite(sprite);
}

// The battle royale's popup ---------------------------------------------------------------------------------

void EndGamePopupBattleRoyale::Open(GameModel* model) {
    if (!BeginOpen(model)) return;
    const vq::BattleRoyale& lineUp = hub->BattleRoyale();
    // Sorts a copy of the list, empty when no table was bound, so the code below needs no null
    // case for it.
    TrophyManager::BattleRoyaleRows rows = battleRoyalePlayers ? *battleRoyalePlayers : TrophyManager::BattleRoyaleRows{};
    // The table's order stays for equal totals, so the podium agrees with the places the table gave.
    TrophyManager::SortByScore(rows);
    // The bound table takes over the sorted order, so index i means the same player there and on
    // the podium.
    if (battleRoyalePlayers) *battleRoyalePlayers = rows;
    // The place is the Position stored in the player's row, not its index after the sort. It stays
    // 0 when no row is marked as the player, and 0 leads to the eliminated branch below.
    place = 0;
    for (const auto& row : rows)
        if (row && row->IsPlayer) {
            place = row->Position;
            break;
        }
    SetShown(Chicken, false);
    SetShown(TitleImg, true);
    // A line-up of 40 takes picture 2, one of 20 picture 1, and any other count picture 0.
    if (engine::Image* type = Type.get())
        type->SetSprite(TypeSprites[lineUp.PlayersCount == 40 ? 2 : lineUp.PlayersCount == 20 ? 1 : 0]);
    SetShown(DoubleRewardBtn, Services().IsRewardedAdLoaded());

    if (place >= 1 && place <= 3) {
        if (place == 1) {
            ShowText(Title, "Winner Winner Chicken Dinner!");
            Services().PlaySFX("Chicken");
            Services().PlayMusic("BattleRoyaleWinner", 1);
            SetShown(Chicken, true);
            SetShown(TitleImg, false);
            if (engine::ParticleSystem* s = Stars.get()) s->Play();
        } else {
            ShowText(Title, "No Chicken Dinner For You!");
            Services().PlayMusic("BattleRoyaleTop3", 0.5f);
        }
        // Prizes are stored from index 0, so place 2 reads entry 1.
        winCoins = At(lineUp.CoinsPrize, place - 1);
        winCups = At(lineUp.CupsPrize, place - 1);
        SetShown(EliminatedBg, false);
        // Slot i shows sorted row i. With two rows and three slots the third slot is switched off,
        // and an empty entry is treated the same way.
        for (std::size_t i = 0; i < Players.size(); ++i) {
            BattleRoyaleEndPopupPlayer* row = Players[i].get();
            if (!row) continue;
            // Has to be set before Init, which skips the portrait when the row has no character
            // list.
            row->characters = &hub->Characters();
            const bool filled = i < rows.size() && rows[i];
            row->gameObject()->SetActive(filled);
            if (!filled) continue;
            const int at = static_cast<int>(i);
            row->Init(*rows[i], At(lineUp.CupsPrize, at), At(lineUp.CoinsPrize, at), place == at + 1);
            if (place == at + 1) {
                // The prize flies from the player's own row, so the start points are known only
                // once the slot matching the place is reached.
                CupsStartPoint = row->CupsPos;
                CoinsStartpoint = row->CoinsPos;
            }
        }
    } else {
        SetShown(EliminatedBg, true);
        ShowText(Title, "No Chicken Dinner For You!");
        ShowText(EliminatedTxt, "FINISHED " + std::to_string(place));
        Services().PlayMusic("BattleRoyaleEliminated", 0.5f);
        for (const auto& ref : Players)
            if (BattleRoyaleEndPopupPlayer* row = ref.get()) row->gameObject()->SetActive(false);
        // Overrides the visibility set above from the ad's availability: without a podium place
        // there is no prize for an ad to raise.
        SetShown(DoubleRewardBtn, false);
        isShowBtn = false;
    }
}

void EndGamePopupBattleRoyale::OnRewardTaken() {
    if (!gameModel || !TakeReward()) return;
    winCoins += 100;
    // Shows the new total, not the 100 alone: a prize of 50 now reads 150 on the player's row.
    for (const auto& ref : Players)
        if (BattleRoyaleEndPopupPlayer* row = ref.get(); row && row->IsPlayer) row->SetCoins(winCoins);
    // The reward closes the popup by the same path as the close button. If the grant is already
    // running, only the amount changes.
    if (!isAnimActive) OnCloseClick();
}

void EndGamePopupBattleRoyale::OnCloseClick() {
    if (isAnimActive) return;
    // The ad button goes before the grant starts, so no ad can be opened from it while the prize
    // is being paid.
    SetShown(DoubleRewardBtn, false);
    isShowBtn = false;
    OnCloseBtnClick(CloseBtn.get());
}

// The casual popup ----------------------------------------------------------------------------------------

void EndGamePopupCasual::Open(GameModel* model) {
    if (!BeginOpen(model)) return;
    GameModel& m = *model;
    const int local = LocalRow();
    const bool lost = IsLost();
    if (engine::Image* t = Title.get()) {
        t->SetSprite(TitleSprites[lost ? 0 : 1]);
        // Follows SetSprite because the native size is taken from the sprite in place.
        t->SetNativeSize();
    }
    if (lost) {
        SetShown(DoubleRewardBtn, false);
        SetShown(Prize, false);
    } else {
        winCups = 1;
        // With a character price of 20 this gives 30 coins, before any bonus window is applied.
        winCoins = CharacterPrice(local) + 10;
        if (engine::ParticleSystem* s = Stars.get()) s->Play();
        SetShown(DoubleRewardBtn, Services().IsRewardedAdLoaded());
        SetShown(Prize, true);
    }
    // The local side is on the first card, whichever row of the model it holds.
    if (MenuPlayer* card = Player1.get()) card->SetPlayer(Shown(m.Player(local).Player));
    if (MenuPlayer* card = Player2.get()) card->SetPlayer(Shown(m.Player(GameModel::GetOpponentId(local)).Player));
    const Player& profile = hub->Player1();
    const platform::DateTime now = platform::DateTime::Now();
    // The tests for more than 0 keep an open window from paying on an amount that wasn't won. Open
    // windows add the base coins once and turn the single cup into two.
    if (winCoins > 0 && EndGamePopup::IsWindowOpen(profile.BonusData.BonusCoinsTime, now)) winCoins += BaseCoins();
    if (winCups > 0 && EndGamePopup::IsWindowOpen(profile.BonusData.BonusCupsTime, now)) winCups *= 2;
    ShowText(WinCoins, std::to_string(winCoins));
    ShowText(WinCups, std::string("X").append(std::to_string(winCups)));
}

// The close button, play-again and the ad's reward all come through here, so this one test of
// isAnimActive keeps the grant from starting twice.
bool EndGamePopupCasual::StartGrant() {
    if (isAnimActive) return false;
    SetShown(DoubleRewardBtn, false);
    SetShown(PlayAgainBtn, false);
    isShowBtn = false;
    OnCloseBtnClick(CloseBtn.get());
    return true;
}

void EndGamePopupCasual::OnRewardTaken() {
    if (!gameModel || !TakeReward()) return;
    winCoins += 10;
    ShowText(WinCoins, std::to_string(winCoins));
    // With the grant already running the added coins still count and show, but no further match is
    // requested.
    if (isAnimActive) return;
    hub->IsCasualMatchActivated() = true;
    StartGrant();
}

void EndGamePopupCasual::OnPlayAgainBtnClick() {
    if (isAnimActive) return;
    // Raised before the grant starts, so the request is already in the hub while the grant runs.
    // The plain close button leaves the flag alone.
    hub->IsCasualMatchActivated() = true;
    StartGrant();
}

void EndGamePopupCasual::OnCloseClick() { StartGrant(); }

}  // namespace vq
