/*
 * Drives the tween functions on real scene objects, with the clock advanced in fixed 10 ms frames,
 * and then checks the easing curves on their own. A test starts tweens on `go`, steps the engine
 * through Run or RunTo, and reads the transform or colour back. Completions and value updates
 * travel by method name to an Owner component, which stores them so that tests can count them and
 * inspect what they carried. Times and expected values belong together: most sampled values come
 * from a linear ease at a known share of its duration, so changing a duration means working out
 * its samples again.
 */
#include <gtest/gtest.h>

#include "../core/EngineFixture.h"
#include "engine/fx/Light.h"
#include "engine/fx/MeshRenderer.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {
// RunTo stops within half of this step of its target, so rounding in the summed clock cannot add
// or drop a frame. For 0.5 it stops at the first reading of about 0.495 or more.
constexpr float kFrame = 0.01f;

/// The owner of a flight: counts its completions and keeps what they carried.
class Owner : public Component {
public:
    std::vector<GameObject*> arrived;
    std::vector<bool> hides;
    std::vector<float> values;
    int plain = 0;
    // A tween names its callback with a string, so each handler must be bound here under the same
    // text that the tests put in `onComplete` or `onUpdate`.
    Owner() {
        BindMethod("OnMoveComplete", &Owner::OnMoveComplete);
        BindMethod("OnHide", &Owner::OnHide);
        BindMethod("Done", &Owner::Done);
        BindMethod("OnValue", &Owner::OnValue);
    }
    // Both lookups are strict: `at` throws if the table has no "item", and the cast throws unless
    // the value was stored as exactly a `GameObject*`.
    void OnMoveComplete(const TweenParams& p) { arrived.push_back(std::any_cast<GameObject*>(p.at("item"))); }
    void OnHide(bool isHide) { hides.push_back(isHide); }
    void Done() { ++plain; }
    void OnValue(float v) { values.push_back(v); }
};

// Members are initialised in declaration order, so `go` has to stay above `t`, which is read from
// it. The owner sits on an object of its own, so callbacks reach it even when the tweened object
// is hidden or destroyed.
class TweenTest : public EngineTest {
protected:
    GameObject* go = GameObject::Create("icon");
    Owner* owner = GameObject::Create("owner")->AddComponent<Owner>();
    Transform* t = go->transform();

    // Takes a length of time, while RunTo takes a clock reading. Tests that mix tweens with
    // different start times use RunTo so that errors do not add up.
    void Run(double seconds) { eng.RunFor(seconds, kFrame); }
    /// Runs whole frames until the unscaled clock reads `at`.
    void RunTo(double at) {
        while (Time::unscaledTime() + kFrame / 2 < at) eng.Step(kFrame);
    }
};
}  // namespace

TEST_F(TweenTest, CompletionArrivesByNameOnceWithItsTable) {
    Tween::MoveTo(go, {.position = Vector3(100, 50, 0),
                       .time = 1.0f,
                       .ease = EaseType::EaseInBack,
                       .onComplete = "OnMoveComplete",
                       .onCompleteTarget = owner->gameObject(),
                       .onCompleteParams = TweenParams{{"item", go}}});
    Run(0.5);
    EXPECT_LT(t->position().x, 0.0f);  // easeInBack first backs away
    EXPECT_TRUE(owner->arrived.empty());
    // The total is now 1.05 s, a few frames beyond the 1 s tween, so the completion is due
    // whichever frame it falls in.
    Run(0.55);
    ASSERT_EQ(owner->arrived.size(), 1u);
    EXPECT_EQ(owner->arrived[0], go);
    // Exact equality is intended: the last frame must land on the target itself, not on a rounded
    // curve value.
    EXPECT_EQ(t->position(), Vector3(100, 50, 0));
    // Two more seconds would expose a completion that fires again or a tween left in the list.
    Run(2.0);
    EXPECT_EQ(owner->arrived.size(), 1u);
    EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, AZeroLengthTweenLandsInItsFirstFrame) {
    Tween::ScaleTo(go, {.scale = Vector3(2, 2, 2), .time = 0, .onComplete = "OnHide", .onCompleteTarget = owner->gameObject(),
                        .onCompleteParams = true});
    EXPECT_EQ(t->localScale(), Vector3::one());  // nothing happens in the frame it was made
    eng.Step(kFrame);
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    // The bare `true` given as the parameter arrives as the bool argument of OnHide.
    EXPECT_EQ(owner->hides, std::vector<bool>{true});
}

TEST_F(TweenTest, ANewTweenOnTheSamePropertyTakesItOver) {
    // The countdown: shrink over 5 s, snap back with a 0 s tween after 1 s, shrink again.
    Tween::ScaleTo(go, Vector3::zero(), 5.0f);
    Tween::MoveTo(go, Vector3(10, 0, 0), 5.0f);  // another property: untouched
    Run(1.0);
    EXPECT_LT(t->localScale().x, 1.0f);
    Tween::ScaleTo(go, Vector3::one(), 0.0f);
    eng.Step(kFrame);
    EXPECT_EQ(t->localScale(), Vector3::one());
    // Ten more frames give a surviving shrink the chance to write a value below 1.
    Run(0.1);
    EXPECT_EQ(t->localScale(), Vector3::one());  // the 5 s shrink is gone, not pulling back
    EXPECT_EQ(Tween::Count(go), 1);              // only the move is left
    Tween::ScaleTo(go, {.scale = Vector3::zero(), .time = 5.0f, .ease = EaseType::Linear});
    // Linear from 1 to 0 over 5 s, so 2.5 s leaves 0.5.
    Run(2.5);
    EXPECT_NEAR(t->localScale().x, 0.5f, 0.01f);
    // By now about 8.6 s have passed, so the 5 s move has ended on its target although the scale
    // tweens replaced one another meanwhile.
    Run(5.0);
    EXPECT_EQ(t->position(), Vector3(10, 0, 0));
}

// Three tweens share one property without cancelling each other when made, because a delayed tween
// takes over only once its delay has run out.
TEST_F(TweenTest, DelayedTweensPlayInTurnOnOneProperty) {
    // The turn banner: pop to 1.3, settle to 1 after 0.2 s, vanish after 1.5 s.
    Tween::ScaleTo(go, {.scale = Vector3(1.3f, 1.3f, 1.3f), .time = 0.3f, .ease = EaseType::EaseOutCubic});
    Tween::ScaleTo(go, {.scale = Vector3::one(), .time = 0.2f, .delay = 0.2f});
    Tween::ScaleTo(go, {.scale = Vector3::zero(), .time = 0.2f, .delay = 1.5f});
    // With the scale at 0, the pop grows from nothing. At 0.15 s it is half done, where
    // easeOutCubic gives 0.875, so it has reached about 1.3 * 0.875 = 1.14.
    t->SetLocalScale(Vector3::zero());
    // Tweens still waiting out their delay are counted too.
    EXPECT_EQ(Tween::Count(go), 3);
    RunTo(0.15);
    EXPECT_GT(t->localScale().x, 1.0f);  // popping
    // The settle runs from 0.2 to 0.4 s, so at 0.5 s only the vanish is left, still waiting.
    RunTo(0.5);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);  // settled; the pop was taken over at 0.2 s
    EXPECT_EQ(Tween::Count(go), 1);
    // The vanish is due to start here, so the scale must still be 1. It ends at 1.7 s, just before
    // the next check.
    RunTo(1.5);
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
    RunTo(1.75);
    EXPECT_EQ(t->localScale(), Vector3::zero());
    EXPECT_EQ(Tween::Count(go), 0);
}

TEST_F(TweenTest, PingPongRunsBackAndForthAndNeverCompletes) {
    Tween::ScaleTo(go, {.scale = Vector3(1.35f, 1.35f, 1.35f), .time = 0.8f, .ease = EaseType::Linear,
                        .loop = LoopType::PingPong, .onComplete = "Done", .onCompleteTarget = owner->gameObject()});
    struct Sample {
        double at;
        float scale;
    };
    // One leg lasts 0.8 s and covers 0.35. At 0.4 s half a leg gives 1 + 0.175 = 1.175, and 5.2 s
    // is six and a half legs, which is half way out again.
    const Sample samples[] = {{0.4, 1.175f}, {0.8, 1.35f}, {1.2, 1.175f}, {1.6, 1.0f}, {2.4, 1.35f},
                              {3.2, 1.0f},   {4.0, 1.35f}, {4.8, 1.0f},   {5.2, 1.175f}};
    // A single frame moves the scale by about 0.0044, so the 0.002 tolerance would reveal a drift
    // of one frame even after several turns.
    for (const auto& s : samples) {
        RunTo(s.at);
        EXPECT_NEAR(t->localScale().x, s.scale, 0.002f) << "at " << s.at;
    }
    EXPECT_EQ(owner->plain, 0);
    EXPECT_EQ(Tween::Count(go), 1);
    // Stopping leaves the scale where it is, without jumping to either end and without calling the
    // completion.
    Tween::Stop(go);
    Vector3 held = t->localScale();
    Run(1.0);
    EXPECT_EQ(t->localScale(), held);
    EXPECT_EQ(owner->plain, 0);
}

// The amount is in whole turns, so 1 means 360 degrees, and the speed is in degrees per second.
TEST_F(TweenTest, RotateByAtASpeedLoopsAboutZ) {
    Tween::RotateBy(go, {.amount = Vector3(0, 0, 1), .speed = 30.0f, .ease = EaseType::Linear, .loop = LoopType::Loop,
                         .isLocal = true});
    RunTo(3.0);  // one turn takes 360 / 30 = 12 s
    EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 0.05f);
    // 15 s is one full turn plus 3 s, which gives 90 degrees again.
    RunTo(15.0);
    EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 0.05f);
    // A full turn back in 4 s is 90 degrees per second, so one second undoes the 90 degrees.
    Tween::RotateBy(go, {.amount = Vector3(0, 0, -1), .time = 4.0f, .ease = EaseType::Linear, .isLocal = true});
    RunTo(16.0);  // the new one took over: a quarter turn back from 90
    EXPECT_NEAR(t->localEulerAngles().z, 0.0f, 0.05f);
}

TEST_F(TweenTest, GameTimeFreezesTweensUnlessTheyIgnoreTheTimeScale) {
    GameObject* other = GameObject::Create("other");
    Tween::MoveTo(go, {.position = Vector3(1, 0, 0), .time = 1.0f, .ease = EaseType::Linear});
    Tween::MoveTo(other, {.position = Vector3(1, 0, 0), .time = 1.0f, .ease = EaseType::Linear, .ignoreTimeScale = true});
    // RunTo reads the unscaled clock, which is why it still gets through the stretch where the
    // time scale is 0.
    RunTo(0.5);
    Time::SetTimeScale(0);
    RunTo(0.75);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    EXPECT_NEAR(other->transform()->position().x, 0.75f, 1e-3f);
    Time::SetTimeScale(1);
    // The frozen tween goes on from 0.5 without catching up the lost quarter second, so another
    // 0.25 s brings it to 0.75.
    RunTo(1.0);
    EXPECT_NEAR(t->position().x, 0.75f, 1e-3f);
}

TEST_F(TweenTest, HiddenObjectsWaitAndDestroyedOnesLoseTheirTweens) {
    Tween::MoveTo(go, {.position = Vector3(1, 0, 0), .time = 1.0f, .ease = EaseType::Linear});
    RunTo(0.5);
    go->SetActive(false);
    // The object stays hidden for two seconds, twice the length of the tween. None of that counts,
    // so 0.25 s after it is shown again the move stands at 0.75.
    RunTo(2.5);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-3f);
    go->SetActive(true);
    RunTo(2.75);
    EXPECT_NEAR(t->position().x, 0.75f, 1e-3f);

    GameObject* doomed = GameObject::Create("doomed");
    Tween::ScaleTo(doomed, {.scale = Vector3::zero(), .time = 0.5f, .onComplete = "Done",
                            .onCompleteTarget = owner->gameObject()});
    Run(0.1);
    // The tween has 0.4 s left. The owner is still alive to receive "Done", so a count of 0 shows
    // that the completion was dropped with the object.
    Object::Destroy(doomed);
    Run(1.0);  // AddressSanitizer watches the freed object
    EXPECT_EQ(owner->plain, 0);
}

TEST_F(TweenTest, StopReachesChildrenWhenAsked) {
    GameObject* child = GameObject::Create("child", t);
    for (GameObject* o : {go, child}) Tween::MoveTo(o, Vector3(5, 5, 5), 1.0f);
    Tween::Stop(go);
    EXPECT_EQ(Tween::Count(go), 0);
    EXPECT_EQ(Tween::Count(child), 1);
    // The child still has its first tween, so giving `go` a new one leaves both with something to
    // stop.
    Tween::MoveTo(go, Vector3(5, 5, 5), 1.0f);
    Tween::Stop(go, true);
    EXPECT_EQ(Tween::Count(go) + Tween::Count(child), 0);
}

TEST_F(TweenTest, FadesReachEveryColourHolderBelow) {
    auto* image = go->AddComponent<Image>();
    image->SetColor(Color(1, 0, 0, 1));
    GameObject* child = GameObject::Create("child", t);
    auto* sprite = child->AddComponent<SpriteRenderer>();
    auto* light = child->AddComponent<Light>();
    auto* mesh = child->AddComponent<MeshRenderer>();
    mesh->SetSharedMaterial(std::make_shared<Material>("shared"));

    Tween::FadeTo(go, {.alpha = 0.0f, .time = 0.5f, .ease = EaseType::Linear});
    // One frame changes the alpha by 0.02, so the tolerance allows for being one frame off.
    Run(0.25);
    EXPECT_NEAR(image->color().a, 0.5f, 0.021f);
    EXPECT_EQ(image->color().r, 1.0f);  // only the alpha fades
    Run(0.3);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0));
    EXPECT_EQ(sprite->color().a, 0.0f);
    EXPECT_EQ(light->color().a, 0.0f);
    EXPECT_EQ(mesh->material()->color().a, 0.0f);
    EXPECT_EQ(mesh->sharedMaterial()->color().a, 1.0f);  // the renderer's own copy changed

    // The fade above reached the child by default. With `includeChildren` off, the image returns
    // to white while the sprite below keeps its alpha of 0.
    Tween::ColorTo(go, {.color = Color::white(), .time = 0.5f, .includeChildren = false});
    Run(0.6);
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_EQ(sprite->color().a, 0.0f);
}

TEST_F(TweenTest, ValuesRunThroughTheUpdateMethod) {
    // No callback target is given, so "OnValue" is looked up on the tweened object, which here is
    // the owner's.
    Tween::ValueTo(owner->gameObject(), 0.0f, 10.0f, {.time = 0.1f, .ease = EaseType::Linear, .onUpdate = "OnValue"});
    Run(0.2);
    // 0.1 s is about ten frames, each adding 1. This must be an ASSERT, because `front` and `back`
    // on an empty vector are undefined.
    ASSERT_GE(owner->values.size(), 9u);
    EXPECT_NEAR(owner->values.front(), 1.0f, 0.01f);
    EXPECT_EQ(owner->values.back(), 10.0f);
    EXPECT_TRUE(std::is_sorted(owner->values.begin(), owner->values.end()));
}

TEST_F(TweenTest, LocalMovesAndShortRotations) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({100, 0, 0});
    // Passing false keeps the local position, so the icon moves with its parent to world x = 100.
    t->SetParent(parent->transform(), false);
    Tween::MoveBy(go, {.amount = Vector3(0, -415, 0), .time = 0.5f, .ease = EaseType::EaseOutBack, .isLocal = true,
                       .onComplete = "OnHide", .onCompleteTarget = owner->gameObject(), .onCompleteParams = false});
    Tween::RotateTo(go, {.rotation = Vector3(0, 0, 350), .time = 0.5f, .ease = EaseType::Linear});
    Run(0.25);
    // easeOutBack is at about 1.088 half way, so y has already overshot to around -451.
    EXPECT_LT(t->localPosition().y, -415.0f * 0.5f);
    float z = t->eulerAngles().z;
    EXPECT_TRUE(z > 354.0f && z < 356.0f) << z;  // 0 to 350 goes the short way, through 355
    Run(0.3);
    EXPECT_EQ(t->localPosition(), Vector3(0, -415, 0));
    EXPECT_EQ(t->position(), Vector3(100, -415, 0));
    EXPECT_EQ(owner->hides, std::vector<bool>{false});
}

// Tween and wait start together and last equally long. The routine must see the final position, so
// the tween's last write has to come before the resume.
TEST_F(TweenTest, ATweenFinishesBeforeARoutineWaitingAsLongResumes) {
    struct Mover : Component {
        Vector3 seen;
        Routine Fly(GameObject* icon) {
            Tween::MoveTo(icon, Vector3(3, 0, 0), 1.0f);
            co_await WaitForSeconds{1.0f};
            seen = icon->transform()->position();
        }
    };
    auto* m = GameObject::Create("mover")->AddComponent<Mover>();
    m->StartCoroutine(m->Fly(go));
    Run(1.2);
    EXPECT_EQ(m->seen, Vector3(3, 0, 0));
}

TEST_F(TweenTest, PunchShakesAndComesBack) {
    Tween::PunchScale(go, {.amount = Vector3(0.5f, 0.5f, 0), .time = 0.5f});
    float biggest = 0;
    // 60 frames are 0.6 s, enough to outlast the 0.5 s punch, so the scale must be exactly back at
    // 1.
    for (int i = 0; i < 60; ++i) {
        eng.Step(kFrame);
        biggest = std::max(biggest, std::fabs(t->localScale().x - 1.0f));
    }
    EXPECT_GT(biggest, 0.2f);
    EXPECT_EQ(t->localScale(), Vector3::one());
}

// Each of the four bad calls logs one error and starts nothing: no target value, zero speed, no
// object, and ends of different types.
TEST_F(TweenTest, BadTablesAndMissingMethodsAreErrors) {
    Tween::MoveTo(go, {.time = 1.0f});  // no position
    Tween::MoveTo(go, {.position = Vector3(1, 1, 1), .speed = 0.0f});
    Tween::MoveTo(nullptr, Vector3(1, 1, 1), 1.0f);
    Tween::ValueTo(go, 0.0f, Vector3(1, 1, 1), {});
    EXPECT_EQ(Tween::Count(go), 0);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 4u);

    log.Clear();
    // The zero duration makes the tween complete in the single step below, which is when the
    // missing method matters.
    Tween::MoveTo(go, {.position = Vector3(1, 1, 1), .time = 0, .onComplete = "NoSuchMethod"});
    eng.Step(kFrame);
    EXPECT_TRUE(log.Contains("NoSuchMethod"));
}

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShapes) {
    // The loop relies on EaseInOutElastic being the last enumerator; one added after it would go
    // untested.
    for (int i = 0; i <= static_cast<int>(EaseType::EaseInOutElastic); ++i) {
        auto e = static_cast<EaseType>(i);
        EXPECT_EQ(Ease::Evaluate(e, 0), 0.0f) << Ease::Name(e);
        EXPECT_EQ(Ease::Evaluate(e, 1), 1.0f) << Ease::Name(e);
        // Close to the end the curve must already be near 1, which catches one that only jumps
        // there at t = 1.
        EXPECT_NEAR(Ease::Evaluate(e, 0.999f), 1.0f, 0.08f) << Ease::Name(e);
        EXPECT_EQ(Ease::Parse(Ease::Name(e)), e);
    }
    struct Case {
        const char* name;
        float t, value;
    };
    // Worked by hand: easeOutCubic is 1 - 0.5^3 = 0.875, easeOutExpo is 1 - 2^-5 = 0.96875, and
    // easeInOutQuad is 2 * 0.25^2 = 0.125. The two Back values mirror each other around 0.5.
    const Case cases[] = {
        {"linear", 0.5f, 0.5f},           {"easeOutCubic", 0.5f, 0.875f},   {"easeInBack", 0.5f, -0.0876975f},
        {"easeOutBack", 0.5f, 1.0876975f}, {"easeOutExpo", 0.5f, 0.96875f}, {"easeInOutQuad", 0.25f, 0.125f},
        {"easeOutBounce", 1 / 2.75f, 1.0f},
    };
    for (const auto& c : cases) {
        auto e = Ease::Parse(c.name);
        // The result is dereferenced on the next line, so an unknown name has to end the test
        // here.
        ASSERT_TRUE(e) << c.name;
        EXPECT_NEAR(Ease::Evaluate(*e, c.t), c.value, 1e-5f) << c.name;
    }
    EXPECT_EQ(Ease::kDefault, EaseType::EaseOutExpo);
    // A misspelt name and one with the wrong capital both give no result, so parsing is
    // case-sensitive.
    EXPECT_FALSE(Ease::Parse("easeInBak"));
    EXPECT_FALSE(Ease::Parse("EaseInBack"));
    EXPECT_EQ(Ease::Punch(0), 0.0f);
    EXPECT_EQ(Ease::Punch(1), 0.0f);
}
