#pragma once
// The tournament panel of the menu: a knockout of 8, 16 or 32 entrants, the user and computer entrants made
// up on the device. Five screens, one at a time: 0 ticket, 1 character choice, 2 bracket, 3 opponent found,
// 4 result. Only the user's pairings are played, as tournament matches in the match scene; every other pair
// is decided here by a coin flip. The running tournament lives in the hub's record and the entrants' memory-only
// TournamentData: it survives the trip to the match and back, not a restart.
//
// The stage routines fill a stage one entrant at a time, decide the other pairs while the user watches, and end
// in a "3", "2", "1" countdown, the opponent-found screen and the match. Each routine is a routine of this
// component: hiding the panel stops it, and a routine whose tournament was replaced meanwhile stops at its
// next step. The result screen pays its prize once.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/records/GameModsSettings.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match_view/card/MenuPlayer.h"
#include "menu/characters/CharacterUnlockedPopup.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/frame/HeaderFooterElements.h"
#include "menu/tournament/MenuTournamentPlayersPairHolder.h"
#include "menu/tournament/TournamentPlayerView.h"
#include "menu/tournament/TournamentPort.h"
#include "menu/tournament/TournamentStages.h"

namespace vq {

class MenuTournament : public engine::Component {
public:
    using Holders = std::vector<engine::Ref<MenuTournamentPlayersPairHolder>>;
    using Labels = std::vector<engine::Ref<engine::Text>>;
    using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;

    MenuTournament();

    // Screens ---------------------------------------------------------------------------------------------
    /// The five screens; index = screen number.
    std::vector<engine::Ref<engine::GameObject>> TournamentPopups;
    // Ticket screen and the place-1 prize line.
    engine::Ref<engine::Text> TicketPriceText, PrizeCoins, PrizeCups;
    // Character screen.
    std::vector<engine::Ref<ChooseCharacterItem>> ChooseCharacterItems;
    engine::Ref<vq::CharacterUnlockedPopup> CharacterUnlockedPopup;
    engine::Ref<engine::GameObject> NotEnoughCoinsPopup, NotEnoughCoinsFrame;
    engine::Ref<engine::Text> NotEnoughCoinsText;
    // Bracket screen.
    Holders Group32Holders, Group16Holders, QuarterFinalHolders, SemiFinalHolders;
    std::array<engine::Ref<TournamentPlayerView>, 2> FinalsPlayersView;
    /// Status labels of the stage columns.
    Labels Group32Text, Group16Text, QuarterFinalsText, SemiFinalsText;
    /// The two group columns.
    engine::Ref<engine::GameObject> Group16, Group32;
    engine::Ref<engine::Image> GridTitle;
    /// 16 and 32 entrants.
    Sprites GridTitleSprites;
    /// The VIP titles of the bracket and opponent screens.
    engine::Ref<engine::GameObject> GridTitleText, OpponentTitleText;
    std::vector<engine::Ref<engine::Image>> BgImages;
    /// 8, 16 and 32 entrants.
    Sprites BgSprites;
    // Countdown.
    engine::Ref<engine::GameObject> CounterPopup, CounterPopupFrame;
    engine::Ref<engine::Text> CounterText;
    // Opponent-found screen.
    engine::Ref<MenuPlayer> SearchPlayerLeft, SearchPlayerRight;
    engine::Ref<engine::Image> OpponentFoundTitle;
    // Result screen.
    engine::Ref<engine::GameObject> ResultPopupWinState, ResultPopupLooseState, ResultTitleShine;
    engine::Ref<engine::Image> ResultTitle, GameResultText;
    /// 0 won, 1 out without a place, 2 placed.
    Sprites GameResultTexts;
    /// 0 quarter-finals, 1 semi-finals, 2 final.
    Sprites ResultTitles;
    engine::Ref<MenuPlayer> ResultPlayer, ResultOpponent, ResultWinner;
    engine::Ref<engine::Text> ResultPlace, CoinsCount, PlayerCoins, PlayerCups, TicketPriceText2, PrizeCupsResultPopup;
    /// The row of cup icons.
    std::vector<engine::Ref<engine::GameObject>> Cups;
    std::vector<engine::Ref<engine::ParticleSystem>> WinEffects;
    engine::Ref<engine::GameObject> PlayAgain, WatchAdBtn, FindMore;
    engine::Ref<vq::HeaderFooterElements> HeaderFooterElements;

    /// The game's services; the menu's when none is set.
    std::shared_ptr<TournamentPort> port;

    // State -----------------------------------------------------------------------------------------------
    int screenId = 0;
    int ticketPrice = 100;
    int prizeCoins = 0;
    int prizeCups = 0;

    // Set-up and bracket ----------------------------------------------------------------------------------
    /// Starts a new tournament (8, 16 or 32 entrants; another size is refused) on the ticket or the character
    /// screen.
    void Open(int playersCount, bool isVIP);
    /// Open by method name: the menu's call with (players, VIP).
    void OpenPair(std::pair<int, bool> sizeAndVip);
    /// Shows screen `id` and runs its set-up.
    void OpenSpecialScreen(int id);
    /// Backgrounds and titles by size.
    void SetBg();
    /// The place-1 prize line.
    void SetupTitlePrize();
    /// Fills the character cards and grants at most one free play of a character newly reached by cups.
    void SetCharacter();
    void OnBuyTicketClick();
    /// The play control of a card: pays the character (play or price), spends the ticket, shows the bracket.
    void CharacterChoosen(ChooseCharacterItem* item);
    void OpenNotEnoughCoinsPopup();
    void CloseNotEnoughCoinsPopup();
    void HideNotEnoughCoinsPopup();
    /// The panel's close control: hides the panel; the tournament record is not changed.
    void OnCloseTournamentClick();
    /// The ball and the country of the entrant at index `id` of the tournament's list.
    void ChooseBotBall(int id);
    void ChooseCountry(int id);
    /// The ball of a bot with `cups`: 26 to 30 one time in three, else 0 to 25, among the balls its cups reach;
    /// from 0 to 25 when the drawn pool holds none, and ball 0 when neither does.
    static int DrawBotBall(const BallConfig& balls, int cups);
    /// The number of bots with characters from index 4 on, by the user's cups and character.
    static int PremiumQuota(int cups, int characterId);

    // Rounds and result -----------------------------------------------------------------------------------
    /// The menu started with an active tournament: the bracket after a won match, else the result.
    void ContinueTournament();
    engine::Routine Group32Prepare();
    engine::Routine Group16Prepare(bool isContinue);
    engine::Routine QuarterFinalsRoundPrepare(bool isContinue);
    engine::Routine SemiFinalsRoundPrepare();
    engine::Routine FinalsRoundPrepare();
    /// The "3", "2", "1" countdown after `delay` seconds, then the opponent-found screen.
    engine::Routine FillGridCompleted(float delay);
    /// The two cards, the stage title and sound, then the match.
    engine::Routine OpenOpponentFoundScreen();
    /// The league badge of the opponent's card.
    void SetLeague(int cups);
    void OpenTournamentResultPopup();
    /// Sets the prize for place `pos` (1 to 3).
    void SetupPrize(int pos);
    /// The prize for a place of a tournament (coins, cups); 0 and 0 for a place that pays nothing.
    static std::pair<int, int> PrizeFor(const GameModsSettings& settings, int playersCount, bool isVIP, int pos);
    void OnWatchAdBtnClick();
    void OnAdsWatched();
    /// Pays the prize on show, once.
    void OnClaimBtnClick();

    /// The result on show has a prize (and it has not been paid yet).
    bool HasPrizeToClaim() const { return prizeState_ && !prizePaid_; }
    bool IsPrizePaid() const { return prizePaid_; }

    void OnDisable() override;

private:
    TournamentPort& Port();
    /// The running tournament of this panel's routines: the hub's record while it still holds the entrant
    /// list the routine started with.
    Tournament* Current(const List<std::shared_ptr<Player>>& entrants);
    Holders& HoldersOf(TournamentStages::Stage stage);
    void CreateBracket();
    void ResumeBracket();
    void ClearBracket();
    void SetLabels(Labels& labels, const char* text);
    /// Seats every entrant that passes `filter` again in its stored pair of `stage`.
    template <class F>
    void Redraw(Tournament& t, TournamentStages::Stage stage, int round, bool marks, F filter);
    /// The group stages played before the quarter-finals, drawn again with their marks; returns the stage
    /// number of the quarter-finals.
    int RedrawGroups(Tournament& t);
    /// Seats every winner of `from` in the pairs of the next stage, two per pair in list order.
    void AdvanceWinners(Tournament& t, TournamentStages::Stage from, int nextRound);
    engine::Routine FillStage(TournamentStages::Stage stage);
    /// Decides the user's pair, waits `afterUser` seconds (none when negative), then the other pairs at random.
    engine::Routine DecideStage(TournamentStages::Stage stage, int round, float afterUser);
    float DecideWait(TournamentStages::Stage stage);
    engine::Routine CountDownStep(const char* text, float lastWait, bool first);
    void ShowScreen(int id);

    GameModsSettings settings_;
    engine::Coroutine routine_;
    /// The entrant list of the tournament the result on show belongs to.
    List<std::shared_ptr<Player>> resultOf_;
    bool prizeState_ = false;
    bool prizePaid_ = false;
    bool adUsed_ = false;
    /// The character was chosen for the tournament on show (one payment per tournament).
    bool characterPaid_ = false;
};

}  // namespace vq
