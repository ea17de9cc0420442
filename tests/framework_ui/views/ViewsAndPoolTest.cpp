/*
 * Checks the pool, the movement and animation commands, model-bound views and time formatting. The
 * pool and view tests act on objects directly, while the commands are attached to an object and
 * then advanced by stepping frames, with a responder on the command's token setting a flag when it
 * finishes. Frames last a sixtieth of a second, so the expected positions and durations follow
 * from speed or clip length times the number of frames. The formatter test needs no engine and
 * runs without the fixture.
 */
#include "framework_ui/views/Pool.h"

#include "engine/anim/AnimationClip.h"
#include "framework_ui/FrameworkFixture.h"
#include "framework_ui/views/Behaviours.h"
#include "framework_ui/views/TimeSpanFormatter.h"
#include "framework_ui/views/UICommands.h"
#include "framework_ui/views/Views.h"

using namespace OrvaneGames::UI;
using namespace OrvaneGames::UI::Commands;
using OrvaneGames::Core::MonoCommand;
using OrvaneGames::Core::Responder;
using OrvaneGames::Core::StateCommand;
using OrvaneGames::UI::Formatters::TimeSpanFormatter;
using engine::GameObject;
using engine::Vector3;

namespace {

class Coin : public engine::Component {};

class CoinFactory : public IFactory<Coin> {
public:
    Coin* CreateInstance() override {
        ++made;
        return GameObject::Create("coin")->AddComponent<Coin>();
    }
    // Counts creations, which shows that Initialize builds its units up front.
    int made = 0;
};

struct FixedSpeed : IMoveToCommandSpeed {
    explicit FixedSpeed(float s) : speed(s) {}
    float MoveToCommandSpeed() const override { return speed; }
    float speed;
};

class ViewTest : public FrameworkTest {};

}  // namespace

TEST_F(ViewTest, ThePoolHandsOutItsUnitsOnlyAndAGrownPoolCountsSoundly) {
    // Declared before the pool, which is given its address, so it is destroyed after the pool.
    CoinFactory factory;
    Pool<Coin> pool(&factory);
    pool.Initialize(3);
    EXPECT_EQ(factory.made, 3);
    Coin* parked = nullptr;
    // Looks through the engine's objects for a coin, since the pool has not handed one out yet.
    // Any of the three will do, as all should be parked alike.
    for (GameObject* o : eng.AllObjects())
        if (auto* c = o->GetComponent<Coin>()) parked = c;
    ASSERT_NE(parked, nullptr);
    EXPECT_FALSE(parked->gameObject()->activeSelf());
    EXPECT_EQ(parked->transform()->position().x, -100.0f);
    EXPECT_EQ(parked->transform()->parent()->gameObject()->name, "PoolOfCoin");

    std::vector<Coin*> out;
    for (int i = 0; i < 4; ++i) out.push_back(pool.Get({1.0f * i, 2.0f}));
    EXPECT_EQ(out[3], nullptr) << "the pool never grows";
    EXPECT_EQ(pool.ActiveCount(), 3);
    // Empty means that no unit is left to hand out, even though three are active.
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_TRUE(out[1]->gameObject()->activeSelf());
    EXPECT_EQ(out[1]->transform()->position().x, 1.0f);

    pool.Return(out[0]);
    // The repeated return is logged and otherwise ignored: the active count goes from 3 to 2, not
    // to 1.
    pool.Return(out[0]);
    EXPECT_EQ(LogCount(" UNIT ALREADY RETURNED TO POOL"), 1);
    EXPECT_EQ(pool.ActiveCount(), 2);
    // A Transform is not a Coin, so the untyped release refuses it even though it belongs to a
    // pooled object.
    EXPECT_THROW(pool.ReleaseComponent(parked->transform()), std::invalid_argument);

    // A second Initialize adds its units; the count of active units stays right.
    pool.Initialize(2);
    EXPECT_EQ(pool.Capacity(), 5);
    EXPECT_EQ(pool.ActiveCount(), 2);
    pool.ReleaseComponent(out[1]);
    pool.ReleaseComponent(out[2]);
    EXPECT_EQ(pool.ActiveCount(), 0);
    // The parked order is out[0], the two new units, out[1], out[2]. Units leave in the order they
    // came in, so out[0] is next.
    EXPECT_EQ(pool.Get({0, 0}), out[0]) << "the oldest parked unit first";
}

TEST_F(ViewTest, MoveToLandsOnAPointWithinItsStepAndFollowsAMovingDestination) {
    GameObject* mover = GameObject::Create("mover");
    mover->transform()->SetPosition({0, 0, 5});
    // The destination's z of 9 differs from the mover's 5 on purpose, to show that it is not used.
    auto parameters = std::make_shared<MoveToCommand::Parameters>(Vector3{1, 0, 9}, std::make_shared<FixedSpeed>(7.5f));
    bool done = false;
    auto* move = MonoCommand<>::ExecuteOn<MoveToCommand>(mover, {parameters});
    move->AsyncToken->AddResponder(Responder<StateCommand<>>([&](StateCommand<>*) { done = true; }));
    Frame(7);  // 0.125 a frame: 0.875 after seven
    EXPECT_FALSE(done);
    EXPECT_EQ(mover->transform()->position().x, 0.875f);
    // The eighth step of 0.125 covers exactly what is left, from 0.875 to 1, and finishes the
    // command.
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(mover->transform()->position().x, 1.0f) << "lands on the point exactly";
    EXPECT_EQ(mover->transform()->position().z, 5.0f) << "z does not change";

    GameObject* target = GameObject::Create("target");
    target->transform()->SetPosition({0, 3, 0});
    mover->transform()->SetPosition({0, 0, 5});
    // Given transforms instead of a point, the command follows the target. A speed of 60 is one
    // unit a frame: y reaches 1, then falls from 1 to -2 in three frames once the target has moved
    // to -3.
    auto follow = std::make_shared<MoveToCommand::Parameters>(mover->transform(), target->transform(),
                                                              std::make_shared<FixedSpeed>(60.0f));
    MonoCommand<>::ExecuteOn<MoveToCommand>(mover, {follow});
    Frame();
    EXPECT_NEAR(mover->transform()->position().y, 1.0f, 1e-4);
    target->transform()->SetPosition({0, -3, 0});
    Frame(3);
    EXPECT_NEAR(mover->transform()->position().y, -2.0f, 1e-4) << "heads for the destination's current place";
}

TEST_F(ViewTest, PlayAnimationPicksAClipByPrefixAndEndsAfterItsPlays) {
    GameObject* model = GameObject::Create("model");
    auto* animation = model->AddComponent<engine::Animation>();
    // Keeps the component from playing by itself, so any playback seen below comes from the
    // command.
    animation->SetPlayAutomatically(false);
    // One clip of 0.1 seconds serves under two names, so the choice between them does not affect
    // the timing.
    auto clip = std::make_shared<engine::AnimationClip>("idle", 0.1f);
    animation->AddClip(clip, "IdleA");
    animation->AddClip(clip, "IdleB");

    auto none = std::make_shared<PlayAnimationCommand::Parameters>(animation, "Jump", 2, false);
    bool noneDone = false;
    MonoCommand<>::ExecuteOn<PlayAnimationCommand>(model, {none})
        ->AsyncToken->AddResponder(Responder<StateCommand<>>([&](StateCommand<>*) { noneDone = true; }));
    Frame();
    EXPECT_TRUE(noneDone) << "no clip of that name: success without playing";
    EXPECT_FALSE(animation->isPlaying());

    auto twice = std::make_shared<PlayAnimationCommand::Parameters>(animation, "idle", 2, false);
    bool done = false;
    MonoCommand<>::ExecuteOn<PlayAnimationCommand>(model, {twice})
        ->AsyncToken->AddResponder(Responder<StateCommand<>>([&](StateCommand<>*) { done = true; }));
    Frame();
    // The command writes the name it chose back into the shared parameters, which is how the test
    // learns which clip to ask about.
    EXPECT_TRUE(twice->Name == "IdleA" || twice->Name == "IdleB") << twice->Name;
    EXPECT_TRUE(animation->IsPlaying(twice->Name));
    // Two plays of 0.1 seconds take about 12 frames, so 60 are ample.
    Frame(60);
    EXPECT_TRUE(done);

    auto loop = std::make_shared<PlayAnimationCommand::Parameters>(animation, "IdleA", true);
    bool loopDone = false;
    MonoCommand<>::ExecuteOn<PlayAnimationCommand>(model, {loop})
        ->AsyncToken->AddResponder(Responder<StateCommand<>>([&](StateCommand<>*) { loopDone = true; }));
    Frame();
    EXPECT_TRUE(loopDone) << "a looping play finishes at once";
    // Half a second is five clip lengths; a play that did not loop would have ended by now.
    Frame(30);
    EXPECT_TRUE(animation->IsPlaying("IdleA"));
}

namespace {
class Score : public vq::Observable {};
class ScoreView : public UIViewWithModel<Score> {
public:
    // Separate counters, because setting a model triggers both hooks while a change in the model
    // is expected to reach OnModelChanged.
    int applied = 0, changed = 0;

protected:
    void ApplyModel() override { ++applied; }
    void OnModelChanged() override { ++changed; }
};
}  // namespace

TEST_F(ViewTest, AModelViewFollowsOneModelAndLeavesItWhenReleased) {
    auto* view = GameObject::Create("view")->AddComponent<ScoreView>();
    auto first = std::make_shared<Score>();
    auto second = std::make_shared<Score>();
    view->SetModel(first);
    view->SetModel(first);  // again: leaves and joins once more
    EXPECT_EQ(first->ObserverCount(), 1u);
    EXPECT_EQ(view->applied, 2);
    first->SetChanged();
    // One call for each of the two SetModel calls and one for SetChanged.
    EXPECT_EQ(view->changed, 3);
    view->SetModel(second);
    EXPECT_EQ(first->ObserverCount(), 0u);
    EXPECT_EQ(second->ObserverCount(), 1u);
    // The test still owns the second model, so its observer count can be read after the view is
    // gone.
    engine::Object::Destroy(view->gameObject());
    Frame();
    EXPECT_EQ(second->ObserverCount(), 0u);
}

TEST(TimeSpanFormatterTest, FormatsShortAndDayFormsAndCountsMonths) {
    using platform::DateTime;
    using platform::TimeSpan;
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The day part appears only when there are days, with "DAY" for one and "DAYS" for three. In a
    // negative span each part carries its own sign.
    for (const Case& c : {Case{TimeSpan(5, 6, 7), "05:06:07"}, Case{TimeSpan(1, 2, 3, 4), "1 DAY 02:03:04"},
                          Case{TimeSpan(3, 0, 0, 0), "3 DAYS 00:00:00"}, Case{TimeSpan(-1, -2, -3), "-01:-02:-03"},
                          Case{TimeSpan(), "00:00:00"}})
        EXPECT_EQ(TimeSpanFormatter::Format(c.span), c.text);
    // Calendar months are compared, not elapsed days: January 31 to February 1 gives 1, while
    // March 1 to 30 gives 0. November 2024 to January 2026 is 2 * 12 + (1 - 11) = 14.
    EXPECT_EQ(TimeSpanFormatter::MonthDifference(DateTime(2026, 1, 31), DateTime(2026, 2, 1)), 1);
    EXPECT_EQ(TimeSpanFormatter::MonthDifference(DateTime(2026, 3, 1), DateTime(2026, 3, 30)), 0);
    EXPECT_EQ(TimeSpanFormatter::MonthDifference(DateTime(2024, 11, 5), DateTime(2026, 1, 5)), 14);
}
