// The emote and ball collections as the profile owns them, choosing the ball used in matches, the panels and
// the no-connection notice, and the leaderboard rows with their checked names, portraits and flags.

#include "ProfileFixture.h"

#include "engine/ui/Button.h"
#include "menu/profile/ProfileLooks.h"

namespace vq::testing {
namespace {

using profile::Board;
using profile::LeaderboardItem;
using profile::ProfileBallItem;

// Fills the port with six emotes and six balls and gives the popup one cell for each ball. The
// tests change what the player owns, call Init and then read the result back from the scene
// objects.
class CollectionsTest : public ProfileTest {
protected:
    CollectionsTest() {
        // Ids 0 and 1 are the free emotes, which leaves 2 to 5 as the ones that can be listed.
        for (int id = 0; id < 6; ++id) port->emotes.Emotes.emplace_back(EmoteSO::Data{id, id < 2, 50, "E" + std::to_string(id)});
        // id, free, premium, event, coins, cups, events price, image.
        const BallSO::Data balls[] = {
            {0, true, false, false, 0, 0, 0, "Classic", ""},  {1, true, false, false, 0, 0, 0, "Bubble", ""},
            {2, false, false, false, 300, 0, 0, "Comet", ""}, {3, false, false, false, 100, 0, 0, "Donut", ""},
            {4, false, false, true, 0, 0, 2, "Crown", ""},    {5, false, false, false, 200, 0, 0, "Cherry", ""},
        };
        for (const auto& b : balls) port->balls.Balls.emplace_back(b);
        auto* parent = engine::GameObject::Create("BallItems", popup->Tabs[2]->transform());
        for (int i = 0; i < 6; ++i) {
            auto* cell = engine::GameObject::Create("Cell" + std::to_string(i), parent->transform());
            auto* item = cell->AddComponent<ProfileBallItem>();
            item->Btn = cell->AddComponent<engine::Button>();
            // The picture sits on the same object as the button, which is how a test reaches it
            // later through Btn.
            cell->AddComponent<engine::Image>();
            item->Selector = engine::GameObject::Create("Selector", cell->transform());
            // The sprite carries the requested name, so a test can read from the cell which
            // picture was asked for.
            item->LoadPicture = [](const std::string& name) { return engine::Sprite::Create(name, 4, 4); };
            popup->ProfileBallItems.emplace_back(item);
        }
    }
    /// The emote ids in their shown order, with whether each is owned.
    std::vector<std::pair<int, bool>> EmoteOrder() {
        std::vector<std::pair<int, bool>> out;
        for (engine::Transform* t : popup->EmoteParent->transform()->children()) {
            auto* b = t->gameObject()->GetComponent<engine::Button>();
            out.emplace_back(std::stoi(t->gameObject()->name.substr(5)), !b->IsInteractable());
        }
        return out;
    }
    /// The ball ids of the cells in their shown order.
    std::vector<int> BallCells() {
        // Walks the children of the cells' common parent, because that is the order on screen; the
        // ProfileBallItems list need not follow it.
        std::vector<int> out;
        for (engine::Transform* t : popup->ProfileBallItems[0]->transform()->parent()->children())
            out.push_back(t->gameObject()->GetComponent<ProfileBallItem>()->BallId);
        return out;
    }
    // Gives null when no cell holds the ball. The callers use the result unchecked, so they may
    // ask only for balls that Init has placed.
    ProfileBallItem* CellOf(int ballId) {
        for (auto& c : popup->ProfileBallItems)
            if (c->BallId == ballId) return c.get();
        return nullptr;
    }
    // Gives the marked ball only if exactly one marker shows. Otherwise the result is -100 minus
    // the number of markers, so none gives -100 and two give -102, values no ball id here can
    // equal.
    int Selected() {
        int selected = -1, marks = 0;
        for (auto& c : popup->ProfileBallItems)
            if (c->Selector->activeSelf()) selected = c->BallId, ++marks;
        return marks == 1 ? selected : -100 - marks;
    }
};

TEST_F(CollectionsTest, OwnedEmotesComeFirstAndTheOthersLeadToTheStore) {
    port->player.OwnedEmotes = NewList<int>({0, 1, 3, 5});
    popup->Init();
    // Free emotes are not listed; owned ones first in reverse order, then the others in order.
    EXPECT_EQ(EmoteOrder(), (std::vector<std::pair<int, bool>>{{5, true}, {3, true}, {2, false}, {4, false}}));
    // Child 2 is the first emote after the two owned ones, so it is emote 2, which the player
    // lacks.
    auto* locked = popup->EmoteParent->transform()->children()[2]->gameObject();
    EXPECT_EQ(locked->GetComponent<engine::Image>()->color(), profile::Looks::NotOwned);
    EXPECT_EQ(popup->EmoteParent->transform()->children()[0]->gameObject()->GetComponent<engine::Image>()->color(),
              engine::Color::white());
    locked->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_EQ(port->store, (std::vector<std::string>{"emotes"}));

    // Opened again after buying emote 2: the old buttons are gone.
    port->player.OwnedEmotes->push_back(2);
    popup->Init();
    // Gives the buttons of the first Init time to disappear, so that only the new ones are
    // counted.
    Run(0.05);
    // Emote 2 was added at the end of the owned list, yet it shows after 5 and 3. The reverse
    // order therefore follows the emote ids, not the order of buying.
    EXPECT_EQ(EmoteOrder(), (std::vector<std::pair<int, bool>>{{5, true}, {3, true}, {2, true}, {4, false}}));
    // Six emotes less the two free ones; a list that was not emptied before refilling would hold
    // eight.
    EXPECT_EQ(popup->Emotes.size(), 4u);
}

TEST_F(CollectionsTest, BallCellsInPriceOrderWithOwnedBallsFirst) {
    // The result holds positions in the ball table. The free balls 0 and 1 lead, then come the
    // coin prices 100, 200 and 300 at positions 3, 5 and 2, and the event ball is last.
    EXPECT_EQ(profile::ProfilePopup::BallOrder(port->balls), (std::vector<std::size_t>{0, 1, 3, 5, 2, 4}));
    port->player.OwnedBalls = NewList<int>({0, 5});
    popup->Init();
    // The first ball, the other owned ones (free ones among them) in reverse price order, then the rest.
    EXPECT_EQ(BallCells(), (std::vector<int>{0, 5, 1, 3, 2, 4}));
    // Ball 1 is missing from the owned list but counts as bought because it is free. In price
    // order the owned ones after ball 0 are 1 and 5, which is why the cells show 5 before 1.
    for (int id : {0, 1, 5}) EXPECT_TRUE(CellOf(id)->isBought) << id;
    for (int id : {2, 3, 4}) EXPECT_FALSE(CellOf(id)->isBought) << id;
    auto* image = CellOf(3)->Btn->GetComponent<engine::Image>();
    EXPECT_EQ(image->color(), profile::Looks::NotOwned);
    EXPECT_EQ(image->sprite()->name(), "Donut");
    EXPECT_EQ(Selected(), 0);
}

TEST_F(CollectionsTest, ChoosingABall) {
    port->player.OwnedBalls = NewList<int>({0, 5});
    popup->Init();
    // Not owned: the store's ball panel, nothing else changes.
    popup->OnSelectBallClick(CellOf(2));
    EXPECT_EQ(port->store, (std::vector<std::string>{"balls"}));
    EXPECT_EQ(port->player.SelectedBallId, 0);
    // A ball that is not owned leads to the store only, so neither the selection nor the saved
    // profile may move.
    EXPECT_EQ(port->saves, 0);
    // Owned: the marker moves and the profile is saved.
    popup->OnSelectBallClick(CellOf(5));
    EXPECT_EQ(port->player.SelectedBallId, 5);
    EXPECT_EQ(port->saves, 1);
    EXPECT_EQ(Selected(), 5);
    // The click sounds for both presses, whether or not the ball could be chosen.
    EXPECT_EQ(port->sounds, (std::vector<std::string>{"Click", "Click"}));
}

TEST_F(CollectionsTest, MoreCellsThanBallsLeavesTheSpareCellsHidden) {
    // Drops balls 4 and 5 and leaves four balls for six cells.
    port->balls.Balls.resize(4);
    popup->Init();
    int shown = 0;
    for (auto& c : popup->ProfileBallItems) shown += c->gameObject()->activeSelf();
    EXPECT_EQ(shown, 4);
}

TEST_F(CollectionsTest, PanelsAndTheNoConnectionNotice) {
    popup->Init();
    struct Case {
        int panel;
        bool online, notice;
    };
    // The cases run in order on one popup. The third panel is opened offline and then online, so
    // the second visit has to take away the notice left by the first. The notice is checked for
    // that panel alone.
    const Case cases[] = {{1, true, false}, {2, true, false}, {3, false, true}, {3, true, false}, {0, false, false}};
    for (const Case& c : cases) {
        port->online = c.online;
        popup->OnPanelBtnClick(c.panel);
        for (int t = 0; t < 4; ++t) {
            // Exactly one tab may show, with its active button on and its inactive button off; the
            // three other places must be the reverse.
            EXPECT_EQ(popup->Tabs[static_cast<std::size_t>(t)]->activeSelf(), t == c.panel);
            EXPECT_EQ(popup->ActiveBtns[static_cast<std::size_t>(t)]->activeSelf(), t == c.panel);
            EXPECT_EQ(popup->InActiveBtns[static_cast<std::size_t>(t)]->activeSelf(), t != c.panel);
        }
        if (c.panel == 3) {
            EXPECT_EQ(popup->NoInterbetConection->activeSelf(), c.notice);
        }
    }
    // There is no panel 7. The call must leave the tab opened by the last case, panel 0, as it
    // was.
    popup->OnPanelBtnClick(7);
    EXPECT_TRUE(popup->Tabs[0]->activeSelf());
}

// Builds leaderboard rows by hand, with loaders that name each sprite after what was asked for, so
// the tests can check the request through the sprite.
class BoardRowsTest : public ProfileTest {
protected:
    LeaderboardItem* NewRow() {
        auto* go = engine::GameObject::Create("Row", popup->Tabs[3]->transform());
        auto* row = go->AddComponent<LeaderboardItem>();
        auto child = [go](const char* name) { return engine::GameObject::Create(name, go->transform()); };
        row->Position = child("Position")->AddComponent<engine::Text>();
        row->Name = child("Name")->AddComponent<engine::Text>();
        row->Cups = child("Cups")->AddComponent<engine::Text>();
        row->Portrait = child("Portrait")->AddComponent<engine::Image>();
        row->Flag = child("Flag")->AddComponent<engine::Image>();
        row->Bg = child("Bg")->AddComponent<engine::Image>();
        row->PositionImg = child("PositionImg")->AddComponent<engine::Image>();
        row->Chicken = child("Chicken");
        row->World = child("World");
        // Four backgrounds but only three place frames: the first three places have a background
        // of their own, and the last background serves everyone from fourth place down.
        for (int i = 0; i < 4; ++i) row->BgSprites.push_back(engine::Sprite::Create("Bg" + std::to_string(i), 4, 4));
        for (int i = 0; i < 3; ++i)
            row->PositionFrames.push_back(engine::Sprite::Create("Place" + std::to_string(i), 4, 4));
        row->LoadPortrait = [](int id) { return engine::Sprite::Create("Portrait" + std::to_string(id), 4, 4); };
        // Null for "zz" stands for a code of the right form that has no picture. The loader
        // receives the code in lower case, although the entries carry "DE" or "ZZ".
        row->LoadFlag = [](const std::string& code) {
            return code == "zz" ? nullptr : engine::Sprite::Create("Flag-" + code, 4, 4);
        };
        return row;
    }
};

TEST_F(BoardRowsTest, RowsShowTheirEntryWithCheckedNamesPortraitsAndFlags) {
    // Positions in an entry count from 0 and are shown counting from 1. The portrait has to stay
    // within 0 to 13: "cat" falls back to 0, while both "14" and "-2" end at 13. A country that is
    // malformed or has no flag hides the flag instead of showing a wrong one.
    struct Case {
        const char* name;
        platform::LeaderboardEntry entry;
        std::string shownName, portrait, bg;
        const char* flag;  // none when hidden
        bool podium;
    };
    const Case cases[] = {
        {"first place", FakeProfilePort::Entry(0, "A", "Alder", 90, "3", "DE"), "Alder", "Portrait3", "Bg0", "Flag-de", true},
        {"fourth place", FakeProfilePort::Entry(3, "D", "Dogwood", 60, "13", "us"), "Dogwood", "Portrait13", "Bg3",
         "Flag-us", false},
        {"far down", FakeProfilePort::Entry(57, "E", "Elm", 2, "0", "BR"), "Elm", "Portrait0", "Bg3", "Flag-br", false},
        {"an avatar that is no number", FakeProfilePort::Entry(1, "F", "Fir", 5, "cat", "FR"), "Fir", "Portrait0", "Bg1",
         "Flag-fr", true},
        {"an avatar past the table", FakeProfilePort::Entry(2, "G", "Gum", 5, "14", "FR"), "Gum", "Portrait13", "Bg2",
         "Flag-fr", true},
        {"a negative avatar", FakeProfilePort::Entry(5, "H", "Hazel", 5, "-2", "FR"), "Hazel", "Portrait13", "Bg3",
         "Flag-fr", false},
        {"a path for a country", FakeProfilePort::Entry(6, "I", "Ivy", 5, "1", "../../x"), "Ivy", "Portrait1", "Bg3",
         nullptr, false},
        {"a country without a flag", FakeProfilePort::Entry(6, "J", "Juniper", 5, "1", "ZZ"), "Juniper", "Portrait1",
         "Bg3", nullptr, false},
        {"a name with markup and a line feed", FakeProfilePort::Entry(7, "K", "<b>Kauri</b>\nX", 5, "1", "DE"),
         "<b>Kauri</b>X", "Portrait1", "Bg3", "Flag-de", false},
    };
    port->SetBoard(Board::Total, {});
    popup->Init();
    // One row is refilled for every case, so whatever an earlier case hid, such as a flag or a
    // place frame, must be set again by the next fill.
    LeaderboardItem* row = NewRow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        port->SetBoard(Board::Total, {c.entry});
        // The board for this case was just replaced, so the popup is set up again and the total
        // board chosen before the row is filled.
        popup->Init();
        popup->SwitchLeaderBoardTab(0);
        // Stops the test if the entry did not arrive, since a row filled past the end of the board
        // is only hidden and the later checks would mislead.
        ASSERT_EQ(popup->GetItemCount(), 1);
        popup->SetCell(row, 0);
        EXPECT_TRUE(row->gameObject()->activeSelf());
        EXPECT_EQ(T(row->Position), std::to_string(c.entry.Position + 1));
        EXPECT_EQ(T(row->Name), c.shownName);
        // With rich text off, the tags in a player's name are shown as plain characters instead of
        // styling the row. Only the line feed is taken out of the name.
        EXPECT_FALSE(row->Name->supportRichText());
        EXPECT_EQ(T(row->Cups), std::to_string(c.entry.StatValue));
        EXPECT_EQ(row->Portrait->sprite()->name(), c.portrait);
        EXPECT_EQ(row->Bg->sprite()->name(), c.bg);
        EXPECT_EQ(row->Flag->gameObject()->activeSelf(), c.flag != nullptr);
        // A hidden flag may hold any sprite or none, so the picture is compared only where it
        // shows.
        if (c.flag) {
            EXPECT_EQ(row->Flag->sprite()->name(), c.flag);
        }
        EXPECT_EQ(row->PositionImg->gameObject()->activeSelf(), c.podium);
    }
}

TEST_F(BoardRowsTest, TheBoardsIconsCountsAndRowsPastTheEnd) {
    port->SetBoard(Board::Total, {FakeProfilePort::Entry(0, "A", "Alder", 90), FakeProfilePort::Entry(1, "B", "Birch", 80)});
    port->SetBoard(Board::BattleRoyale, {FakeProfilePort::Entry(0, "B", "Birch", 7)});
    // No world-tour answer yet: an empty board.
    popup->Init();
    LeaderboardItem* row = NewRow();
    // Pairs of board number and expected rows. Board 1 has no answer yet and 9 is no board at all;
    // both must count as empty rather than fail.
    const std::pair<int, int> counts[] = {{0, 2}, {1, 0}, {2, 1}, {3, 0}, {9, 0}};
    for (auto [board, count] : counts) {
        popup->SwitchLeaderBoardTab(board);
        EXPECT_EQ(popup->GetItemCount(), count) << board;
        // The button of the chosen board is the one that hides. For 9 no index matches, so all
        // four have to show.
        for (int b = 0; b < 4; ++b) EXPECT_EQ(popup->LeaderboardBtns[static_cast<std::size_t>(b)]->activeSelf(), b != board);
    }
    popup->SwitchLeaderBoardTab(2);
    popup->SetCell(row, 0);
    // The battle royale board counts something other than trophies, so its rows carry the chicken
    // icon in place of the world one.
    EXPECT_TRUE(row->Chicken->activeSelf());
    EXPECT_FALSE(row->World->activeSelf());
    EXPECT_EQ(T(row->Cups), "7");
    // The board has one entry, so row 1 lies past its end. It has to be hidden, or it would keep
    // showing the entry it was filled with before.
    popup->SetCell(row, 1);
    EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(BoardRowsTest, APressedRowAsksForThatPlayerOnceThroughTheHandlerItGotOnce) {
    port->SetBoard(Board::Total, {FakeProfilePort::Entry(0, "A", "Alder", 90)});
    popup->Init();
    popup->SwitchLeaderBoardTab(0);
    LeaderboardItem* row = NewRow();
    popup->SetCell(row, 0);
    popup->SetCell(row, 0);  // seen again: no second handler
    // Filling the same row twice registers it once. With two handlers the press below would read
    // the profile twice.
    EXPECT_EQ(popup->leaderboardItems.size(), 1u);
    row->OnBtnCLick();
    EXPECT_EQ(port->profileReads, (std::vector<std::string>{"A"}));
    // A board switch takes the handler off until the row is filled again.
    popup->SwitchLeaderBoardTab(1);
    // The row still exists but has no handler now, so the press must not ask for a player from the
    // board that was left.
    row->OnBtnCLick();
    EXPECT_EQ(port->profileReads.size(), 1u);
}

}  // namespace
}  // namespace vq::testing
