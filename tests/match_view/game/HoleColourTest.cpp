/*
 * Checks which holes are red, blue or neutral in each game type and when those colours change. The
 * view keeps one red flag per regular hole in roundColorMap; a new round in an ordinary game draws
 * the map, and a turn change repaints the holes from it. Battle Royale, Blitz and the daily
 * challenge follow rules of their own. Because the draws are random, several tests repeat them
 * many times and check what must hold for each draw, then that the results vary.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "match_view/game/GameViewFixture.h"

namespace {

using vq::GameType;
using viewtest::GameViewTest;

bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

class HoleColourTest : public GameViewTest {
protected:
    /// An extra hole (id 7) behind the regular ones.
    vq::Hole* AddExtraHole() {
        auto* h = engine::GameObject::Create("Hole7", root->transform())->AddComponent<vq::Hole>();
        // The map has flags for ids 0 to 6 only, so id 7 shows which operations reach past it.
        h->id = 7;
        h->holeRenderer = h->gameObject()->AddComponent<engine::MeshRenderer>();
        // The order matters: Blue and Red come first and the neutral materials follow in theme
        // order, as in the fixture's own holes.
        for (const char* name : {"Blue", "Red", "N0", "N1", "N2", "N3", "N4", "N5", "N6"})
            h->holeMaterials.push_back(std::make_shared<engine::Material>(name));
        h->ResetColor();
        holes.push_back(h);
        // The view has a list of its own, so the new hole must be handed over. The tests do this
        // before Start, so that set-up already finds eight holes.
        view->holes = holes;
        return h;
    }
    // A vector copy can be kept in a set and stays as it was when the view draws again.
    std::vector<bool> Map() const { return std::vector<bool>(view->roundColorMap.begin(), view->roundColorMap.end()); }
};

TEST_F(HoleColourTest, EveryOrdinaryRoundHasThreeRedAndFourBlueAndNeverHoles0And2RedTogether) {
    vq::Hole* extra = AddExtraHole();
    vq::GameModel& m = Start(GameType::LocalGame);
    std::set<std::vector<bool>> maps;
    for (int round = 2; round <= 400; ++round) {
        m.SetRound(round);
        const auto c = HoleColours();
        ASSERT_EQ(c.red.size(), 3u) << "round " << round;
        ASSERT_EQ(c.blue.size(), 4u) << "round " << round;
        ASSERT_FALSE(Has(c.red, 0) && Has(c.red, 2)) << "round " << round;
        ASSERT_TRUE(Has(c.neutral, 7)) << "the extra hole is left alone";
        for (vq::Hole* h : holes) {
            // The extra hole has no flag, and indexing the map with 7 would read past its end.
            if (h->id < 7) {
                ASSERT_EQ(h->IsRed, view->roundColorMap[static_cast<std::size_t>(h->id)]);
            }
        }
        maps.insert(Map());
    }
    // Three of seven holes give 35 choices, and 5 of them have both 0 and 2 red, which leaves 30
    // allowed maps. More than 10 in 399 draws is a loose demand.
    EXPECT_GT(maps.size(), 10u) << "the colours change from round to round";
    EXPECT_FALSE(extra->IsColorActive);
}

TEST_F(HoleColourTest, AHitHoleTurnsNeutralAndGetsItsColourBackAtTheNextTurnChange) {
    vq::GameModel& m = Start(GameType::LocalGame);
    // Taken before the hits, so it can show that taking a hole's colour does not touch the map.
    const std::vector<bool> map = Map();
    holes[4]->ResetColor();  // scoring takes a hit hole's colour
    holes[1]->ResetColor();
    EXPECT_FALSE(holes[4]->IsColorActive);
    m.ChangeTurn();
    EXPECT_EQ(Map(), map) << "the round keeps its colours";
    for (vq::Hole* h : holes) {
        EXPECT_TRUE(h->IsColorActive);
        EXPECT_EQ(h->IsRed, map[static_cast<std::size_t>(h->id)]);
    }
    EXPECT_EQ(Material(4), map[4] ? "Red" : "Blue");
}

TEST_F(HoleColourTest, TheRoundsEndRecoloursTheHoles) {
    vq::GameModel& m = Start(GameType::OneVsOne);
    std::set<std::vector<bool>> seen{Map()};
    for (int r = 2; r <= 5; ++r) {
        // One turn change passes to the opponent; after the round is raised, the second returns to
        // the first player.
        m.ChangeTurn();
        m.SetRound(r);
        m.ChangeTurn();
        const auto c = HoleColours();
        EXPECT_EQ(c.red.size(), 3u);
        seen.insert(Map());
    }
    // Random draws may repeat, so the five maps collected need not all differ.
    EXPECT_GE(seen.size(), 2u);
}

TEST_F(HoleColourTest, FriendHostDrawsAndSendsItsColoursAndTheGuestWaitsForThem) {
    // In these tests 1 makes this device the host and 0 the guest.
    hub.friendOpponentId = 1;
    Start(GameType::FriendGame);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].value("name", ""), "holesColor");
    std::vector<bool> sent = services.messages[0]["colors"].get<std::vector<bool>>();
    EXPECT_EQ(sent, Map());

    // The guest.
    services.messages.clear();
    for (vq::Hole* h : holes) h->ResetColor();
    hub.friendOpponentId = 0;
    // The same view has just played the host, so its map is wiped; all flags false is what makes
    // every hole restore to blue for the guest.
    view->roundColorMap.fill(false);
    vq::GameModel& m = Start(GameType::FriendGame);
    EXPECT_TRUE(services.messages.empty());
    EXPECT_EQ(HoleColours().blue.size(), 7u) << "before the host's map every hole restores to blue";
    m.SetRound(2);
    EXPECT_TRUE(services.messages.empty()) << "the guest never draws colours";

    view->SetRoundColorMap({true, false, false, true, false, true, false, true, true});
    EXPECT_EQ(Map(), (std::vector<bool>{true, false, false, true, false, true, false})) << "at most seven flags";
    // Only the first two flags change. The rest stay from the map before, so after the merge 1, 3
    // and 5 are set, and those are the holes the restore turns red.
    view->SetRoundColorMap({false, true});
    EXPECT_EQ(Map(), (std::vector<bool>{false, true, false, true, false, true, false})) << "a short map keeps the rest";
    view->RestoreHolesRoundColor();
    EXPECT_EQ(HoleColours().red, (std::vector<int>{1, 3, 5}));
}

TEST_F(HoleColourTest, BattleRoyaleColoursByRound) {
    vq::Hole* extra = AddExtraHole();
    vq::GameModel& m = Start(GameType::BattleRoyale);
    EXPECT_EQ(HoleColours().blue.size(), 8u) << "round 1: every hole blue, the extra one too";
    m.SetRound(2);
    EXPECT_EQ(HoleColours().neutral.size(), 8u);
    m.SetRound(3);
    std::set<std::vector<int>> pairs;
    // In round 3 each restore draws two blue holes from ids 0 to 4. That allows ten pairs, so
    // thirty draws that all agree would be very unlikely.
    for (int restore = 0; restore < 30; ++restore) {
        const auto c = HoleColours();
        ASSERT_EQ(c.blue.size(), 2u);
        ASSERT_TRUE(c.red.empty());
        for (int id : c.blue) ASSERT_LE(id, 4);
        pairs.insert(c.blue);
        view->RestoreHolesRoundColor();
    }
    EXPECT_GT(pairs.size(), 1u) << "a new pair at every restore";
    m.SetRound(4);
    EXPECT_EQ(HoleColours().neutral.size(), 8u);
    EXPECT_FALSE(extra->IsColorActive);
}

TEST_F(HoleColourTest, BlitzHolesAreAllBlueWithTwoPositiveMultipliersAndOneNegative) {
    AddExtraHole();
    for (int match = 0; match < 30; ++match) {
        Start(GameType::Blitz);
        EXPECT_EQ(HoleColours().blue.size(), 8u);
        int negatives = 0;
        std::vector<int> positives;
        // Only these three positions carry a multiplier; the others must stay at 0. The sign is
        // kept apart in IsNegative, so the value is between 4 and 10 even for the negative hole.
        for (int position : {1, 3, 4}) {
            const vq::Hole& h = *holes[static_cast<std::size_t>(position)];
            ASSERT_GE(h.Multiplier, 4);
            ASSERT_LE(h.Multiplier, 10);
            if (h.IsNegative)
                ++negatives;
            else
                positives.push_back(h.Multiplier);
        }
        ASSERT_EQ(negatives, 1);
        ASSERT_EQ(positives.size(), 2u);
        // Only the two positive values must differ; the negative hole may share its number with
        // one of them.
        ASSERT_NE(positives[0], positives[1]);
        for (int position : {0, 2, 5, 6}) EXPECT_EQ(holes[static_cast<std::size_t>(position)]->Multiplier, 0);
    }
}

TEST_F(HoleColourTest, BlitzSignMovesWhenAMultiplierHoleIsHit) {
    Start(GameType::Blitz);
    auto negative = [&] {
        for (int p : {1, 3, 4})
            if (holes[static_cast<std::size_t>(p)]->IsNegative) return p;
        return -1;
    };
    for (int hit = 0; hit < 40; ++hit) {
        const int before = negative();
        // Hits go round 1, 3, 4, 1 and so on, so both a positive and the negative hole can be met.
        const int position = std::vector<int>{1, 3, 4}[static_cast<std::size_t>(hit % 3)];
        view->UpdateHolesMultiplies(position);
        const int after = negative();
        // If 3 is negative, hitting 4 makes 4 negative; hitting 4 again passes the sign to 1 or 3.
        if (position == before) {
            ASSERT_NE(after, position) << "the sign moves to another multiplier hole";
        } else {
            ASSERT_EQ(after, position) << "a positive hole hit becomes the negative one";
        }
        int positiveA = 0, positiveB = 0;
        for (int p : {1, 3, 4})
            if (p != after) (positiveA ? positiveB : positiveA) = holes[static_cast<std::size_t>(p)]->Multiplier;
        ASSERT_NE(positiveA, positiveB);
    }
}

TEST_F(HoleColourTest, TutorialAndSpecialMarks) {
    vq::Hole* extra = AddExtraHole();
    Start(GameType::Tutorial);
    const std::vector<bool> map = Map();
    EXPECT_FALSE(holes[0]->IsRed);
    EXPECT_TRUE(holes[2]->IsRed);
    EXPECT_TRUE(holes[0]->IsColorActive);
    view->SetTutorialHolesColor();
    EXPECT_EQ(Map(), map) << "the marks leave the map alone";
    EXPECT_FALSE(holes[0]->IsRed);
    EXPECT_TRUE(holes[2]->IsRed);
    // This call goes over the whole list of holes and not the map, so the extra one turns red too.
    view->RedHoles();
    EXPECT_EQ(HoleColours().red.size(), 8u);
    EXPECT_TRUE(extra->IsRed);
}

TEST_F(HoleColourTest, DailyChallengeTargetLooksYellowAndGetsTheEffect) {
    auto* effectObject = engine::GameObject::Create("TargetEffect", root->transform());
    view->DailyChallengeHoleEffect = effectObject->AddComponent<engine::ParticleSystem>();
    vq::GameModel& m = Start(GameType::DailyChallenge);
    // A red hole beforehand shows that marking the target also clears the colours of the others.
    holes[1]->SetHoleColor(true);
    // The target id must be set before SetDailyChallengeHole reads it.
    m.DailyChallangeWinHoleId = 3;
    vq::HoleView::Of(holes[3])->EffectPosition = {0.1f, 0.2f, 0.3f};
    view->SetDailyChallengeHole();
    // The target counts as neutral too: its yellow is only a tint on its own material, not an
    // active colour.
    EXPECT_EQ(HoleColours().neutral.size(), 7u);
    EXPECT_EQ(holes[3]->holeRenderer->currentMaterial()->color(), engine::Color(1, 0.9215686f, 0.0156863f, 1));
    EXPECT_EQ(holes[3]->holeRenderer->sharedMaterial()->color(), engine::Color::white()) << "the shared material is not touched";
    EXPECT_EQ(holes[4]->holeRenderer->currentMaterial()->color(), engine::Color::white());
    EXPECT_TRUE(view->DailyChallengeHoleEffect->isPlaying());
    EXPECT_EQ(effectObject->transform()->localPosition(), (engine::Vector3{0.1f, 0.2f, 0.3f}));
}

TEST_F(HoleColourTest, ScoreTextsFlyOneAtATimePerHole) {
    Start(GameType::LocalGame);
    vq::HoleView* hole = vq::HoleView::Of(holes[2]);
    ASSERT_NE(hole, nullptr);
    view->ShowHoleScore(2, 50);
    ASSERT_EQ(hole->animItems.size(), 1u);
    // The reference turns empty when its object is destroyed, so it can be tested after the text
    // is gone.
    engine::Ref<engine::GameObject> first = hole->animItems[0];
    // Short enough that the first text is still flying when the second arrives.
    RunSeconds(0.2);
    view->ShowHoleScore(2, 70);
    Frames(1);
    EXPECT_FALSE(first) << "the first text is gone at once";
    ASSERT_EQ(hole->animItems.size(), 1u);
    EXPECT_EQ(hole->animItems[0]->GetComponent<engine::Text>()->text(), "70");
    RunSeconds(0.6);
    EXPECT_TRUE(hole->animItems.empty()) << "a text is gone when its flight ends";
    view->ShowHoleScore(9, 10);  // no such hole: nothing
}

TEST_F(HoleColourTest, GreenTubeSwitchesEveryHoleToItsSpecialPoints) {
    Start(GameType::LocalGame);
    view->SetGreenTubeScoreView(true);
    for (vq::Hole* h : holes) {
        vq::HoleView* v = vq::HoleView::Of(h);
        EXPECT_TRUE(v->SpecialScoreView->activeSelf());
        EXPECT_FALSE(v->NormalScoreView->activeSelf());
    }
    // Each hole has two score views, and switching back must bring the normal one on again.
    view->SetGreenTubeScoreView(false);
    for (vq::Hole* h : holes) EXPECT_TRUE(vq::HoleView::Of(h)->NormalScoreView->activeSelf());
}

}  // namespace
