// The friend screen: the character choice, creating a match and sharing its code as hearts, typing a code and
// waiting for the friend, the two players and the start of the match, the rematch, and a screen closed with a
// ticket still waiting. The matchmaking, the real-time client and the share sheet are a recording stand-in.

#include "MenuSceneFixture.h"

#include "menu/common/MenuHub.h"
#include "menu/friend/FriendMatch.h"

using namespace vq;
using namespace vq::testing;

namespace {

class RecordingLink : public FriendLink {
public:
    void CreateMatch() override { ++creates; }
    void JoinMatch(const std::string& password) override { joins.push_back(password); }
    void CloseAllTickets() override { ++closes; }
    std::string MatchId() const override { return "M1"; }
    // The same opponent comes back for either side, so which record was asked for shows only in
    // readAsHost: false for a joiner, true for a creator.
    Opponent ReadOpponent(bool isHost) override {
        readAsHost.push_back(isHost);
        return opponent;
    }
    void ConnectToServer(const std::string& matchId) override { connects.push_back(matchId); }
    void SendMessage(const Message& message) override { sent.push_back(message.ToJson()); }
    void DisconnectFromServer() override { ++disconnects; }
    bool IsReady() const override { return ready; }
    void SetIsReady(bool value) override { ready = value; }
    bool IsRematch() const override { return rematch; }
    void SetIsRematch(bool value) override { rematch = value; }
    // The callback runs before Share returns, with a fixed result, so the log line about the
    // closed sheet can be checked right after the tap.
    void Share(const std::string& text, std::function<void(const std::string&)> closed) override {
        shared.push_back(text);
        if (closed) closed("Shared");
    }

    int creates = 0, closes = 0, disconnects = 0;
    std::vector<std::string> joins, connects, shared;
    std::vector<bool> readAsHost;
    std::vector<nlohmann::json> sent;
    Opponent opponent{"RGBRGB", "Friendly", 77, 0, 5, "FR", 3};
    bool ready = false, rematch = false;
};

class FriendScreenTest : public MenuSceneTest {
protected:
    void Open() {
        OpenMenu();
        auto fake = std::make_unique<RecordingLink>();
        link = fake.get();
        Screen().link = std::move(fake);
    }
    FriendMatch& Screen() { return *View().FriendMatch->GetComponent<FriendMatch>(); }
    engine::GameObject* Part(const std::string& name) { return Child(View().FriendMatch.get(), name); }
    // The popups' order gives the ids used throughout: 0 the character choice, 1 create or join, 2
    // the creator's code, 3 the code entry, 4 both players before the start.
    bool ScreenShown(int id) { return Shown(Screen().FriendMatchPopups[static_cast<std::size_t>(id)]); }
    void TapHome() { Tap(Child(engine::GameObject::Find("MenuCanvas"), "FriendBtn")); }
    /// Presses the play control of a character's card.
    void Choose(int id) {
        ChooseCharacterItem& card = *Screen().ChooseCharacterItems[static_cast<std::size_t>(id)];
        Tap(card.PlayAvailableBtn->activeSelf() ? card.PlayAvailableBtn.get() : card.PlayBuyBtn.get());
    }
    void Key(const char* colour) { Tap(Child(Screen().FriendMatchPopups[3].get(), std::string("Key") + colour)); }
    int Plays(int id) { return MenuHub::PlaysLeft(P1(), id); }

    RecordingLink* link = nullptr;
};

// The red heart is two code points, the heart and the variation selector U+FE0F, while the green
// and blue ones are one each; a red heart without the selector would not compare equal.
const std::string kRed = "\u2764\uFE0F", kGreen = "\U0001F49A", kBlue = "\U0001F499";

}  // namespace

TEST_F(FriendScreenTest, TheFriendEntryOpensTheCharacterChoice) {
    P1().Cups = 12;
    P1().Coins = 345;
    Open();
    TapHome();
    ASSERT_TRUE(Shown(View().FriendMatch));
    EXPECT_TRUE(ScreenShown(0));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(ScreenShown(i)) << i;
    EXPECT_EQ(link->closes, 1) << "every opening cancels the player's tickets";
    EXPECT_EQ(Screen().Cups.front()->text(), "12");
    EXPECT_EQ(Screen().Coins.front()->text(), "345");
    Run(0.1);
    EXPECT_EQ(hub->GameType, GameType::FriendGame);

    View().FriendMatch->SetActive(false);
    Online(false);
    TapHome();
    EXPECT_FALSE(Shown(View().FriendMatch)) << "no friend match without a network";
    EXPECT_TRUE(Shown(View().NoInternetConnectionPopup));
}

TEST_F(FriendScreenTest, CreatingShowsTheCodeAsHeartsAndSharesIt) {
    Open();
    TapHome();
    Choose(0);
    EXPECT_EQ(P1().CharacterId, 0);
    ASSERT_TRUE(ScreenShown(1));
    Tap(Part("CreateBtn"));
    EXPECT_EQ(link->creates, 1);
    link->TicketCreated("RGBBGR");
    ASSERT_TRUE(ScreenShown(2));
    const char* pictures[] = {"Red", "Green", "Blue", "Blue", "Green", "Red"};
    const std::string characters[] = {kRed, kGreen, kBlue, kBlue, kGreen, kRed};
    for (int i = 0; i < 6; ++i) {
        HeartItem& heart = *Screen().HostHearts[static_cast<std::size_t>(i)];
        EXPECT_TRUE(ShowsPicture(heart.Heart->sprite(), std::string("Friend/Heart") + pictures[i])) << i;
        EXPECT_TRUE(ShowsPicture(heart.Bg->sprite(), std::string("Friend/Slot") + pictures[i])) << i;
        EXPECT_TRUE(heart.Heart->gameObject()->activeSelf()) << i;
        EXPECT_EQ(heart.HeartString, characters[i]) << i;
    }
    Tap(Part("ShareBtn"));
    ASSERT_EQ(link->shared.size(), 1u);
    EXPECT_EQ(link->shared[0], "Let\u2019s Volquarin! Code: " + kRed + kGreen + kBlue + kBlue + kGreen + kRed);
    EXPECT_TRUE(log.Contains("Share Sheet was closed. Result code: Shared"));
}

TEST_F(FriendScreenTest, AHeartOfAnotherLetterLeavesItsPicturesAlone) {
    Open();
    HeartItem& heart = *Screen().HostHearts[0];
    heart.SetHeart("G");
    // G goes first to leave something to lose: X names no colour, so the green picture and
    // character must both survive it.
    heart.SetHeart("X");
    EXPECT_TRUE(ShowsPicture(heart.Heart->sprite(), "Friend/HeartGreen"));
    EXPECT_EQ(heart.HeartString, kGreen);
    heart.ResetHeart();
    EXPECT_FALSE(heart.Heart->gameObject()->activeSelf());
    EXPECT_FALSE(heart.Shine->gameObject()->activeSelf());
    EXPECT_TRUE(ShowsPicture(heart.Bg->sprite(), "Friend/SlotEmpty"));
    EXPECT_TRUE(heart.HeartString.empty());
}

TEST_F(FriendScreenTest, TheCodeEntryTakesSixHeartsOfThreeColoursAndWaitsThirtySeconds) {
    Open();
    TapHome();
    Choose(0);
    Tap(Part("JoinBtn"));
    ASSERT_TRUE(ScreenShown(3));
    for (const char* colour : {"Red", "Green", "Blue", "Blue", "Green"}) Key(colour);
    // Called directly with a letter that is no colour; the entry stays at the five letters RGBBG,
    // so it takes no place.
    Screen().HeratInputBtnClick("X");
    EXPECT_EQ(Screen().password, "RGBBG");
    // Two controls are named JoinBtn. This one is looked up under popup 3 and sends the code; Part
    // finds the one that leads from popup 1 to the entry.
    Tap(Child(Screen().FriendMatchPopups[3].get(), "JoinBtn"));
    EXPECT_TRUE(link->joins.empty()) << "five hearts are no code";
    Key("Red");
    Key("Blue");  // a seventh heart does nothing
    EXPECT_EQ(Screen().password, "RGBBGR");
    EXPECT_EQ(Screen().JoinHearts[5]->HeartString, kRed);
    Tap(Part("ResetBtn"));
    EXPECT_TRUE(Screen().password.empty());
    EXPECT_TRUE(Screen().JoinHearts[0]->HeartString.empty());
    for (const char* colour : {"Blue", "Blue", "Red", "Green", "Green", "Red"}) Key(colour);
    Tap(Child(Screen().FriendMatchPopups[3].get(), "JoinBtn"));
    EXPECT_EQ(link->joins, std::vector<std::string>{"BBRGGR"});
    EXPECT_FALSE(Screen().isHost);
    EXPECT_TRUE(Shown(Screen().OnJoinWaiting));
    // Taken here because opening the screen has already cancelled tickets once; the check below
    // wants exactly one more.
    const int closes = link->closes;
    // 29.8 s is still inside the wait, and 0.3 s more makes 30.1 s, just past its end.
    Run(29.8);
    EXPECT_TRUE(Shown(Screen().OnJoinWaiting));
    Run(0.3);
    EXPECT_FALSE(Shown(Screen().OnJoinWaiting));
    EXPECT_EQ(link->closes, closes + 1) << "no match within 30 s: the ticket is cancelled";
    EXPECT_TRUE(ScreenShown(3));
    // The joiner's screen never shows a code of its own.
    link->TicketCreated("RRRRRR");
    EXPECT_TRUE(ScreenShown(3));
}

TEST_F(FriendScreenTest, AMatchFoundShowsBothPlayersAndStartsTheMatch) {
    (*P1().AvailableCharacters)[1] = 2;
    Open();
    TapHome();
    Choose(1);
    Tap(Part("JoinBtn"));
    for (int i = 0; i < 6; ++i) Key("Red");
    Tap(Child(Screen().FriendMatchPopups[3].get(), "JoinBtn"));
    // The report makes the screen connect with the link's match id, M1; Connected then makes it
    // read the opponent and show popup 4.
    link->MatchStarted();
    EXPECT_EQ(link->connects, std::vector<std::string>{"M1"});
    link->Connected();
    link->Connected();  // a reconnection's report starts nothing more
    EXPECT_EQ(link->readAsHost, std::vector<bool>{false}) << "the joiner reads the creator's record";
    const Player& friendRecord = *hub->Player2;
    EXPECT_EQ(friendRecord.Name.value_or(""), "Friendly");
    EXPECT_EQ(friendRecord.Cups, 77);
    EXPECT_EQ(friendRecord.Country.value_or(""), "FR");
    EXPECT_EQ(friendRecord.CharacterId, 5);
    EXPECT_EQ(friendRecord.SelectedBallId, 3);
    ASSERT_TRUE(ScreenShown(4));
    EXPECT_EQ(Screen().Player1->player(), hub->Player1);
    EXPECT_EQ(Screen().Player2->player(), hub->Player2);
    EXPECT_EQ(Plays(1), 2) << "nothing is paid before the start";
    // 4.9 s after the players appear nothing has started; at 5.1 s the match has, and the play is
    // taken with it: 2 before, 1 after.
    Run(4.9);
    EXPECT_TRUE(matches.empty());
    Run(0.2);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].type, GameType::FriendGame);
    EXPECT_EQ(matches[0].player2Name, "Friendly");
    EXPECT_EQ(Plays(1), 1);
}

TEST_F(FriendScreenTest, WithoutPlaysTheFriendMatchCostsThePriceAndAFriendsUnknownBallIsTheRegularOne) {
    (*P1().AvailableCharacters)[2] = 0;
    P1().Coins = 20;
    Open();
    TapHome();
    Choose(2);
    EXPECT_TRUE(Shown(Screen().NotEnoughCoinsPopup));
    EXPECT_TRUE(ScreenShown(0));
    Screen().CloseNotEnoughCoinsPopup();
    Run(0.5);
    P1().Coins = 100;
    // The price is asked of the card, so the test holds for a retuned one as long as it lies above
    // the 20 coins that failed and within the 100 given here.
    const int price = Screen().ChooseCharacterItems[2]->Character.Price();
    Choose(2);
    Tap(Part("CreateBtn"));
    // Changed before Connected, because that is when the record is read; ball 9999 is not known
    // and becomes ball 0.
    link->opponent.ballId = 9999;
    link->MatchStarted();
    link->Connected();
    EXPECT_EQ(link->readAsHost, std::vector<bool>{true}) << "the creator reads the joiner's record";
    EXPECT_EQ(hub->Player2->SelectedBallId, 0);
    Run(5.1);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(P1().Coins, 100 - price);
}

TEST_F(FriendScreenTest, ARematchStartsOnceBothHaveChosen) {
    Open();
    // Both flags are set before the opening, which looks at them: with rematch true it leaves
    // ready alone.
    link->rematch = true;
    link->ready = true;  // the friend chose first
    View().OpenFriendMatch();
    EXPECT_TRUE(link->ready) << "a rematch keeps the friend's ready";
    View().RematchReady();  // as the menu does when the friend's ready arrives
    EXPECT_TRUE(ScreenShown(0)) << "nothing starts before this side has chosen";
    // Set to another character first, so that the id 3 in the message can only come from the
    // choice.
    hub->Player1->CharacterId = 0;
    Choose(3);
    // With the friend ready already, the waiting notice may be gone by the time the tap returns,
    // so either state passes here; the assertion on popup 4 below settles it.
    EXPECT_TRUE(Shown(Screen().OnRematchWaiting) || ScreenShown(4));
    ASSERT_FALSE(link->sent.empty());
    EXPECT_EQ(link->sent.back()["name"], "ready");
    EXPECT_EQ(link->sent.back()["id"], 3);
    ASSERT_TRUE(ScreenShown(4));
    EXPECT_FALSE(link->ready);
    EXPECT_FALSE(link->rematch);
    Run(5.1);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].type, GameType::FriendGame);
}

TEST_F(FriendScreenTest, TheRematchWaitsForTheFriendAndEndsWhenEitherLeaves) {
    Open();
    link->rematch = true;
    View().OpenFriendMatch();
    Choose(0);
    ASSERT_TRUE(Shown(Screen().OnRematchWaiting));
    EXPECT_TRUE(Shown(Screen().RematchLeaveBtn));
    EXPECT_EQ(Screen().RematchText->text(), "WAITING FOR OPPONENT");
    View().CancelRermatch();  // the friend refused
    EXPECT_EQ(Screen().RematchText->text(), "OPPONENT LEAVE");
    EXPECT_FALSE(Shown(Screen().RematchLeaveBtn));
    // The refusal stays readable for three seconds: still open at 2.9 s, closed at 3.1 s.
    Run(2.9);
    EXPECT_TRUE(Shown(View().FriendMatch));
    Run(0.2);
    EXPECT_FALSE(Shown(View().FriendMatch));

    link->rematch = true;
    View().OpenFriendMatch();
    Choose(0);
    Tap(Screen().RematchLeaveBtn.get());
    EXPECT_FALSE(link->rematch);
    EXPECT_EQ(link->sent.back(), (nlohmann::json{{"matchId", ""}, {"name", "rematch"}, {"rematch", false}}));
    // One in all, so leaving disconnects, while the friend's refusal in the first half did not.
    EXPECT_EQ(link->disconnects, 1);
    EXPECT_FALSE(Shown(View().FriendMatch));
    EXPECT_TRUE(matches.empty());
}

TEST_F(FriendScreenTest, AScreenClosedWithATicketWaitingCancelsItAndALateMatchIsIgnored) {
    Open();
    TapHome();
    Choose(0);
    Tap(Part("CreateBtn"));
    link->TicketCreated("GGGBBB");
    const int closes = link->closes;
    Tap(Part("CancelBtn"));
    EXPECT_FALSE(Shown(View().FriendMatch));
    EXPECT_EQ(link->closes, closes + 1);
    link->MatchStarted();
    link->Connected();
    // Longer than the five seconds between the players' screen and the start, so a match begun by
    // the late reports would have been recorded.
    Run(6);
    EXPECT_TRUE(link->connects.empty());
    EXPECT_TRUE(matches.empty());
}
