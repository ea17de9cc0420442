// The settings panel: the three switches kept as preferences, the name change through the backend with its
// accepted and refused answers, the id and version, the links, and the panel growing in and shrinking away.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "FakeOptionsPort.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "menu/options/GameLinks.h"
#include "menu/options/MenuOptions.h"

namespace vq::testing {
namespace {

using options::MenuOptions;

// Builds the settings panel by hand, with every reference it uses wired to a child object, and
// gives it a fake port. The panel reads its stored state in the first frames, so a test can still
// set preferences after construction and before its first Run.
class MenuOptionsTest : public ::testing::Test {
protected:
    MenuOptionsTest() {
        engine::Debug::SetStderrEnabled(false);
        // Preferences outlive a single test, so a switch left muted by an earlier one would
        // otherwise show up in the next.
        engine::PlayerPrefs::DeleteAll();
        engine::GameObject* go = engine::GameObject::Create("SettingsPopup");
        panel = go->AddComponent<MenuOptions>();
        // The panel and the fixture share the port. It therefore stays alive when a test destroys
        // the panel and answers afterwards.
        panel->Port = port;
        auto child = [go](const char* name) { return engine::GameObject::Create(name, go->transform()); };
        panel->Frame = child("Frame");
        // The frame begins at scale zero so that a scale of 1 after opening can only come from the
        // growing.
        panel->Frame->transform()->SetLocalScale({0, 0, 0});
        panel->EnterNameFiled = child("EnterNameFiled")->AddComponent<engine::InputField>();
        panel->NameError = child("NameError")->AddComponent<engine::Text>();
        panel->PlayerID = child("PlayerID")->AddComponent<engine::Text>();
        panel->GameVersion = child("GameVersion")->AddComponent<engine::Text>();
        panel->MusicOn = child("MusicOn");
        panel->MusicOff = child("MusicOff");
        panel->SFXOn = child("SFXOn");
        panel->SFXOff = child("SFXOff");
        panel->VibrationOn = child("VibrationOn");
        panel->VibrationOff = child("VibrationOff");
    }
    ~MenuOptionsTest() override { engine::Debug::SetStderrEnabled(true); }

    // Advances the engine in steps of a sixtieth of a second; 0.05 seconds is about three frames,
    // enough for the panel to start.
    void Run(double seconds) { eng.RunFor(seconds, 1.0f / 60.0f); }
    /// Which switches show their on look: music, effects, vibration.
    std::vector<bool> OnLooks() {
        // The order here is the meaning of Case::look in the switch test: 0 is music, 1 effects, 2
        // vibration. OffLooks has to keep the same order.
        return {panel->MusicOn->activeSelf(), panel->SFXOn->activeSelf(), panel->VibrationOn->activeSelf()};
    }
    // Checked apart from the on looks because each switch is a pair of objects, and a fault could
    // show both or neither.
    std::vector<bool> OffLooks() {
        return {panel->MusicOff->activeSelf(), panel->SFXOff->activeSelf(), panel->VibrationOff->activeSelf()};
    }
    void Type(const std::string& name) { panel->EnterNameFiled->SetText(name); }

    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
    std::shared_ptr<FakeOptionsPort> port = std::make_shared<FakeOptionsPort>();
    // The component belongs to its game object, so this pointer must not be used once that object
    // has been destroyed.
    MenuOptions* panel = nullptr;
};

TEST_F(MenuOptionsTest, StartShowsTheStoredSwitchesTheIdAndTheVersion) {
    engine::PlayerPrefs::SetInt("mutedSfx", 1);
    engine::PlayerPrefs::SetInt("mutedMusic", 2);  // anything but 1 is on
    Run(0.05);
    EXPECT_EQ(OnLooks(), (std::vector<bool>{true, false, true}));  // a missing vibration key reads as on
    EXPECT_EQ(OffLooks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(panel->PlayerID->text(), "7F3A22C1");
    EXPECT_EQ(panel->GameVersion->text(), "android-1.7.9.build.318");
}

TEST_F(MenuOptionsTest, EachSwitchStoresItsPreferenceAndShowsIt) {
    struct Case {
        const char* name;
        std::function<void(MenuOptions&, bool)> change;
        const char* key;
        std::size_t look;
    };
    const Case cases[] = {
        {"music", [](MenuOptions& m, bool on) { m.ChangeMusicState(on); }, "mutedMusic", 0},
        {"effects", [](MenuOptions& m, bool on) { m.ChangeSFXState(on); }, "mutedSfx", 1},
        {"vibration", [](MenuOptions& m, bool on) { m.ChangeVibrationState(on); }, "mutedVibration", 2},
    };
    Run(0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        port->sounds.clear();
        c.change(*panel, false);
        // The stored value says muted, the reverse of the argument: switching off stores 1 and
        // switching on stores 0. The default of -1 separates a key that was never written from a
        // stored 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 1);
        EXPECT_FALSE(OnLooks()[c.look]);
        EXPECT_TRUE(OffLooks()[c.look]);
        c.change(*panel, true);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 0);
        EXPECT_TRUE(OnLooks()[c.look]);
        EXPECT_FALSE(OffLooks()[c.look]);
        EXPECT_EQ(port->sounds, (std::vector<std::string>{"Click", "Click"}));
    }
}

TEST_F(MenuOptionsTest, OnlyATrimmedNameOfThreeCharactersOrMoreIsSent) {
    struct Case {
        const char* typed;
        const char* sent;  // none when nothing is sent
    };
    // Length is judged after trimming: " ab " is four characters as typed but only two once
    // trimmed, so it is not sent, while "  abc  " just passes. The space inside "Tobri Quell"
    // stays.
    const Case cases[] = {
        {"", nullptr}, {"   ", nullptr}, {" ab ", nullptr}, {"ab", nullptr}, {"  abc  ", "abc"}, {"Tobri Quell", "Tobri Quell"},
    };
    Run(0.05);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        port->sentNames.clear();
        Type(c.typed);
        panel->ChangeName();
        if (!c.sent) {
            EXPECT_TRUE(port->sentNames.empty());
            continue;
        }
        // This has to stop the test on a mismatch, because Answer takes the oldest pending request
        // and would have none to take if nothing had been sent.
        ASSERT_EQ(port->sentNames, (std::vector<std::string>{c.sent}));
        // Answering frees the panel for the next case; while a request is pending, a further
        // ChangeName sends nothing.
        port->Answer(true, c.sent);
    }
}

TEST_F(MenuOptionsTest, AnAcceptedNameBecomesTheProfilesName) {
    Run(0.05);
    Type("  Kestrel ");
    panel->ChangeName();
    // The pending state lasts from the press until the answer. The fake answers only when told to,
    // which lets the test look in between.
    EXPECT_TRUE(panel->IsNameChangePending());
    port->Answer(true, "Kestrel");
    EXPECT_FALSE(panel->IsNameChangePending());
    EXPECT_EQ(port->profileName, "Kestrel");
    EXPECT_EQ(port->saves, 1);
    // The field was typed with spaces around the name and now holds the accepted form without
    // them.
    EXPECT_EQ(panel->EnterNameFiled->text(), "Kestrel");
    EXPECT_EQ(panel->NameError->text(), "");
}

TEST_F(MenuOptionsTest, ARefusedNameShowsTheRulesMessageBesideTheFieldAndIsNotResent) {
    Run(0.05);
    Type("Kestrel");
    panel->ChangeName();
    port->Answer(false, "The name is already taken.");
    EXPECT_EQ(port->profileName, "Tourist");
    EXPECT_EQ(port->saves, 0);
    EXPECT_EQ(panel->NameError->text(), "The name is already taken.");
    // The field still holds the name as typed: pressing again sends that name, never the message.
    EXPECT_EQ(panel->EnterNameFiled->text(), "Kestrel");
    panel->ChangeName();
    // The fake keeps every name sent, so the list holds the first try and the second.
    EXPECT_EQ(port->sentNames, (std::vector<std::string>{"Kestrel", "Kestrel"}));
    // A new try clears the old message.
    EXPECT_EQ(panel->NameError->text(), "");
}

TEST_F(MenuOptionsTest, ASecondPressBeforeTheAnswerSendsNothing) {
    Run(0.05);
    Type("Kestrel");
    panel->ChangeName();
    panel->ChangeName();
    EXPECT_EQ(port->sentNames.size(), 1u);
    port->Answer(true, "Kestrel");
    // The answer ended the waiting, so a press sends again, even though the name is the one just
    // accepted.
    panel->ChangeName();
    EXPECT_EQ(port->sentNames.size(), 2u);
}

TEST_F(MenuOptionsTest, AnAnswerAfterThePanelIsGoneChangesNothing) {
    Run(0.05);
    Type("Kestrel");
    panel->ChangeName();
    engine::Object::Destroy(panel->gameObject());
    // These frames let the destruction take effect, so the answer reaches a callback whose panel
    // no longer exists. That callback has to notice this and leave the profile alone.
    Run(0.05);
    port->Answer(true, "Kestrel");
    EXPECT_EQ(port->profileName, "Tourist");
}

TEST_F(MenuOptionsTest, TheLinksOpenTheirPages) {
    Run(0.05);
    panel->OnPhotoPageClick();
    panel->OnSocialPageClick();
    panel->OnPrivacyPolicyClick();
    EXPECT_EQ(port->links, (std::vector<std::string>{options::GameLinks::PhotoPage, options::GameLinks::SocialPage,
                                                     options::GameLinks::PrivacyPolicy}));
    EXPECT_EQ(port->sounds, (std::vector<std::string>{"Click", "Click", "Click"}));
}

TEST_F(MenuOptionsTest, OpeningGrowsThePanelAndClosingShrinksAndHidesIt) {
    // Starts from a hidden object, so OpenOptions has to activate it before anything can grow.
    panel->gameObject()->SetActive(false);
    panel->OpenOptions();
    EXPECT_TRUE(panel->isOpen);
    Run(0.4);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_NEAR(panel->Frame->transform()->localScale().x, 1.0f, 1e-3f);
    panel->CLoseOptions();
    // The flag changes at the call, while the object stays active until the shrinking is over;
    // only the checks after the next Run see it hidden.
    EXPECT_FALSE(panel->isOpen);
    Run(0.4);
    EXPECT_NEAR(panel->Frame->transform()->localScale().x, 0.0f, 1e-3f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(port->sounds, (std::vector<std::string>{"Click", "CloseWindow"}));
    // Opened again before the hiding came: it stays.
    panel->OpenOptions();
    // The closing is cut off after 0.1 seconds, while its hiding is still due. The last run of 0.5
    // seconds goes past that moment, so a hiding that was not cancelled would show here.
    Run(0.1);
    panel->CLoseOptions();
    Run(0.1);
    panel->OpenOptions();
    Run(0.5);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_NEAR(panel->Frame->transform()->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
}  // namespace vq::testing
