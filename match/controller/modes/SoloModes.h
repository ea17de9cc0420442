#pragma once
// The one-side matches: practice, the tutorial and the daily challenge. None counts as a game played, and
// losing the focus never gives them up.

#include "match/controller/MatchMode.h"

namespace vq {

/// Practice: five minutes of throws without turns; every throw is an extra ball and the clock's end wins.
class PracticeMode : public MatchMode {
public:
    explicit PracticeMode(GameController& controller) : MatchMode(controller) {}

    bool CountsAsGamePlayed() const override { return false; }
    bool Throw(engine::Vector3 dir, bool showTrail) override;
    /// No turns: the check only ends the practice when the clock ran out while a ball still rolled.
    bool TakesOverTurnCheck() override;
    void TimeUp() override;
    bool ExtraBallsScoreAsSpecial() const override { return false; }
    void OnFocus(bool isPause) override {}

private:
    void FinishPractice();
};

/// The tutorial: its popups lead the player, and the tutorial flow runs the turn check.
class TutorialMode : public MatchMode {
public:
    explicit TutorialMode(GameController& controller) : MatchMode(controller) {}

    /// The first popup; the tutorial starts after 3 s.
    void OpenMatch() override;
    bool CountsAsGamePlayed() const override { return false; }
    /// A throw that went moves the steps that wait for one on.
    bool Throw(engine::Vector3 dir, bool showTrail) override;
    bool TakesOverTurnCheck() override;
    void OnFocus(bool isPause) override {}
};

/// The daily challenge: one ball a try at the day's target hole, a popup after every try.
class DailyChallengeMode : public MatchMode {
public:
    explicit DailyChallengeMode(GameController& controller) : MatchMode(controller) {}

    /// Draws the target hole and opens the challenge's first popup.
    void OpenMatch() override;
    bool CountsAsGamePlayed() const override { return false; }
    void TimeUp() override;
    bool OwnsBallEnds() const override { return true; }
    /// A try ends: the prize when the target was hit, else the popup of the try.
    void BallEnded(bool isHit, int holeId) override;
    void OnFocus(bool isPause) override {}

    /// Play button: a try with one ball and a full clock at the marked target (before the first try and after
    /// the ad's second chance only).
    void Play();
    /// Close button (after a try): the prize reaches the profile, once, and the menu loads.
    void Close();

private:
    /// Ends the running try: the clock and throws stop, the try is counted and its popup opens.
    void EndTry(bool isHit, int holeId);

    /// A try is running.
    bool playing_ = false;
    /// The challenge was closed (and any prize paid).
    bool closed_ = false;
};

}  // namespace vq
