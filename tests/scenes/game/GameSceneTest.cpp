/*
 * Builds the game scene without a window and checks it from the lane file up to whole matches:
 * parsing, wiring, what the camera sees, scoring, the aim table and each game type's result. The
 * fixture owns the hub and the engine and registers the scene; Start picks a game type, loads the
 * scene and returns its objects. Tests then place or throw a ball and run the engine until it
 * stops, reading the outcome from the game model or the log. Engine and thrower use fixed seeds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/Camera.h"
#include "engine/fx/MeshFilter.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/ui/Text.h"
#include "match/hub/LocalMatchHub.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/LaneProbe.h"
#include "scenes/game/ScriptedThrower.h"

namespace {

using vq::GameType;
using vq::scenes::GameSceneObjects;

class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        engine::Debug::SetStderrEnabled(false);
        hub.player1.GamesPlayed = 20;
        hub.tournament = vq::Tournament(16, false);
        hub.MakeBattleRoyaleLineUp(10);
        vq::scenes::GameSceneSetup setup;
        setup.hub = &hub;
        // Runs when the scene is built, not here, so a test can set autoplay at any point before
        // Start. The thrower pointer is replaced at each build and belongs to the latest scene.
        setup.configure = [this](vq::GameController& c) {
            if (!autoplay) return;
            auto* t = c.gameObject()->AddComponent<vq::scenes::ScriptedThrower>();
            t->controller = &c;
            t->Seed(7);
            thrower = t;
        };
        vq::scenes::RegisterGameScene(setup);
        // An empty scene, so that a load of the menu finds a registered name without building the
        // real one.
        engine::SceneManager::RegisterScene("Menu", [] {});
    }
    ~GameSceneTest() override {
        // Shuts down while the hub and the other members still exist, and before stderr output is
        // turned back on.
        eng.Shutdown();
        engine::Debug::SetStderrEnabled(true);
    }

    // The type must be in the hub before the load, because the scene is set up from the hub. The
    // 1.5 s let the opening pass, so that a ball is ready. After another Start, use the new result
    // and not the objects of the earlier scene.
    const GameSceneObjects& Start(GameType type) {
        hub.gameType = type;
        eng.LoadSceneNow(vq::scenes::GameSceneName);
        eng.RunFor(1.5);
        return vq::scenes::LastGameScene();
    }

    static engine::EngineOptions Seeded() {
        engine::EngineOptions o;
        o.seed = 99;
        return o;
    }

    // Declared before eng and so destroyed after it, since the scene setup holds a pointer to this
    // hub.
    vq::LocalMatchHub hub;
    engine::LogCapture log;
    engine::Engine eng{Seeded()};
    bool autoplay = false;
    vq::scenes::ScriptedThrower* thrower = nullptr;
};

TEST_F(GameSceneTest, TheAuthoredLaneReads) {
    const vq::LaneLayout l = vq::LaneLayout::Load();
    ASSERT_EQ(l.holes.size(), 7u);
    const int points[7] = {100, 50, 100, 40, 30, 20, 10};
    // Place in the list and id must agree, because ids serve as indexes, as with holeDrops further
    // down.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(l.holes[static_cast<std::size_t>(i)].id, i);
        EXPECT_EQ(l.holes[static_cast<std::size_t>(i)].points, points[i]);
        EXPECT_EQ(l.holes[static_cast<std::size_t>(i)].sound, "Hole" + std::to_string(i));
    }
    EXPECT_GT(l.forwardForce, 0);
    // RampFoot is a distance along the lane's profile and rampStart a z position; both must mean
    // the same point.
    EXPECT_NEAR(l.ProfilePoint(l.RampFoot()).z, l.rampStart, 0.01f);
}

TEST_F(GameSceneTest, BadLaneFilesAreRefusedWithTheirFault) {
    // A small valid lane in which HOLES marks the place for the seven holes. Each case spoils one
    // piece of it, so the fault reported can be tied to that piece.
    const std::string good = R"({"ball":{"radius":0.05,"mass":0.1,"drag":0,"angularDrag":0,"friction":0.5,"bounciness":0},
      "throw":{"forward":1,"horizontal":1,"vertical":0},"startPos":[0,0,0],"camera":[0,1,0],
      "surface":{"halfWidth":0.8,"wallHeight":0.2,"runUpFrom":-0.5,"rampStart":0.5,"curveRadius":0.01,"curveSegments":1,
                 "rampAngle":30,"rampLength":4,"friction":0.5,"bounciness":0,"bandStep":0.002,"holeStep":0.05},
      "holes":[HOLES],"topGutter":{"from":3,"to":3.2},"cleaner":{"from":0.1,"to":0.2},"fiveWay":{"from":0.3,"to":0.4}})";
    std::string holes;
    // The centres run from s 1.0 to 2.8 in steps of 0.3. With a length of 0.2 the openings stay
    // 0.1 apart, and the last ends at 2.9, short of the top gutter at 3.
    for (int i = 0; i < 7; ++i)
        holes += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i) +
                 R"(,"points":10,"sound":"H","x":0,"s":)" + std::to_string(1 + 0.3 * i) + R"(,"width":0.2,"length":0.2})";
    auto with = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        // The holes go in first so that from can also match text inside them. Only the first match
        // is changed, so the length case shrinks hole 0 alone.
        s.replace(s.find("HOLES"), 5, holes);
        if (!from.empty()) {
            const auto at = s.find(from);
            // Without this, a misspelt case would parse the good lane and be reported only as
            // accepted.
            if (at == std::string::npos) {
                ADD_FAILURE() << "no " << from << " in the sample";
                return s;
            }
            s.replace(at, from.size(), to);
        }
        return s;
    };
    // The unchanged sample has to pass, or the refusals below would not show that the change
    // caused them.
    EXPECT_NO_THROW(vq::LaneLayout::Parse(with("", "")));
    struct Case {
        std::string from, to, fault;
    };
    // The third text is a piece of the expected message. Changing id 3 to 4 leaves two holes with
    // id 4 and none with 3, and a gutter ending at 2 ends before its start at 3.
    const Case cases[] = {
        {R"("radius":0.05)", R"("radius":-1)", "ball.radius"},
        {R"("forward":1)", R"("forward":"x")", "throw.forward"},
        {R"("rampAngle":30)", R"("rampAngle":85)", "rampAngle"},
        {R"("id":3)", R"("id":4)", "by id"},
        {R"("length":0.2})", R"("length":0.05})", "too small"},
        {R"("to":3.2)", R"("to":2)", "topGutter"},
        {R"("curveSegments":1)", R"("curveSegments":0)", "curveSegments"},
        {"{", "[", "not JSON"},
    };
    for (const Case& k : cases) {
        try {
            vq::LaneLayout::Parse(with(k.from, k.to));
            ADD_FAILURE() << "accepted: " << k.fault;
        } catch (const vq::LaneLayoutError& e) {
            // Only LaneLayoutError is caught, so an exception of another type leaves the loop and
            // fails the test.
            EXPECT_NE(std::string(e.what()).find(k.fault), std::string::npos) << e.what();
        }
    }
}

TEST_F(GameSceneTest, TheSceneWiresTheLaneToTheController) {
    const GameSceneObjects& s = Start(GameType::LocalGame);
    ASSERT_NE(s.controller, nullptr);
    ASSERT_EQ(s.holes.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(s.holes[static_cast<std::size_t>(i)]->Id(), i);
    EXPECT_EQ(s.missZone->gameObject()->tag, "Detector");
    EXPECT_EQ(s.cleaner->gameObject()->tag, "Cleaner");
    EXPECT_EQ(s.fiveWay->gameObject()->tag, "5WayDetector");
    EXPECT_EQ(s.controller->PremiumBalls.size(), 7u);
    EXPECT_EQ(s.controller->PremiumBalls.back(), vq::scenes::MirageBallTemplate);
    ASSERT_NE(s.controller->ball.get(), nullptr);
    // A kinematic body is not moved by gravity, so the ball stays put until it is thrown.
    EXPECT_TRUE(s.controller->ball->BallRigBod->isKinematic());
    EXPECT_EQ(s.controller->ball->gameObject()->tag, "Ball");
}

TEST_F(GameSceneTest, TheLaneIsDrawnAndEveryHoleIsInSightBelowThePlayerDisplays) {
    const GameSceneObjects& s = Start(GameType::LocalGame);
    // Background, road, back and walls, each drawn with a mesh or the back wall's own box.
    ASSERT_EQ(s.tableRenderers.size(), 4u);
    for (engine::MeshRenderer* r : s.tableRenderers) {
        ASSERT_NE(r, nullptr);
        EXPECT_NE(r->sharedMaterial(), nullptr) << r->gameObject()->name;
    }
    // Index 2, the back wall, is skipped because it is a box. A box has 12 triangles, two on each
    // of six faces, so more than 12 shows a mesh of the lane's own.
    for (int i : {0, 1, 3}) {
        auto* filter = s.tableRenderers[static_cast<std::size_t>(i)]->GetComponent<engine::MeshFilter>();
        ASSERT_NE(filter, nullptr);
        EXPECT_GT(filter->sharedMesh()->triangleCount(), 12);
    }

    auto* camera = s.controller->Camera->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    // The displays reach down to a viewport height of about 0.645 (their ball icons); the holes lie between them
    // and the ball.
    for (vq::Hole* h : s.holes) {
        engine::MeshRenderer* surface = h->holeRenderer.get();
        ASSERT_NE(surface, nullptr) << h->id;
        const auto b = surface->bounds();
        // Two opposite corners stand for the whole box. A positive z means in front of the camera;
        // without that check a point behind it could still give x and y within range.
        for (engine::Vector3 corner : {b.min(), b.max()}) {
            const engine::Vector3 v = camera->WorldToViewportPoint(corner);
            EXPECT_GT(v.z, 0) << h->id;
            EXPECT_GT(v.x, 0.05f) << h->id;
            EXPECT_LT(v.x, 0.95f) << h->id;
            EXPECT_GT(v.y, 0.3f) << h->id;
            EXPECT_LT(v.y, 0.635f) << h->id;
        }
        // The hole's colour shows on its surface.
        h->SetHoleColor(true);
        EXPECT_EQ(surface->sharedMaterial(), h->holeMaterials[1]);
        // The reset goes back to the entry of the hole's theme, not to a fixed first material.
        h->ResetColor();
        EXPECT_EQ(surface->sharedMaterial(), h->holeMaterials[static_cast<std::size_t>(h->themeId)]);
        // Its points are written over it; the green tube's and the slam's labels wait hidden.
        engine::Transform* normal = h->transform()->Find("NormalScoreView");
        ASSERT_NE(normal, nullptr);
        EXPECT_EQ(normal->GetComponent<engine::Text>()->text(), std::to_string(h->points));
        EXPECT_TRUE(normal->gameObject()->activeSelf());
        EXPECT_EQ(h->transform()->Find("SpecialScoreView")->GetComponent<engine::Text>()->text(), "100");
        EXPECT_FALSE(h->transform()->Find("SpecialScoreView")->gameObject()->activeSelf());
        EXPECT_EQ(h->transform()->Find("TenScoreView")->GetComponent<engine::Text>()->text(), "10");
    }
    // The waiting ball is in sight near the bottom, drawn in its theme's material, its trail off until thrown.
    vq::Ball* ball = s.controller->ball.get();
    const engine::Vector3 v = camera->WorldToViewportPoint(ball->transform()->position());
    EXPECT_GT(v.y, 0.02f);
    EXPECT_LT(v.y, 0.2f);
    ASSERT_NE(ball->Renderer.get(), nullptr);
    EXPECT_EQ(ball->Renderer->sharedMaterial(), ball->Materials.front());
    ASSERT_NE(ball->Effects.get(), nullptr);
    EXPECT_NE(ball->Effects->GetComponent<engine::TrailRenderer>(), nullptr);
    EXPECT_FALSE(ball->Effects->activeSelf());
}

TEST_F(GameSceneTest, ABallReleasedOverEachHoleScoresThatHole) {
    const GameSceneObjects& s = Start(GameType::LocalGame);
    vq::GameController& c = *s.controller;
    const vq::LaneLayout l = vq::LaneLayout::Load();
    // Running total over all throws: 100, 150, 250, 290, 320, 340, 350 in id order, so a hole that
    // scores twice or not at all shows at once.
    int expected = 0;
    for (const auto& h : l.holes) {
        vq::Ball* b = c.ball.get();
        ASSERT_NE(b, nullptr);
        // Just above the opening's centre, in the row's own surface.
        const float drop = s.holeDrops[static_cast<std::size_t>(h.id)];
        // The height of -drop goes down to the sunken row, and 0.08 is then added straight up in
        // world space, so the ball starts above the opening and falls in.
        b->BallRigBod->Teleport(l.SurfacePoint(h.x, l.RampFoot() + h.s, -drop) + engine::Vector3(0, 0.08f, 0));
        b->Fall(0);
        ASSERT_TRUE(eng.RunUntil([&] { return !b->IsMoving; }, 5)) << "hole " << h.id;
        expected += h.points;
        EXPECT_EQ(c.gameModel->Player(0).ThrowHistory.back(), h.points) << "hole " << h.id;
        EXPECT_EQ(c.gameModel->Player(0).Score(), expected) << "hole " << h.id;
    }
}

TEST_F(GameSceneTest, AWeakThrowRollsBackThroughTheCleanerAsAMiss) {
    const GameSceneObjects& s = Start(GameType::LocalGame);
    vq::GameController& c = *s.controller;
    // Weaker than 0.72, where the sweep of straight throws in the calibration test begins.
    c.MoveBall({0, 0, 0.6f}, false);
    ASSERT_TRUE(eng.RunUntil([&] { return !c.ball->IsMoving; }, 10));
    // A miss is kept as -1 in the history but takes nothing from the score.
    EXPECT_EQ(c.gameModel->Player(0).ThrowHistory, std::vector<int>{-1});
    EXPECT_EQ(c.gameModel->Player(0).Score(), 0);
    EXPECT_FALSE(log.Contains("ends as a miss"));  // the cleaner ended it, not the watchdog
}

TEST_F(GameSceneTest, CalibrationOfTheAimTable) {
    const GameSceneObjects& s = Start(GameType::PracticeMode);
    int reached = 0, total = 0;
    // Indexing a missing key yields 0, so a hole that was never hit fails the last check on this
    // map.
    std::map<int, int> centreHits;
    for (int hole = 0; hole < 7; ++hole) {
        std::string line = "hole " + std::to_string(hole) + ":";
        // Each list holds the directions meant for one hole. A ball that drops into a different
        // hole does not count, whatever it would score.
        const auto& list = s.controller->winForces[static_cast<std::size_t>(hole)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            const vq::scenes::ThrowOutcome r = vq::scenes::ProbeThrow(eng, s, list[i]);
            ++total;
            if (r.hole == hole) {
                ++reached;
                ++centreHits[hole];
            }
            char buf[64];
            // The string made by to_string lives until snprintf returns, and the buffer size cuts
            // a long reason short instead of letting it overrun.
            std::snprintf(buf, sizeof buf, " (%.2f,%.2f)->%s", list[i].x, list[i].z,
                          r.hole >= 0 ? std::to_string(r.hole).c_str() : r.how.c_str());
            line += buf;
        }
        std::printf("%s\n", line.c_str());
    }
    std::printf("%d of %d directions reach their hole\n", reached, total);
    // Eight entries stand in two lists (a corner throw listed under hole 0 and under hole 5 or 6), so at most 60
    // of the 68 can agree with their list.
    EXPECT_GE(reached, 50);
    // A total of 50 could still hide a hole that no direction reaches, so each hole needs a hit of
    // its own.
    for (int hole = 0; hole < 7; ++hole) EXPECT_GE(centreHits[hole], 1) << "no direction reaches hole " << hole;

    // Straight throws climb the holes in order: a stronger throw never ends in a lower row.
    const int rank[7] = {5, 5, 5, 4, 3, 2, 1};  // hole id -> row from the bottom
    // Row of the last throw that scored. Holes 0, 1 and 2 share row 5, so moving among them is
    // allowed, but hole 5 (row 2) followed by hole 6 (row 1) would fail.
    int last = 0;
    // Covers z from 0.72 to 1.00 in steps of 0.01.
    for (int i = 0; i <= 28; ++i) {
        const float z = 0.72f + 0.01f * static_cast<float>(i);
        const vq::scenes::ThrowOutcome r = vq::scenes::ProbeThrow(eng, s, {0, 0, z});
        // A miss has a negative hole and no row to look up, so it is passed over and last keeps
        // its value.
        if (r.hole < 0) continue;
        EXPECT_GE(rank[r.hole], last) << "z " << z << " ends in hole " << r.hole;
        last = rank[r.hole];
    }
}

TEST_F(GameSceneTest, HeadlessMatchesRunToAResult) {
    // Has to be set before the first Start, since the thrower is added while the scene is built.
    autoplay = true;
    struct Case {
        GameType type;
        int rounds;
    };
    const Case cases[] = {{GameType::OneVsOne, 4},       {GameType::Tournament, 4}, {GameType::LocalGame, 4},
                          {GameType::OneVsOneCasual, 3}, {GameType::Blitz, 2},      {GameType::BattleRoyale, 4},
                          {GameType::PracticeMode, 1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        const GameSceneObjects& s = Start(k.type);
        vq::GameController& c = *s.controller;
        // The 1500 s are only a limit; the wait ends as soon as the match does.
        ASSERT_TRUE(eng.RunUntil([&] { return c.gameModel->IsGameFinished; }, 1500));
        const vq::GameModel& m = *c.gameModel;
        // The round count is a minimum, which leaves room for a match that runs past it.
        EXPECT_GE(m.Round(), k.rounds);
        EXPECT_GT(thrower->throws[0], 0);
        // With two players both must have thrown, and the scores must differ, so a draw is not
        // accepted as a result. Battle royale is kept out even if its list holds two.
        if (m.Players.size() == 2 && k.type != GameType::BattleRoyale) {
            EXPECT_GT(thrower->throws[1], 0);
            EXPECT_NE(m.Player(0).Score(), m.Player(1).Score());
            EXPECT_EQ(m.Player(m.PlayerWinId()).Score(), std::max(m.Player(0).Score(), m.Player(1).Score()));
        }
        EXPECT_GT(m.Player(0).Score(), 0);
    }
}

}  // namespace

namespace {

TEST_F(GameSceneTest, ABallRollingBackDownIsNeverHeldAtTheStepBeyondARowOfHoles) {
    // Beyond each row of holes the ramp lies deeper than a ball's radius: a ball that rolls back from there,
    // beside the openings, climbs the lip to the row and rolls on down to the miss zone, rather than stopping
    // half sunk against the step until the watchdog ends its run.
    const GameSceneObjects& s = Start(GameType::LocalGame);
    vq::GameController& c = *s.controller;
    const vq::LaneLayout l = vq::LaneLayout::Load();
    for (const auto& h : l.holes) {
        for (float x : {-0.7f, 0.7f}) {
            // The margin of 0.1 keeps the ball clear of the opening's edge. For a hole 0.2 wide at
            // x 0.6, the side 0.7 is only 0.1 away, less than 0.1 + 0.1, and is passed over.
            if (std::fabs(x - h.x) < h.width / 2 + 0.1f) continue;  // over an opening it falls in, as it should
            SCOPED_TRACE("beyond hole " + std::to_string(h.id) + " at x " + std::to_string(x));
            // Drops messages from earlier balls, so the check below speaks for this ball alone.
            log.Clear();
            vq::Ball* b = c.ball.get();
            ASSERT_NE(b, nullptr);
            // h.s is the opening's centre, so half the length reaches its far edge and 0.12 goes a
            // little beyond, into the deeper part.
            const float beyond = l.RampFoot() + h.s + h.length / 2 + 0.12f;
            // Lifted by one radius, so the ball's underside starts at the level SurfacePoint
            // measures from.
            b->BallRigBod->Teleport(l.SurfacePoint(x, beyond, l.ball.radius));
            b->Fall(0);
            ASSERT_TRUE(eng.RunUntil([&] { return !b->IsMoving; }, 10));
            EXPECT_FALSE(log.Contains("ends as a miss"));
        }
    }
}

TEST_F(GameSceneTest, AfterAPracticeThrowTheNextBallWaitsInSightAtTheStart) {
    const GameSceneObjects& s = Start(GameType::PracticeMode);
    vq::GameController& c = *s.controller;
    // The second throw shows that the state left by the first is good enough to throw from again.
    for (int throwNo = 0; throwNo < 2; ++throwNo) {
        SCOPED_TRACE(throwNo);
        c.MoveBall({0, 0, 0.8f}, false);
        // c.balls holds the thrown ball while c.ball is already the next one, which stays hidden
        // at first.
        ASSERT_EQ(c.balls.size(), 1u);
        EXPECT_FALSE(c.ball->gameObject()->activeSelf());  // out of the thrown ball's way
        // Back in sight while the thrown ball still rolls up the lane, at rest at the start.
        ASSERT_TRUE(eng.RunUntil([&] { return c.ball->gameObject()->activeSelf(); }, 1.0));
        // The thrown ball is still listed, so the waiting ball came back before that run had
        // ended.
        EXPECT_EQ(c.balls.size(), 1u);
        EXPECT_FALSE(c.ball->IsMoving);
        EXPECT_LT((c.ball->transform()->position() - c.StartPos).magnitude(), 1e-3f);
        // The list empties when the thrown ball's run ends, and this must not hide or replace the
        // waiting ball with a hidden one.
        ASSERT_TRUE(eng.RunUntil([&] { return c.balls.empty(); }, 15.0));
        EXPECT_TRUE(c.ball->gameObject()->activeSelf());
    }
}

}  // namespace
