/*
 * Drives scene loading, popups, start triggers and on-screen counters through UIManager and checks
 * the order in which controllers come to life. The test controllers append a line to one shared
 * journal when they initialize and start, so most assertions compare that journal with an expected
 * sequence. The fixture empties the journal and registers small scenes, each a function that
 * builds its objects; a test then asks for a load and steps frames by hand, since a load does not
 * finish inside the call. Arguments travel as std::any values and are rendered as text, which lets
 * an entry show both who started and with what.
 */
#include "framework_ui/ui/UIManager.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "framework_ui/FrameworkFixture.h"
#include "framework_ui/ui/PopUpOpenCommand.h"
#include "framework_ui/ui/UIController.h"

using namespace OrvaneGames::UI;
using namespace OrvaneGames::UI::Diagnostics;
using OrvaneGames::Commands::PopUpOpenCommand;
using OrvaneGames::Core::Args;
using OrvaneGames::Core::Attr;
using OrvaneGames::Core::AsyncToken;
using OrvaneGames::Core::Responder;
using engine::ComponentType;
using engine::GameObject;

namespace {

// Shared by all controllers, triggers and the SceneLoaded handler below, so entries from different
// sources keep their relative order. The fixture's constructor clears it for each test.
std::vector<std::string> journal;

// Renders an argument list for the journal: {1, std::string("a")} becomes "[1,a]" and an empty
// list "[]". The pointer form of any_cast gives null on a mismatch, so the types are tried in turn
// without exceptions. A string literal is stored as const char* and would show as "?", which is
// why the tests pass std::string.
std::string Describe(const Args& args) {
    std::string out;
    for (const std::any& a : args) {
        if (!out.empty()) out += ",";
        if (auto* i = std::any_cast<int>(&a)) out += std::to_string(*i);
        else if (auto* s = std::any_cast<std::string>(&a)) out += *s;
        else if (auto* t = std::any_cast<const ComponentType*>(&a)) out += "type:" + (*t)->shortName();
        else out += "?";
    }
    return "[" + out + "]";
}

/// Notes its start with the arguments it received.
template <class Self>
class Noting : public UISceneController {
protected:
    // Self is the concrete controller, so the entry carries its name, not the template's. The base
    // runs first, so its own initialization is complete before the entry appears.
    void OnInitialize() override {
        UISceneController::OnInitialize();
        journal.push_back(ComponentType::Of<Self>().shortName() + ".init");
    }
    void OnStart(const Args& args) override { journal.push_back(ComponentType::Of<Self>().shortName() + Describe(args)); }
};

class TitleController : public Noting<TitleController> {};
VQ_TYPE_ATTRIBUTES(TitleController, void, Attr<UISceneNameAttribute>("Title"))
class GameController : public Noting<GameController> {};
VQ_TYPE_ATTRIBUTES(GameController, void, Attr<UISceneNameAttribute>("Game"))
class Nameless : public Noting<Nameless> {};

/// The loader scene: passes its arguments straight on to the target type it received first.
class LoaderController : public Noting<LoaderController> {
protected:
    void OnStart(const Args& args) override {
        Noting::OnStart(args);
        // The first argument must hold a const ComponentType*: an empty list makes at() throw,
        // another type makes any_cast throw. The whole list is passed on with the type still in
        // front, yet the loader test expects the target to see just the rest.
        UIManager::Load(*std::any_cast<const ComponentType*>(args.at(0)), args);
    }
};
VQ_TYPE_ATTRIBUTES(LoaderController, void, Attr<UISceneNameAttribute>("Loader"))

class ShopScene : public UIPopUpSceneController {
protected:
    // Does not go through Noting, so this scene leaves no ".init" entry, just "Shop[...]".
    void OnStart(const Args& args) override { journal.push_back("Shop" + Describe(args)); }
};
VQ_TYPE_ATTRIBUTES(ShopScene, void, Attr<UISceneNameAttribute>("Shop"))

template <class Self>
class NotingPopUp : public UIPopUpController {
protected:
    // Journalled so that a call would show up; the popup test compares the whole journal and
    // expects no such entry.
    void OnInitialize() override { journal.push_back(ComponentType::Of<Self>().shortName() + ".init"); }
    void OnStart(const Args& args) override { journal.push_back(ComponentType::Of<Self>().shortName() + Describe(args)); }
};
class ConfirmPopUp : public NotingPopUp<ConfirmPopUp> {};
class RewardPopUp : public NotingPopUp<RewardPopUp> {};

/// Holds the controller's start until the test releases it.
class HoldingTrigger : public UIControllerTrigger<HoldingTrigger> {
public:
    explicit HoldingTrigger(std::string tag) : tag(std::move(tag)) {}
    // Records itself and returns without finishing. The controller's start then waits until
    // Release calls FinishTrigger.
    void OnControllerStart(UIController*) override {
        journal.push_back("trigger " + tag);
        pending.push_back(this);
    }
    void Release() { FinishTrigger(); }
    std::string tag;
    // Non-owning pointers in the order the triggers began. They outlive no test: the fixture
    // clears the list before the next one fills it.
    static inline std::vector<HoldingTrigger*> pending;
};
class GatedController : public Noting<GatedController> {};
// The order of the attributes matters: the trigger test expects "a" to begin first and "b" only
// once "a" has finished.
VQ_TYPE_ATTRIBUTES(GatedController, void, Attr<UISceneNameAttribute>("Gated"), Attr<HoldingTrigger>("a"),
                   Attr<HoldingTrigger>("b"))

class MeteredController : public Noting<MeteredController> {};
// Declares no scene name, so the diagnostics test adds this controller to an object directly
// instead of loading it. The attribute order fixes the order of DiagnosticsList and of the rows
// drawn.
VQ_TYPE_ATTRIBUTES(MeteredController, void, Attr<FPSCounterAttribute>(), Attr<MemoryCounterAttribute>())

class UIManagerTest : public FrameworkTest {
protected:
    UIManagerTest() {
        journal.clear();
        HoldingTrigger::pending.clear();
        engine::SceneManager::RegisterScene("Title", [] {
            GameObject* root = GameObject::Create("title");
            root->AddComponent<TitleController>();
            for (const char* name : {"confirm", "reward"}) {
                GameObject* popup = GameObject::Create(name, root->transform());
                // Deactivated before the popup component is added, so the component never meets an
                // active object here. Both popups are children of the title object, where the
                // controller can find them.
                popup->SetActive(false);
                if (std::string(name) == "confirm") popup->AddComponent<ConfirmPopUp>();
                else popup->AddComponent<RewardPopUp>();
            }
        });
        // Creation order counts: GameController comes first and so receives the load's arguments,
        // while the second controller starts with none.
        engine::SceneManager::RegisterScene("Game", [] {
            GameObject::Create("game")->AddComponent<GameController>();
            GameObject::Create("second")->AddComponent<TitleController>();
        });
        engine::SceneManager::RegisterScene("Loader", [] { GameObject::Create("loader")->AddComponent<LoaderController>(); });
        engine::SceneManager::RegisterScene("Shop", [] { GameObject::Create("shop")->AddComponent<ShopScene>(); });
        engine::SceneManager::RegisterScene("Gated", [] { GameObject::Create("gated")->AddComponent<GatedController>(); });
        // Puts the event into the same journal as the controllers, which makes its place between
        // initialization and start visible.
        UIManager::SceneLoaded().Add([] { journal.push_back("SceneLoaded"); });
    }
    /// Loads a scene and runs frames until its controllers have started.
    void Open(const std::function<void()>& load) {
        load();
        // Two frames carry one load through to its start. With a loading scene set, that covers
        // only the loader, and the target needs two more.
        Frame(2);
    }
};

}  // namespace

TEST_F(UIManagerTest, WithoutALoaderTheTargetReceivesExactlyTheGivenArguments) {
    auto operation = UIManager::Load<GameController>({1, std::string("a")});
    EXPECT_FALSE(operation->isDone());
    Frame(2);
    EXPECT_TRUE(operation->isDone());
    // The first controller created takes the queued array, the second gets an empty one; registration (and
    // SceneLoaded) comes before each start.
    EXPECT_EQ(journal, (std::vector<std::string>{"GameController.init", "TitleController.init", "SceneLoaded",
                                                 "GameController[1,a]", "SceneLoaded", "TitleController[]"}));
    // Two controllers are registered, but the current type stays the one that was asked for.
    EXPECT_EQ(UIManager::CurrentSceneType(), &ComponentType::Of<GameController>());
    EXPECT_EQ(UIManager::ControllerCount(), 2u);
}

TEST_F(UIManagerTest, WithALoaderTheLoaderGetsTheTargetFirstAndTheTargetGetsTheRest) {
    UIManager::SetLoadingSceneType(&ComponentType::Of<LoaderController>());
    Open([] { UIManager::Load<TitleController>({5, std::string("b")}); });
    // Entries 0 and 1 are the loader's initialization and SceneLoaded, so its start is entry 2.
    // The current type already names the target although the loader is still on screen.
    EXPECT_EQ(journal[2], "LoaderController[type:TitleController,5,b]");
    EXPECT_EQ(UIManager::CurrentSceneType(), &ComponentType::Of<TitleController>());
    // The loader's start has just requested the target; these frames complete that second load.
    Frame(2);
    EXPECT_EQ(journal.back(), "TitleController[5,b]");
    EXPECT_EQ(dynamic_cast<TitleController*>(UIManager::CurrentSceneController()), UIManager::CurrentSceneController());
}

TEST_F(UIManagerTest, ATypeWithoutSceneNameIsRefused) {
    // A try block instead of EXPECT_THROW, because the message is checked too. It is matched in
    // two pieces, leaving open what stands between "type" and the class name.
    try {
        UIManager::Load<Nameless>({});
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Scene name for type"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Nameless not defined. Use UISceneNameAttribute"), std::string::npos);
    }
}

TEST_F(UIManagerTest, APopUpSceneReturnsToItsParentWithTheParentsArguments) {
    Open([] { UIManager::Load<TitleController>({7}); });
    UIController* title = UIManager::CurrentSceneController();
    // The current controller goes in as the parent, which gives the popup scene something to
    // return to on closing.
    Open([title] { UIManager::OpenPopUpScene<ShopScene>(title, {std::string("s")}); });
    EXPECT_EQ(journal.back(), "Shop[s]");
    auto* shop = dynamic_cast<ShopScene*>(UIManager::CurrentSceneController());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Result(), "");
    // Closing loads the parent's scene anew. The last entry was "Shop[s]", so a
    // "TitleController[7]" at the end must come from a fresh start with the original argument.
    Open([shop] { shop->OnClose(); });
    EXPECT_EQ(journal.back(), "TitleController[7]");

    // Nothing to return to: refused, and nothing changes.
    const ComponentType* before = UIManager::CurrentSceneType();
    EXPECT_THROW(UIManager::ClosePopUp(UIManager::CurrentSceneController()), std::logic_error);
    EXPECT_EQ(UIManager::CurrentSceneType(), before);
    // A load takes effect in later frames, so one is run before checking that the refused close
    // did not queue one.
    Frame();
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Title");
}

TEST_F(UIManagerTest, PopUpsOpenedInOneFrameKeepTheirOwnArgumentsAndCloseInAnyOrder) {
    Open([] { UIManager::Load<TitleController>({}); });
    auto* title = static_cast<TitleController*>(UIManager::CurrentSceneController());
    // Drops the entries of the scene load, so the comparison below covers the popups alone.
    journal.clear();
    // Both opens happen before any frame runs. If the arguments were kept in one shared place, the
    // second call would overwrite the first, and ConfirmPopUp would start with 2.
    auto confirmToken = title->OpenPopUp<ConfirmPopUp>({1});
    auto rewardToken = title->OpenPopUp<RewardPopUp>({2});
    ConfirmPopUp* confirm = title->FindPopUp<ConfirmPopUp>();
    RewardPopUp* reward = title->FindPopUp<RewardPopUp>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(confirm->gameObject()->activeSelf()) << "shown by the open command's start, not in the call";
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"ConfirmPopUp[1]", "RewardPopUp[2]"}))
        << "each popup gets the arguments it was opened with, at Show, and never runs OnInitialize";
    // The title controller plus the two popups.
    EXPECT_EQ(UIManager::ControllerCount(), 3u);
    EXPECT_EQ(confirm->Parent.get(), title);

    std::vector<std::string> closed;
    auto note = [&](PopUpOpenCommand* c) {
        closed.push_back(std::string(c->Controller()->gameObject()->name) +
                         (c->Controller()->gameObject()->activeSelf() ? " still shown" : " hidden"));
    };
    confirmToken->AddResponder(Responder<PopUpOpenCommand>(note));
    rewardToken->AddResponder(Responder<PopUpOpenCommand>(note));

    confirm->Close();  // the first opened closes first: out of stack order
    // The responder has already run when Close returns, and it ran before the popup was hidden:
    // the note says "still shown", while the next check finds the object inactive.
    EXPECT_EQ(closed, (std::vector<std::string>{"confirm still shown"}));
    EXPECT_FALSE(confirm->gameObject()->activeSelf());
    EXPECT_EQ(title->FindPopUp<ConfirmPopUp>(), nullptr);
    EXPECT_EQ(title->FindPopUp<RewardPopUp>(), reward);
    reward->Close();
    EXPECT_EQ(UIManager::ControllerCount(), 1u) << "the scene controller is still registered";
    // The open commands are components on the title object; a frame passes before they and the
    // sibling list are expected to be gone.
    Frame();
    EXPECT_TRUE(title->Siblings.empty());
    EXPECT_EQ(title->gameObject()->GetComponents<PopUpOpenCommand>().size(), 0u);

    // Destroying the popups later does not unregister anyone else.
    engine::Object::Destroy(reward->gameObject());
    Frame();
    EXPECT_EQ(UIManager::ControllerCount(), 1u);
}

TEST_F(UIManagerTest, OpeningAPopUpThatIsNotThereIsRefused) {
    // The Game scene holds no popups, so the lookup has nothing to find.
    Open([] { UIManager::Load<GameController>({}); });
    try {
        UIManager::OpenPopUp<ConfirmPopUp>(UIManager::CurrentSceneController(), {});
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Unable to find"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("ConfirmPopUp popUp"), std::string::npos);
    }
}

TEST_F(UIManagerTest, StartTriggersHoldTheStartUntilEachFinishesInTurn) {
    Open([] { UIManager::Load<GatedController>({3}); });
    EXPECT_EQ(journal, (std::vector<std::string>{"GatedController.init", "SceneLoaded", "trigger a"}));
    // More frames change nothing: "b" has not begun, so the wait depends on Release and not on
    // time.
    Frame(5);
    ASSERT_EQ(HoldingTrigger::pending.size(), 1u);
    HoldingTrigger::pending[0]->Release();
    EXPECT_EQ(journal.back(), "trigger b");
    // The release of "a" added "b" at index 1 within the call. Finishing the last trigger starts
    // the controller at once, with the argument kept through the wait.
    HoldingTrigger::pending[1]->Release();
    EXPECT_EQ(journal.back(), "GatedController[3]");
}

TEST_F(UIManagerTest, DiagnosticsCountFramesAndDrawCentredRowsAtTheRightEdge) {
    GameObject* host = GameObject::Create("metered");
    auto* metered = host->AddComponent<MeteredController>();
    Frame();
    ASSERT_EQ(metered->DiagnosticsList().size(), 2u);
    auto* fps = dynamic_cast<FPSCounterAttribute*>(metered->DiagnosticsList()[0].get());
    ASSERT_NE(fps, nullptr);
    EXPECT_EQ(fps->ToString(), "FPS:0");
    EXPECT_EQ(fps->Style.textColor.g, 0.0f) << "red until a window has passed";
    // At 60 frames a second this is 1.5 seconds, enough for a counting window to close. The range
    // up to 62 leaves room for where the window happens to end.
    Frame(90);
    EXPECT_GE(fps->lastFPS, 60);
    EXPECT_LE(fps->lastFPS, 62);
    EXPECT_EQ(fps->ToString(), "FPS:" + std::to_string(fps->lastFPS));
    EXPECT_EQ(fps->Style.textColor.g, 1.0f);

    // The threshold: 30 is red, 31 white.
    for (int rate : {30, 31}) {
        fps->lastFPS = rate;
        // Moves the window's start to now, so OnUpdate has no finished window to count and colours
        // the rate set by hand.
        fps->timeA = engine::Time::timeSinceLevelLoad();
        fps->OnUpdate();
        EXPECT_EQ(fps->Style.textColor.g, rate > 30 ? 1.0f : 0.0f) << rate;
    }

    auto labels = engine::ImmediateGui::RunPass();
    ASSERT_EQ(labels.size(), 2u);
    // Two rows of 20 make a block of 40, so it begins 20 above the middle. On a screen 720 high
    // the rows would start at 340 and 360.
    float top = static_cast<float>(engine::Screen::height() / 2 - 20);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].rect.y, top + 20.0f * i);
        EXPECT_EQ(labels[i].rect.height, 20.0f);
        EXPECT_EQ(labels[i].rect.x + labels[i].rect.width, engine::Screen::width() - 20.0f);
        EXPECT_EQ(labels[i].style.alignment, engine::TextAnchor::MiddleRight);
    }
    // rfind with position 0 tests just the beginning of the text, so this is a prefix check.
    EXPECT_EQ(labels[0].text.rfind("FPS:", 0), 0u);
    EXPECT_FALSE(labels[1].text.empty());
}
