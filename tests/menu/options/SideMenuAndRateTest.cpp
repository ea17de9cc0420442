// The side menu's slides (repeated and reversed on the way), the invitation by share sheet, the support link
// and the free-coins control; the rate prompt's two steps and the answer it remembers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "FakeOptionsPort.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/options/GameLinks.h"
#include "menu/options/RatePopup.h"
#include "menu/options/SideMenu.h"

namespace vq::testing {
namespace {

using options::RatePopup;
using options::SideMenu;

// What the side menu and rate prompt tests share: empty preferences, an engine stepped by Run, and
// the fake port. Each derived fixture hands the port to its own component.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() {
        engine::Debug::SetStderrEnabled(false);
        engine::PlayerPrefs::DeleteAll();
    }
    ~OptionsTest() override { engine::Debug::SetStderrEnabled(true); }
    void Run(double seconds) { eng.RunFor(seconds, 1.0f / 60.0f); }

    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
    std::shared_ptr<FakeOptionsPort> port = std::make_shared<FakeOptionsPort>();
};

// Holds a side menu that starts hidden with its frame at x = 700. The open place is 415 to the
// left, at x = 285, and the tests tell the two states apart by that position.
class SideMenuTest : public OptionsTest {
protected:
    SideMenuTest() {
        engine::GameObject* go = engine::GameObject::Create("SideMenu");
        menu = go->AddComponent<SideMenu>();
        menu->Port = port;
        menu->Frame = engine::GameObject::Create("Frame", go->transform());
        menu->Frame->transform()->SetLocalPosition({700, 120, 0});
        menu->FreeCoins = engine::GameObject::Create("FreeCoins", go->transform())->AddComponent<engine::Button>();
        // Hidden only after the parts are wired, so that ShowSideMenu has to activate the object
        // itself.
        go->SetActive(false);
    }
    float X() { return menu->Frame->transform()->localPosition().x; }
    bool Shown() { return menu->gameObject()->activeSelf(); }

    SideMenu* menu = nullptr;
};

TEST_F(SideMenuTest, ShowingTwiceSlidesOnce) {
    menu->ShowSideMenu();
    Run(0.2);
    // Comes while the first slide is still under way. If it began another move of 415 from
    // wherever the frame was, the frame would end left of 285.
    menu->ShowSideMenu();
    Run(0.6);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(menu->isOpened);
    EXPECT_NEAR(X(), 700 - 415, 1e-2f);
    // The slide is horizontal only, so the height given by the fixture must survive it.
    EXPECT_NEAR(menu->Frame->transform()->localPosition().y, 120, 1e-3f);
    EXPECT_EQ(port->sounds, (std::vector<std::string>{"Click"}));
    menu->HideSideMenu();
    menu->HideSideMenu();
    Run(0.6);
    EXPECT_FALSE(Shown());
    EXPECT_NEAR(X(), 700, 1e-2f);
    // One sound for each change of state: the repeated show and the repeated hide add none.
    EXPECT_EQ(port->sounds, (std::vector<std::string>{"Click", "CloseWindow"}));
}

TEST_F(SideMenuTest, ASlideReversedOnTheWayEndsAtItsOwnPlace) {
    // One show or hide overtaken by its opposite. The frame has to end at the fixed place for its
    // state, not at a distance measured from where it was when reversed.
    struct Case {
        const char* name;
        double firstFor;  // seconds the first slide runs before the reverse
        bool endOpen;
    };
    const Case cases[] = {
        {"hidden while it slides in", 0.2, false},
        {"shown while it slides out", 0.2, true},
        {"hidden at once", 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // To be caught sliding out, the menu must first be fully open, so this branch lets one
        // whole slide finish before the part under test.
        if (c.endOpen) {
            menu->ShowSideMenu();
            Run(0.6);
            menu->HideSideMenu();
            Run(c.firstFor);
            menu->ShowSideMenu();
        } else {
            menu->ShowSideMenu();
            Run(c.firstFor);
            menu->HideSideMenu();
        }
        // Past the first slide's own end: its completion must not hide a panel shown again.
        Run(0.8);
        EXPECT_EQ(Shown(), c.endOpen);
        EXPECT_EQ(menu->isOpened, c.endOpen);
        EXPECT_NEAR(X(), c.endOpen ? 700 - 415 : 700, 1e-2f);
        // The cases share one menu, so a case that ends open is closed here to give the next one
        // the same hidden start.
        if (c.endOpen) {
            menu->HideSideMenu();
            Run(0.6);
        }
        // Stops the test if the menu is still showing, since the reopening below would then prove
        // nothing.
        ASSERT_FALSE(Shown());
        // And it opens again afterwards.
        menu->ShowSideMenu();
        Run(0.6);
        EXPECT_NEAR(X(), 700 - 415, 1e-2f);
        menu->HideSideMenu();
        Run(0.6);
    }
}

TEST_F(SideMenuTest, HiddenFromOutsideWhileOpenItSlidesInAgainNextTime) {
    menu->ShowSideMenu();
    Run(0.6);
    // The menu closes every popup at once.
    menu->gameObject()->SetActive(false);
    // No frames run between the deactivation and these checks, so the flag and the position must
    // be reset by the disabling itself. Otherwise the next ShowSideMenu would take the menu for
    // open and not slide.
    EXPECT_FALSE(menu->isOpened);
    EXPECT_NEAR(X(), 700, 1e-2f);
    menu->ShowSideMenu();
    Run(0.6);
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(X(), 700 - 415, 1e-2f);
}

TEST_F(SideMenuTest, TheInvitationIsSharedAndItsResultLogged) {
    for (auto result : {platform::ShareResult::Shared, platform::ShareResult::NotShared}) {
        // The fake calls the closing callback inside Share with this result, so the log line is
        // already there when InviteFriend returns.
        port->shareResult = result;
        menu->InviteFriend();
        EXPECT_TRUE(log.Contains(std::string("Share Sheet was closed. Result code: ") +
                                 platform::ShareResultName(result)));
    }
    ASSERT_EQ(port->shared.size(), 2u);
    EXPECT_EQ(port->shared[0], std::string("Let's Play Volquarin Together: ") + options::GameLinks::DownloadPage +
                                   " - Download for FREE and Play Against Me.");
    // Unlike showing the menu, inviting a friend plays no click.
    EXPECT_TRUE(port->sounds.empty());
}

TEST_F(SideMenuTest, TheSupportLinkAndTheFreeCoinsControlFollowingTheAds) {
    menu->OnSupportBtnClick();
    EXPECT_EQ(port->links, (std::vector<std::string>{options::GameLinks::SupportForm}));
    EXPECT_TRUE(port->sounds.empty());

    // Set before the menu is activated, since the control takes its first state from the port as
    // the menu comes up.
    port->adLoaded = true;
    menu->gameObject()->SetActive(true);
    Run(0.05);
    EXPECT_TRUE(menu->FreeCoins->IsInteractable());
    // The port still reports a loaded ad, so the control going off shows that the setter decides
    // from here on.
    menu->SetFreeCoinsBtnState(false);
    EXPECT_FALSE(menu->FreeCoins->IsInteractable());
    menu->SetFreeCoinsBtnState(true);
    EXPECT_TRUE(menu->FreeCoins->IsInteractable());
}

// Holds the rate prompt, hidden and fully wired, and counts how often it raises Closed.
class RatePopupTest : public OptionsTest {
protected:
    RatePopupTest() {
        engine::GameObject* go = engine::GameObject::Create("RatePopup");
        rate = go->AddComponent<RatePopup>();
        rate->Port = port;
        auto child = [go](const char* name) { return engine::GameObject::Create(name, go->transform()); };
        rate->Text = child("Text")->AddComponent<engine::Text>();
        rate->BtnYes = child("BtnYes");
        rate->BtnNo = child("BtnNo");
        rate->BtnRate = child("BtnRate");
        rate->BtnClose = child("BtnClose");
        // Counts instead of setting a flag, so that an event raised twice is noticed.
        rate->Closed.Add([this] { ++closed; });
        go->SetActive(false);
    }
    /// Which controls show: yes, no, rate, close.
    std::vector<bool> Controls() {
        // The question shows the first pair and the thanks show the second, so the two steps are
        // exact opposites in this list.
        return {rate->BtnYes->activeSelf(), rate->BtnNo->activeSelf(), rate->BtnRate->activeSelf(),
                rate->BtnClose->activeSelf()};
    }
    // A missing key reads as 0, so "never answered" and "not remembered" look the same to these
    // tests.
    int Remembered() { return engine::PlayerPrefs::GetInt("RatePopupShowed", 0); }

    RatePopup* rate = nullptr;
    int closed = 0;
};

TEST_F(RatePopupTest, TheQuestionThenTheThanksAfterYes) {
    rate->OpenRatePopup();
    EXPECT_TRUE(rate->gameObject()->activeSelf());
    EXPECT_EQ(rate->Text->text(), "Do you like the game?");
    EXPECT_EQ(Controls(), (std::vector<bool>{true, true, false, false}));
    // Yes is no way out: it changes the text and swaps the two pairs of controls while the popup
    // stays open.
    rate->OnBtnYesClick();
    EXPECT_EQ(rate->Text->text(), "Thank you!\nWe Love You Too!\n\nPlease rate us");
    EXPECT_EQ(Controls(), (std::vector<bool>{false, false, true, true}));
    // Waiting on the second step: nothing remembered, nothing raised.
    EXPECT_EQ(Remembered(), 0);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(rate->gameObject()->activeSelf());
}

TEST_F(RatePopupTest, EveryWayOutRemembersTheAnswerAndRaisesClosedOnce) {
    // Each way out with its path to it: "no" is pressed at the question, while "rate" and "close"
    // exist only after "yes". Rating alone opens the store page.
    struct Case {
        const char* name;
        bool yesFirst;
        std::function<void(RatePopup&)> out;
        bool storeOpened;
    };
    const Case cases[] = {
        {"no at the question", false, [](RatePopup& r) { r.OnBtnNoClick(); }, false},
        {"rate after yes", true, [](RatePopup& r) { r.OnBtnRateClick(); }, true},
        {"close after yes", true, [](RatePopup& r) { r.OnBtnCloseClick(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the answer remembered by the case before, which would otherwise satisfy the check
        // below without any work by this one.
        engine::PlayerPrefs::DeleteAll();
        closed = 0;
        port->links.clear();
        // The same popup is used again, so opening has to undo the closed state and show the
        // question anew.
        rate->OpenRatePopup();
        if (c.yesFirst) rate->OnBtnYesClick();
        c.out(*rate);
        c.out(*rate);  // a second press as it closes
        EXPECT_EQ(Remembered(), 1);
        EXPECT_EQ(closed, 1);
        // No frames have run since the press, so the popup must hide at once rather than at the
        // end of an animation.
        EXPECT_FALSE(rate->gameObject()->activeSelf());
        // The store page appears once although the button was pressed twice, so the second press
        // must not reach the port.
        EXPECT_EQ(port->links, c.storeOpened ? std::vector<std::string>{options::GameLinks::StorePage}
                                             : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace vq::testing
