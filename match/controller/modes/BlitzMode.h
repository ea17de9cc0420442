#pragma once
// Blitz: two rounds of one long turn each against the computer. The mover throws its twenty balls as extra balls
// (mirage and viper balls from the premium list), the drops are spawned once a turn and come back when taken,
// the holes keep their colours, the viper ball's magic outlives a ball, and there is no attack magic.

#include "match/controller/modes/DuelModes.h"

namespace vq {

class BlitzMode : public ComputerDuelMode {
public:
    explicit BlitzMode(GameController& controller) : ComputerDuelMode(controller, true) {}

    bool Throw(engine::Vector3 dir, bool showTrail) override;
    bool KeepsSpecialMagic(const PlayerModel& mover) const override;
    void ChangeTurn(int nextMover) override;
    void PrepareThrow(bool turnSwitched) override;
    int RoundLimit() const override { return 2; }
    /// No more throws once the clock ran out.
    void OnTimeUp() override;
    bool ExtraBallsScoreAsSpecial() const override { return false; }
    /// A prize comes back in another hole.
    void OnPrizeTaken(int holeId) override;
    /// A multiplier comes back in its hole.
    void OnMultiplierHit(int holeId) override;
    bool ResetsHoleColour() const override { return false; }
    bool HasAttackMagic() const override { return false; }
};

}  // namespace vq
