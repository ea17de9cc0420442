/*
 * Follows commands through their life in a headless engine: Execute or ExecuteOn attaches the
 * component, the next frame runs its body, finishing it fires the responders on its AsyncToken,
 * and a later frame removes it. Because starting and removal happen inside Frame, the tests place
 * their checks carefully between frames; a raw command pointer is read only while the component
 * still exists. Probe counts the hooks called on it, while the smaller command types exist for
 * their attributes. Probe::totalReleases and triggerJournal outlive a single test, so the tests
 * that read them reset them first.
 */
#include "framework_ui/commands/MonoCommand.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "framework_ui/FrameworkFixture.h"
#include "framework_ui/commands/SceneCommandHost.h"

using namespace OrvaneGames::Core;
using engine::GameObject;

namespace {

/// Records what the framework does to it; the test finishes it from outside.
class Probe : public MonoCommand<Probe> {
public:
    Args received;
    // Static, so that the count can still be read after the probe itself has been deleted. It adds
    // up over all probes and tests, which is why readers set it to 0 first.
    static inline int totalReleases = 0;
    int bodies = 0, releases = 0, updates = 0, scheduled = 0, holds = 0;
    // A negative value means that the body arms no schedule; 0 would already arm one.
    float scheduleIn = -1;
    // Set these after ExecuteOn and before the hook in question runs. For the body that means
    // before the first Frame.
    bool throwInBody = false, throwInRelease = false;

    void Finish(bool success) { FinishCommand(success); }

protected:
    // The counter goes up and the arguments are copied before the throw, so a failing body still
    // shows that it was entered. The false passed to ScheduleUpdate asks for a single shot, not a
    // repeating one.
    void OnStart(const Args& args) override {
        ++bodies;
        received = args;
        if (throwInBody) throw std::runtime_error("body failed");
        if (scheduleIn >= 0) ScheduleUpdate(scheduleIn, false);
    }
    // Counts before throwing, so a release that fails is still seen as attempted.
    void OnReleaseResources() override {
        ++releases;
        ++totalReleases;
        if (throwInRelease) throw std::runtime_error("release failed");
    }
    void OnUpdate() override { ++updates; }
    void OnScheduledUpdate() override { ++scheduled; }
    void OnHold() override { ++holds; }
};

class Reused : public MonoCommand<Reused> {
protected:
    void OnStart(const Args&) override {}
};
// This attribute makes Execute hand back a live instance instead of creating a second one. The
// void argument stands where DerivedScope names the base type whose attributes it inherits.
VQ_TYPE_ATTRIBUTES(Reused, void, Attr<SingletoneAttribute>())

class SceneBound : public MonoCommand<SceneBound> {
protected:
    void OnStart(const Args&) override {}
};
VQ_TYPE_ATTRIBUTES(SceneBound, void, Attr<MonoCommandScopeSceneAttribute>())

/// Scene scope declared first, application scope last: the last one read wins.
class TwoScopes : public MonoCommand<TwoScopes> {
protected:
    void OnStart(const Args&) override {}
};
VQ_TYPE_ATTRIBUTES(TwoScopes, void, Attr<MonoCommandScopeSceneAttribute>(), Attr<MonoCommandScopeApplicationAttribute>())

/// Its own application scope is read before the inherited scene scope, which therefore wins.
class DerivedScope : public SceneBound {};
VQ_TYPE_ATTRIBUTES(DerivedScope, SceneBound, Attr<MonoCommandScopeApplicationAttribute>())

std::vector<std::string> triggerJournal;

// Writes one entry per call in the form tag, argument count, state, for example "first:2:running".
// The state shows whether the command was still running when the trigger was called.
class RecordingTrigger : public MonoCommandTriggerAttribute {
public:
    explicit RecordingTrigger(std::string tag) : tag(std::move(tag)) {}
    void OnCommandStart(MonoCommand<>* command, const Args& args) const override {
        triggerJournal.push_back(tag + ":" + std::to_string(args.size()) + ":" +
                                 (command->IsRunning() ? "running" : "finished"));
    }
    std::string tag;
};
class ThrowingTrigger : public MonoCommandTriggerAttribute {
public:
    void OnCommandStart(MonoCommand<>*, const Args&) const override { throw std::runtime_error("trigger"); }
};

class Triggered : public MonoCommand<Triggered> {
protected:
    // Journalled too, so that the order of body and triggers can be read from one list.
    void OnStart(const Args&) override { triggerJournal.push_back("body"); }
};
// The throwing trigger stands between the two recorders: a "third" entry in the journal proves
// that the failure did not break the chain.
VQ_TYPE_ATTRIBUTES(Triggered, void, Attr<RecordingTrigger>("first"), Attr<ThrowingTrigger>(),
                   Attr<RecordingTrigger>("third"), Attr<AnimationTriggerAttribute>("Open"))

class NotACommand : public engine::Component {};

// Counts how a token fired and remembers which command it passed. The callbacks capture this, so
// an Outcome must stay where it is and outlive any firing of the token it was added to.
struct Outcome {
    int results = 0, faults = 0;
    Probe* subject = nullptr;
    Responder<Probe> Both() {
        return Responder<Probe>([this](Probe* p) { ++results, subject = p; }, [this](Probe* p) { ++faults, subject = p; });
    }
    // Has no fault callback, which lets a test check that a failure passes such a responder by.
    Responder<Probe> ResultOnly() {
        return Responder<Probe>([this](Probe* p) { ++results, subject = p; });
    }
};

class CommandTest : public FrameworkTest {};

}  // namespace

TEST_F(CommandTest, ExecuteWithoutScopeRunsOnItsOwnObjectUnderTheRootAndTakesItAlongWhenDone) {
    Probe* probe = MonoCommand<>::Execute<Probe>({7, std::string("x")});
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->Scope, CommandScope::Application);
    // Fetched while the command is alive, because the probe pointer is of no use once the command
    // has been removed.
    GameObject* host = probe->gameObject();
    EXPECT_EQ(host->name, "Probe");
    EXPECT_EQ(host->transform()->parent()->gameObject()->name, "Orvane Games");
    EXPECT_EQ(probe->bodies, 0) << "the body runs when the engine starts the component, not inside Execute";
    EXPECT_FALSE(probe->IsRunning());

    Outcome outcome;
    probe->AsyncToken->AddResponder(outcome.Both());
    Frame();
    ASSERT_EQ(probe->bodies, 1);
    ASSERT_EQ(probe->received.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(probe->received[0]), 7);
    EXPECT_TRUE(probe->IsRunning());
    EXPECT_EQ(LogCount("Executing command Probe"), 1);

    // Responders and the release hook run inside this call, so their effects are checked without a
    // frame in between.
    probe->Finish(true);
    EXPECT_EQ(outcome.results, 1);
    EXPECT_EQ(outcome.faults, 0);
    EXPECT_EQ(outcome.subject, probe);
    EXPECT_TRUE(probe->FinishedWithSuccess());
    EXPECT_EQ(probe->releases, 1);
    // A Ref turns false when its object is destroyed, whereas the raw pointer would dangle. It has
    // to be taken before the frame that removes the host.
    engine::Ref<GameObject> hostRef(host);
    Frame();
    EXPECT_FALSE(hostRef) << "an application-scope command takes its host object with it";
    EXPECT_NE(GameObject::Find("Orvane Games"), nullptr);
}

TEST_F(CommandTest, ExecuteOnRemovesOnlyItselfAndReportsFailureToFaultCallbacksOnly) {
    GameObject* target = GameObject::Create("target");
    Probe* probe = MonoCommand<>::ExecuteOn<Probe>(target, {1});
    EXPECT_EQ(probe->Scope, CommandScope::SceneObject);
    Outcome both, resultOnly;
    probe->AsyncToken->AddResponder(both.Both());
    probe->AsyncToken->AddResponder(resultOnly.ResultOnly());
    Frame();
    probe->Finish(false);
    // The token has fired and the outcome is fixed, so success cannot replace the earlier failure.
    // Only the log line is written again.
    probe->Finish(true);  // a command finishes once
    EXPECT_EQ(both.faults, 1);
    EXPECT_EQ(both.results, 0);
    EXPECT_EQ(resultOnly.results + resultOnly.faults, 0) << "a responder without fault callback is skipped";
    EXPECT_FALSE(probe->FinishedWithSuccess());
    EXPECT_EQ(LogCount("FinishCommand"), 2) << "every call writes the engine line";

    Outcome late;
    probe->AsyncToken->AddResponder(late.Both());  // added after the token fired: never called
    engine::Ref<Probe> ref(probe);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(target->GetComponent<Probe>(), nullptr);
    EXPECT_NE(GameObject::Find("target"), nullptr) << "the host object stays";
    EXPECT_EQ(late.results + late.faults, 0);
}

// The same call has two outcomes: before the first frame the body has not run and the responder
// sees a fault, afterwards it sees a result.
TEST_F(CommandTest, TerminateFinishesWithSuccessOnlyOnceTheBodyHasStarted) {
    GameObject* target = GameObject::Create("target");
    Probe* early = MonoCommand<>::ExecuteOn<Probe>(target);
    Outcome earlyOutcome;
    early->AsyncToken->AddResponder(earlyOutcome.Both());
    early->Terminate();
    EXPECT_EQ(earlyOutcome.faults, 1);
    Frame();
    EXPECT_EQ(target->GetComponent<Probe>(), nullptr);

    Probe* late = MonoCommand<>::ExecuteOn<Probe>(target);
    Outcome lateOutcome;
    late->AsyncToken->AddResponder(lateOutcome.Both());
    Frame();
    late->Terminate();
    // The repeated call must change nothing; results and releases both stay at 1.
    late->Terminate();
    EXPECT_EQ(lateOutcome.results, 1);
    EXPECT_EQ(lateOutcome.faults, 0);
    EXPECT_EQ(late->releases, 1);
    Frame();  // the destroy hook does not release a second time (nothing to observe after removal but ASan)
}

// Releasing is tied to a started body: a command finished earlier has nothing to release, although
// it still reports the success it was given. The throwing body in the next test is the
// counterpart, entered and therefore released.
TEST_F(CommandTest, CommandFinishedBeforeItsStartNeverRunsItsBodyOrReleases) {
    Probe* probe = MonoCommand<>::ExecuteOn<Probe>(GameObject::Create("t"));
    probe->Finish(true);
    EXPECT_EQ(probe->releases, 0);
    EXPECT_EQ(probe->bodies, 0);
    EXPECT_TRUE(probe->FinishedWithSuccess());
}

TEST_F(CommandTest, ThrowingBodyFinishesWithFailureAndLogsTheCommand) {
    Probe* probe = MonoCommand<>::ExecuteOn<Probe>(GameObject::Create("t"));
    // Takes effect because ExecuteOn has only attached the component; the body runs in the Frame
    // below.
    probe->throwInBody = true;
    Outcome outcome;
    probe->AsyncToken->AddResponder(outcome.Both());
    // The static counter is used because the frame that runs the failing body may also remove the
    // probe, after which its own counters are out of reach.
    Probe::totalReleases = 0;
    Frame();
    EXPECT_EQ(outcome.faults, 1);
    EXPECT_EQ(LogCount("Unable to execute command Probe"), 1);
    EXPECT_EQ(Probe::totalReleases, 1) << "the body had started, so its resources are released";
}

TEST_F(CommandTest, ThrowingResponderStillLetsTheOthersRunAndTheCommandGo) {
    GameObject* target = GameObject::Create("target");
    Probe* probe = MonoCommand<>::ExecuteOn<Probe>(target);
    Outcome before, after;
    probe->AsyncToken->AddResponder(before.Both());
    // Placed between two counting responders, so that the one added after it shows whether the
    // token carried on past the exception.
    probe->AsyncToken->AddResponder(Responder<Probe>([](Probe*) { throw std::runtime_error("responder"); }));
    probe->AsyncToken->AddResponder(after.Both());
    Frame();
    EXPECT_THROW(probe->Finish(true), std::runtime_error) << "the error still reaches the finishing caller";
    EXPECT_EQ(before.results, 1);
    EXPECT_EQ(after.results, 1);
    EXPECT_EQ(probe->releases, 1);
    // The list of responders is emptied even though one of them threw.
    EXPECT_EQ(probe->AsyncToken->ResponderCount(), 0u);
    Frame();
    EXPECT_EQ(target->GetComponent<Probe>(), nullptr) << "the command does not stay stranded on its object";
}

TEST_F(CommandTest, ThrowingReleaseHookStillRemovesTheCommand) {
    GameObject* target = GameObject::Create("target");
    Probe* probe = MonoCommand<>::ExecuteOn<Probe>(target);
    probe->throwInRelease = true;
    Frame();
    // The exception leaves Finish, but the removal must already be arranged by then, or the
    // component would still be found after the next frame.
    EXPECT_THROW(probe->Finish(true), std::runtime_error);
    Frame();
    EXPECT_EQ(target->GetComponent<Probe>(), nullptr);
}

TEST_F(CommandTest, DestroyingARunningCommandReleasesOnceAndQuittingReleasesNothing) {
    GameObject* target = GameObject::Create("target");
    Probe* probe = MonoCommand<>::ExecuteOn<Probe>(target);
    Frame();
    int seen = 0;
    // Both callbacks raise the same counter, so 0 rules out a result as well as a fault.
    probe->AsyncToken->AddResponder(Responder<Probe>([&](Probe*) { ++seen; }, [&](Probe*) { ++seen; }));
    Probe::totalReleases = 0;
    engine::Object::Destroy(probe);
    Frame();
    EXPECT_EQ(Probe::totalReleases, 1);
    // The fragment is matched letter by letter, so it has to follow the logged text exactly,
    // spelling included.
    EXPECT_EQ(LogCount("Command Probe has beed destroyed"), 1);
    EXPECT_EQ(seen, 0) << "destruction is not a finish: no responder is called";

    // The total stands at 1 from the destroyed probe. Finishing this one makes it 2, and its
    // removal in the next frame must not make it 3.
    Probe* finished = MonoCommand<>::ExecuteOn<Probe>(target);
    Frame();
    finished->Finish(true);
    Frame();
    EXPECT_EQ(Probe::totalReleases, 2) << "released by the finish, not again by the destroy hook";

    // Left running on purpose, so that the shutdown meets a started command and the total can show
    // whether it was released.
    MonoCommand<>::ExecuteOn<Probe>(target);
    Frame();
    eng.Shutdown();
    EXPECT_EQ(Probe::totalReleases, 2) << "shutdown releases nothing";
}

TEST_F(CommandTest, ReuseReturnsTheLiveInstanceAndDropsTheNewArguments) {
    Reused* first = MonoCommand<>::Execute<Reused>({1});
    Reused* second = MonoCommand<>::Execute<Reused>({2, 3});
    EXPECT_EQ(first, second);
    // The single argument of the first call is kept; the two passed with the second call are
    // dropped.
    EXPECT_EQ(first->Arguments().size(), 1u);
    EXPECT_EQ(LogCount("Found existing command Reused"), 1);
    EXPECT_EQ(eng.FindAllActive<Reused>().size(), 1u);

    Frame();
    first->Terminate();
    // No frame has passed since Terminate, so the finished instance may still sit on its object.
    // It must be passed over all the same.
    Reused* third = MonoCommand<>::Execute<Reused>();
    EXPECT_NE(third, first) << "a finished command is not reused";
}

TEST_F(CommandTest, SceneScopeLivesOnTheCurrentSceneControllersObject) {
    EXPECT_THROW(MonoCommand<>::Execute<SceneBound>(), std::logic_error) << "no scene controller: refused";

    GameObject* controllerObject = GameObject::Create("controller");
    // The host is given a function rather than an object and supplies whatever that function
    // returns as the place for scene-scope commands. Without it, the Execute above had to throw.
    SceneCommandHost::Install([controllerObject] { return controllerObject; });
    SceneBound* command = MonoCommand<>::Execute<SceneBound>();
    EXPECT_EQ(command->gameObject(), controllerObject);
    EXPECT_EQ(command->Scope, CommandScope::Scene);
    Frame();
    command->Terminate();
    Frame();
    EXPECT_NE(GameObject::Find("controller"), nullptr) << "a scene-scope command removes only itself";

    TwoScopes* both = MonoCommand<>::Execute<TwoScopes>();
    EXPECT_EQ(both->Scope, CommandScope::Application) << "the last one read wins";
    // Application scope gives the command an object of its own, named after its type, even though
    // a scene controller is installed.
    EXPECT_EQ(both->gameObject()->name, "TwoScopes");
    DerivedScope* derived = MonoCommand<>::Execute<DerivedScope>();
    EXPECT_EQ(derived->Scope, CommandScope::Scene) << "own attributes are read first, inherited ones after";
    EXPECT_EQ(derived->gameObject(), controllerObject);
}

TEST_F(CommandTest, StartTriggersRunAfterTheBodyInOrderAndAFailingOneIsSkipped) {
    // The journal is shared by the whole process, so entries from an earlier run of this test
    // would spoil the comparison.
    triggerJournal.clear();
    Triggered* command = MonoCommand<>::ExecuteOn<Triggered>(GameObject::Create("no animator"), {1, 2});
    Frame();
    // Two arguments were passed, hence the 2. The throwing trigger appears only in the log, and
    // the animation trigger only warns because the object has no Animator.
    EXPECT_EQ(triggerJournal, (std::vector<std::string>{"body", "first:2:running", "third:2:running"}));
    EXPECT_EQ(LogCount("Unable to execute trigger ThrowingTrigger"), 1);
    EXPECT_EQ(LogCount("Animation attribute means to be assigned to game object with Animator"), 1);
    EXPECT_TRUE(command->IsRunning()) << "a failing trigger does not end the command";
}

TEST_F(CommandTest, OneShotScheduleFiresOnceAndHoldSuspendsTheFrameWork) {
    Probe* probe = MonoCommand<>::ExecuteOn<Probe>(GameObject::Create("t"));
    probe->scheduleIn = 0.05f;
    Frame();  // start: arms the schedule, first OnUpdate
    EXPECT_EQ(probe->updates, 1);
    probe->SetHold(true);
    EXPECT_EQ(probe->holds, 1);
    // Twice the scheduled delay of 0.05 s, so the schedule would have fired were it not for the
    // hold.
    Frame(6);  // 0.1 s on hold
    EXPECT_EQ(probe->updates, 1);
    EXPECT_EQ(probe->scheduled, 0);
    probe->SetHold(false);
    // The schedule fires in the first frame after the hold. Only two frames, about 0.033 s, have
    // run without a hold, so the time spent on hold counts towards the delay.
    Frame();
    EXPECT_EQ(probe->scheduled, 1);
    Frame(10);
    EXPECT_EQ(probe->scheduled, 1);
    // One update in the starting frame, none in the six on hold, then 1 + 10 after it: 12.
    EXPECT_EQ(probe->updates, 12);
    probe->Finish(true);
    Frame();
}

TEST_F(CommandTest, ExecuteOnByValueRefusesATypeThatIsNotACommand) {
    GameObject* target = GameObject::Create("target");
    // The type is a run-time value here, so the compiler cannot rule out a component that is no
    // command. The refusal must also leave nothing attached to the target, which the check after
    // the frame confirms.
    EXPECT_THROW(MonoCommand<>::ExecuteOn(engine::ComponentType::Of<NotACommand>(), target, {}), std::invalid_argument);
    Frame();
    EXPECT_EQ(target->GetComponent<NotACommand>(), nullptr);
    MonoCommand<>* byValue = MonoCommand<>::ExecuteOn(engine::ComponentType::Of<Probe>(), target, {5});
    EXPECT_NE(dynamic_cast<Probe*>(byValue), nullptr);
}
