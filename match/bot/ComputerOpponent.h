#pragma once
// The computer opponent of a match: its throws (think time, its special magic, the aim by strength from the
// controller's table of throw directions), its emotes (spontaneous within its budget, reactions to a turn,
// replies to the player's emotes), the player's emote message in friend games, and its one chance per match
// to give up when far behind. It sits beside the match controller and plays through it.

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "match/controller/GameController.h"
#include "match/controller/MatchOpponent.h"

namespace vq {

class ComputerOpponent : public engine::Component, public MatchOpponent {
public:
    enum class Strength { Weak, Normal, Strong, SuperStrong };
    struct SideStrength {
        Strength strength = Strength::Normal;
        /// A weak side's total-score limit.
        int weakLimit = 0;
    };

    /// The controller it plays through.
    engine::Ref<GameController> controller;

    /// The computer plays side 0 too (the match simulator's computer-against-computer matches).
    bool PlaysBothSides = false;
    /// A strength per side in place of the match's (the match simulator); none: the match's flags.
    std::array<std::optional<SideStrength>, 2> SideStrengths;

    /// Holes a weak opponent aims at.
    static const std::vector<int> WeakTargetHoles;

    void BotThrow(int botId) override;
    engine::Routine BotThrowRoutine(int botId);
    void SendBotEmote() override;
    void CheckBotEmote(bool isScorePriority) override;
    void OnEmoteSend(int emoteId, int playerID) override;
    engine::Routine ShowBotEmoteResponse(int emoteId, int botId);
    void CheckBotSurrender() override;

    /// The throw direction for the computer side botId by its strength.
    engine::Vector3 ChooseDirection(int botId);
    /// The emotes the computer may answer the player's emote with (none for most ids).
    static std::vector<int> ReplyIds(int emoteId);

    /// The strength side botId plays with: its own when set, else the match's first flag of strong, super
    /// strong, weak; normal when none is set.
    SideStrength StrengthOf(int botId) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    /// Makes side 0 a computer side and starts its throw when it opens the match.
    void TakeOverSideZero();
    GameModel* Model() const;
    engine::Vector3 AimAt(int hole) const;
    engine::Vector3 RandomThrow() const;
    /// A random hole of id 0 to 4 that is not a negative multiplier hole, in the view's order.
    int StrongTarget() const;
    void ShowEmote(int side, int emoteId);
    int EmotesCount() const;
    int EmoteDraw(int maxExclusive);

    /// Draws of the emote choices: they never move the stream the rules draw from.
    engine::SystemRandom emoteRandom_{0};
    bool sideZeroTaken_ = false;
};

/// Puts a computer opponent beside the controller and plugs it in; the controller's match view shows its emotes.
ComputerOpponent* AddComputerOpponent(GameController& controller);

}  // namespace vq
