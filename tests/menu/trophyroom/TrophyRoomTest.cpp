// The trophy room over a profile's trophy list: none, some and all trophies won, another player's short,
// long or hostile list, the count badges, the greyed look and the detail popup.

#include <gtest/gtest.h>

#include "app/records/TrophyTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "menu/trophyroom/TrophyDescriptions.h"
#include "menu/trophyroom/TrophyRoomPopup.h"

namespace vq::testing {
namespace {

using T = TrophyType;

// Compares exactly, with no tolerance. Alpha is held to 1 instead of the constant's own alpha, so
// a faded grey does not pass.
bool Greyed(engine::Color c) {
    return c.r == TrophyItem::Greyed.r && c.g == TrophyItem::Greyed.g && c.b == TrophyItem::Greyed.b && c.a == 1;
}
bool White(engine::Color c) { return c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1; }

// Builds a room of 45 items and a detail popup on a headless engine. Tests call Show() with a
// profile and then read the items' state back. Items and popup report their sounds into one shared
// list, so sounds.back() is the latest from either.
class TrophyRoomTest : public ::testing::Test {
protected:
    TrophyRoomTest() {
        auto* root = engine::GameObject::Create("TrophyRoom");
        room = root->AddComponent<TrophyRoomPopup>();
        // The position in TrophyItems is the trophy's row in TrophyTable, which Item() relies on.
        // Each slot gets a sprite of its own, so a test can tell which item's picture reached the
        // popup.
        for (int i = 0; i < 45; ++i) {
            auto* go = engine::GameObject::Create("Trophy" + std::to_string(i));
            go->transform()->SetParent(root->transform());
            auto* item = go->AddComponent<TrophyItem>();
            item->Image = engine::GameObject::Create("Image")->AddComponent<engine::Image>();
            item->Image->SetSprite(engine::Sprite::Create("Trophy" + std::to_string(i), 8, 8));
            item->Animator = go->AddComponent<engine::Animator>();
            item->CountBg = engine::GameObject::Create("CountBg");
            item->Count = engine::GameObject::Create("Count")->AddComponent<engine::Text>();
            item->Sound = [this](const std::string& s) { sounds.push_back(s); };
            room->TrophyItems.emplace_back(item);
        }
        auto* popupObject = engine::GameObject::Create("TrophyItemPopup");
        popup = popupObject->AddComponent<TrophyItemPopup>();
        popup->Glow = engine::GameObject::Create("Glow");
        popup->Orange = engine::GameObject::Create("Orange");
        popup->Particles = engine::GameObject::Create("Particles");
        popup->Text = engine::GameObject::Create("Text")->AddComponent<engine::Text>();
        popup->Trophy = engine::GameObject::Create("Trophy")->AddComponent<engine::Image>();
        popup->Sound = [this](const std::string& s) { sounds.push_back(s); };
        // Starts hidden, so finding it active later shows that a click opened it.
        popupObject->SetActive(false);
        room->TrophyItemPopup = popup;
    }

    /// The index of a trophy in table order.
    static std::size_t IndexOf(T type, int id) {
        const auto table = TrophyTable::Create();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].TrophyType == type && table[i].Id == id) return i;
        // ADD_FAILURE marks the test failed but lets it run on. Returning 0 keeps the index usable
        // for the callers, which index a list with it straight away.
        ADD_FAILURE() << "no such trophy";
        return 0;
    }
    TrophyItem& Item(T type, int id) { return *room->TrophyItems[IndexOf(type, id)]; }

    /// A profile whose trophy list is the table with some counts set.
    static PublicProfile WithCounts(std::initializer_list<std::tuple<T, int, int>> counts) {
        // Each call makes a fresh list, so two profiles never share counts. Rows not named keep
        // the table's own count, a pair that matches no row is ignored without a failure, and if a
        // pair is given twice the last one wins.
        PublicProfile p;
        p.TrophyRoomData = std::make_shared<std::vector<TrophyRoomItem>>(TrophyTable::Create());
        for (auto [type, id, count] : counts)
            for (TrophyRoomItem& e : *p.TrophyRoomData)
                if (e.TrophyType == type && e.Id == id) e.Count = count;
        return p;
    }

    // Default member initialisers run before the constructor body, so the engine already exists
    // when the body creates its first GameObject.
    engine::Engine eng{engine::EngineOptions{.seed = 5}};
    TrophyRoomPopup* room = nullptr;
    TrophyItemPopup* popup = nullptr;
    std::vector<std::string> sounds;
};

TEST_F(TrophyRoomTest, NoneSomeAndAllTrophiesWon) {
    const auto table = TrophyTable::Create();
    PublicProfile all;
    all.TrophyRoomData = std::make_shared<std::vector<TrophyRoomItem>>(table);
    // Sets each count exactly at its threshold, so the "all" case also checks that reaching the
    // number is enough.
    for (TrophyRoomItem& e : *all.TrophyRoomData) e.Count = e.CountToReceive;
    // The "some" case sets four counts but expects three lit: 40 is not enough for RareTrophy 5,
    // while Emblem 3, Medal 7 and LegendaryTrophy 5 are achieved.
    struct Case {
        const char* name;
        PublicProfile profile;
        int lit;
    } cases[] = {
        {"none", WithCounts({}), 0},
        {"some", WithCounts({{T::Emblem, 3, 2}, {T::Medal, 7, 1}, {T::RareTrophy, 5, 40}, {T::LegendaryTrophy, 5, 20}}), 3},
        {"all", all, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        room->Show(c.profile, true, "");
        int lit = 0;
        for (const auto& item : room->TrophyItems) {
            const bool on = item->Achieved();
            lit += on;
            EXPECT_TRUE(on ? White(item->Image->color()) : Greyed(item->Image->color()));
            // The animator must follow the same flag as the colour: running on a lit trophy, off
            // on a grey one.
            EXPECT_EQ(item->Animator->enabled(), on);
        }
        EXPECT_EQ(lit, c.lit);
    }
}

TEST_F(TrophyRoomTest, CountBadgesShowForEmblemsAndTheVipTrophiesOnly) {
    room->Show(WithCounts({{T::Emblem, 1, 3}, {T::RareTrophy, 5, 40}, {T::RareTrophy, 13, 2}, {T::Medal, 4, 1}}), true, "");
    // Badge, text and lit state are checked apart because they differ. Emblem 2 at zero still
    // holds the text "0" with its badge hidden, RareTrophy 5 leaves the text empty even at 40, and
    // Medal 4 is lit with no badge.
    struct Case {
        T type;
        int id;
        bool badge;
        std::string count;
        bool lit;
    } cases[] = {
        {T::Emblem, 1, true, "3", true},         {T::Emblem, 2, false, "0", false},
        {T::RareTrophy, 5, false, "", false},    {T::RareTrophy, 13, true, "2", true},
        {T::RareTrophy, 14, false, "0", false},  {T::Medal, 4, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << "/" << c.id);
        TrophyItem& item = Item(c.type, c.id);
        EXPECT_EQ(item.CountBg->activeSelf(), c.badge);
        EXPECT_EQ(item.Count->text(), c.count);
        EXPECT_EQ(item.Achieved(), c.lit);
    }
}

TEST_F(TrophyRoomTest, AnotherPlayersListIsMatchedByTrophyAndBounded) {
    PublicProfile other;
    // The entries are out of table order, so matching by position would fail. Medal 3 has -7
    // against its own threshold of -100, which would count as achieved if both numbers were taken;
    // instead the count becomes 0 and the trophy stays grey. Type 9 with id 400 matches no item.
    other.TrophyRoomData = NewList<TrophyRoomItem>({
        TrophyRoomItem(T::RareTrophy, 13, 4, true, 1),
        TrophyRoomItem(T::Emblem, 0, 2, true, 1),
        TrophyRoomItem(T::Medal, 2, 1, false, 0),          // a threshold of its own is not taken
        TrophyRoomItem(T::Medal, 3, -7, false, -100),      // nor a negative count
        TrophyRoomItem(static_cast<T>(9), 400, 9, false, 1),
        TrophyRoomItem(T::Emblem, 0, 99, true, 1),         // only the first entry of a trophy counts
    });
    room->Show(other, false, "another");
    EXPECT_EQ(Item(T::RareTrophy, 13).data.Count, 4);
    EXPECT_TRUE(Item(T::RareTrophy, 13).Achieved());
    EXPECT_EQ(Item(T::Emblem, 0).data.Count, 2);
    EXPECT_EQ(Item(T::Medal, 2).data.CountToReceive, 1);
    EXPECT_TRUE(Item(T::Medal, 2).Achieved());
    EXPECT_EQ(Item(T::Medal, 3).data.Count, 0);
    EXPECT_FALSE(Item(T::Medal, 3).Achieved());
    int lit = 0;
    for (const auto& item : room->TrophyItems) lit += item->Achieved();
    // The three are RareTrophy 13, Emblem 0 and Medal 2.
    EXPECT_EQ(lit, 3) << "the trophies the list does not hold stay grey";

    // A profile with no list set, shown straight after one with three lit trophies, must leave
    // none of them lit.
    PublicProfile none;
    room->Show(none, false, "nobody");
    for (const auto& item : room->TrophyItems) EXPECT_FALSE(item->Achieved());
}

TEST_F(TrophyRoomTest, ReturningToTheUserShowsTheUsersCountsAgain) {
    PublicProfile mine = WithCounts({{T::Emblem, 4, 1}});
    room->Show(WithCounts({{T::Emblem, 4, 6}}), false, "other");
    EXPECT_EQ(Item(T::Emblem, 4).Count->text(), "6");
    room->Show(mine, true, "");
    EXPECT_EQ(Item(T::Emblem, 4).Count->text(), "1");
    // The room keeps its own copy: later changes of the profile's list do not reach it.
    mine.TrophyRoomData->at(IndexOf(T::Emblem, 4)).Count = 50;
    // Copying the profile alone would still share the list through its pointer, and this would
    // read 50. Indexing with IndexOf also needs the room's copy to be in table order.
    EXPECT_EQ(room->player.TrophyRoomData->at(IndexOf(T::Emblem, 4)).Count, 1);
}

TEST_F(TrophyRoomTest, TheDetailPopupDescribesTheTrophyLitOrGreyAndGlowsAgainForAnAchievedOne) {
    room->Show(WithCounts({{T::Emblem, 0, 1}}), true, "");
    room->gameObject()->SetActive(true);
    // The grey trophy is opened first, so the effects are off when the achieved one is clicked and
    // the popup has to switch them on again.
    Item(T::Medal, 7).OnInfoBtnClick();
    EXPECT_EQ(sounds.back(), "Click");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->Text->text(), "Reached 2000 Trophies");
    EXPECT_TRUE(Greyed(popup->Trophy->color()));
    EXPECT_FALSE(popup->Particles->activeSelf());
    EXPECT_FALSE(popup->Glow->activeSelf());
    EXPECT_EQ(popup->Trophy->sprite(), Item(T::Medal, 7).Image->sprite());

    Item(T::Emblem, 0).OnInfoBtnClick();
    EXPECT_EQ(popup->Text->text(), "Won Ultimate Champion League");
    EXPECT_TRUE(White(popup->Trophy->color()));
    EXPECT_TRUE(popup->Particles->activeSelf());
    EXPECT_TRUE(popup->Glow->activeSelf());
    EXPECT_TRUE(popup->Orange->activeSelf());

    popup->OnCloseBtnClick();
    EXPECT_EQ(sounds.back(), "CloseWindow");
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(TrophyRoomTest, EveryTrophyOfTheTableHasADescriptionAndNothingOutsideDoes) {
    for (const TrophyRoomItem& e : TrophyTable::Create())
        EXPECT_TRUE(TrophyDescriptions::Of(e.TrophyType, e.Id).has_value()) << static_cast<int>(e.TrophyType) << "/" << e.Id;
    // Comparing an optional with a plain value is false when it is empty, so this checks both
    // presence and wording.
    EXPECT_EQ(TrophyDescriptions::Of(T::RareTrophy, 9), "Finished Top-1 In Ultimate Champion League");
    EXPECT_FALSE(TrophyDescriptions::Of(T::Emblem, 6).has_value());
    EXPECT_FALSE(TrophyDescriptions::Of(T::Medal, -1).has_value());
    EXPECT_FALSE(TrophyDescriptions::Of(static_cast<T>(5), 0).has_value());
    // Called directly because no item in the room has type 7. A trophy without a description gives
    // an empty text, and a null sprite must be accepted.
    room->OnShowInfo(TrophyRoomItem(static_cast<T>(7), 3, 1, false, 1), nullptr);
    EXPECT_EQ(popup->Text->text(), "");
}

}  // namespace
}  // namespace vq::testing
