/*
 * Tests the player display of a match by binding it to a PlayerModel, changing the model, and
 * reading labels, sliders, icons and sounds back from the display's own fields. Bind starts the
 * scenarios: it sets the game type on the shared hub, builds a fresh display, applies a new model
 * and runs a frame, so a test may call it repeatedly. Time passes only when a test runs frames or
 * seconds, which lets half-finished animations be checked as well as final states. Checks placed
 * straight after a setter, with no frame between, pin down what the display must do at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/PlayerPrefs.h"
#include "match_view/ViewFixture.h"
#include "match_view/player/PlayerViewBuilder.h"

namespace {

using engine::Vector3;
using vq::GameType;
using vq::PlayerModel;
using vq::PlayerView;

// Emote ids equal their positions, so Catalogue(6) defines ids 0 to 5. Tests rely on this when
// they use 40, 99 or -1 as ids without a definition.
std::shared_ptr<vq::EmoteConfig> Catalogue(int count) {
    auto c = std::make_shared<vq::EmoteConfig>();
    for (int i = 0; i < count; ++i) c->Emotes.emplace_back(vq::EmoteSO::Data{.id = i, .isFree = false, .coinsPrice = 0, .emoteImg = ""});
    return c;
}

// Holds the display under test and the model that drives it. The base fixture supplies the hub,
// the canvas, the engine clock and the sound recorder.
class PlayerViewTest : public viewtest::ViewTest {
protected:
    // All three ids lie inside the six-emote catalogue that Bind passes, so the picker is never
    // empty unless a test replaces this list before binding.
    PlayerViewTest() { hub.player1.OwnedEmotes = vq::NewList<int>({0, 2, 5}); }
    /// The displays go before the models they watch.
    ~PlayerViewTest() override { eng.Shutdown(); }

    /// A display bound to a side of the given game type.
    PlayerView* Bind(GameType type, int id, bool moves, bool isBot) {
        // The game type has to be in the hub before the display is built and bound, because the
        // holder, the bars and the special button all depend on it.
        hub.gameType = type;
        if (view) engine::Object::Destroy(view->gameObject());
        // Gives the engine a frame to deal with the destroyed display before a new one is built on
        // the same canvas.
        Frames(1);
        // Earlier models stay alive as long as the displays that watched them.
        models.push_back(std::make_unique<PlayerModel>(id == 0 ? &hub.player1 : &hub.player2, id, moves, isBot));
        model = models.back().get();
        view = vq::BuildPlayerView(canvas->rectTransform(), id, {&hub, Catalogue(6)});
        view->ApplyModel(model);
        Frames(1);
        return view;
    }

    std::string ScoreText() const { return view->DisplayScore->text(); }
    /// Every value the score label showed while the engine runs `seconds`.
    std::vector<int> ScoreSequence(double seconds) {
        // Reads the label after each frame and keeps a value only when it differs from the one
        // before. The starting score therefore appears only if the label still shows it after the
        // first frame, and a value held for several frames is listed once.
        std::vector<int> seen;
        const double end = Now() + seconds;
        while (Now() < end) {
            Frames(1);
            const int v = std::stoi(ScoreText());
            if (seen.empty() || seen.back() != v) seen.push_back(v);
        }
        return seen;
    }
    // The tests use size 0 for an icon whose ball is gone and size 1 for one that is present. Only
    // x is read.
    float IconScale(int i) const { return view->balls[static_cast<std::size_t>(i)]->transform()->localScale().x; }
    std::string Mark(int i) const { return view->ballsAdditionalCount[static_cast<std::size_t>(i)]->text(); }
    engine::Color Tint(int i) const {
        return view->balls[static_cast<std::size_t>(i)]->GetComponent<engine::Image>()->color();
    }
    // Index 1 is the special card; index 0 is the attack card.
    bool CardPressable() const {
        return view->CharactersCardsImg[1]->GetComponent<engine::Button>()->interactable();
    }

    // Held through pointers so that growth of the vector never moves a model a display still
    // watches. As a member, it is destroyed after the destructor body has shut the engine down.
    std::vector<std::unique_ptr<PlayerModel>> models;
    // Points at the newest entry of models; it is borrowed, not owned.
    PlayerModel* model = nullptr;
    PlayerView* view = nullptr;
};

// Score count-up ----------------------------------------------------------------------------------------

std::vector<int> Range(int from, int to, int step) {
    // Both ends are included when the step lands on the target: Range(490, 0, -10) ends with 0.
    // The step must not be zero, since v would then never move towards the end.
    std::vector<int> out;
    for (int v = from; step > 0 ? v <= to : v >= to; v += step) out.push_back(v);
    return out;
}

// The step is 1 for a change below 100, otherwise the larger of 10 and a hundredth of the change.
// A fall of 500 has a hundredth of 5 and so moves by 10, while a rise of 2000 moves by 20.
TEST_F(PlayerViewTest, ScoreCountsUpInStepsByTheSizeOfTheChange) {
    struct Case {
        int from, to;
        std::vector<int> shown;
    };
    // 105 is not a multiple of 10, so the count reaches 110 before it settles on 105.
    std::vector<int> to105 = Range(10, 110, 10);
    to105.push_back(105);
    const Case cases[] = {
        {0, 105, to105},                  // steps of 10, one step past the target, then the target
        {0, 40, Range(1, 40, 1)},         // below 100: steps of 1
        {0, 2000, Range(20, 2000, 20)},   // a hundredth of the change when that is larger
        {500, 0, Range(490, 0, -10)},     // falling
        {250, 200, Range(249, 200, -1)},  // a small fall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        Bind(GameType::OneVsOne, 0, true, false);
        model->SetScore(c.from);
        // Long enough for the count to the starting score to finish, so the sequence recorded next
        // belongs to the second change alone.
        RunSeconds(30);
        ASSERT_EQ(ScoreText(), std::to_string(c.from));
        model->SetScore(c.to);
        // None of the expected lists contains the starting score, so the first step must be
        // visible after the very first frame.
        EXPECT_EQ(ScoreSequence(30), c.shown);
        EXPECT_FALSE(view->isScoreCountActive);
    }
}

// The step must come from the distance between the two targets, 350 - 300 = 50, which gives steps
// of 1. Measuring from the partway value would give a larger distance and a different sequence.
TEST_F(PlayerViewTest, ANewScoreDuringACountUpJumpsToTheLastTargetAndCountsOnFromThere) {
    Bind(GameType::OneVsOne, 0, true, false);
    model->SetScore(300);
    Frames(3);
    const int partway = std::stoi(ScoreText());
    ASSERT_GT(partway, 0);
    ASSERT_LT(partway, 300);
    model->SetScore(350);
    EXPECT_EQ(ScoreText(), "300");
    EXPECT_EQ(ScoreSequence(10), Range(301, 350, 1));
}

// Charge bars and ready states ---------------------------------------------------------------------------

TEST_F(PlayerViewTest, ChargeBarFillsToTheNewValueAndShowsValueOverLimit) {
    // The limits seen here are 150 for the special charge and 200 for the attack charge. Other
    // tests use exactly these numbers to reach a full charge.
    Bind(GameType::OneVsOne, 0, true, false);
    EXPECT_EQ(view->DisplaySpecialPoints->text(), "0/150");
    EXPECT_EQ(view->DisplayAttackPoints->text(), "0/200");
    EXPECT_EQ(view->SpecialSlider->maxValue(), 150);
    model->SetAttackPoints(50);
    Frames(3);
    const float partway = view->AttackSlider->value();
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 50);
    RunSeconds(2);
    EXPECT_EQ(view->AttackSlider->value(), 50);
    EXPECT_EQ(view->DisplayAttackPoints->text(), "50/200");
    // A second change while filling: the bar restarts from the last value it was sent to.
    model->SetAttackPoints(120);
    // One frame leaves the bar on its way from 50 to 120. The next change must put it at 120 at
    // once and only then let it fall to 20.
    Frames(1);
    model->SetAttackPoints(20);
    EXPECT_EQ(view->AttackSlider->value(), 120);
    RunSeconds(2);
    EXPECT_EQ(view->AttackSlider->value(), 20);
    EXPECT_EQ(view->DisplayAttackPoints->text(), "20/200");
}

TEST_F(PlayerViewTest, FullSpecialChargeWhileWaitingShowsFullAndTheButtonOnlyAtTheTurn) {
    // A stored 0 lies below the counts at which the hint appears, so the hint plays no part here.
    engine::PlayerPrefs::SetInt(PlayerView::UseMagicKey, 0);
    Bind(GameType::OneVsOne, 0, false, false);
    // The charge becomes full before any frame has run, so the slider has not moved from 0 yet and
    // must stay there even after a second.
    model->SetSpecialPoints(150);
    EXPECT_EQ(view->DisplaySpecialPoints->text(), "FULL");
    EXPECT_FALSE(view->SpecialBtnActive->gameObject()->activeSelf());
    EXPECT_FALSE(CardPressable());
    RunSeconds(1);
    EXPECT_EQ(view->DisplaySpecialPoints->text(), "FULL");
    EXPECT_EQ(view->SpecialSlider->value(), 0) << "the fill stops where it was";
    EXPECT_EQ(Count("MagicReady"), 1);

    // Only the turn changes here. The button and the card must react to that alone, without
    // another change of the charge.
    model->SetIsMoveTurn(true);
    EXPECT_TRUE(view->SpecialBtnActive->gameObject()->activeSelf());
    EXPECT_TRUE(view->SpecialBtnActive->isShown);
    EXPECT_TRUE(CardPressable());
    EXPECT_EQ(Count("MagicReady"), 1) << "the ready sound plays once";
}

TEST_F(PlayerViewTest, ReadySoundWaitsWhenTheModelAsksForADelay) {
    Bind(GameType::OneVsOne, 0, true, false);
    // Must be set before the points, because reaching the full charge is what triggers the sound.
    model->IsMagicReadySoundDelay = true;
    const double t0 = Now();
    model->SetSpecialPoints(150);
    RunSeconds(2);
    EXPECT_NEAR(FirstTime("MagicReady") - t0, 1.2, 0.02);
}

TEST_F(PlayerViewTest, ComputerAndFriendSidesNeverGetTheSpecialButton) {
    struct Case {
        GameType type;
        int id;
        bool isBot;
    };
    for (const Case c : {Case{GameType::OneVsOne, 1, true}, Case{GameType::FriendGame, 1, false}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // It is this side's turn in both cases, so the missing button can only come from who
        // controls the side, not from waiting.
        Bind(c.type, c.id, true, c.isBot);
        model->SetSpecialPoints(150);
        EXPECT_FALSE(view->SpecialBtnActive->gameObject()->activeSelf());
        EXPECT_EQ(view->DisplaySpecialPoints->text(), "FULL");
        EXPECT_FALSE(CardPressable());
    }
}

TEST_F(PlayerViewTest, AttackReadyShowsTheGlowInPlaceOfTheText) {
    Bind(GameType::OneVsOne, 0, true, false);
    // 200 is the full attack charge, so the glow replaces the text in the same call.
    model->SetAttackPoints(200);
    EXPECT_TRUE(view->AttackBtnActive->gameObject()->activeSelf());
    EXPECT_TRUE(view->AttackBtnActive->isShown);
    EXPECT_FALSE(view->DisplayAttackPoints->gameObject()->activeSelf());
    // The flag is cleared directly, and the checks follow the next score change, by which time the
    // display must have swapped the glow back for the text.
    model->IsAttackMagicActive = false;
    model->SetScore(10);
    EXPECT_FALSE(view->AttackBtnActive->gameObject()->activeSelf());
    EXPECT_FALSE(view->AttackBtnActive->isShown);
    EXPECT_TRUE(view->DisplayAttackPoints->gameObject()->activeSelf());
}

// The stored count decides: 1 and 2 show the hint, 0 and 3 do not, and the tutorial never does. A
// press adds one only if the hint was showing, so a stored 2 becomes 3 and the hint stays away
// afterwards, while a stored 0 remains 0.
TEST_F(PlayerViewTest, UseMagicHintShowsForItsFirstTwoUsesOnly) {
    struct Case {
        int stored;
        GameType type;
        bool shown;
    };
    const Case cases[] = {{0, GameType::OneVsOne, false}, {1, GameType::OneVsOne, true}, {2, GameType::OneVsOne, true},
                          {3, GameType::OneVsOne, false}, {1, GameType::Tutorial, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::SetInt(PlayerView::UseMagicKey, c.stored);
        Bind(c.type, 0, true, false);
        int pressedBy = -1;
        view->SpecialMagicActivate.Add([&](int id) { pressedBy = id; });
        model->SetSpecialPoints(150);
        EXPECT_EQ(view->UseMagicItem->activeSelf(), c.shown);
        view->OnSpecialMagicClick();
        EXPECT_EQ(pressedBy, 0);
        EXPECT_FALSE(view->UseMagicItem->activeSelf());
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerView::UseMagicKey), c.shown ? c.stored + 1 : c.stored);
    }
}

// Ball icons -------------------------------------------------------------------------------------------

TEST_F(PlayerViewTest, BlitzThrowsUseTheExtraCountBeforeTheIcons) {
    Bind(GameType::Blitz, 0, true, false);
    model->SetBallsLeft(20);
    // Lays the icons out for 20 balls: 7 icons and 13 extra. The first throw then leaves 12 extra.
    view->ResetBalls();
    model->SetBallsLeft(19);
    EXPECT_EQ(Mark(0), "+12");
    // Goes down one ball at a time, as throws do, until 7 balls match the 7 icons and the extra
    // count is empty.
    for (int b = 18; b >= 7; --b) model->SetBallsLeft(b);
    EXPECT_EQ(Mark(0), "");
    RunSeconds(1.5);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(IconScale(i), 1) << "no icon goes while extra balls are left";
    // From here each throw removes an icon, starting at index 0. With 5 balls left, icons 0 and 1
    // are gone and icon 2 is the first one remaining.
    model->SetBallsLeft(6);
    model->SetBallsLeft(5);
    RunSeconds(1.5);
    EXPECT_EQ(IconScale(0), 0);
    EXPECT_EQ(IconScale(1), 0);
    EXPECT_EQ(IconScale(2), 1);
}

TEST_F(PlayerViewTest, AddedBallsGrowIconsBackAndCountPastTheHolder) {
    Bind(GameType::OneVsOne, 0, true, false);
    // With 7 icons, 5 balls leave the first two at size zero. Growing back runs the other way: the
    // sixth ball restores icon 1, and icon 0 has to wait for the seventh.
    model->SetBallsLeft(5);
    RunSeconds(1.5);
    ASSERT_EQ(IconScale(1), 0);
    model->SetBallsLeft(6);
    RunSeconds(1.5);
    EXPECT_EQ(IconScale(1), 1);
    EXPECT_EQ(IconScale(0), 0);
    // Nine balls fill all 7 icons, and the remaining 2 appear as the extra count on icon 0.
    model->SetBallsLeft(9);
    RunSeconds(1.5);
    EXPECT_EQ(IconScale(0), 1);
    EXPECT_EQ(Mark(0), "+2");
}

// The number of hidden icons is the icon count minus the balls, never below zero: 1 ball of 7
// hides icons 0 to 5, 3 of 5 hides icons 0 and 1, and 20 balls hide none.
TEST_F(PlayerViewTest, ResetShowsOneIconPerBallFromTheEnd) {
    struct Case {
        GameType type;
        int balls;
        int hidden;  // icons 0 .. hidden-1 at size zero
        std::size_t icons;
    };
    const Case cases[] = {{GameType::DailyChallenge, 1, 6, 7}, {GameType::OneVsOne, 7, 0, 7},
                          {GameType::OneVsOneCasual, 5, 0, 5}, {GameType::OneVsOneCasual, 3, 2, 5},
                          {GameType::Blitz, 20, 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balls);
        Bind(c.type, 0, true, false);
        ASSERT_EQ(view->balls.size(), c.icons);
        // Compares two conditions, so it also fails if the casual holder is used in another game
        // type.
        EXPECT_EQ(view->ballsHolder == view->BallsHolderCasual, c.type == GameType::OneVsOneCasual);
        EXPECT_TRUE(view->ballsHolder->activeSelf());
        model->SetBallsLeft(c.balls);
        view->ResetBalls();
        for (int i = 0; i < static_cast<int>(c.icons); ++i) EXPECT_EQ(IconScale(i), i < c.hidden ? 0 : 1) << i;
    }
}

// Marks start at the first icon that still has a ball, index 7 - balls, and run for count icons.
// Four balls and a count of 3 mark icons 3, 4 and 5; a count of 9 stops at icon 6. With 20 balls
// only icon 0 is marked. Colour 2 gives a magenta x5, colour 1 a green x4, and colour 0 leaves
// plain icons.
TEST_F(PlayerViewTest, MirageAndViperMarks) {
    const engine::Color magenta(1, 0, 1, 1), green(0, 1, 0, 1), white = engine::Color::white();
    struct Case {
        int balls, colorId, count;
        std::vector<std::string> marks;
        std::vector<engine::Color> tints;
    };
    const Case cases[] = {
        {7, 2, 3, {"x5", "x5", "x5", "", "", "", ""}, {magenta, magenta, magenta, white, white, white, white}},
        {4, 2, 3, {"", "", "", "x5", "x5", "x5", ""}, {white, white, white, magenta, magenta, magenta, white}},
        {4, 2, 9, {"", "", "", "x5", "x5", "x5", "x5"}, {white, white, white, magenta, magenta, magenta, magenta}},
        {20, 2, 3, {"x5", "", "", "", "", "", ""}, {magenta, white, white, white, white, white, white}},
        {5, 1, 1, {"", "", "x4", "", "", "", ""}, {white, white, green, white, white, white, white}},
        {5, 0, 0, {"", "", "", "", "", "", ""}, {white, white, white, white, white, white, white}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balls) + " balls, colour " + std::to_string(c.colorId));
        // More than 7 balls need Blitz, the type the other ball tests also use for extra balls.
        Bind(c.balls > 7 ? GameType::Blitz : GameType::OneVsOne, 0, false, false);
        model->SetBallsLeft(c.balls);
        view->ResetBalls();
        view->SetBallColor(2, 2);  // earlier marks are cleared first
        view->SetBallColor(c.colorId, c.count);
        // The display keeps the count as it was given, so it is 9 even where only four icons could
        // be marked.
        EXPECT_EQ(view->x5balls, c.count);
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(Mark(i), c.marks[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(Tint(i), c.tints[static_cast<std::size_t>(i)]) << i;
        }
    }
}

// Emotes ------------------------------------------------------------------------------------------------

TEST_F(PlayerViewTest, OneEmoteAtATimeAndTheNextAfterItsCooldown) {
    for (bool isBot : {false, true}) {
        SCOPED_TRACE(isBot ? "computer" : "human");
        Bind(GameType::OneVsOne, isBot ? 1 : 0, true, isBot);
        std::vector<std::pair<int, int>> sent;
        view->EmoteSend.Add([&](int e, int p) { sent.emplace_back(e, p); });
        // Drops sounds from the previous pass, so the count below covers this display alone.
        recorder().Clear();
        view->OnEmoteClick(2);
        // Comes while emote 2 is in use, so it must be dropped, not queued: only one send is
        // expected.
        view->OnEmoteClick(3);
        RunSeconds(0.15);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0], std::make_pair(2, isBot ? 1 : 0));
        EXPECT_EQ(Count("EmotePopup"), 1);
        // With the 0.15 s already run this reaches 12.75 s, and the 0.35 s below brings it to 13.1
        // s, so the two clicks fall on either side of the 12.9 s limit.
        RunSeconds(12.6);
        view->OnEmoteClick(4);
        EXPECT_EQ(sent.size(), 1u) << "still cooling down at 12.75 s";
        RunSeconds(0.35);
        view->OnEmoteClick(4);
        EXPECT_EQ(sent.size(), 2u) << "free again 12.9 s after the first";
        // Lets the second emote's cooldown run out before this display is replaced or torn down.
        RunSeconds(14);
    }
}

// The shade stays full at 3.4 s and then loses a tenth per step: 0.9 at 4.4 s, 0.4 at 9.4 s and 0
// by 13.5 s. The emote counts as used until the shade is empty.
TEST_F(PlayerViewTest, HumanCooldownShadeEmptiesInTenSteps) {
    Bind(GameType::OneVsOne, 0, true, false);
    view->OnEmoteClick(1);
    RunSeconds(3.4);
    EXPECT_FLOAT_EQ(view->EmoteShadow->fillAmount(), 1.0f);
    EXPECT_TRUE(view->isEmoteUsed);
    RunSeconds(1.0);
    EXPECT_NEAR(view->EmoteShadow->fillAmount(), 0.9f, 1e-5);
    RunSeconds(5.0);
    EXPECT_NEAR(view->EmoteShadow->fillAmount(), 0.4f, 1e-5);
    EXPECT_TRUE(view->isEmoteUsed);
    RunSeconds(4.1);
    EXPECT_FLOAT_EQ(view->EmoteShadow->fillAmount(), 0.0f);
    EXPECT_FALSE(view->isEmoteUsed);
}

TEST_F(PlayerViewTest, AnEmoteWithoutDefinitionShowsNothingAndLeavesTheDisplayFree) {
    Bind(GameType::OneVsOne, 0, true, false);
    int sent = 0;
    view->EmoteSend.Add([&](int, int) { ++sent; });
    // The catalogue ends at id 5, so 40 has no definition. It must neither send anything nor start
    // a cooldown, otherwise the valid click further down would be refused.
    view->OnEmoteClick(40);
    RunSeconds(0.5);
    EXPECT_EQ(sent, 0);
    EXPECT_FALSE(view->isEmoteUsed);
    view->OnEmoteClick(5);
    EXPECT_EQ(sent, 1);
}

TEST_F(PlayerViewTest, PickerOffersTheLocalPlayersEmotesLastFirstAndSkipsUnknownIds) {
    // Read backwards, -1 and 99 drop out and 5, 2, 0 remain. The display is bound to the other
    // side, which shows that the list comes from player1 whichever side is drawn. The emote count
    // is the size of the catalogue, not of this list.
    hub.player1.OwnedEmotes = vq::NewList<int>({0, 2, 99, 5, -1});
    Bind(GameType::OneVsOne, 1, false, true);
    std::vector<int> ids;
    for (auto& item : view->EmoteGameSceneItems) ids.push_back(item->Id);
    EXPECT_EQ(ids, (std::vector<int>{5, 2, 0}));
    EXPECT_EQ(view->GetEmotesCount(), 6);
}

TEST_F(PlayerViewTest, PickerOpensOnlyForTheLocalHumanSide) {
    struct Case {
        GameType type;
        int id;
        bool isBot;
        bool opens;
    };
    const Case cases[] = {{GameType::OneVsOne, 0, false, true},
                          {GameType::OneVsOne, 1, true, false},
                          {GameType::FriendGame, 1, false, false},
                          {GameType::LocalGame, 1, false, true}};
    for (const Case& c : cases) {
        // Combines type and side, so the two OneVsOne rows can be told apart in a failure.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.id);
        Bind(c.type, c.id, true, c.isBot);
        view->OpenCloseEmotesPopup();
        EXPECT_EQ(view->EmotesPopup->activeSelf(), c.opens);
        if (!c.opens) continue;
        // A button of the picker shows its emote and closes the picker.
        ASSERT_FALSE(view->EmoteGameSceneItems.empty());
        // The picker lists the owned ids 0, 2, 5 last first, so its front button is emote 5.
        view->EmoteGameSceneItems.front()->OnEmoteClick();
        EXPECT_FALSE(view->EmotesPopup->activeSelf());
        EXPECT_TRUE(view->isEmoteUsed);
        view->OpenCloseEmotesPopup();
        EXPECT_FALSE(view->EmotesPopup->activeSelf()) << "closed while the emote cools down";
        // Outlasts the 12.9 s cooldown before the next row replaces the display.
        RunSeconds(13);
    }
}

TEST_F(PlayerViewTest, DisplayFollowsTheTurnAndShowsNameAndCards) {
    // Character and name are set before binding, and the character id is the index into both
    // sprite lists.
    hub.player1.CharacterId = 4;
    hub.player1.Name = "<b>Ana</b>";
    Bind(GameType::OneVsOne, 0, false, false);
    EXPECT_EQ(view->DisplayName->visibleText(), "<b>Ana</b>") << "names are never markup";
    EXPECT_EQ(view->CharactersCardsImg[0]->sprite(), view->CharactersCardsAttackSprites[4]);
    EXPECT_EQ(view->CharactersCardsImg[1]->sprite(), view->CharactersCardsSpecialSprites[4]);
    EXPECT_FALSE(view->Light->activeSelf());
    EXPECT_FALSE(view->ballsHolder->activeSelf());
    // The light and the ball holder must follow the turn at once, with no frame run in between.
    model->SetIsMoveTurn(true);
    EXPECT_TRUE(view->Light->activeSelf());
    EXPECT_TRUE(view->ballsHolder->activeSelf());
}

TEST_F(PlayerViewTest, BlitzHidesTheAttackBarAndOneSideGamesHideCardsAndBars) {
    Bind(GameType::Blitz, 0, true, false);
    EXPECT_FALSE(view->AttackSlider->gameObject()->activeSelf());
    EXPECT_TRUE(view->SpecialSlider->gameObject()->activeSelf());
    // The attack bar is already hidden by the game type, so only the special bar and the two cards
    // are left to check.
    view->HideCardsAndSliders();
    EXPECT_FALSE(view->SpecialSlider->gameObject()->activeSelf());
    EXPECT_FALSE(view->CharactersCardsImg[0]->gameObject()->activeSelf());
    EXPECT_FALSE(view->CharactersCardsImg[1]->gameObject()->activeSelf());
}

}  // namespace
