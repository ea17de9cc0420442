#pragma once
// The match screen: holds the scene's references to everything shown in a match, observes the match model,
// sets the screen up for the game type, shows round markers, the turn banner with its sounds and vibration,
// the clock, the table theme and the ball materials, and colours the scoring holes by the rules of the game
// type. Besides the set-up's magic limits and opening ball counts it never changes the match state.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Material.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Renderer.h"
#include "engine/fx/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/observable/Observable.h"
#include "match/controller/MatchView.h"
#include "match/hub/MatchHub.h"
#include "match/magic/MagicView.h"
#include "match/services/MatchServices.h"
#include "match_view/options/GameOptions.h"
#include "match_view/player/PlayerView.h"
#include "match_view/royale/BattleRoyaleView.h"
#include "match_view/stickers/StickerAnimItem.h"
#include "match_view/tutorial/Hint.h"
#include "match_view/tutorial/TutorialPopup.h"

namespace vq {

class GameView : public engine::Component, public MatchView, public Observer {
public:
    using MaterialHandle = engine::AssetHandle<engine::Material>;

    GameView();

    // Scene references (any may be absent) --------------------------------------------------------------
    /// [0] the local player, [1] the opponent.
    std::vector<engine::Ref<PlayerView>> PlayersView;
    /// The turn banner.
    engine::Ref<engine::GameObject> ChangeTurnPopup;
    // Head-up layout and further elements of ordinary matches and of the battle royale.
    engine::Ref<engine::GameObject> CommonHood;
    engine::Ref<engine::GameObject> BattleRoyaleHood;
    engine::Ref<engine::GameObject> CommonElements;
    engine::Ref<engine::GameObject> BattleRoyaleElements;
    /// The local player's information panel; hidden in the battle royale.
    engine::Ref<engine::GameObject> Player1Info;
    engine::Ref<engine::GameObject> SurrenderPopup;
    engine::Ref<engine::GameObject> WaitForPlayerPopup;
    engine::Ref<engine::GameObject> OutOfBallsPopup;
    engine::Ref<engine::GameObject> AdPopup;
    /// Notice shown at the start of a practice game.
    engine::Ref<engine::GameObject> PracticePopup;
    /// The notice's close button.
    engine::Ref<engine::Button> PracticePopupCloseBtn;
    /// The screen's controls for leaving the match and for the next table theme; the scene binds them to the
    /// match controller.
    engine::Ref<engine::Button> SurrenderBtn;
    engine::Ref<engine::Button> ChangeThemeBtn;
    engine::Ref<engine::Text> ChangeTurnPopupText;
    engine::Ref<engine::Text> ChangeTurnPopupRoundText;
    /// Permanent line naming the side whose turn it is.
    engine::Ref<engine::Text> TurnText;
    engine::Ref<engine::Text> TimerText;
    /// Debug label with the computer opponent's strength.
    engine::Ref<engine::Text> TESTBOT;
    /// Clock bar.
    engine::Ref<engine::Slider> Timer;
    /// Marks the daily-challenge target hole.
    engine::Ref<engine::ParticleSystem> DailyChallengeHoleEffect;
    /// Background of the screen header; its sprite follows the theme.
    engine::Ref<engine::Image> UIHeaderBg;
    /// [0] a round not being played, [1] the current round.
    std::array<std::shared_ptr<engine::Sprite>, 2> RoundsImg;
    /// Round markers of ordinary matches (four) and of the battle royale.
    std::vector<engine::Ref<engine::Text>> RoundsTxt;
    std::vector<engine::Ref<engine::Image>> Rounds;
    std::vector<engine::Ref<engine::Text>> BattleRoyaleRoundsTxt;
    std::vector<engine::Ref<engine::Image>> BattleRoyaleRounds;
    /// The table's surfaces that take the theme materials: background, road, back, walls.
    std::vector<engine::Ref<engine::Renderer>> GameTableRenderer;
    /// Header background per theme id; the last entry is the battle royale's.
    std::vector<std::shared_ptr<engine::Sprite>> UISprites;
    /// The battle royale's table, popup, effects and stamp.
    engine::Ref<BattleRoyaleView> BattleRoyaleScreen;
    /// The praise banner over the lane.
    engine::Ref<StickerAnimItem> Sticker;
    /// The options panel, and the button that opens it.
    engine::Ref<vq::GameOptions> GameOptions;
    engine::Ref<engine::Button> OptionsBtn;
    /// The tutorial's step popup (tutorial matches only) and the swipe hint.
    engine::Ref<vq::TutorialPopup> TutorialPopup;
    engine::Ref<vq::Hint> Hint;

    // Wiring ---------------------------------------------------------------------------------------------
    MatchHub* hub = nullptr;
    MatchServices* services = nullptr;
    /// The hub's theme materials loaded by the menu; none or empty: the view loads its own.
    const std::vector<MaterialHandle>* GameThemeMaterials = nullptr;
    // The end of the match is a screen part of its own: the scene builder plugs its result sequence and
    // rematch prompt in here.
    std::function<void()> onBeginResultSequence;
    /// The magics' part of the screen: the clips it loads at the intro and releases when the scene is left.
    std::function<void()> onLoadMagicAnimations;
    std::function<void()> onReleaseMagicAnimations;
    /// The magics' part of the screen, which also draws the battle royale's sharks, storm and rain (the effects of
    /// the attack magics of the same names); set by it and cleared when it goes, none without it.
    MagicView* magicEffects = nullptr;
    std::function<void()> onOpenRematchPopup;
    std::function<void()> onShowRematchWaiting;
    /// The daily challenge's popup: opens in a state with the coins won, and closes.
    std::function<void(int state, int win)> onOpenDailyChallengePopup;
    std::function<void()> onCloseDailyChallengePopup;
    std::function<void()> onShowRematchLeft;

    // State ----------------------------------------------------------------------------------------------
    /// Colour of each hole id in the current round, true = red.
    std::array<bool, 7> roundColorMap{};
    /// Last turn and round shown.
    int turn = 0;
    int round = 0;
    /// A round marker change just happened; the next turn sound waits 1.2 s.
    bool isRoundPlay = false;
    std::vector<MaterialHandle> newThemeMaterials;
    std::vector<MaterialHandle> currentThemeMaterials;
    std::vector<MaterialHandle> ballMaterials;

    // Binding and notifications --------------------------------------------------------------------------
    void ApplyModel(GameModel* model) override;
    void OnObjectChanged(Observable* model) override;
    void UpdateView(GameModel& model);

    // Rounds, turns and the clock ------------------------------------------------------------------------
    void SetRound();
    void ChangeTurn();
    void ShowChangeTurnPopup();
    void PlayTurnSound();
    void UpdateTimer(float timer) override;

    // Themes and materials -------------------------------------------------------------------------------
    void LoadTheme(int themeId, bool isLoadNew) override;
    void LoadBallsTheme(std::function<void(Materials)> callback) override;
    /// Releases every handle of the list and empties it.
    static void ReleaseTheme(std::vector<MaterialHandle>& list);

    // Hole colours ---------------------------------------------------------------------------------------
    /// Colours the holes for a new round by the rules of the game type.
    void SetHolesRoundColor();
    /// Re-applies the round's colours.
    void RestoreHolesRoundColor() override;
    /// Takes a received colour map (at most seven flags).
    void SetRoundColorMap(const std::vector<bool>& colors) override;
    void SetTwoRandomBlueHoles() override;
    /// Blitz: one negative and two positive multiplier holes among holes 1, 3 and 4.
    void SetHolesMultiplies() override;
    /// Blitz: new multipliers after hole `id` was hit.
    void UpdateHolesMultiplies(int id) override;
    void SetHolesScoreView(bool isSpecial, bool isTen, bool isActive);
    void SetTutorialHolesColor() override;
    /// Every hole red.
    void RedHoles();
    /// Every hole blue.
    void BlueHoles();
    void SetDailyChallengeHole() override;

    // Screen hooks of the match controller ---------------------------------------------------------------
    void ShowBotPower() override;
    void SetWaitForPlayerPopup(bool shown) override;
    void SetSurrenderPopup(bool shown) override;
    void SetOutOfBallsPopup(bool shown) override;
    void SetAdPopup(bool shown) override;
    void ShowNormalBalls(int playerId) override;
    /// The first player display's emotes.
    int EmotesCount() const override;
    void ShowEmote(int playerId, int emoteId) override;
    void EnableMagicButton(int playerId) override;
    void ShowHoleScore(int holeId, int points) override;
    void SetGreenTubeScoreView(bool active) override;
    void BeginResultSequence() override;
    void LoadMagicAnimations() override;
    void ReleaseMagicAnimations() override;
    void OpenRematchPopup() override;
    void ShowRematchWaiting() override;
    void OpenDailyChallengePopup(int state) override;
    void CloseDailyChallengePopup() override;
    void ShowRematchLeft() override;

    // The tutorial and the swipe hint (GameViewFx.cpp) --------------------------------------------------------
    /// Opens the step popup with the player's score, at the next step when counting; step 3 makes every hole
    /// blue, step 8 every hole red 2 s later.
    void OpenTutorialPopup(bool isCount) override;
    int TutorialStep() const override;
    void SetTutorialStep(int step) override;
    void ShowHint() override;
    void HideHint() override;

    // The battle royale's screen (GameViewRoyale.cpp) -------------------------------------------------------
    void ShowBattleRoyaleTable() override;
    void SetBattleRoyaleRedLine() override;
    void OnBattleRoyaleRanked() override;
    void SetCobraBlock(bool shown) override;
    void StartSharkAttack() override;
    void ClearSharkAttack() override;
    void SetStormEffect(bool playing) override;
    void SetRainEffect(bool playing) override;
    void BattleRoyalePopupFirstOpen(bool isActive) override;
    void BattleRoyalePopupPrepare() override;
    void BattleRoyalePopupSecondOpen(bool isActive) override;
    void BattleRoyalePopupSetTimer1(int value) override;
    void BattleRoyalePopupThirdOpen(bool isActive) override;
    void ShowProjector() override;
    void HideProjector() override;
    void FlashActive(bool isActive) override;
    void SetInfinitiSignState(bool isActive) override;

    // Stickers and the options panel (GameViewFx.cpp) ----------------------------------------------------------
    /// Picks the sticker for a regular hit of the side and shows it with a cheer.
    void PickSticker(int playerId) override;
    /// The same for the side whose turn it is.
    void ShowSticker();
    /// Opens the options panel unless the match is over; bound to the options button.
    void OpenOptions();
    bool IsOptionsOpen() const override;

    /// Bound to the practice notice's button.
    void CLosePracticePopup();
    /// Debug hook: freezes or resumes game time.
    void TEST_PAUSE();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// How the screen differs by game type; the rows are in GameViewLook.cpp.
    struct Look {
        /// The battle royale's screen: its head-up layout, round markers, header and hole colours, and no turn
        /// line or turn sounds.
        bool battleRoyale = false;
        /// Plain holes with multipliers (Blitz).
        bool holeMultipliers = false;
        /// A human mover's phone vibrates at the turn banner.
        bool vibratesOnTurn = false;
        /// The first of the four round markers that only shows in tie-break rounds; 4: none does.
        int firstTieBreakMarker = 4;
        /// Only the host deals the round's hole colours and sends them to the friend.
        bool hostDealsColours = false;
        /// One side only: the opponent's display is hidden.
        bool oneSide = false;
        /// The screen's set-up of a one-side game type, if it has one.
        void (GameView::*setUpOneSide)() = nullptr;
    };
    static const Look& LookOf(vq::GameType type);
    /// The look of the bound model's game type (the hub's before a model is bound).
    const Look& ModelLook() const;
    /// The tutorial's first hole marks.
    void SetUpTutorial();
    /// The practice's name line and notice.
    void SetUpPractice();

    void Init();
    PlayerView* Display(int index) const;
    PlayerModel& TurnSide() const;
    std::string TurnName() const;
    vq::GameType HubGameType() const;
    MatchServices& Services();
    engine::Routine LoadThemeRoutine(int themeId, bool isLoadNew);
    engine::Routine LoadBallsRoutine(std::function<void(Materials)> callback);
    /// Regular holes (ids 0 to 6) in array order, up to the first extra hole.
    std::vector<Hole*> RegularHoles() const;
    /// The battle royale's colours of the current round (all blue, neutral or a blue pair).
    void BattleRoyaleRoundColours();
    void ForwardEmote(int emoteId, int playerId);
    void ForwardSpecialMagic(int playerId);
    /// Subscribes the view to the displays not yet wired (on), or from every wired one.
    void WireDisplays(bool on);

    std::vector<engine::Ref<PlayerView>> wired_;
};

}  // namespace vq
