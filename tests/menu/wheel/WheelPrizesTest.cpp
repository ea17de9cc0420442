/*
 * Checks the wheel's arithmetic with no popup or scene: which piece lies under the pointer at an
 * angle, which prize a draw between 0 and 1 picks, and how a turn eases from start to end. A prize
 * leads to a final angle, that to a resting angle within one turn, and that to a piece, which must
 * lead back to the same prize.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "menu/wheel/Stopper.h"
#include "menu/wheel/WheelPrizes.h"

using vq::FortuneWheel::Stopper;
using vq::FortuneWheel::WheelPrizes;

TEST(WheelPrizes, EveryPrizeStopsItsOwnPieceUnderThePointer) {
    // Piece k of each table describes the prize whose sector angle brings piece k under the pointer.
    const std::array<int, 12> prizeOfPiece = {0, 11, 1, 8, 2, 9, 3, 10, 4, 5, 7, 6};
    for (int prize = 0; prize < WheelPrizes::Count; ++prize) {
        SCOPED_TRACE(prize);
        // The 1800 degrees are five full turns. Prize 0 ends at -1890, rests at -90 and so shows
        // piece 0.
        const float final = WheelPrizes::FinalAngle(prize);
        EXPECT_FLOAT_EQ(final, WheelPrizes::SectorAngles()[static_cast<std::size_t>(prize)] - 1800);
        const float rest = WheelPrizes::RestingAngle(final);
        EXPECT_GT(rest, -360.0f);
        EXPECT_LE(rest, 0.0f);
        const auto piece = WheelPrizes::PieceAtAngle(rest);
        ASSERT_TRUE(piece.has_value());
        EXPECT_EQ(prizeOfPiece[static_cast<std::size_t>(*piece)], prize);
        EXPECT_EQ(WheelPrizes::PrizeOfPiece(*piece), prize);
        // The pointer, reading the wheel's angle, names the same piece at the end of the turn.
        EXPECT_EQ(Stopper::PieceUnderPointer(final), *piece);
    }
}

// Pieces are 30 degrees apart and angle 0 shows piece 9, so the piece is (9 - angle / 30) mod 12:
// -120 gives 13 mod 12 = 1.
TEST(WheelPrizes, AnglesToPieces) {
    struct Case {
        float angle;
        int piece;
    };
    for (const Case& c : {Case{0, 9}, Case{-0.0f, 9}, Case{-360, 9}, Case{-30, 10}, Case{-60, 11}, Case{-90, 0},
                          Case{-120, 1}, Case{-150, 2}, Case{-180, 3}, Case{-210, 4}, Case{-240, 5}, Case{-270, 6},
                          Case{-300, 7}, Case{-330, 8}, Case{-90.6f, 0}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(WheelPrizes::PieceAtAngle(c.angle), c.piece);
    }
    // -90.6 above is near enough to piece 0, but -91 is not. 30 and -390 are multiples of 30 yet
    // lie outside one turn, so a final angle has to pass through RestingAngle first.
    for (float off : {-45.0f, -91.0f, 30.0f, -390.0f, 15.0f}) EXPECT_FALSE(WheelPrizes::PieceAtAngle(off)) << off;
    // The normal wheel's prize 5 rests at -2160, that is -0, piece 9.
    EXPECT_EQ(WheelPrizes::PieceAtAngle(WheelPrizes::RestingAngle(WheelPrizes::FinalAngle(5))), 9);
}

TEST(WheelPrizes, DrawsFollowTheWeightsAndNeverMissATable) {
    for (bool special : {false, true}) {
        SCOPED_TRACE(special);
        // Both ends of the draw and the boundary just past the first weight.
        EXPECT_EQ(WheelPrizes::Draw(0.0f, special), 0);
        // A draw of exactly 1 can occur, so it must land inside the table, on the same prize as
        // the largest float below 1.
        const int last = WheelPrizes::Draw(1.0f, special);
        EXPECT_GE(last, 0);
        EXPECT_LT(last, WheelPrizes::Count);
        EXPECT_EQ(WheelPrizes::Draw(std::nextafter(1.0f, 0.0f), special), last);

        engine::Engine eng{engine::EngineOptions{}};
        engine::Random::InitState(1234);
        std::array<int, 12> seen{};
        std::vector<int> first;
        constexpr int Draws = 40000;
        for (int i = 0; i < Draws; ++i) {
            const int id = WheelPrizes::Draw(engine::Random::value(), special);
            ASSERT_GE(id, 0);
            ASSERT_LT(id, WheelPrizes::Count);
            ++seen[static_cast<std::size_t>(id)];
            if (i < 20) first.push_back(id);
        }
        float total = 0;
        for (float w : WheelPrizes::Weights(special)) total += w;
        for (std::size_t id = 0; id < 12; ++id)
            EXPECT_NEAR(seen[id] / double(Draws), WheelPrizes::Weights(special)[id] / total, 0.01) << id;
        // The same seed draws the same prizes.
        engine::Random::InitState(1234);
        for (int id : first) EXPECT_EQ(WheelPrizes::Draw(engine::Random::value(), special), id);
    }
}

TEST(WheelPrizes, TurnStartsAndEndsWhereItShould) {
    for (int choice : {0, 1, 2}) {
        SCOPED_TRACE(choice);
        EXPECT_FLOAT_EQ(WheelPrizes::Ease(0, choice), 0);
        EXPECT_FLOAT_EQ(WheelPrizes::Ease(1, choice), 1);
        float previous = 0;
        for (int k = 1; k <= 50; ++k) {
            const float e = WheelPrizes::Ease(k / 50.0f, choice);
            // A falling value would make the wheel swing back during the turn.
            EXPECT_GE(e, previous);
            previous = e;
        }
    }
    EXPECT_FLOAT_EQ(WheelPrizes::Ease(0.5f, 0), 0.75f);
    EXPECT_FLOAT_EQ(WheelPrizes::Ease(0.5f, 1), 0.5f);
    // Time past the end must be clamped: a curve such as 1 - (1 - t)^2, which gives 0.75 at half
    // time, would fall back to 0.96 at 1.2.
    EXPECT_FLOAT_EQ(WheelPrizes::Ease(1.2f, 0), 1);
}
