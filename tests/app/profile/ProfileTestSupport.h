/*
 * Frees the profile tests from the machine's clock and zone, and lets them hold the bytes the game
 * writes against what a Mono program reads in them. FixedTimeTest installs a process-wide zone and
 * clock before each test and takes them out afterwards. MonoInterop builds on it, so its set-up
 * and tear-down call the base ones. MonoDump sends bytes through two files in a scratch directory
 * and returns parsed JSON.
 */
#pragma once
// Shared helpers of the profile tests: fixture files, a fixed clock and zone, sample records.

#include <gtest/gtest.h>

#include <unistd.h>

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

// A file that can't be opened gives an empty vector and no error, so a mistyped fixture name shows
// up only in later checks.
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
    // Kept different from attackMagicId so that a mix-up of the two fields shows. The remainder
    // keeps it within 0-13: id 13 gets 0.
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

/// Runs the base library's formatter (through the harness under tools/) on files the game writes;
/// skipped where Mono is not installed.
class MonoInterop : public FixedTimeTest {
protected:
    void SetUp() override {
        FixedTimeTest::SetUp();
        // The skip returns from here with dir still empty, and TearDown runs all the same; that is
        // why it tests dir before removing anything.
        if (std::system("command -v mono >/dev/null 2>&1 && command -v mcs >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "Mono is not installed";
        // The process id keeps test processes running side by side out of each other's directory.
        dir = std::filesystem::temp_directory_path() / ("vq-mono-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::string build = std::string(VQ_SOURCE_DIR) + "/tools/nrbf-fixtures/build.sh " + dir.string();
        ASSERT_EQ(std::system(build.c_str()), 0);
    }
    void TearDown() override {
        if (!dir.empty()) std::filesystem::remove_all(dir);
        FixedTimeTest::TearDown();
    }
    nlohmann::json MonoDump(const std::vector<uint8_t>& bytes) {
        namespace fs = std::filesystem;
        fs::path in = dir / "in.bin", out = dir / "out.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // mono opens it.
        std::ofstream(in, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        std::string cmd = "TZ=UTC mono " + (dir / "Volquarin.exe").string() + " dump " + in.string() + " " + out.string();
        // A failed run gives a JSON null, while a successful run with unreadable output throws
        // from parse.
        if (std::system(cmd.c_str()) != 0) return nullptr;
        return nlohmann::json::parse(ReadText(out));
    }
    std::filesystem::path dir;
};
