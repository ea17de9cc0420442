/*
 * Takes the player through the tournament panel's screens: 0 sells a ticket, 1 offers the
 * characters, 2 shows the bracket, 3 the found opponent and 4 the result. Open replaces the shared
 * Tournament and picks screen 0 or 1; a ticket leads to 1, and a paid character to 2, where
 * CreateBracket seats the player and the bots and starts the first round's routine. Tournament and
 * profile are fetched from Port() in each step, while screenId, characterPaid_ and IsActive keep a
 * step from being paid twice.
 */
#include "menu/tournament/MenuTournament.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "framework/random/RandomExtensions.h"
#include "menu/common/MenuHub.h"
#include "menu/common/NotEnoughCoinsNotice.h"
#include "menu/lobby/BotOpponent.h"

namespace vq {
namespace {

// Accepts an unset reference, so a scene may leave objects out.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Position of a size's pictures: 8 gives 0, 16 gives 1, 32 gives 2; other sizes fall back to 0.
int SizeIndex(int playersCount) { return playersCount == 16 ? 1 : playersCount == 32 ? 2 : 0; }

}  // namespace

MenuTournament::MenuTournament() {
    // Open takes two values, so it is bound through OpenPair, which receives them as one pair.
    BindMethod("Open", &MenuTournament::OpenPair);
    BindMethod("ContinueTournament", &MenuTournament::ContinueTournament);
    BindMethod("SetCharacter", &MenuTournament::SetCharacter);
    BindMethod("HideNotEnoughCoinsPopup", &MenuTournament::HideNotEnoughCoinsPopup);
}

void MenuTournament::OpenPair(std::pair<int, bool> sizeAndVip) { Open(sizeAndVip.first, sizeAndVip.second); }

TournamentPort& MenuTournament::Port() {
    // Made at first use, so a port set earlier is kept.
    if (!port) port = std::make_shared<MenuTournamentPort>();
    return *port;
}

void MenuTournament::OnDisable() {
    // The routines belong to the panel: a hidden panel neither fills its bracket nor starts a match.
    StopAllCoroutines();
    CancelInvoke();
}

// Opening ---------------------------------------------------------------------------------------------------

void MenuTournament::Open(int playersCount, bool isVIP) {
    Tournament* t = Port().Tournament();
    std::shared_ptr<Player> p = Port().Player1();
    if (!t || !p) return;
    // Refused before anything is stopped or reset, so a wrong size leaves the current tournament
    // as it was.
    if (!TournamentStages::IsValidSize(playersCount)) {
        engine::Debug::LogError("A tournament of " + std::to_string(playersCount) +
                                " entrants cannot be played; 8, 16 or 32 can");
        return;
    }
    // Routines of the previous bracket have to end before the Tournament they work on is replaced.
    StopAllCoroutines();
    *t = Tournament(playersCount, isVIP);
    characterPaid_ = false;
    prizeState_ = prizePaid_ = adUsed_ = false;
    prizeCoins = prizeCups = 0;
    resultOf_.reset();
    ClearBracket();
    // Only a non-VIP tournament of 8 needs a ticket: with none in hand the player gets the ticket
    // screen, otherwise the character screen at once.
    if (playersCount == 32 || playersCount == 16 || p->TicketsCount > 0 || isVIP) {
        Port().StopAllMusic();
        Port().PlayMusic("TournamentMusic", 1.0f);
        OpenSpecialScreen(1);
    } else {
        OpenSpecialScreen(0);
    }
}

void MenuTournament::ShowScreen(int id) {
    for (std::size_t i = 0; i < TournamentPopups.size(); ++i) Show(TournamentPopups[i], static_cast<int>(i) == id);
    // The counter belongs to the bracket screen, so any other screen hides it.
    if (id != 2) Show(CounterPopup, false);
}

void MenuTournament::OpenSpecialScreen(int id) {
    std::shared_ptr<Player> p = Port().Player1();
    Tournament* t = Port().Tournament();
    if (!p || !t) return;
    SetBg();
    // Set before the screen is filled; OnBuyTicketClick and CharacterChoosen act only when it
    // names their screen.
    screenId = id;
    // 19 cups give a price of 100, 20 cups give 150. OnBuyTicketClick charges this stored value,
    // so the player pays what the button shows.
    ticketPrice = p->Cups < 20 ? 100 : 150;
    ShowScreen(id);
    switch (id) {
        case 0:
            if (TicketPriceText) TicketPriceText->SetText("BUY " + std::to_string(ticketPrice));
            SetupTitlePrize();
            break;
        case 1:
            SetCharacter();
            SetupTitlePrize();
            break;
        case 2:
            SetupTitlePrize();
            // The columns add up with the size: 8 shows neither, 16 shows Group16, 32 shows both.
            Show(Group16, t->PlayersCount != 8);
            Show(Group32, t->PlayersCount == 32);
            // An active tournament already has its entrants; CreateBracket would clear them and
            // set the round back to 0.
            if (t->IsActive)
                ResumeBracket();
            else
                CreateBracket();
            break;
        case 3:
            SetupTitlePrize();
            routine_ = StartCoroutine(OpenOpponentFoundScreen());
            break;
        case 4:
            SetupTitlePrize();
            OpenTournamentResultPopup();
            break;
        default: break;
    }
}

void MenuTournament::SetBg() {
    Tournament* t = Port().Tournament();
    if (!t) return;
    const int index = SizeIndex(t->PlayersCount);
    if (static_cast<std::size_t>(index) < BgSprites.size())
        for (auto& image : BgImages)
            if (image) image->SetSprite(BgSprites[static_cast<std::size_t>(index)]);
    if (engine::Image* title = GridTitle.get()) {
        // Size 8 has no title picture, so the title is hidden and the sprite list starts at 16:
        // index 1 uses sprite 0, index 2 uses sprite 1.
        title->gameObject()->SetActive(index > 0);
        if (index > 0 && static_cast<std::size_t>(index - 1) < GridTitleSprites.size()) {
            title->SetSprite(GridTitleSprites[static_cast<std::size_t>(index - 1)]);
            title->SetNativeSize();
        }
    }
    Show(GridTitleText, t->IsVIP);
    Show(OpponentTitleText, t->IsVIP);
}

// VIP changes the prize only at size 8; 16 and 32 ignore the flag. An unknown size pays nothing.
std::pair<int, int> MenuTournament::PrizeFor(const GameModsSettings& s, int playersCount, bool isVIP, int pos) {
    switch (playersCount) {
        case 8:
            if (isVIP) return {s.GetTournamentVIPCoinsPrize(pos), s.GetTournamentVIPCupsPrize(pos)};
            return {s.GetTournament8CoinsPrize(pos), s.GetTournament8CupsPrize(pos)};
        case 16: return {s.GetTournament16CoinsPrize(pos), s.GetTournament16CupsPrize(pos)};
        case 32: return {s.GetTournament32CoinsPrize(pos), s.GetTournament32CupsPrize(pos)};
        default: return {0, 0};
    }
}

void MenuTournament::SetupTitlePrize() {
    Tournament* t = Port().Tournament();
    if (!t || !TournamentStages::IsValidSize(t->PlayersCount)) return;
    // The title shows the prize of position 1.
    auto [coins, cups] = PrizeFor(settings_, t->PlayersCount, t->IsVIP, 1);
    if (PrizeCoins) PrizeCoins->SetText(std::to_string(coins));
    if (PrizeCups) PrizeCups->SetText(std::to_string(cups) + "X");
}

// Ticket and character ----------------------------------------------------------------------------------------

void MenuTournament::OnBuyTicketClick() {
    std::shared_ptr<Player> p = Port().Player1();
    // A successful purchase moves on to screen 1, so a second press is ignored here and cannot buy
    // another ticket.
    if (!p || screenId != 0) return;
    if (p->Coins < ticketPrice) {
        Port().PlaySFX("Click");
        if (NotEnoughCoinsText) NotEnoughCoinsText->SetText("NOT ENOUGH COINS TO BUY A TICKET");
        OpenNotEnoughCoinsPopup();
        return;
    }
    Port().PlaySFX("BuyTicket");
    p->Coins -= ticketPrice;
    p->TicketsCount += 1;
    Port().SaveProfile();
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(true);
    Port().PlayMusic("TournamentMusic", 1.0f);
    OpenSpecialScreen(1);
}

void MenuTournament::SetCharacter() {
    std::shared_ptr<Player> p = Port().Player1();
    if (!p) return;
    const auto& characters = Port().Characters();
    // Cards and characters are paired by position, up to the shorter of the two lists.
    for (std::size_t i = 0; i < ChooseCharacterItems.size() && i < characters.size(); ++i)
        if (ChooseCharacterItems[i]) ChooseCharacterItems[i]->Setup(characters[i]);
    // A granted free play is saved before its popup opens.
    if (auto id = ChooseCharacterItem::GrantFreePlay(*p, characters)) {
        Port().SaveProfile();
        if (CharacterUnlockedPopup) CharacterUnlockedPopup->Open(*id);
    }
}

// Pays for the character and enters the bracket. A play left of that character is used first;
// without one its price is taken in coins. With no plays, 30 coins and a price of 50, the notice
// opens, nothing is taken and the player can choose again.
void MenuTournament::CharacterChoosen(ChooseCharacterItem* item) {
    std::shared_ptr<Player> p = Port().Player1();
    Tournament* t = Port().Tournament();
    // One choice per tournament, on the character screen of a tournament whose bracket is not made yet.
    if (!item || !p || !t || screenId != 1 || characterPaid_ || t->IsActive) return;
    const Character& c = item->Character;
    // The same rule as in Open: only the non-VIP tournament of 8 costs a ticket.
    const bool spendsTicket = t->PlayersCount == 8 && !t->IsVIP;
    if (MenuHub::PlaysLeft(*p, c.Id()) <= 0) {
        if (p->Coins < c.Price()) {
            Port().PlaySFX("Click");
            if (NotEnoughCoinsText) NotEnoughCoinsText->SetText("NOT ENOUGH COINS TO PLAY THIS CHARACTER");
            OpenNotEnoughCoinsPopup();
            return;
        }
        p->Coins -= c.Price();
    } else {
        MenuHub::AddPlays(*p, c.Id(), -1);
    }
    // Reached only once the character is paid for, so a refused choice keeps the ticket.
    if (spendsTicket && p->TicketsCount > 0) p->TicketsCount -= 1;
    characterPaid_ = true;
    Port().SaveProfile();
    if (HeaderFooterElements) HeaderFooterElements->UpdateCoinsText(false);
    Port().PlaySFX("PlayButton");
    // Handed over before screen 2 opens, because CreateBracket reads the player's CharacterId for
    // the bots' quota.
    Port().SetPlayer1Character(c.Id());
    OpenSpecialScreen(2);
}

void MenuTournament::OpenNotEnoughCoinsPopup() {
    NotEnoughCoinsNotice::Open(NotEnoughCoinsPopup.get(), NotEnoughCoinsFrame.get());
}

void MenuTournament::CloseNotEnoughCoinsPopup() {
    // The character screen keeps the tournament's music.
    NotEnoughCoinsNotice::Close(*this, NotEnoughCoinsFrame.get());
}

void MenuTournament::HideNotEnoughCoinsPopup() { NotEnoughCoinsNotice::Hide(NotEnoughCoinsPopup.get()); }

void MenuTournament::OnCloseTournamentClick() {
    Port().PlaySFX("Click");
    Port().PlayMusic("Menu", 1.0f);
    // Hiding the panel brings on OnDisable, which ends its routines.
    gameObject()->SetActive(false);
}

// The bracket's entrants --------------------------------------------------------------------------------------

int MenuTournament::PremiumQuota(int cups, int characterId) {
    // How many bots get a character from position 4 upwards. Under 20 cups there are none,
    // whatever the player's own character. The character test comes next and overrides the cups
    // steps: with 25 cups, character 2 gives 1 and character 5 gives 4; with 350 cups, character 2
    // gives 6 and character 5 still 4.
    if (cups < 20) return 0;
    if (characterId >= 4) return 4;
    if (cups < 30) return 1;
    if (cups < 100) return 2;
    if (cups < 150) return 3;
    if (cups < 200) return 4;
    if (cups < 300) return 5;
    return 6;
}

void MenuTournament::CreateBracket() {
    Tournament* t = Port().Tournament();
    std::shared_ptr<Player> p = Port().Player1();
    if (!t || !p) return;
    // From here on, opening screen 2 resumes this bracket, and CharacterChoosen refuses another
    // choice.
    t->IsActive = true;
    t->Round = 0;
    if (!t->Players) t->Players = NewList<std::shared_ptr<Player>>();
    t->Players->clear();
    p->TournamentData = TournamentData{};
    // The player takes place 0; the bots follow from 1, and the loop index below is their place in
    // the list.
    t->Players->push_back(p);
    const auto& characters = Port().Characters();
    const int count = static_cast<int>(characters.size());
    // The quota is used up by the first bots: with 8 entrants and a quota of 2, places 1 and 2
    // draw from position 4 upwards and places 3 to 7 from the first four.
    int k = PremiumQuota(p->Cups, p->CharacterId);
    for (int i = 1; i < t->PlayersCount; ++i) {
        int index = 0;
        // A table without characters beyond the four starting ones gives every bot a starting one.
        if (k > 0 && count > 4) {
            index = engine::Random::Range(4, count);
            --k;
        } else {
            index = engine::Random::Range(0, std::min(4, count));
        }
        const std::string name = BotOpponent::ChooseName(Port().Names());
        // With an empty character table the bot is a default Player, which gets its name by hand
        // below.
        auto bot = count > 0 ? std::make_shared<Player>(name, characters[static_cast<std::size_t>(index)])
                             : std::make_shared<Player>();
        if (count == 0) bot->Name = name;
        t->Players->push_back(bot);
        // The cups come before ChooseBotBall, which only allows balls those cups reach. The bot is
        // already in the list because both choosers find it by its place.
        bot->Cups = BotOpponent::DrawCups(p->Cups);
        bot->TournamentData = TournamentData{};
        bot->TournamentData.IsBot = true;
        bot->IsVIP = t->IsVIP;
        ChooseBotBall(i);
        ChooseCountry(i);
    }
    // The size decides the opening round: 8 starts at the quarter-finals, 16 and 32 at their group
    // rounds.
    switch (t->PlayersCount) {
        case 8: routine_ = StartCoroutine(QuarterFinalsRoundPrepare(false)); break;
        case 16: routine_ = StartCoroutine(Group16Prepare(false)); break;
        case 32: routine_ = StartCoroutine(Group32Prepare()); break;
        default: break;
    }
}

int MenuTournament::DrawBotBall(const BallConfig& balls, int cups) {
    // Collects the positions in the range, both ends included, whose cups price the bot reaches.
    // Positions past the end of the catalogue are skipped, so a short catalogue is fine: with 28
    // balls, 26 to 30 yields at most 26 and 27.
    auto pool = [&](int from, int to) {
        std::vector<int> ids;
        for (int id = from; id <= to; ++id)
            if (id < static_cast<int>(balls.Balls.size()) && cups >= balls.Balls[static_cast<std::size_t>(id)].CupsPrice())
                ids.push_back(id);
        return ids;
    };
    // A 33 percent chance draws from positions 26 to 30, otherwise from 0 to 25.
    std::vector<int> ids = PercentBag::Chance(33) ? pool(26, 30) : pool(0, 25);
    // A bot whose cups reach none of the drawn balls plays one of the common ones it can have.
    if (ids.empty()) ids = pool(0, 25);
    // Nothing within reach, or an empty catalogue: ball 0 is the fallback.
    if (ids.empty()) return 0;
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

void MenuTournament::ChooseBotBall(int id) {
    Tournament* t = Port().Tournament();
    // A place outside the list is ignored.
    if (!t || !t->Players || id < 0 || id >= static_cast<int>(t->Players->size())) return;
    Player& bot = *(*t->Players)[static_cast<std::size_t>(id)];
    bot.SelectedBallId = DrawBotBall(Port().Balls(), bot.Cups);
}

// Like ChooseBotBall, works on the bot already seated at this place and does nothing when there is
// none.
void MenuTournament::ChooseCountry(int id) {
    Tournament* t = Port().Tournament();
    if (!t || !t->Players || id < 0 || id >= static_cast<int>(t->Players->size())) return;
    (*t->Players)[static_cast<std::size_t>(id)]->Country = BotOpponent::ChooseCountry(Port().Countries());
}

}  // namespace vq
