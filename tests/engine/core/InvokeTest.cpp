/*
 * Checks calls scheduled on a component by method name: a single delayed call, a repeating one,
 * cancelling by name or altogether, and what IsInvoking reports meanwhile. Names resolve through
 * the BindMethod calls in the component's constructor, and the tests move game time with
 * eng.RunFor.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

using namespace engine;

namespace {
class Caller : public Component {
public:
    int loads = 0, stars = 0;
    Caller() {
        BindMethod("LoadMenu", &Caller::LoadMenu);
        BindMethod("ShowStars", &Caller::ShowStars);
    }
    void LoadMenu() { ++loads; }
    void ShowStars() { ++stars; }
};

class InvokeTest : public EngineTest {
protected:
    Caller* c = GameObject::Create("caller")->AddComponent<Caller>();
};
}  // namespace

TEST_F(InvokeTest, CallsAfterTheDelayOnce) {
    c->Invoke("LoadMenu", 5.0f);
    EXPECT_TRUE(c->IsInvoking("LoadMenu"));
    // 4.9 s stops short of the 5 s delay and the next 0.2 s carries on to 5.1, so frame rounding
    // cannot decide the result.
    eng.RunFor(4.9);
    EXPECT_EQ(c->loads, 0);
    eng.RunFor(0.2);
    EXPECT_EQ(c->loads, 1);
    EXPECT_FALSE(c->IsInvoking("LoadMenu"));
    eng.RunFor(5.0);
    EXPECT_EQ(c->loads, 1);
}

TEST_F(InvokeTest, RepeatsUntilCancelledByName) {
    c->InvokeRepeating("ShowStars", 0.5f, 1.0f);
    c->Invoke("LoadMenu", 10.0f);
    eng.RunFor(3.6);
    EXPECT_EQ(c->stars, 4);  // 0.5, 1.5, 2.5, 3.5
    c->CancelInvoke("ShowStars");
    // LoadMenu, due at 10 s, is still pending: cancelling by name leaves other names alone.
    EXPECT_TRUE(c->IsInvoking());
    eng.RunFor(2.0);
    EXPECT_EQ(c->stars, 4);
    c->CancelInvoke();
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(InvokeTest, GoesOnWhileInactiveAndStopsWhenDestroyed) {
    c->Invoke("LoadMenu", 1.0f);
    c->gameObject()->SetActive(false);
    // Unlike a coroutine, a scheduled call outlives the deactivation of its object.
    eng.RunFor(1.1);
    EXPECT_EQ(c->loads, 1);

    c->gameObject()->SetActive(true);
    auto* d = GameObject::Create("d")->AddComponent<Caller>();
    d->Invoke("LoadMenu", 1.0f);
    Object::Destroy(d->gameObject());
    eng.RunFor(1.5);  // no call on a freed component (ASan watches)
}

TEST_F(InvokeTest, UnknownNameIsAnErrorAndSchedulesNothing) {
    c->Invoke("NoSuchMethod", 0.1f);
    EXPECT_FALSE(c->IsInvoking());
    EXPECT_TRUE(log.Contains("NoSuchMethod"));
}
