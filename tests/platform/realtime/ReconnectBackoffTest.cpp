/*
 * Checks the delays that ReconnectBackoff hands out between connection attempts. Next returns a
 * delay and moves on to the following attempt, Attempts tells how many were taken, and Reset
 * returns to the first. The jitter comes from a seed, so the tests run over fixed seeds and check
 * ranges instead of exact values, except where randomization is 0.
 */
#include "platform/realtime/ReconnectBackoff.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

using platform::ReconnectBackoff;
using std::chrono::milliseconds;

// The nominal delay is 1000 * 2^attempt, spread by half either way and then capped. Attempt 2
// gives 4000, so 2000 to 6000, cut to 5000. Attempt 4 gives 16000, whose lowest value of 8000 is
// already above the cap, hence exactly 5000. Capping before the jitter would allow 2500 there.
TEST(ReconnectBackoff, DelaysDoubleWithinTheJitterAndStopAtTheCap) {
    struct Window {
        int attempt;
        long long low, high;
    };
    // First 1 s, cap 5 s, randomization 0.5.
    const Window windows[] = {{0, 500, 1500},  {1, 1000, 3000}, {2, 2000, 5000},
                              {3, 4000, 5000}, {4, 5000, 5000}, {30, 5000, 5000}};
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        ReconnectBackoff backoff(milliseconds(1000), milliseconds(5000), 0.5, seed);
        int attempt = 0;
        for (const auto& w : windows) {
            long long d = 0;
            // Attempt carries over between windows, so the jump from 4 to 30 draws the delays in
            // between and keeps the last.
            while (attempt <= w.attempt) {
                d = backoff.Next().count();
                ++attempt;
            }
            EXPECT_GE(d, w.low) << "seed " << seed << " attempt " << w.attempt;
            EXPECT_LE(d, w.high) << "seed " << seed << " attempt " << w.attempt;
        }
    }
}

TEST(ReconnectBackoff, JitterSpreadsDelaysBothWays) {
    std::set<long long> seen;
    bool below = false, above = false;
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        const auto d = ReconnectBackoff(milliseconds(1000), milliseconds(5000), 0.5, seed).Next().count();
        seen.insert(d);
        below = below || d < 1000;
        above = above || d > 1000;
    }
    EXPECT_TRUE(below);
    EXPECT_TRUE(above);
    EXPECT_GT(seen.size(), 50u);
}

TEST(ReconnectBackoff, WithoutRandomizationTheDelaysAreExact) {
    ReconnectBackoff backoff(milliseconds(1000), milliseconds(5000), 0.0, 1);
    const long long expected[] = {1000, 2000, 4000, 5000, 5000};
    for (long long e : expected) EXPECT_EQ(backoff.Next().count(), e);
    EXPECT_EQ(backoff.Attempts(), 5);
}

// From attempt 54 on, 1000 * 2^attempt no longer fits a signed 64-bit integer. The lower bound of
// 500 would catch a delay that wrapped round to zero or below.
TEST(ReconnectBackoff, ResetStartsOverAndManyAttemptsStayAtTheCap) {
    ReconnectBackoff backoff(milliseconds(1000), milliseconds(5000), 0.5, 3);
    for (int i = 0; i < 5000; ++i) {
        const auto d = backoff.Next().count();
        ASSERT_GE(d, 500);
        ASSERT_LE(d, 5000);
    }
    backoff.Reset();
    EXPECT_EQ(backoff.Attempts(), 0);
    const auto first = backoff.Next().count();
    EXPECT_GE(first, 500);
    EXPECT_LE(first, 1500);
}

TEST(ReconnectBackoff, RefusesSettingsThatMakeNoSense) {
    EXPECT_THROW(ReconnectBackoff(milliseconds(0), milliseconds(5000), 0.5, 1), std::invalid_argument);
    EXPECT_THROW(ReconnectBackoff(milliseconds(6000), milliseconds(5000), 0.5, 1), std::invalid_argument);
    // Randomization must stay below 1: a spread of 1.0 would let a delay of 1000 shrink to 0.
    EXPECT_THROW(ReconnectBackoff(milliseconds(1000), milliseconds(5000), 1.0, 1), std::invalid_argument);
    EXPECT_THROW(ReconnectBackoff(milliseconds(1000), milliseconds(5000), -0.1, 1), std::invalid_argument);
}

}  // namespace
