/*
 * Exercises calling component methods by name through CallMethod and Invoke, then the order in
 * which the engine runs frame hooks and component callbacks. The by-name tests share a fixture
 * that supplies a fresh Receiver, whose bound methods differ in the parameter they take. The hook
 * and lifecycle tests mostly record events stamped with the frame number, so comparing one list
 * checks both order and timing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "EngineFixture.h"

using namespace engine;

namespace {
using Table = std::map<std::string, std::any>;

// Each bound method leaves its mark in a public field, so a test can tell whether a call got
// through and with what value.
class Receiver : public Component {
public:
    int plain = 0;
    bool lastFlag = false;
    Table lastTable;
    std::any lastAny;
    // Binding in the constructor makes the names callable as soon as AddComponent returns.
    Receiver() {
        BindMethod("Plain", &Receiver::Plain);
        BindMethod("OnMoveComplete", &Receiver::OnMoveComplete);
        BindMethod("OnTable", &Receiver::OnTable);
        BindMethod("OnAnything", &Receiver::OnAnything);
    }
    void Plain() { ++plain; }
    void OnMoveComplete(bool isHide) { lastFlag = isHide; }
    void OnTable(const Table& t) { lastTable = t; }
    // Takes the std::any itself, so the value arrives still wrapped and the test unpacks it.
    void OnAnything(const std::any& a) { lastAny = a; }
};

class CallByNameTest : public EngineTest {
protected:
    // This initialiser runs after the EngineTest base has been built, so the engine exists before
    // the object is created.
    Receiver* r = GameObject::Create("receiver")->AddComponent<Receiver>();
};
}  // namespace

TEST_F(CallByNameTest, CallsWithAndWithoutAnArgument) {
    EXPECT_TRUE(r->CallMethod("Plain"));
    EXPECT_TRUE(r->CallMethod("Plain", std::any(42)));  // a parameterless method ignores the argument
    EXPECT_EQ(r->plain, 2);

    EXPECT_TRUE(r->CallMethod("OnMoveComplete", std::any(true)));
    EXPECT_TRUE(r->lastFlag);

    GameObject* item = GameObject::Create("item");
    EXPECT_TRUE(r->CallMethod("OnTable", std::any(Table{{"item", item}, {"isCups", true}})));
    // any_cast needs the exact stored type, here GameObject*; any other type would throw.
    EXPECT_EQ(std::any_cast<GameObject*>(r->lastTable.at("item")), item);

    EXPECT_TRUE(r->CallMethod("OnAnything", std::any(std::string("x"))));
    EXPECT_EQ(std::any_cast<std::string>(r->lastAny), "x");
    EXPECT_TRUE(r->HasMethod("OnTable"));
    EXPECT_FALSE(r->HasMethod("Missing"));
}

TEST_F(CallByNameTest, WrongOrMissingArgumentsAreErrorsAndCallNothing) {
    struct Case {
        const char* method;
        std::any arg;
        // Tells a call with no argument apart from a call that passes an empty std::any, which arg
        // alone could not express.
        bool withArg;
        const char* logged;
    };
    const Case cases[] = {
        {"Missing", {}, false, "Missing"},
        {"OnMoveComplete", {}, false, "needs an argument"},
        {"OnMoveComplete", std::any(std::string("yes")), true, "cannot take"},
        {"OnTable", std::any(3), true, "cannot take"},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so a message logged by an earlier row cannot satisfy this one; two
        // rows expect the same text.
        log.Clear();
        bool ok = c.withArg ? r->CallMethod(c.method, c.arg) : r->CallMethod(c.method);
        EXPECT_FALSE(ok) << c.method;
        EXPECT_TRUE(log.Contains(c.logged)) << c.method;
    }
    // Both fields still hold their initial values, which shows that no refused call reached its
    // method.
    EXPECT_FALSE(r->lastFlag);
    EXPECT_TRUE(r->lastTable.empty());
}

// Invoke is given only a name and a delay, so the bool has no source. Running for 0.2 s passes the
// 0.1 s delay before the log is read.
TEST_F(CallByNameTest, InvokeOfAMethodThatNeedsAnArgumentReportsIt) {
    r->Invoke("OnMoveComplete", 0.1f);
    eng.RunFor(0.2);
    EXPECT_TRUE(log.Contains("needs an argument"));
}

TEST_F(EngineTest, FrameStartHooksRunBeforeUpdatesWithTheNewTime) {
    struct Reader : Component {
        std::vector<std::string>* out = nullptr;
        void Update() override { out->push_back("update"); }
    };
    std::vector<std::string> order;
    auto* reader = GameObject::Create("reader")->AddComponent<Reader>();
    // Must be set before the first Step, because Update uses the pointer without a null check.
    reader->out = &order;
    int id = eng.AddFrameStartHook([&] { order.push_back("start@" + std::to_string(Time::frameCount())); });
    eng.Step(0.1f);
    eng.Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"start@1", "update", "start@2", "update"}));
    eng.RemoveHook(id);
    eng.Step(0.1f);
    EXPECT_EQ(order.back(), "update");
    // Two frames with the hook gave four entries; the third frame adds only the update.
    EXPECT_EQ(order.size(), 5u);
}

TEST_F(EngineTest, HooksRemovedWhileHooksRunAreSkippedAndAddedOnesRunFromTheNextFrame) {
    std::vector<std::string> order;
    // Declared ahead of the first hook so that its lambda can refer to it. Both ids are read only
    // when the hook runs during Step, by which time they have been assigned.
    int second = 0;
    int first = eng.AddLateFrameHook([&] {
        order.push_back("first@" + std::to_string(Time::frameCount()));
        if (Time::frameCount() == 1) {
            // The hook removes itself and goes on using its captures, so the engine has to keep
            // the running callable alive until it returns. The second hook is still waiting in the
            // same pass and must be skipped, and the added one must wait for frame 2.
            eng.RemoveHook(first);
            eng.RemoveHook(second);
            eng.AddLateFrameHook([&] { order.push_back("added@" + std::to_string(Time::frameCount())); });
        }
    });
    second = eng.AddLateFrameHook([&] { order.push_back("second@" + std::to_string(Time::frameCount())); });
    eng.Step(0.1f);
    eng.Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"first@1", "added@2"}));
}

TEST_F(EngineTest, ComponentsAddedDuringAFrameStartOnTheNextOne) {
    struct Child : Component {
        std::vector<std::string>* out = nullptr;
        void Start() override { out->push_back("child start@" + std::to_string(Time::frameCount())); }
        void Update() override { out->push_back("child update@" + std::to_string(Time::frameCount())); }
    };
    struct Parent : Component {
        std::vector<std::string>* out = nullptr;
        void Update() override {
            if (Time::frameCount() != 1) return;
            // Many at once: the list of behaviours grows (and moves) while the pass walks it.
            for (int i = 0; i < 64; ++i) GameObject::Create("child")->AddComponent<Child>()->out = i == 0 ? out : &spare;
        }
        // Collects the events of the other 63 children, so the compared list holds one child's
        // events while the engine still handles 64 new components.
        std::vector<std::string> spare;
    };
    std::vector<std::string> order;
    GameObject::Create("parent")->AddComponent<Parent>()->out = &order;
    eng.Step(0.1f);
    // The children exist by now, but the one that is watched has neither started nor updated in
    // the frame that created it.
    EXPECT_TRUE(order.empty());
    eng.Step(0.1f);
    EXPECT_EQ(order, (std::vector<std::string>{"child start@2", "child update@2"}));
}
