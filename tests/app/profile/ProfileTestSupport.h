#pragma once
// Shared helpers of the profile tests: fixture files, a fixed clock and zone, sample records.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/profile/Player.h"
#include "app/profile/PlayerJson.h"
#include "app/records/Character.h"
#include "platform/time/Clock.h"
#include "platform/time/FixedTimeZone.h"
#include "platform/time/ManualClock.h"
#include "platform/time/TimeZone.h"

inline std::filesystem::path FixtureDir() { return std::filesystem::path(VQ_SOURCE_DIR) / "tests/app/profile/fixtures"; }

inline std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The profile as its cloud JSON, parsed: the form in which the tests compare profiles field by field.
inline nlohmann::json Canonical(const vq::Player& p) { return nlohmann::json::parse(vq::PlayerJson::ToJson(p)); }

inline vq::Character SampleCharacter(int id) {
    vq::Character::Data d;
    d.id = id;
    d.attackMagicLimit = 100 + id;
    d.commonSpecialMagicLimit = 80 + id;
    d.blitzSpecialMagicLimit = 50 + id;
    d.attackMagicId = id;
    d.specialMagicId = (id + 1) % 14;
    d.cupsLimit = id < 4 ? 0 : 100 * id;
    d.price = 30;
    d.packPrice = 75;
    d.bgId = 1;
    d.characterName = "C" + std::to_string(id);
    d.avatarImg = "Avatars/" + std::to_string(id);
    return vq::Character(d);
}

inline std::vector<vq::Character> SampleCharacters(int count = 14) {
    std::vector<vq::Character> all;
    for (int i = 0; i < count; ++i) all.push_back(SampleCharacter(i));
    return all;
}

/// Local time is UTC and "now" is fixed at 2024-03-09 14:30:15.123.
class FixedTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::TimeZone::SetLocal(std::make_shared<platform::FixedTimeZone>(0));
        clock = std::make_shared<platform::ManualClock>(platform::DateTime(2024, 3, 9, 14, 30, 15, 123, platform::DateTimeKind::Utc));
        platform::Clock::SetCurrent(clock);
    }
    void TearDown() override {
        platform::Clock::SetCurrent(nullptr);
        platform::TimeZone::ResetLocal();
    }
    std::shared_ptr<platform::ManualClock> clock;
};
