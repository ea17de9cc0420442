#pragma once

namespace vq {

/// What a received friend-match message may hold; anything outside is dropped before it reaches the match.
struct MessageLimits {
    static constexpr int kSides = 2;            ///< side numbers 0 and 1
    static constexpr int kCharacterCount = 14;  ///< character ids 0 to 13
    static constexpr int kHoleColorCount = 7;   ///< one colour flag per regular hole
    static constexpr int kDropTypeCount = 11;   ///< drop types 0 (red bomb) to 10 (multiplier)
    static constexpr int kMultiplierDropType = 10;
    static constexpr int kSmallMultiplier = 3;  ///< multiplier sets are x3 or x5
    static constexpr int kBigMultiplier = 5;
    static constexpr int kDropHoleCount = 5;    ///< drops sit over holes 0 to 4
    static constexpr int kMaxMagicPoints = 10;  ///< start points a spawning magic can send
    static constexpr int kMaxMatchIdLength = 128;
};

}  // namespace vq
