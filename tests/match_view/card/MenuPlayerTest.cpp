/*
 * Builds player cards in a headless engine, fills them from player records and reads the outcome
 * back from their texts, images and active flags. The pictures and the character and league tables
 * come from CardTest, and a sprite's name tells which picture was loaded. Cards are reused from
 * case to case, so what an earlier record left behind is part of what is checked. The score count
 * and the opponent search move only when a test steps frames of 0.01 s.
 */
#include <memory>
#include <string>
#include <vector>

#include "CardFixture.h"
#include "match_view/card/CountryFlag.h"
#include "match_view/card/MenuPlayerBuilder.h"

namespace {

using cardtest::CardTest;
using vq::MenuPlayer;

class MenuPlayerTest : public CardTest {
protected:
    // Points the card at the fixture's own tables. CardTest shuts the engine down in its
    // destructor body, before those vectors are destroyed.
    MenuPlayer* Card(const vq::MenuPlayerLook& look = {}) {
        MenuPlayer* card = vq::BuildMenuPlayer(CanvasRect(), "Card", {0, 0}, look);
        card->characters = &characters;
        card->leagues = &leagues;
        return card;
    }
    // The country is an optional text: std::nullopt is a record without one, which is a different
    // input from an empty string.
    static std::shared_ptr<vq::Player> Record(const std::string& name, int cups, int characterId, vq::Text country,
                                              int score = 0) {
        auto p = std::make_shared<vq::Player>();
        p->Name = name;
        p->Cups = cups;
        p->CharacterId = characterId;
        p->Country = std::move(country);
        p->TournamentData.TournamentScore = score;
        return p;
    }
    // Returns an empty string for a missing image or an image without a sprite, so tests can
    // compare names without checking pointers first.
    static std::string SpriteName(const engine::Image* image) {
        return image && image->sprite() ? image->sprite()->name() : "";
    }
};

TEST_F(MenuPlayerTest, FillsNameCupsPortraitAndFlag) {
    MenuPlayer* card = Card();
    card->SetPlayer(Record("<b>Ana</b>", 1234, 3, "US"));
    EXPECT_EQ(card->Name->text(), "<b>Ana</b>");
    EXPECT_EQ(card->Name->visibleText(), "<b>Ana</b>");  // a name is never markup
    EXPECT_EQ(card->Wins->text(), "1234");
    EXPECT_EQ(SpriteName(card->Avatar.get()), "P3");
    EXPECT_TRUE(card->Flag->gameObject()->activeSelf());
    // The record says "US" and the picture is named "us", so the code is lowered before the
    // lookup.
    EXPECT_EQ(SpriteName(card->Flag.get()), "us");
    ASSERT_TRUE(card->player());
    EXPECT_EQ(card->player()->Cups, 1234);
}

TEST_F(MenuPlayerTest, FlagsOnlyFromKnownPicturesAndPlainCodes) {
    struct Case {
        vq::Text country;
        const char* flag;  ///< sprite shown, or "" for a hidden flag
    };
    // "zz" is well formed but has no picture. "../Portraits/P1" leads to a picture the test folder
    // does hold, so a hidden flag there means the code itself was refused, not that a file was
    // missing.
    const Case cases[] = {
        {"de", "de"},           {"DE", "de"},          {"zz", ""},        {std::nullopt, ""},
        {"", ""},               {"../Portraits/P1", ""}, {"us/../de", ""}, {"u\ns", ""},
    };
    MenuPlayer* card = Card();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.country.value_or("(absent)"));
        // Starts every case with a visible flag, so a hidden one afterwards is the work of the
        // second record.
        card->SetPlayer(Record("Bo", 0, 0, "us"));  // shown before
        card->SetPlayer(Record("Bo", 0, 0, c.country));
        // The field is a plain character pointer, so an empty name is recognised by its first
        // character.
        const bool shown = *c.flag != '\0';
        EXPECT_EQ(card->Flag->gameObject()->activeSelf(), shown);
        if (shown) {
            EXPECT_EQ(SpriteName(card->Flag.get()), c.flag);
        }
    }
    // PathOf only forms the path: neither picture exists in the test folder. Spaces, underscores
    // and hyphens pass and letters are lowered, while dots give no path at all.
    EXPECT_EQ(vq::CountryFlag::PathOf(std::string("Great Britain")), "Flags/great britain");
    EXPECT_EQ(vq::CountryFlag::PathOf(std::string("x_y-z")), "Flags/x_y-z");
    EXPECT_FALSE(vq::CountryFlag::PathOf(std::string("..")));
}

TEST_F(MenuPlayerTest, CharacterOutsideTheTableShowsSomePortrait) {
    MenuPlayer* card = Card();
    // Valid ids run from 0 to 13, so 14 is the first one past the end. Which portrait replaces it
    // is not fixed, and the test accepts any from the table.
    for (int id : {14, 99, -1, -300}) {
        SCOPED_TRACE(id);
        // Cleared so that the portrait of the previous round cannot pass for a new one.
        card->Avatar->SetSprite(nullptr);
        card->SetPlayer(Record("Bo", 0, id, "us"));
        const std::string shown = SpriteName(card->Avatar.get());
        // Searching backwards from position 0 tests for a prefix. It is an ASSERT because
        // std::stoi below throws when no digits follow.
        ASSERT_EQ(shown.rfind("P", 0), 0u) << shown;
        const int picked = std::stoi(shown.substr(1));
        EXPECT_GE(picked, 0);
        EXPECT_LT(picked, 14);
    }
    // With no character table at all the portrait is left as it is.
    const std::vector<vq::Character> none;
    card->characters = &none;
    card->Avatar->SetSprite(nullptr);
    card->SetPlayer(Record("Bo", 0, 2, "us"));
    EXPECT_EQ(card->Avatar->sprite(), nullptr);
}

TEST_F(MenuPlayerTest, AVipRecordWearsTheVipFrameAndTheNextRecordDecidesAgain) {
    MenuPlayer* card = Card();
    ASSERT_TRUE(card->VipFrame);
    EXPECT_FALSE(card->VipFrame->gameObject()->activeInHierarchy());  // a new card shows nobody's frame
    struct Case {
        bool vip;
    };
    // The middle step proves that the frame is taken away again, the last that it can come back on
    // the same card.
    for (const Case& c : {Case{true}, Case{false}, Case{true}}) {
        SCOPED_TRACE(c.vip);
        auto record = Record("Bo", 10, 1, "us");
        record->IsVIP = c.vip;
        // No search has been started here, and the frame must be right at once, without stepping a
        // frame.
        card->OpponentFound(record);
        EXPECT_EQ(card->VipFrame->gameObject()->activeInHierarchy(), c.vip);
    }
    // Drawn over the portrait, around it.
    auto* frame = engine::RectTransform::Require(card->VipFrame->gameObject());
    auto* avatar = engine::RectTransform::Require(card->Avatar->gameObject());
    EXPECT_EQ(frame->anchoredPosition(), avatar->anchoredPosition());
    EXPECT_GT(frame->sizeDelta().x, avatar->sizeDelta().x);
    // A later sibling is drawn on top, so the frame needs the higher index.
    EXPECT_GT(card->VipFrame->transform()->GetSiblingIndex(), card->Avatar->transform()->GetSiblingIndex());
}

TEST_F(MenuPlayerTest, CardsWithoutTheOptionalPartsStillShowThePortrait) {
    MenuPlayer* card = Card({.name = false, .cups = false, .score = false, .flag = false});
    card->SetPlayer(Record("Bo", 10, 5, "us", 300));
    // Gives a count towards 300 time to run on a card that has no score text to write to.
    Frames(50);
    EXPECT_EQ(SpriteName(card->Avatar.get()), "P5");
    EXPECT_FALSE(card->Name);
    EXPECT_FALSE(card->Score);

    card->SetPlayer(nullptr);  // refused, the record shown stays
    EXPECT_EQ(card->player()->Name, "Bo");
    EXPECT_TRUE(log.Contains("no player record"));
}

TEST_F(MenuPlayerTest, ScoreCountsUpByTenThenShowsTheExactTarget) {
    struct Case {
        int target;
        std::vector<std::string> shown;
    };
    // The count goes up by ten and never past the target: after 20 comes 25, not 30. A target of
    // 30 is reached exactly and shown once. Zero and negative targets appear at once, without
    // counting.
    const Case cases[] = {{0, {"0"}}, {25, {"10", "20", "25"}}, {30, {"10", "20", "30"}}, {-40, {"-40"}}};
    MenuPlayer* card = Card();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        // Blanked so that the old target is not taken for the first value. The loop reads the text
        // before stepping a frame, so SetPlayer itself has to write the first number.
        card->Score->SetText("");
        card->SetPlayer(Record("Bo", 0, 0, "us", c.target));
        std::vector<std::string> seen;
        for (int i = 0; i < 10; ++i) {
            // Records only changes, so a number that stays up for several frames is listed once.
            if (seen.empty() || seen.back() != card->Score->text()) seen.push_back(card->Score->text());
            Frames(1);
        }
        EXPECT_EQ(seen, c.shown);
    }
    // A new record restarts the count, and the old count does not write over it.
    card->SetPlayer(Record("Bo", 0, 0, "us", 1000));
    // Three frames leave the count far from 1000, so it is still running when the next record
    // arrives. Had it gone on, the 200 frames below would have written over the 15.
    Frames(3);
    card->SetPlayer(Record("Bo", 0, 0, "us", 15));
    Frames(200);
    EXPECT_EQ(card->Score->text(), "15");
}

TEST_F(MenuPlayerTest, LeagueBadgeTakesTheDivisionsNameIconAndWidth) {
    struct Case {
        vq::LeagueDivisions division;
        const char* text;
        float width;
    };
    const Case cases[] = {{vq::LeagueDivisions::MasterII, "MASTER II", 125},
                          {vq::LeagueDivisions::Champion, "CHAMPION", 90},
                          {vq::LeagueDivisions::ChallengerI, "CHALLENGER I", 75}};
    MenuPlayer* card = Card({.league = true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        card->SetLeague(c.division);
        EXPECT_TRUE(card->LeagueBg->activeSelf());
        EXPECT_EQ(card->LeagueTxt->text(), c.text);
        EXPECT_EQ(engine::RectTransform::Of(card->LeagueIcon->gameObject())->sizeDelta(), engine::Vector2(c.width, 75));
    }
    EXPECT_EQ(SpriteName(card->LeagueIcon.get()), "Master");
    // No entry for the division, or no such division: only the badge's background changes.
    card->LeagueBg->SetActive(false);
    // The fixture's league table has no such entry. The background was switched off just before,
    // so its return is visible, while the text stays from the last known division.
    card->SetLeague(vq::LeagueDivisions::GrandChampion);
    EXPECT_TRUE(card->LeagueBg->activeSelf());
    EXPECT_EQ(card->LeagueTxt->text(), "CHALLENGER I");
    card->SetLeague(static_cast<vq::LeagueDivisions>(40));
    EXPECT_EQ(card->LeagueTxt->text(), "CHALLENGER I");
}

TEST_F(MenuPlayerTest, FrameLookAndStarsFollowTheState) {
    MenuPlayer* card = Card({.search = true});
    card->ChangeState(false);
    // Index 0 holds the look for false and index 1 the look for true, in both sprite lists.
    EXPECT_EQ(card->Frame->sprite(), card->FrameSprites[0]);
    EXPECT_EQ(card->DecalFrame->sprite(), card->DecalFrameSprites[0]);
    card->ChangeState(true);
    EXPECT_EQ(card->Frame->sprite(), card->FrameSprites[1]);
    EXPECT_EQ(card->DecalFrame->sprite(), card->DecalFrameSprites[1]);
    EXPECT_TRUE(card->Stars->isPlaying());
    card->ChangeState(false);
    // Tests emission and not isPlaying, so stars already sent out may still be on screen.
    EXPECT_FALSE(card->Stars->isEmitting());
}

class SearchTest : public MenuPlayerTest {
protected:
    SearchTest() {
        card = Card({.search = true, .reelImages = 3});
        // Counts each time the event is raised, so a double raise shows up in the number.
        card->SearchAnimFinished.Add([this] { ++finished; });
    }
    float Height(int i) const { return card->ReelImgs[static_cast<std::size_t>(i)]->transform()->localPosition().y; }
    // Sets the heights in reel order, which lets a test choose exactly when an image reaches zero.
    void PlaceReel(std::vector<float> heights) {
        for (std::size_t i = 0; i < heights.size(); ++i)
            card->ReelImgs[i]->transform()->SetLocalPosition({0, heights[i], 0});
    }

    MenuPlayer* card = nullptr;
    int finished = 0;
};

TEST_F(SearchTest, MagnifierOrbitsAndTheReelLoops) {
    card->StartSearchAnim();
    EXPECT_FALSE(card->PlayerInfo->activeSelf());
    EXPECT_TRUE(card->Glass->activeSelf());
    EXPECT_TRUE(card->Search->activeSelf());
    for (int i = 0; i < 1000; ++i) {
        Frames(1);
        const engine::Vector3 g = card->Glass->transform()->localPosition();
        // The magnifier has to stay on a circle of radius 15 around (50, 60) in every frame.
        ASSERT_NEAR(std::hypot(g.x - 50, g.y - 60), 15, 1e-3);
        for (int r = 0; r < 3; ++r) {
            // Three images 240 apart make a loop of 720. An image that has sunk about one height
            // below zero is lifted by 720, and the 5 units of slack cover the 0.75 it moves per
            // frame.
            ASSERT_GT(Height(r), -245.0f);
            ASSERT_LE(Height(r), 720.0f);
        }
    }
    // 10 s at 75 a second: each image went down 750, lifted by 720 once on the way.
    EXPECT_NEAR(Height(0), 0 - 750 + 720, 0.05);
    EXPECT_NEAR(Height(1), 240 - 750 + 720, 0.05);
    // Without a found opponent the reel keeps turning and the event is not raised, even after 10
    // s.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(card->isSearching());
}

TEST_F(SearchTest, FoundOpponentStopsTheReelWhenAnImageReachesZero) {
    card->StartSearchAnim();
    PlaceReel({30, 270, 510});
    card->OpponentFound(Record("Rival", 77, 4, "de"));
    EXPECT_EQ(card->Wins->text(), "77");
    EXPECT_FALSE(card->PlayerInfo->activeSelf());  // filled, still turning
    // 30 units at 75 a second take 0.4 s (40 frames).
    Frames(39);
    // Each frame moves the reel 0.75, so after 39 frames the first image is at 30 - 29.25 = 0.75,
    // still above zero. The next frame brings it to 0 and ends the search.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(card->isSearching());
    Frames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(card->PlayerInfo->activeSelf());
    EXPECT_FALSE(card->Glass->activeSelf());
    EXPECT_FALSE(card->Search->activeSelf());
    const float stopped = Height(1);
    Frames(100);
    // Compared exactly, because a stopped reel must not move at all.
    EXPECT_EQ(Height(1), stopped);
    EXPECT_EQ(finished, 1);

    // Two images at or below zero in the same frame raise the event twice; the next search starts unfound.
    card->StartSearchAnim();
    EXPECT_FALSE(card->isFound());
    // One frame takes the first two images from 0.2 and 0.4 to -0.55 and -0.35, while the third
    // stays near 499. With the one raise from the first search that makes 1 + 2 = 3.
    PlaceReel({0.2f, 0.4f, 500});
    card->OpponentFound(Record("Rival", 77, 4, "de"));
    Frames(1);
    EXPECT_EQ(finished, 3);
}

}  // namespace
