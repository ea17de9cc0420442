#pragma once
// The match screen as the match controller drives it. The match view implements it; every call does nothing
// here, so a headless match runs without a screen. ApplyModel keeps the set-up's writes to the model
// (magic limits, opening ball counts), which the rules depend on.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/fx/Material.h"

namespace vq {

class BattleRoyaleTable;
class GameModel;
class Hole;

class MatchView {
public:
    using Materials = std::vector<std::shared_ptr<engine::Material>>;

    virtual ~MatchView() = default;

    /// Raised by a player display: emote id, sender side.
    engine::Event<int, int> EmoteSend;
    /// Raised by a player display's special-magic button: side.
    engine::Event<int> SpecialMagicActivate;

    /// The scoring holes at the positions of their ids 0 to 6, then the extra holes.
    virtual std::vector<Hole*> Holes() { return holes; }

    // Set-up and lifecycle ---------------------------------------------------------------------------------
    /// Binds the view to the model and sets the screen up for the game type.
    virtual void ApplyModel(GameModel* model);
    virtual void LoadTheme(int themeId, bool isLoadNew) {}
    /// Loads both sides' ball materials and hands them to the callback.
    virtual void LoadBallsTheme(std::function<void(Materials)> callback) {
        if (callback) callback({});
    }
    virtual void LoadMagicAnimations() {}
    virtual void ReleaseMagicAnimations() {}
    virtual void ShowBotPower() {}
    virtual void UpdateTimer(float timer) {}
    virtual bool IsOptionsOpen() const { return false; }

    // Popups and notices -----------------------------------------------------------------------------------
    virtual void SetWaitForPlayerPopup(bool shown) {}
    virtual void SetSurrenderPopup(bool shown) {}
    virtual void SetOutOfBallsPopup(bool shown) {}
    virtual void SetAdPopup(bool shown) {}
    /// Tutorial: opens the step popup at the next step (isCount) or at the step it holds.
    virtual void OpenTutorialPopup(bool isCount) {}
    /// Tutorial: the step the popup shows (-1 before the first).
    virtual int TutorialStep() const { return -1; }
    /// Tutorial: sets the step the next opening shows.
    virtual void SetTutorialStep(int step) {}
    /// Tutorial: the round's colours with hole 0 blue and hole 2 red.
    virtual void SetTutorialHolesColor() {}
    /// The swipe hint's hand.
    virtual void ShowHint() {}
    virtual void HideHint() {}
    virtual void OpenDailyChallengePopup(int state) {}
    virtual void CloseDailyChallengePopup() {}
    /// Marks the daily challenge's target hole.
    virtual void SetDailyChallengeHole() {}
    /// Starts the result sequence (win or lose banner, statistics, records, trophies, save, ad).
    virtual void BeginResultSequence() {}
    /// Friend game: closes the win banner and opens the rematch popup.
    virtual void OpenRematchPopup() {}
    /// Friend game: the rematch popup waits for the friend's answer.
    virtual void ShowRematchWaiting() {}
    /// Friend game: the rematch popup tells that the friend left.
    virtual void ShowRematchLeft() {}

    // Player displays and holes ----------------------------------------------------------------------------
    /// Emotes a player display offers; 0 without displays.
    virtual int EmotesCount() const { return 0; }
    /// The side's player display shows the emote as when its player picks it (and raises EmoteSend).
    virtual void ShowEmote(int playerId, int emoteId) {}
    /// The side's display shows normal balls again.
    virtual void ShowNormalBalls(int playerId) {}
    virtual void EnableMagicButton(int playerId) {}
    /// Picks the sticker for a regular hit of the side.
    virtual void PickSticker(int playerId) {}
    /// The hole shows the points flying up.
    virtual void ShowHoleScore(int holeId, int points) {}
    /// Green tube: the holes show the tube's points (true) or their own again (false).
    virtual void SetGreenTubeScoreView(bool active) {}
    virtual void SetTwoRandomBlueHoles() {}
    /// Takes the colour flags of the round's holes (by hole id, true = red), at most seven.
    virtual void SetRoundColorMap(const std::vector<bool>& colors) {}
    /// Gives the holes the round's colours again.
    virtual void RestoreHolesRoundColor() {}
    /// Blitz: deals the multiplier holes anew (after hole `id` was hit, or all of them).
    virtual void UpdateHolesMultiplies(int id) {}
    virtual void SetHolesMultiplies() {}

    // Battle royale ----------------------------------------------------------------------------------------
    /// The battle royale's table, set by its rules before ShowBattleRoyaleTable; null in other game types.
    BattleRoyaleTable* battleRoyaleTable = nullptr;
    /// The table is bound: the screen builds its rows.
    virtual void ShowBattleRoyaleTable() {}
    /// A round's bot scores were rolled: the elimination line and background follow the model's round.
    virtual void SetBattleRoyaleRedLine() {}
    /// The table was ranked at a round's end (the rows that went out are announced by the table).
    virtual void OnBattleRoyaleRanked() {}
    /// Sharks in the holes (rounds 2 and 4) and their end.
    virtual void StartSharkAttack() {}
    virtual void ClearSharkAttack() {}
    virtual void SetStormEffect(bool playing) {}
    virtual void SetRainEffect(bool playing) {}
    virtual void SetCobraBlock(bool shown) {}
    /// The battle-royale popup: "WAITING FOR PLAYERS..." (or closed), then "GET READY..." with its countdown.
    virtual void BattleRoyalePopupFirstOpen(bool isActive) {}
    virtual void BattleRoyalePopupPrepare() {}
    /// The unlimited-throws countdown (or closed).
    virtual void BattleRoyalePopupSecondOpen(bool isActive) {}
    /// The number of the countdown shown.
    virtual void BattleRoyalePopupSetTimer1(int value) {}
    /// The final 10-s bar of the unlimited throws (or closed).
    virtual void BattleRoyalePopupThirdOpen(bool isActive) {}
    /// The spotlight, the light flashes and the infinity sign of the unlimited throws.
    virtual void ShowProjector() {}
    virtual void HideProjector() {}
    virtual void FlashActive(bool isActive) {}
    virtual void SetInfinitiSignState(bool isActive) {}

    /// Holes of a headless view.
    std::vector<Hole*> holes;
    /// The bound model.
    GameModel* gameModel = nullptr;
};

}  // namespace vq
