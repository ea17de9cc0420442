#pragma once
// The lane-less match of the controller tests with the magic rules plugged in, extra holes 7 and 8, ten
// falling-ball start points and a view that records what the magics show.

#include <algorithm>
#include <string>
#include <vector>

#include "match/controller/ControllerFixture.h"
#include "match/magic/MagicRules.h"

namespace matchtest {

class RecordingMagicView : public vq::MagicView {
public:
    void PlayMagic(int id, bool isSpecial) override { played.push_back({id, isSpecial}); }
    void ChangeBtnState(int playerId, bool state) override { button[playerId & 1] = state; }
    void SetBallColor(int playerId, int colorId, int count) override { ballMarks.push_back({colorId, count}); }
    void ChangeHoleRendererState(int holeIndex) override { ++rendererToggles[holeIndex]; }
    void ChangeBlockState(int holeIndex) override { ++blockToggles[holeIndex]; }
    void ChangeCarrotState(int holeIndex, bool isActive) override { carrots[holeIndex] = isActive; }
    void RestoreHolesRoundColor() override { ++restores; }
    void SetHolesScoreView(bool isSpecial, bool isTen, bool isActive) override { tenView = isTen && isActive; }
    void SetEffect(Effect e, bool playing) override { effects[static_cast<int>(e)] = playing; }
    void ActivateCobraBlock() override { cobra = true; }
    void HideCobraBlock() override { cobra = false; }
    void SetEclipse(bool isDark) override { eclipse = isDark; }
    void ChangeTigerScratchState(bool isActive) override { scratch = isActive; }
    void ShowSlowandSteadyMagicAnim() override { ++projectiles; }
    void SetSharkAttack(bool active) override { sharks = active; }

    /// Nothing of an attack is on the lane.
    bool LaneClear() const {
        for (int n : blockToggles)
            if (n % 2) return false;
        for (bool c : carrots)
            if (c) return false;
        for (bool e : effects)
            if (e) return false;
        return !cobra && !eclipse && !scratch && !sharks && !tenView;
    }

    std::vector<std::pair<int, bool>> played;
    std::vector<std::pair<int, int>> ballMarks;
    bool button[2] = {false, false};
    int rendererToggles[9] = {};
    int blockToggles[9] = {};
    bool carrots[9] = {};
    bool effects[4] = {};
    int restores = 0, projectiles = 0;
    bool tenView = false, cobra = false, eclipse = false, scratch = false, sharks = false;
};

class MagicTest : public ControllerTest {
public:
    // The table cases reach the match through the fixture.
    using ControllerTest::c;
    using ControllerTest::holes;
    using ControllerTest::model;
    using ControllerTest::side;
    using MatchEngineTest::hub;
    void RunFor(double seconds) { RunSeconds(seconds); }

protected:
    MagicTest() {
        for (vq::Player* p : {&hub.player1, &hub.player2}) {
            p->AttackMagicLimit = 100;
            p->CommonSpecialMagicLimit = 100;
            p->BlitzSpecialMagicLimit = 60;
        }
        engine::SceneManager::RegisterScene("TestMatch", [this] {
            Build();
            // The authored lane's camera stands further back than the one the shake's bounds were first set for.
            camera->transform()->SetPosition({0, 2.899f, -4.5f});
            for (int id : {7, 8}) {
                auto* h = engine::GameObject::Create("Hole" + std::to_string(id))->AddComponent<vq::Hole>();
                h->id = id;
                h->points = 40;
                holes.push_back(h);
            }
            view.holes = holes;
            for (int i = 0; i < 10; ++i) {
                auto* p = engine::GameObject::Create("FallingPoint" + std::to_string(i));
                p->transform()->SetPosition({-0.6f + 0.133f * static_cast<float>(i), 1.2f, 1.2f});
                c->FallingBallsMagicStartPoints.emplace_back(p);
            }
            rules = vq::AddMagicRules(*c, &magicView);
        });
    }

    /// Starts a match of the type whose sides fire these magics, and runs its intro.
    void Start(vq::GameType type, int special0, int attack0, int special1 = 0, int attack1 = 0) {
        hub.player1.SpecialMagicId = special0;
        hub.player1.AttackMagicId = attack0;
        hub.player2.SpecialMagicId = special1;
        hub.player2.AttackMagicId = attack1;
        StartMatch(type);
        // The intro (a battle royale's longer one) ends with the first mover free to throw.
        RunSeconds(1.2);
        for (int i = 0; i < 200 && c->isWaitState; ++i) RunSeconds(0.1);
        ASSERT_FALSE(c->isWaitState);
    }

public:
    void ChargeSpecial(int side) { this->side(side).SetSpecialPoints(this->side(side).Player->SpecialMagicLimit); }
    void ChargeAttack(int side) { this->side(side).SetAttackPoints(this->side(side).Player->AttackMagicLimit); }

protected:
    /// Extra balls in play now.
    std::vector<vq::Ball*> Extras() {
        std::vector<vq::Ball*> out;
        for (auto& r : c->balls)
            if (r) out.push_back(r.get());
        return out;
    }
    /// Ends every extra ball as a miss, then the main ball when it is in play.
    void EndAllBalls() {
        for (vq::Ball* b : Extras()) c->OnMissBall(b);
        if (mainBall() && mainBall()->IsMoving) c->OnMissBall(mainBall());
    }
public:
    /// Throws the mover's last balls as misses until the turn passes.
    void FinishTurn() {
        const int mover = model().PlayerTurnId();
        for (int guard = 0; guard < 100 && model().PlayerTurnId() == mover && !model().IsGameFinished; ++guard) {
            if (!c->isWaitState && side(mover).BallsLeft() > 0 && c->balls.empty() && !mainBall()->IsMoving) PlayBall(-1);
            RunSeconds(0.1);
        }
    }

protected:
    RecordingMagicView magicView;
    vq::MagicRules* rules = nullptr;
};

}  // namespace matchtest
