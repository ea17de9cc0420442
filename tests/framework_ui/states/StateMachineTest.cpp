/*
 * Checks a state machine whose states are components on one scene object, with one current state
 * and a list of side commands beside it. Applying a state ends the current one quietly, while a
 * state that finishes by itself ends the side commands and is passed to the container's Next. Host
 * only records those calls; StateFlow answers them by picking the next state from its rules.
 * States start in a later frame than the one they are applied in, so the tests call Frame before
 * finishing a state.
 */
#include "framework_ui/states/StateMachine.h"

#include <string>
#include <vector>

#include "framework_ui/FrameworkFixture.h"
#include "framework_ui/states/ApplyStateInCommand.h"
#include "framework_ui/states/StateFlow.h"

using namespace OrvaneGames::Core;
using OrvaneGames::Commands::ApplyStateInCommand;
using engine::ComponentType;
using engine::GameObject;

namespace {

/// A container on its own object that records every Next call.
class Host : public IStateMachineContainer {
public:
    Host() : object(GameObject::Create("machine")) {}
    // Applies no follow-up state, so after a state finishes by itself the machine is left with
    // none.
    void Next(StateCommand<>* previousState) override { finished.push_back(previousState); }
    GameObject* SceneObject() override { return object; }
    GameObject* object;
    std::vector<StateCommand<>*> finished;
};

/// A state the test finishes from outside.
class Step : public StateCommand<Host> {
public:
    void Finish(bool success) { FinishCommand(success); }
    Args received;
    bool started = false;

protected:
    void OnStart(const Args& args) override {
        started = true;
        // Keeps the arguments so a test can check what the machine passed on; they are only there
        // once a frame has started the state.
        received = args;
    }
};
// The empty subclasses exist for their distinct types, since states are applied, and rules
// matched, by type.
class Intro : public Step {};
class Play : public Step {};
class Retry : public Step {};
class Outro : public Step {};
class PlainComponent : public engine::Component {};

class StateMachineTest : public FrameworkTest {
protected:
    // Declared before the machine, which keeps its address, so the host is destroyed after it.
    Host host;
    StateMachine machine{&host};
};

}  // namespace

TEST_F(StateMachineTest, ApplyingAStateTerminatesTheRunningOneWithoutAskingTheContainer) {
    int changes = 0;
    StateMachine* changedWith = nullptr;
    machine.Changed.Add([&](StateMachine* m) { ++changes, changedWith = m; });
    Intro* intro = machine.ApplyState<Intro>({1});
    EXPECT_EQ(machine.State(), intro);
    EXPECT_EQ(intro->StateMachine(), &machine);
    EXPECT_EQ(intro->StatesController(), &host);
    EXPECT_EQ(intro->gameObject(), host.object);
    int outsideResults = 0;
    intro->AsyncToken->AddResponder(Responder<StateCommand<>>([&](StateCommand<>*) { ++outsideResults; }));
    // Starts the state. Without this frame the replacement below would end it with failure instead
    // of success.
    Frame();
    ASSERT_TRUE(intro->started);

    Play* play = machine.ApplyState<Play>();
    EXPECT_EQ(outsideResults, 1) << "a started state is terminated with success";
    EXPECT_TRUE(host.finished.empty()) << "a replaced state does not reach Next";
    EXPECT_EQ(machine.State(), play);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(changedWith, &machine);

    // A state replaced before its start ends with failure.
    bool failed = false;
    // The second callback takes the failure. No frame has run since Play was applied, so it has
    // not started when Outro replaces it.
    play->AsyncToken->AddResponder(Responder<StateCommand<>>([](StateCommand<>*) {}, [&](StateCommand<>*) { failed = true; }));
    machine.ApplyState<Outro>();
    EXPECT_TRUE(failed);
}

TEST_F(StateMachineTest, AStateThatFinishesByItselfStopsTheSideCommandsAndAsksTheContainer) {
    Intro* intro = machine.ApplyState<Intro>();
    Retry* side = machine.Execute<Retry>({std::string("side")});
    Play* failingSide = machine.Execute<Play>();
    EXPECT_EQ(side->StateMachine(), &machine);
    EXPECT_EQ(machine.CommandCount(), 2u);
    Frame();
    failingSide->Finish(false);
    EXPECT_EQ(machine.CommandCount(), 1u) << "a side command that fails leaves the list";

    bool sideSucceeded = false;
    side->AsyncToken->AddResponder(Responder<StateCommand<>>([&](StateCommand<>*) { sideSucceeded = true; }));
    // The state's own outcome does not carry over: Intro fails, yet the side command still ends
    // with success.
    intro->Finish(false);
    EXPECT_TRUE(sideSucceeded) << "the started side command is terminated with success";
    EXPECT_EQ(machine.CommandCount(), 0u);
    EXPECT_EQ(machine.State(), nullptr);
    ASSERT_EQ(host.finished.size(), 1u);
    EXPECT_EQ(host.finished[0], intro);
    EXPECT_EQ(LogCount("State machine does not finished all commands"), 0);

    machine.StopAllCommands();  // nothing to stop: nothing written
    EXPECT_EQ(LogCount("State machine does not finished all commands"), 0);
    intro->Finish(true);  // a late second finish changes nothing
    EXPECT_EQ(host.finished.size(), 1u);
}

TEST_F(StateMachineTest, ATypeThatIsNotAStateIsRefusedAndLeavesNoComponentBehind) {
    machine.ApplyState<Intro>();
    EXPECT_THROW(machine.ApplyState(ComponentType::Of<PlainComponent>(), {}), std::invalid_argument);
    // The running Intro is gone although the new type was refused, so a caller who catches this
    // exception is left without a current state.
    EXPECT_EQ(machine.State(), nullptr);
    EXPECT_THROW(machine.Execute(ComponentType::Of<PlainComponent>(), {}), std::invalid_argument);
    // Gives a removal that is put off until the frame runs the chance to happen before the
    // component is looked for.
    Frame();
    EXPECT_EQ(host.object->GetComponent<PlainComponent>(), nullptr);
}

namespace {
/// A state flow over the test's machine: the flow is the machine's container, the host its outer one.
class FlowTest : public FrameworkTest {
protected:
    Host host;
    // Flow and machine each need the other's address, so the flow starts without a machine and
    // gets it in the test.
    StateFlow flow{&host, nullptr};
};
}  // namespace

TEST_F(FlowTest, RulesChooseTheNextStateByExactTypeAndOutcome) {
    StateMachine machine(&flow);
    // Assigning into the existing object keeps its address, which the machine already holds. It
    // has to come before the rules are added, because the assignment replaces the whole flow.
    flow = StateFlow(&host, &machine);
    flow.Add({ComponentType::Of<Intro>(), ComponentType::Of<Play>()});
    // The types are the current state, the next one on success and the next one on failure. The
    // Intro rule above names no failure state, so a failing Intro goes to Play too.
    flow.Add({ComponentType::Of<Play>(), ComponentType::Of<Outro>(), ComponentType::Of<Retry>()});
    // The first matching rule wins. If this one were used, a failing Play would lead to Intro and
    // the second case below would not see Retry.
    flow.Add({ComponentType::Of<Play>(), ComponentType::Of<Intro>()});  // shadowed by the rule before
    EXPECT_EQ(flow.SceneObject(), host.object);

    struct Case {
        const char* name;
        bool success;
        // The type of void stands for no next state.
        std::type_index expected;
    };
    // Each row: the current state finishes with the outcome; the flow applies the expected state.
    std::vector<Case> cases{{"intro fails", false, typeid(Play)},
                            {"play fails", false, typeid(Retry)},
                            {"retry has no rule", true, typeid(void)}};
    // The cases form one chain: Intro fails and gives Play, Play fails and gives Retry, Retry has
    // no rule and leaves the machine empty.
    machine.ApplyState<Intro>();
    for (const Case& c : cases) {
        Frame();
        auto* current = dynamic_cast<Step*>(machine.State());
        ASSERT_NE(current, nullptr) << c.name;
        current->Finish(c.success);
        if (c.expected == typeid(void)) {
            EXPECT_EQ(machine.State(), nullptr) << c.name;
            continue;
        }
        ASSERT_NE(machine.State(), nullptr) << c.name;
        EXPECT_EQ(std::type_index(typeid(*machine.State())), c.expected) << c.name;
        auto* next = dynamic_cast<Step*>(machine.State());
        Frame();
        ASSERT_EQ(next->received.size(), 1u) << c.name;
        // The any_cast needs the exact stored type, so the flow has to pass the container as an
        // IStateMachineContainer pointer; a stored Host pointer would throw.
        EXPECT_EQ(std::any_cast<IStateMachineContainer*>(next->received[0]), &host) << "the outer container";
    }

    // Play succeeding goes to Outro; a derived type of Play would not match the Play rule.
    machine.ApplyState<Play>();
    Frame();
    static_cast<Step*>(machine.State())->Finish(true);
    EXPECT_EQ(std::type_index(typeid(*machine.State())), std::type_index(typeid(Outro)));
    flow.Next(nullptr);  // nothing without a previous state
}

TEST_F(StateMachineTest, ApplyStateInCommandSwitchesOnTheFirstFramePastItsDelay) {
    Intro* intro = machine.ApplyState<Intro>();
    // The arguments are the machine to switch, the type to apply and the delay in seconds.
    machine.Execute<ApplyStateInCommand>({&machine, &ComponentType::Of<Play>(), 0.0f});
    Frame();  // the side command starts and arms its schedule in this frame
    EXPECT_EQ(machine.State(), intro) << "a delay of 0 does not switch within the frame of its start";
    Frame();
    ASSERT_NE(machine.State(), nullptr);
    EXPECT_EQ(std::type_index(typeid(*machine.State())), std::type_index(typeid(Play)));
    EXPECT_EQ(machine.CommandCount(), 0u) << "the switch stopped the delayed command with the other side commands";
    EXPECT_TRUE(host.finished.empty());

    // As the current state, with a delay: the switch terminates it first.
    machine.ApplyState<ApplyStateInCommand>({&machine, &ComponentType::Of<Outro>(), 0.1f});
    // A delay of 0.1 s is 6 frames at 60 per second: after 3 the command is still current, after 8
    // in all the switch has happened.
    Frame(3);
    EXPECT_EQ(std::type_index(typeid(*machine.State())), std::type_index(typeid(ApplyStateInCommand)));
    Frame(5);
    EXPECT_EQ(std::type_index(typeid(*machine.State())), std::type_index(typeid(Outro)));
    Frame();
}

TEST_F(StateMachineTest, AdapterHandsTheSourceStateToItsRespondersAsTheDestinationType) {
    Intro* intro = machine.ApplyState<Intro>();
    AsyncTokenAdapter<StateCommand<>, Step> adapter(intro);
    Step* seen = nullptr;
    // The responder takes a Step although the source reports a StateCommand<>; the adapter does
    // the conversion, and the pointer still refers to the same object.
    adapter.AddResponder(Responder<Step>([&](Step* s) { seen = s; }));
    Frame();
    intro->Finish(true);
    EXPECT_EQ(seen, intro);
}
