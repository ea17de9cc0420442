/*
 * Runs ProfileStore against real files in the engine's data folder. Loading reads
 * Data/Player1.txt, or creates it when it is absent or unreadable, and mends or completes what it
 * finds; saving counts Version up, replaces the file and, when online, hands a JSON copy to a
 * callback. Most checks read the file back through PlayerFile, independently of the store. An
 * engine must be alive throughout, because it supplies the data folder, the preferences and the
 * reachability state.
 */
#include "ProfileTestSupport.h"
#include "app/profile/PlayerFile.h"
#include "app/profile/ProfileStore.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <thread>

using namespace vq;
using platform::DateTime;
namespace fs = std::filesystem;

namespace {

// A running engine (preferences, generator, data folder) with local time fixed in UTC.
class ProfileStoreTest : public FixedTimeTest {
protected:
    // Several tests provoke errors on purpose, so their output to stderr is silenced. The switch
    // is static state, which is why the destructor turns it back on for the tests that follow.
    ProfileStoreTest() { engine::Debug::SetStderrEnabled(false); }
    ~ProfileStoreTest() override { engine::Debug::SetStderrEnabled(true); }

    fs::path DataDir() const { return engine::Application::persistentDataPath(); }
    // Reachability is changed in place on the running engine, so one test can flip it between two
    // saves.
    void SetOnline(bool online) {
        engine::Application::facts().reachability =
            online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork : engine::NetworkReachability::NotReachable;
    }
    // Bypasses LoadProfileData, so the result is what the file holds, without any mending or
    // completion.
    std::shared_ptr<Player> FileProfile(const ProfileStore& store) { return PlayerFile::Read(ReadBytes(store.player1DataPath())); }
    // The folder is made first, since some tests place a file before any load or save has created
    // it. The temporary stream closes at the end of its statement, so the bytes are in the file
    // when the next call reads it.
    void WriteRaw(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // Members are built in this order and destroyed in reverse, so the log capture spans the
    // engine's whole life.
    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
    std::vector<Character> characters = SampleCharacters();
};

TEST_F(ProfileStoreTest, AFirstStartCreatesAndWritesTheNewProfile) {
    ProfileStore store;
    EXPECT_EQ(store.player1DataPath(), DataDir() / "Data" / "Player1.txt");
    auto loaded = store.LoadProfileData(characters, "android-1.7.9.build.318");
    ASSERT_TRUE(loaded.Created);
    const Player& p = *loaded.Player1;
    ASSERT_TRUE(p.Name);
    // Six letters of "Player" and five digits make 11 characters; the number therefore runs from
    // 10000 to 99999.
    ASSERT_EQ(p.Name->size(), 11u);
    EXPECT_EQ(p.Name->substr(0, 6), "Player");
    int number = std::stoi(p.Name->substr(6));
    EXPECT_GE(number, 10000);
    EXPECT_LT(number, 100000);
    EXPECT_EQ(p.CharacterId, 2);
    EXPECT_EQ(p.AvatarImg, "Avatars/2");
    EXPECT_EQ(p.Coins, 300);
    // A bare Player has empty lists and level 0; the starting items and level 1 are added by the
    // store.
    EXPECT_EQ(*p.OwnedBalls, std::vector<int>{0});
    EXPECT_EQ(*p.OwnedEmotes, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(*p.UnlockedCharacters, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(p.Level, 1);
    // The reward time is two days back with the time of day dropped: from 9 March 14:30 to 7 March
    // at midnight.
    EXPECT_EQ(p.DailyRewardData.Time, DateTime(2024, 3, 7));
    EXPECT_EQ(p.DailyRewardData.Day, 0);
    EXPECT_EQ(*p.DailyRewardData.RewardTaken, std::vector<bool>(7, false));
    EXPECT_EQ(p.DailyRewardData.TimeRewardTaken, DateTime::MinValue());
    // There is one entry for each of the 14 characters, in id order. The four that start unlocked,
    // 0 to 3, get 2 plays and the others 0.
    ASSERT_EQ(p.AvailableCharacters->Count(), 14);
    int index = 0;
    for (const auto& [id, plays] : *p.AvailableCharacters) {
        EXPECT_EQ(id, index);
        EXPECT_EQ(plays, index < 4 ? 2 : 0);
        ++index;
    }
    EXPECT_EQ(p.TrophyRoomData->size(), 45u);
    EXPECT_EQ(p.GameVersion, "android-1.7.9.build.318");
    EXPECT_EQ(p.Version, 0u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("useMagic"), 1);
    EXPECT_EQ(loaded.Player2->Name, "Player2");
    // This compares pointers: the second player shares the first one's lists and lacks the version
    // text, just as a copied Player does.
    EXPECT_EQ(loaded.Player2->OwnedBalls, p.OwnedBalls);
    EXPECT_FALSE(loaded.Player2->GameVersion);
    // The file holds the same profile with Version 0.
    auto stored = FileProfile(store);
    // Creating the profile writes it without counting up, so the first explicit save is the one
    // that gives 1.
    EXPECT_EQ(stored->Version, 0u);
    nlohmann::json a = Canonical(*stored), b = Canonical(p);
    EXPECT_EQ(a, b);
}

TEST_F(ProfileStoreTest, SavesCountUpAndReadBack) {
    ProfileStore store;
    auto p = store.LoadProfileData(characters, "v").Player1;
    EXPECT_TRUE(store.SaveProfileData(*p));
    EXPECT_EQ(FileProfile(store)->Version, 1u);
    p->OwnedBalls->assign({0, 3, 5, 8, 9});
    p->Coins = 1234;
    store.SaveProfileData(*p);
    // The next file is shorter than the one it replaces, so bytes left over from the longer one
    // would show in the reload.
    p->OwnedBalls->assign({0});  // the graph shrinks
    p->TrophyRoomData->resize(2);
    store.SaveProfileData(*p);
    // A new store does the loading, so nothing can come from the first one's memory. Three saves
    // from Version 0 give 3.
    auto again = ProfileStore().LoadProfileData(characters, "v");
    EXPECT_FALSE(again.Created);
    EXPECT_EQ(again.Player1->Version, 3u);
    EXPECT_EQ(*again.Player1->OwnedBalls, std::vector<int>{0});
    EXPECT_EQ(again.Player1->TrophyRoomData->size(), 2u);
    EXPECT_EQ(again.Player1->Coins, 1234);
    EXPECT_EQ(again.Player1->AvatarImg, "Avatars/2");  // restored from the table, never stored
    EXPECT_EQ(again.Player2->Name, "Player2");
    EXPECT_FALSE(fs::exists(store.player1DataPath().string() + ".tmp"));

    // Saving changes Version in the caller's object as well as in the file, and one step past the
    // largest 32-bit value is 0.
    p->Version = UINT32_MAX;
    store.SaveProfileData(*p);
    EXPECT_EQ(p->Version, 0u);  // wraps
    EXPECT_EQ(FileProfile(store)->Version, 0u);
}

TEST_F(ProfileStoreTest, TheCloudCopyGoesOutOnlyWhenOnline) {
    ProfileStore store;
    auto p = store.LoadProfileData(characters, "v").Player1;
    std::vector<std::string> uploads;
    auto upload = [&](const std::string& json) { uploads.push_back(json); };
    SetOnline(false);
    store.SaveProfileData(*p, upload);
    EXPECT_TRUE(uploads.empty());
    EXPECT_EQ(FileProfile(store)->Version, 1u);  // the file is written all the same
    SetOnline(true);
    p->Cups = 40;
    store.SaveProfileData(*p, upload);
    ASSERT_EQ(uploads.size(), 1u);
    auto cloud = PlayerJson::PlayerFromJson(uploads[0]);
    EXPECT_EQ(Canonical(*cloud), Canonical(*p));
    // The offline save took Version to 1 and this one to 2. The count goes up before the JSON is
    // made, so the uploaded copy and the file agree.
    EXPECT_EQ(cloud->Version, 2u);
    // A mobile connection counts as online just as a local network does.
    engine::Application::facts().reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_TRUE(ProfileStore::CheckConnectionState());
}

TEST_F(ProfileStoreTest, AnUnreadableFileIsKeptAsideAndANewProfileMade) {
    ProfileStore store;
    const std::string garbage = "not a profile \x01\x02";
    WriteRaw(store.player1DataPath(), garbage);
    auto loaded = store.LoadProfileData(characters, "v");
    EXPECT_TRUE(loaded.Created);
    EXPECT_EQ(loaded.Player1->Coins, 300);
    std::vector<fs::path> aside;
    // The kept file is searched for by its prefix, which also proves that exactly one was made.
    for (const auto& e : fs::directory_iterator(store.player1DataPath().parent_path()))
        if (e.path().filename().string().starts_with("Player1.txt.unreadable-")) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    // The suffix is the fixed time 2024-03-09 14:30:15 in UTC.
    EXPECT_EQ(aside[0].filename(), "Player1.txt.unreadable-20240309T143015Z");
    EXPECT_EQ(ReadText(aside[0]), garbage);  // nothing is lost
    // The normal path holds a readable new profile again, so the next start does not repeat the
    // recovery.
    EXPECT_EQ(FileProfile(store)->Version, 0u);
    auto errors = log.Messages(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("could not be read"), std::string::npos);
    EXPECT_NE(errors[0].find("Player1.txt.unreadable-20240309T143015Z"), std::string::npos);

    // A second bad file in the same second gets a name of its own.
    WriteRaw(store.player1DataPath(), garbage + "2");
    // The clock stands still in this fixture, so both files ask for the same time suffix. Reusing
    // the name would overwrite the first kept file.
    store.LoadProfileData(characters, "v");
    int count = 0;
    for (const auto& e : fs::directory_iterator(store.player1DataPath().parent_path()))
        count += e.path().filename().string().starts_with("Player1.txt.unreadable-");
    EXPECT_EQ(count, 2);
}

TEST_F(ProfileStoreTest, AStoredCharacterOutsideTheTableIsMended) {
    // Valid ids run from 0 to 13, so these are one past the end, one before the start and one far
    // outside.
    for (int bad : {14, -1, 99}) {
        ProfileStore store;
        // The profile starts with the magic and avatar of character 5. Finding those of character
        // 2 afterwards shows that the whole fallback character is applied and not just its id.
        Player p("Old", characters[5]);
        p.CharacterId = bad;
        auto bytes = PlayerFile::Write(p);
        WriteRaw(store.player1DataPath(), std::string(bytes.begin(), bytes.end()));
        auto loaded = store.LoadProfileData(characters, "v");
        EXPECT_FALSE(loaded.Created);
        EXPECT_EQ(loaded.Player1->CharacterId, 2) << bad;
        EXPECT_EQ(loaded.Player1->AttackMagicId, characters[2].AttackMagicId());
        EXPECT_EQ(loaded.Player1->AvatarImg, "Avatars/2");
    }
    // One warning for each of the three loads: a bad id is mended in place, and the file is not
    // treated as unreadable.
    EXPECT_EQ(log.Messages(engine::LogType::Warning).size(), 3u);
}

TEST_F(ProfileStoreTest, AFailedSaveIsReportedAndLeavesTheOldFile) {
    ProfileStore store;
    auto p = store.LoadProfileData(characters, "v").Player1;
    auto before = ReadBytes(store.player1DataPath());
    // Files of more than a few bytes cannot be written, so the temporary copy cannot be.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{}, small{};
    getrlimit(RLIMIT_FSIZE, &limit);
    small = limit;
    // Only the soft limit is lowered. A process may raise that again up to its hard limit without
    // special rights, so the restore below can work. SIGXFSZ is ignored because its default action
    // would end the test process; with it ignored, the write fails with an error instead.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    p->Coins = 1;
    const bool saved = store.SaveProfileData(*p);
    // The limit covers every file the process writes, test output included, so it is restored
    // before any check can report.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    // The old file is byte for byte the same because the new content goes to a temporary copy
    // first and replaces it only once complete.
    EXPECT_EQ(ReadBytes(store.player1DataPath()), before);
    EXPECT_EQ(log.Messages(engine::LogType::Error).size(), 1u);
}

TEST_F(ProfileStoreTest, TwoProcessesSavingIntoOneDataFolderDoNotSpoilEachOthersSaves) {
    // Two stores on two threads stand in for the two processes; they meet only in the data folder.
    ProfileStore first, second;
    auto p = first.LoadProfileData(characters, "v").Player1;
    // The copy gives the second thread its own Version to count up. The collections are still
    // shared with the first player, so saving must only read them.
    Player q(*p);
    std::atomic<int> failures{0};
    // The two threads make 300 saves to one file name. With a common temporary name, one save
    // could overwrite or move away the other's half-written copy.
    auto save = [&](ProfileStore& store, Player& player) {
        for (int i = 0; i < 150; ++i)
            if (!store.SaveProfileData(player)) ++failures;
    };
    std::thread a(save, std::ref(first), std::ref(*p));
    std::thread b(save, std::ref(second), std::ref(q));
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    // Whichever save came last, the file must be one complete profile and not a mix of two.
    EXPECT_NO_THROW(FileProfile(first));
    for (const auto& entry : fs::directory_iterator(first.player1DataPath().parent_path()))
        EXPECT_EQ(entry.path().filename(), "Player1.txt") << "left behind";
}

TEST_F(ProfileStoreTest, OlderProfilesAreCompleted) {
    // A 1,200-cup profile from before free plays, trophies and reward flags existed.
    Player p;
    p.Cups = 1200;
    p.AvailableCharacters = NewDictionary<int, int>();
    // Entries 0 to 9 hold 1 play, except 4 with 3, so an added play can be told from a fixed
    // value.
    for (int id = 0; id < 10; ++id) p.AvailableCharacters->Add(id, id == 4 ? 3 : 1);
    ProfileStore::CompleteOlderProfile(p, characters);
    // An older profile gets yesterday's date, whereas a new one is set two days back.
    EXPECT_EQ(p.DailyRewardData.Time, DateTime(2024, 3, 8));
    EXPECT_EQ(*p.DailyRewardData.RewardTaken, std::vector<bool>(7, false));
    EXPECT_EQ(p.TrophyRoomData->size(), 45u);
    EXPECT_EQ(*p.UnlockedCharacters, (std::vector<int>{0, 1, 2, 3}));
    // Characters 4-12 open at 1,200 cups or less (cups limit 100 x id); 13 does not.
    std::vector<int> free;
    // Character 12 needs exactly 1200 cups, so reaching the limit is enough; 13 would need 1300.
    for (int id = 4; id <= 12; ++id) free.push_back(id);
    EXPECT_EQ(*p.FreeUnlockedCharactersReceived, free);
    ASSERT_EQ(p.AvailableCharacters->Count(), 14);
    // Character 0 is not in the free list and keeps its 1. Character 4 goes from 3 to 4 and 9 from
    // 1 to 2, while 13 is added at 0 and gets nothing.
    EXPECT_EQ(p.AvailableCharacters->at(0), 1);
    EXPECT_EQ(p.AvailableCharacters->at(4), 4);
    EXPECT_EQ(p.AvailableCharacters->at(9), 2);
    EXPECT_EQ(p.AvailableCharacters->at(10), 1);  // added at 0, then one free play
    EXPECT_EQ(p.AvailableCharacters->at(13), 0);

    // A map whose entries are not the first characters keeps them and gains the missing ones.
    Player q;
    q.AvailableCharacters = NewDictionary<int, int>();
    // Four entries are present but 3 is missing and 5 is there. Filling in by count would begin at
    // id 4, add 5 a second time and never add 3, so each id has to be looked up.
    for (int id : {0, 1, 2, 5}) q.AvailableCharacters->Add(id, 7);
    q.FreeUnlockedCharactersReceived = NewList<int>();
    q.UnlockedCharacters = NewList<int>({0, 1, 2, 3, 6});
    ProfileStore::CompleteOlderProfile(q, characters);
    ASSERT_EQ(q.AvailableCharacters->Count(), 14);
    EXPECT_EQ(q.AvailableCharacters->at(5), 7);
    EXPECT_EQ(q.AvailableCharacters->at(3), 0);
    // Lists that exist are kept, even when empty: this one stays empty, and the unlocked list
    // keeps its five entries, 6 included. Only null lists are filled in.
    EXPECT_TRUE(q.FreeUnlockedCharactersReceived->empty());
    EXPECT_EQ(q.UnlockedCharacters->size(), 5u);

    // An absent map is made with every character at 0 plays.
    Player r;
    r.FreeUnlockedCharactersReceived = NewList<int>();
    ProfileStore::CompleteOlderProfile(r, characters);
    ASSERT_EQ(r.AvailableCharacters->Count(), 14);
    for (const auto& [id, plays] : *r.AvailableCharacters) EXPECT_EQ(plays, 0);
}

// Deriving from MonoInterop leaves out the other fixture's engine, so this one starts its own for
// the store to find its data folder.
class ProfileStoreMonoTest : public MonoInterop {
protected:
    engine::Engine eng{engine::EngineOptions{}};
};

// A first start in a fresh data folder leaves a file that the base library's formatter reads field for field.
TEST_F(ProfileStoreMonoTest, TheFormatterReadsTheFirstStartFile) {
    ProfileStore store;
    auto loaded = store.LoadProfileData(SampleCharacters(), "android-1.7.9.build.318");
    nlohmann::json dump = MonoDump(ReadBytes(store.player1DataPath()));
    // The check must stop the test here: indexing a null JSON value by key would quietly turn it
    // into an object and hide the real failure.
    ASSERT_FALSE(dump.is_null());
    EXPECT_EQ(dump["Player"], Canonical(*loaded.Player1));
    store.SaveProfileData(*loaded.Player1);
    // The second read covers a file that replaced an earlier one, with the count taken from 0 to
    // 1.
    EXPECT_EQ(MonoDump(ReadBytes(store.player1DataPath()))["Player"]["Version"], 1);
}

}  // namespace
