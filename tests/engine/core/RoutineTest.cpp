/*
 * Covers coroutines run by a component: each starts inside StartCoroutine, runs up to its first
 * wait, and is resumed by later frames once that wait is over. Runner's routines push a word at
 * each stage, so the steps list shows how far they got. The tests cover the kinds of wait,
 * nesting, and the ways a routine ends early: stopped by handle, from inside, by deactivation or
 * destruction of its object, or by an exception.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "EngineFixture.h"

using namespace engine;

namespace {

class Runner : public Component {
public:
    std::vector<std::string> steps;
    bool flag = false;
    Coroutine inner;

    Routine WaitsASecond() {
        steps.push_back("begin");
        co_await WaitForSeconds{1.0f};
        steps.push_back("end");
    }
    Routine ZeroWait() {
        steps.push_back("z0");
        co_await WaitForSeconds{0.0f};
        steps.push_back("z1");
    }
    Routine RealTime() {
        co_await WaitForSecondsRealtime{0.5f};
        steps.push_back("real");
    }
    Routine Until() {
        co_await WaitUntil{[this] { return flag; }};
        steps.push_back("until");
        co_await WaitWhile{[this] { return flag; }};
        steps.push_back("while");
    }
    Routine Child() {
        steps.push_back("child-begin");
        co_await WaitForSeconds{0.5f};
        steps.push_back("child-end");
    }
    Routine Parent() {
        // The child runs at once up to its own first wait, and the parent goes on only after the
        // child has finished.
        co_await Child();
        steps.push_back("parent-after");
    }
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame{};
        }
    }
    Routine StopsItself() {
        steps.push_back("before");
        // Stops the routine that is making this call. The code keeps running up to the next
        // co_await and is not resumed after it.
        StopAllCoroutines();
        co_await NextFrame{};
        steps.push_back("never");
    }
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
};

struct Op : AsyncOperation {
    std::atomic<bool> done{false};
    bool isDone() const override { return done; }
};

class RoutineTest : public EngineTest {
protected:
    Runner* r = GameObject::Create("runner")->AddComponent<Runner>();
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWait) {
    r->StartCoroutine(r->WaitsASecond());
    EXPECT_EQ(r->steps, std::vector<std::string>{"begin"});
    eng.RunFor(0.95);
    EXPECT_EQ(r->steps.size(), 1u);
    eng.RunFor(0.1);
    EXPECT_EQ(r->steps.back(), "end");
}

TEST_F(RoutineTest, ZeroSecondWaitResumesNextFrame) {
    r->StartCoroutine(r->ZeroWait());
    EXPECT_EQ(r->steps.size(), 1u);
    eng.Step(0.016f);
    EXPECT_EQ(r->steps.back(), "z1");
}

TEST_F(RoutineTest, ScaledWaitsStopWithTimeButRealWaitsDoNot) {
    Time::SetTimeScale(0);
    r->StartCoroutine(r->WaitsASecond());
    r->StartCoroutine(r->RealTime());
    // RunFor goes on with game time halted: the 0.5 s real wait ends, while the one-second game
    // wait stays at "begin".
    eng.RunFor(2.0);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin", "real"}));
}

TEST_F(RoutineTest, ConditionsAndNestedRoutines) {
    r->StartCoroutine(r->Until());
    eng.RunFor(0.5);
    EXPECT_TRUE(r->steps.empty());
    r->flag = true;
    eng.Step(0.016f);
    EXPECT_EQ(r->steps, std::vector<std::string>{"until"});
    // The flag was still true after the first wait, so the routine has been held in WaitWhile
    // until now.
    r->flag = false;
    eng.Step(0.016f);
    EXPECT_EQ(r->steps.back(), "while");

    r->steps.clear();
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->steps, std::vector<std::string>{"child-begin"});
    eng.RunFor(0.6);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"child-begin", "child-end", "parent-after"}));
}

TEST_F(RoutineTest, WaitsForAnAsynchronousOperation) {
    auto op = std::make_shared<Op>();
    struct Waiter : Component {
        bool resumed = false;
        // Takes the pointer by value, so the coroutine's frame shares ownership of the operation
        // while it is suspended.
        Routine Wait(std::shared_ptr<AsyncOperation> o) {
            co_await o;
            resumed = true;
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Wait(op));
    eng.RunFor(0.5);
    EXPECT_FALSE(w->resumed);
    op->done = true;
    eng.Step(0.016f);
    EXPECT_TRUE(w->resumed);
}

TEST_F(RoutineTest, StopByHandleAllAndFromInside) {
    Coroutine c = r->StartCoroutine(r->Forever());
    eng.Step(0.016f);
    EXPECT_TRUE(c.running());
    r->StopCoroutine(c);
    // The handle reads as stopped right away, without waiting for a frame.
    EXPECT_FALSE(c.running());
    auto ticks = r->steps.size();
    eng.RunFor(0.1);
    EXPECT_EQ(r->steps.size(), ticks);

    r->steps.clear();
    r->StartCoroutine(r->StopsItself());
    eng.RunFor(0.1);
    EXPECT_EQ(r->steps, std::vector<std::string>{"before"});
}

TEST_F(RoutineTest, DiesWithItsObject) {
    r->StartCoroutine(r->Forever());
    // Switching off ends the routine for good and switching on does not resume it, so the one
    // "tick" comes from StartCoroutine itself.
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    eng.RunFor(0.1);
    EXPECT_EQ(r->steps, std::vector<std::string>{"tick"});

    auto* other = GameObject::Create("o")->AddComponent<Runner>();
    other->StartCoroutine(other->Forever());
    Object::Destroy(other->gameObject());
    eng.RunFor(0.1);  // the frame is freed without touching it again (ASan watches)

    r->gameObject()->SetActive(false);
    // A start on an inactive object is refused: the handle tests false and the reason is logged.
    EXPECT_FALSE(r->StartCoroutine(r->Forever()));
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    Coroutine bad = r->StartCoroutine(r->Throws());
    r->StartCoroutine(r->Forever());
    eng.RunFor(0.1);
    EXPECT_FALSE(bad.running());
    EXPECT_TRUE(log.Contains("routine failed"));
    // One tick comes from the start and at least three more from later frames, so the failing
    // routine did not stop its neighbour.
    EXPECT_GT(r->steps.size(), 3u);
}
