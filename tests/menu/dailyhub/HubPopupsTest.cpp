// The world tour's result popup and the hall of fame as components on the virtual clock, over a scripted
// backend answer and a fake menu: the final rank's prize shown and paid once, a season without a score or
// without its kept version started silently, a failing backend asked three times more a second apart before
// the popup gives up, and the hall built once with flags that have no picture hidden.

#include <gtest/gtest.h>

#include "app/records/HallOfFame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/daily/FakeDailyHubPort.h"
#include "menu/dailyhub/HallOfFamePopup.h"
#include "menu/dailyhub/HubScreensPort.h"
#include "menu/dailyhub/MonthlyEventResultPopup.h"

namespace vq::testing {
namespace {

using Daily::SeasonAnswer;

/// The menu's side: counts what the popups ask of it; only the US flag has a picture.
class FakeScreens : public Daily::HubScreensPort {
public:
    void PlaySFX(const std::string&) override {}
    void OpenEvent(const Daily::EventEntry&) override {}
    void StartWorldTourMatch() override {}
    void HideDailyMissionsIndicator() override {}
    void UpdateHeaderCoins() override { ++headerUpdates; }
    int CharacterCount() override { return 4; }
    // Each call makes a new sprite, so tests recognise a portrait by the index in its name and not
    // by its pointer.
    std::shared_ptr<engine::Sprite> Portrait(int index) override {
        return engine::Sprite::Create("Portrait" + std::to_string(index), 8, 8);
    }
    // The path is matched in lower case, so a flag stored as "US" finds its picture only if the
    // popup lowers it first. The same sprite is returned each time, which lets a test compare
    // pointers.
    std::shared_ptr<engine::Sprite> Picture(const std::string& path) override {
        return path == "Flags/us" ? flag : nullptr;
    }
    // Null means that the hall has not loaded, which is the state until a test fills it.
    const HallOfFame* Hall() override { return hall ? &*hall : nullptr; }

    int headerUpdates = 0;
    std::optional<HallOfFame> hall;
    std::shared_ptr<engine::Sprite> flag = engine::Sprite::Create("Flags/us", 8, 8);
};

engine::Text* Label(const std::string& name, engine::GameObject* parent) {
    return engine::RectTransform::Create(name, parent->transform())->gameObject()->AddComponent<engine::Text>();
}
engine::GameObject* Part(const std::string& name, engine::GameObject* parent) {
    return engine::RectTransform::Create(name, parent->transform())->gameObject();
}

class HubPopupsTest : public ::testing::Test {
protected:
    // The record is on table 7 while the port reports version 8, so each test begins with a
    // finished season waiting for its result.
    HubPopupsTest() {
        port->version = 8;
        Player& p = port->player;
        p.Coins = 100;
        p.Cups = 70;
        p.MonthlyEventData.MonthlyEventGameResults = NewList<MonthlyEventGameResult>({MonthlyEventGameResult::Win});
        p.MonthlyEventData.CurrentTableId = 7;
        p.MonthlyEventData.SeasonName = std::string("Feb-26");
        // The tour is built on the same port that the popup gets as its rules, so a test can
        // script answers and read the player in one place.
        tour = std::make_shared<Daily::WorldTour>(*port);

        engine::GameObject* root = engine::RectTransform::Create("MonthlyEventResultPopup")->gameObject();
        result = root->AddComponent<Daily::MonthlyEventResultPopup>();
        result->Loading = Part("Loading", root);
        result->RareTrophy = Part("RareTrophy", root);
        result->Cup = Part("Cup", root);
        result->Fireworks = Part("Fireworks", root);
        result->ClaimBtn = Part("ClaimBtn", root);
        result->Light = Part("Light", root);
        result->Season = Label("Season", root);
        result->Rank = Label("Rank", root);
        result->Coins = Label("Coins", root);
        result->Cups = Label("Cups", root);
        result->Tour = tour;
        result->Rules = port;
        result->Port = &screens;
        // Records both that the popup asked for a reset and its flag: true after a claimed prize,
        // false when the next season starts silently.
        result->ResetEvent.Add([this](bool light) { resets.push_back(light); });
        // The popup is closed only after its parts are wired, and one frame is run so that tests
        // open it from a settled, closed state.
        root->SetActive(false);
        eng.Step(Frame);
    }

    void Run(double seconds) { eng.RunFor(seconds, Frame); }
    bool Open() const { return result->gameObject()->activeSelf(); }

    static constexpr float Frame = 1.0f / 60.0f;
    FixedClock clock{Utc(2026, 3, 1, 9, 0), 0, false};
    engine::Engine eng{engine::EngineOptions{}};
    std::shared_ptr<FakeDailyHubPort> port = std::make_shared<FakeDailyHubPort>();
    std::shared_ptr<Daily::WorldTour> tour;
    FakeScreens screens;
    Daily::MonthlyEventResultPopup* result = nullptr;
    std::vector<bool> resets;
};

TEST_F(HubPopupsTest, TheFinalRanksPrizeIsShownAndPaidOnceThenTheNextSeasonStarts) {
    struct Case {
        int rank, cups, coins;
        bool rare;
    };
    // The ranks cover the looks of the prize: rare trophy with cups (1 and 3), cups alone (7), and
    // coins alone (101), where the cup picture must be hidden.
    const Case cases[] = {{1, 25, 3000, true}, {3, 15, 2000, true}, {7, 10, 500, false}, {101, 0, 200, false}};
    for (const Case& c : cases) {
        const std::string name = "rank " + std::to_string(c.rank);
        // The last claim changed the coins, cups, table and season name, so all four are put back.
        // The popup itself is reused, so parts shown for one rank must be hidden again for the
        // next.
        port->player.Coins = 100;
        port->player.Cups = 70;
        port->player.MonthlyEventData.CurrentTableId = 7;
        port->player.MonthlyEventData.SeasonName = std::string("Feb-26");
        port->answers = {SeasonAnswer{c.rank, 40, true, false}};
        resets.clear();
        result->Open();
        // No frame has run since Open: the queued answer comes back within the call and the prize
        // is already on show.
        ASSERT_TRUE(result->ClaimBtn->activeSelf()) << name;
        EXPECT_EQ(port->asked.back(), 7) << name << ": the season's own version is asked";
        EXPECT_EQ(result->Rank->text(), std::to_string(c.rank)) << name;
        EXPECT_EQ(result->Coins->text(), std::to_string(c.coins)) << name;
        EXPECT_EQ(result->Cups->text(), std::to_string(c.cups)) << name;
        EXPECT_EQ(result->RareTrophy->activeSelf(), c.rare) << name;
        EXPECT_EQ(result->Cup->activeSelf(), c.cups > 0) << name;
        EXPECT_FALSE(result->Loading->activeSelf()) << name;
        EXPECT_EQ(result->Season->text(), "Feb-26") << name;

        // Two presses with no frame between them, as in a quick double tap; only the first may
        // pay.
        result->OnClaimBtnCLick();
        result->OnClaimBtnCLick();
        EXPECT_EQ(port->player.Coins, 100 + c.coins) << name;
        EXPECT_EQ(port->player.Cups, 70 + c.cups) << name;
        // The payment and the new season are recorded at the press, before the closing animation
        // has run.
        EXPECT_EQ(port->player.MonthlyEventData.CurrentTableId, 8) << name;
        EXPECT_TRUE(resets.empty()) << name << ": the light grows first";
        // Long enough for the light to grow and the popup to close; the reset is then reported
        // exactly once.
        Run(1.5);
        EXPECT_EQ(resets, std::vector<bool>{true}) << name;
        EXPECT_FALSE(Open()) << name;
        result->OnClaimBtnCLick();
        EXPECT_EQ(port->player.Coins, 100 + c.coins) << name << ": closed, it pays nothing more";
    }
    // Three presses in each case still give one header update per case, so a refused press does
    // not refresh the coins.
    EXPECT_EQ(screens.headerUpdates, static_cast<int>(std::size(cases)));
}

TEST_F(HubPopupsTest, ASeasonWithoutAScoreOrWithoutItsVersionStartsTheNextSilently) {
    const SeasonAnswer answers[] = {{4, 0, true, false}, {0, 0, false, true}};
    for (const SeasonAnswer& a : answers) {
        port->player.MonthlyEventData.CurrentTableId = 7;
        port->answers = {a};
        resets.clear();
        result->Open();
        // With nothing to show, the popup closes inside Open itself, before any frame is run.
        EXPECT_FALSE(Open());
        EXPECT_EQ(resets, std::vector<bool>{false});
        EXPECT_EQ(port->player.Coins, 100);
        EXPECT_EQ(port->player.MonthlyEventData.CurrentTableId, 8);
    }
}

TEST_F(HubPopupsTest, AFailingBackendIsAskedThreeTimesMoreASecondApartThenTheSeasonWaits) {
    // No answer is queued, so the request fails and the popup stays open with its loading sign
    // while it waits to ask again.
    result->Open();
    ASSERT_EQ(port->asked.size(), 1u);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(result->Loading->activeSelf());
    Run(0.9);
    EXPECT_EQ(port->asked.size(), 1u) << "not before a second";
    // 1.1 seconds have now passed, so the second request has gone out.
    Run(0.2);
    EXPECT_EQ(port->asked.size(), 2u);
    // At 3.3 seconds the requests of the 2nd and 3rd second have been sent too. That makes four
    // with the first, and the failure of the fourth closes the popup.
    Run(2.2);
    EXPECT_EQ(port->asked.size(), 4u);
    EXPECT_FALSE(Open()) << "it gave up";
    Run(2);
    EXPECT_EQ(port->asked.size(), 4u);
    // Giving up is not a result: no reset is reported and the season stays on table 7, so it can
    // still be paid later.
    EXPECT_TRUE(resets.empty());
    EXPECT_EQ(port->player.MonthlyEventData.CurrentTableId, 7) << "the next opening asks again";
    EXPECT_EQ(port->player.Coins, 100);

    // Opening again starts a new request, and rank 2 now shows its 2500 coins.
    port->answers = {SeasonAnswer{2, 10, true, false}};
    result->Open();
    EXPECT_TRUE(result->ClaimBtn->activeSelf());
    EXPECT_EQ(result->Coins->text(), "2500");
}

class HallOfFameTest : public HubPopupsTest {
protected:
    HallOfFameTest() {
        engine::GameObject* root = engine::RectTransform::Create("HallOfFamePopup")->gameObject();
        hall = root->AddComponent<Daily::HallOfFamePopup>();
        hall->HallItemsParent = engine::RectTransform::Create("Items", root->transform());
        hall->Season = Label("Season", root);
        hall->Rank = Label("Rank", root);
        // Must match the two slots that MakeRow gives each row below.
        hall->SlotsPerRow = 2;
        hall->Tour = tour;
        hall->Port = &screens;
        // Stands in for the row prefab and counts its calls, which is how the test sees that rows
        // are not built twice.
        hall->MakeRow = [this](engine::RectTransform* parent, int index) {
            ++made;
            engine::GameObject* r = engine::RectTransform::Create("Row" + std::to_string(index), parent)->gameObject();
            auto* item = r->AddComponent<Daily::HallOfFameItem>();
            item->Season = Label("Season", r);
            for (int s = 0; s < 2; ++s) {
                engine::GameObject* slot = Part("Slot" + std::to_string(s), r);
                Daily::HallOfFameItem::HallOfFamePlayer p;
                p.Root = slot;
                p.Avatar = Part("Avatar", slot)->AddComponent<engine::Image>();
                p.Flag = Part("Flag", slot)->AddComponent<engine::Image>();
                p.Name = Label("Name", slot);
                p.Score = Label("Score", slot);
                // Slots start hidden, so a visible one proves that the popup filled it with a
                // player.
                slot->SetActive(false);
                item->Players.push_back(p);
            }
            return item;
        };
    }
    static HallPlayers Entry(const std::string& name, const std::string& flag, int avatar, int score) {
        HallPlayers h;
        h.Name = name;
        h.Flag = flag;
        h.AvatarId = avatar;
        h.Score = score;
        return h;
    }
    Daily::HallOfFamePopup* hall = nullptr;
    int made = 0;
};

TEST_F(HallOfFameTest, RowsAreBuiltOncePerMenuWithTheirPlayersAndFlags) {
    // A negative rank means no place on the board and is shown as dashes.
    port->player.MonthlyEventRanking = -1;
    hall->Init();
    EXPECT_FALSE(hall->isInitialized) << "the hall had not loaded: the next opening builds it";
    EXPECT_EQ(hall->Rank->text(), "--//--");
    // The player's record still says "Feb-26", so this name comes from the clock, which stands at
    // March 1st. The header is filled even though the rows cannot be built yet.
    EXPECT_EQ(hall->Season->text(), "Mar-26");

    HallOfFame h;
    // Covers a flag in capitals, a flag without a picture, and a season with fewer players than
    // slots.
    h.Hall.push_back({std::string("Season 2"), {Entry("Ana", "US", 1, 900), Entry("Bo", "zz", 2, 800)}});
    h.Hall.push_back({std::string("Season 1"), {Entry("Cy", "us", 3, 700)}});
    screens.hall = h;
    port->player.MonthlyEventRanking = 4;
    // The first call builds the rows, because the earlier attempt left the popup uninitialized;
    // the second must change nothing.
    hall->Init();
    hall->Init();
    EXPECT_TRUE(hall->isInitialized);
    // One row for each of the two seasons; building again would make four.
    EXPECT_EQ(made, 2) << "built once";
    EXPECT_EQ(hall->Rank->text(), "4");
    ASSERT_EQ(hall->Rows().size(), 2u);
    const Daily::HallOfFameItem& first = *hall->Rows()[0];
    EXPECT_EQ(first.Season->text(), "Season 2");
    EXPECT_EQ(first.Players[0].Name->text(), "Ana");
    EXPECT_EQ(first.Players[0].Score->text(), "900");
    // The avatar id is used directly as the portrait index, so id 1 gives Portrait1.
    EXPECT_EQ(first.Players[0].Avatar->sprite()->name(), "Portrait1");
    EXPECT_TRUE(first.Players[0].Flag->gameObject()->activeSelf());
    // The entry says "US" and the picture is found under "Flags/us", so the code was put in lower
    // case.
    EXPECT_EQ(first.Players[0].Flag->sprite(), screens.flag);
    EXPECT_TRUE(first.Players[1].Root->activeSelf());
    EXPECT_FALSE(first.Players[1].Flag->gameObject()->activeSelf()) << "no picture for that flag";
    EXPECT_EQ(first.Players[1].Name->text(), "Bo");
    const Daily::HallOfFameItem& second = *hall->Rows()[1];
    EXPECT_TRUE(second.Players[0].Root->activeSelf());
    EXPECT_FALSE(second.Players[1].Root->activeSelf()) << "a slot without a player keeps its empty look";

    // Later changes of the same menu visit are not followed.
    port->player.MonthlyEventRanking = 2;
    hall->Open();
    // The rank is now 2, but the header was written when the hall was built and Open does not
    // write it again.
    EXPECT_EQ(hall->Rank->text(), "4");
    EXPECT_TRUE(hall->gameObject()->activeSelf());
}

}  // namespace
}  // namespace vq::testing
