/*
 * Checks a store kept in one SQLite file: what survives closing and reopening, what several
 * connections or processes see of each other, and what happens when the file is damaged, of
 * another version or impossible to open. For the process tests the program starts itself again
 * with an environment variable set; a static initializer notices it, does the helper's work and
 * ends the process, and the parent reads the outcome from the exit code. The tests that need a
 * ready store use the fixture, while the ones about opening build their own in a temporary folder.
 * A store or raw connection is closed before a test alters the file behind its back.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "BackendTestSupport.h"
#include "platform/backend/SqliteDatabase.h"

namespace platform {
namespace {

using testing::StoreFixture;
using testing::TempFolder;

// The value of this variable is the child's whole argument: the file's path, a bar, and the player
// id it should find on the leaderboard.
constexpr const char* ChildVariable = "VQ_BACKEND_TEST_CHILD";
// Its value is the path, a bar, and the moment to start at.
constexpr const char* OpenerVariable = "VQ_BACKEND_TEST_OPENER";

/// The other process of the two-process test: logs in on the file, checks that it sees the first process's
/// entry, posts its own, and exits with 0 when all went well.
int RunChild(const std::string& argument) {
    // The split is at the first bar, so the path itself must not contain one.
    const auto bar = argument.find('|');
    try {
        // A fixed clock keeps the result independent of the day on which the test runs.
        SqliteBackendStore own(argument.substr(0, bar), testing::TestConfig(), [] { return testing::Wednesday; });
        DeviceLoginRequest request{"T1", "child", "", "", true, {}};
        const auto login = own.LoginWithDeviceId(request, "SE").Value();
        const auto board = own.GetLeaderboard(login.SessionTicket, {"Total", 0, 10, {}, {}}).Value();
        // One entry is expected although this process has logged in too: a login alone does not
        // put a player on the board.
        const bool seesOther =
                board.Leaderboard.size() == 1 && board.Leaderboard[0].PlayerId == argument.substr(bar + 1);
        // The 9 beats the 5 posted by the parent, which later expects this player in first place.
        // Exit code 1 means a check failed, 2 that something was thrown.
        return seesOther && own.UpdatePlayerStatistics(login.SessionTicket, {{"Total", 9}}).Ok() ? 0 : 1;
    } catch (...) {
        return 2;
    }
}

/// A game starting on the file at a given moment ("file|UTC nanoseconds"): opens it and logs in; exits with 0
/// when both worked.
int RunOpener(const std::string& argument) {
    const auto bar = argument.find('|');
    const std::string file = argument.substr(0, bar);
    // The system clock is used because its time means the same in both processes. If the moment
    // has already passed, the sleep returns at once.
    std::this_thread::sleep_until(
            std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                    std::chrono::nanoseconds(std::stoll(argument.substr(bar + 1))))));
    try {
        SqliteBackendStore own(file, testing::TestConfig(), [] { return testing::Wednesday; });
        // The process id gives each of the two openers its own device, so each login creates a
        // separate account.
        DeviceLoginRequest request{"T1", "opener-" + std::to_string(::getpid()), "", "", true, {}};
        return own.LoginWithDeviceId(request, "SE").Ok() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "opener: %s\n", e.what());
        return 2;
    }
}

// Started as the other process, the program does the child's work before any test runs.
[[maybe_unused]] const bool childDone = [] {
    // This runs while static objects are initialized, before main and so before any test. _exit
    // ends the process at once, without exit handlers or static destructors. In the normal run
    // neither variable is set and both lines fall through.
    if (const char* argument = std::getenv(ChildVariable)) _exit(RunChild(argument));
    if (const char* file = std::getenv(OpenerVariable)) _exit(RunOpener(file));
    return false;
}();

/// This test program started again with one variable set.
pid_t SpawnSelf(const std::string& variable, const std::string& value) {
    // This string must stay alive until posix_spawn returns, because envp points into it.
    const std::string env = variable + "=" + value;
    char* argv[] = {const_cast<char*>("backend-child"), nullptr};
    // The child's environment is this one variable and nothing inherited from the parent.
    char* envp[] = {const_cast<char*>(env.c_str()), nullptr};
    pid_t child = 0;
    // On Linux this link leads to the running executable, so the program need not know its own
    // path. posix_spawn reports failure by returning an error number, hence the comparison with 0.
    if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp) != 0) return -1;
    return child;
}

/// The exit code of a child, or -1 when it did not exit normally.
int ExitCode(pid_t child) {
    int status = 0;
    // Blocks until the child ends. A child killed by a signal has no exit code and gives -1, which
    // no caller takes for success.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Binary mode keeps the bytes as they are, so the result can be compared with what was written. A
// file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Not parameterized like the other store tests, since these cases concern only the store that
// lives in a file.
class BackendStoreFile : public ::testing::Test, public StoreFixture {};

TEST_F(BackendStoreFile, TheFileIsInWalModeAndKeepsItsDataAcrossOpenings) {
    const auto a = Login("a");
    ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 12}}).Ok());
    store.reset();
    {
        // A raw connection looks past the store. SQLite records WAL mode in the database file, so
        // it is still there after the store was closed.
        SqliteDatabase raw(folder / "backend.sqlite");
        EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
    }
    store = Open();
    // An empty path means that nothing was set aside, so the file was accepted as it was.
    EXPECT_TRUE(store->SetAsideFile().empty());
    const auto again = Login("a");
    EXPECT_EQ(again.PlayerId, a.PlayerId);
    EXPECT_EQ(store->GetLeaderboard(again.SessionTicket, {"Total", 0, 10, {}, {}}).Value().Leaderboard[0].StatValue,
              12);
}

TEST_F(BackendStoreFile, ADamagedFileIsKeptAsideNotWiped) {
    store.reset();
    const auto file = folder / "backend.sqlite";
    // SQLite keeps its write-ahead log and shared memory beside the database. They are removed so
    // that only the garbage decides what the next opening finds; removing a missing file is no
    // error.
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    const std::string garbage(4096, '\x5A');
    // The temporary stream is flushed and closed at the end of this statement, before the store
    // opens the file.
    std::ofstream(file, std::ios::binary) << garbage;

    store = Open();
    ASSERT_FALSE(store->SetAsideFile().empty());
    EXPECT_EQ(store->SetAsideFile(), folder / "backend.sqlite.damaged");
    EXPECT_EQ(ReadAll(store->SetAsideFile()), garbage);
    // The account must be new because the store began again with an empty database.
    EXPECT_TRUE(Login("a").NewlyCreated);

    // A second damaged file does not overwrite the first one kept aside.
    store.reset();
    std::filesystem::remove(file.string() + "-wal");
    std::filesystem::remove(file.string() + "-shm");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, '\x01');
    store = Open();
    // The plain name is taken by the first damaged file, so the second gets a number after it.
    EXPECT_EQ(store->SetAsideFile(), folder / "backend.sqlite.damaged1");
    EXPECT_EQ(ReadAll(folder / "backend.sqlite.damaged"), garbage);
}

TEST_F(BackendStoreFile, AFileOfAnotherVersionIsRefusedAndLeftAlone) {
    store.reset();
    {
        SqliteDatabase raw(folder / "backend.sqlite");
        // Changes only the stored schema number; the file remains a valid database, which
        // separates this case from damage.
        raw.Execute("UPDATE meta SET value = 99 WHERE key = 'schema'");
    }
    EXPECT_THROW(Open(), SqliteError);
    // Opened raw once more to show that the refusal neither rewrote the number nor moved the file
    // away.
    SqliteDatabase raw(folder / "backend.sqlite");
    EXPECT_EQ(raw.QueryText("SELECT value FROM meta WHERE key = 'schema'"), "99");
}

TEST_F(BackendStoreFile, TwoConnectionsOnOneFileShareEverything) {
    auto other = Open();
    const auto a = Login(*store, "a", "DE");
    const auto b = Login(*other, "b", "FR");
    ASSERT_TRUE(store->UpdateUserData(a.SessionTicket, {{"Pub", "from a"}}, UserDataPermission::Public).Ok());
    ASSERT_TRUE(store->UpdateUserData(a.SessionTicket, {{"Priv", "secret"}}, UserDataPermission::Private).Ok());
    ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 3}}).Ok());
    ASSERT_TRUE(other->UpdatePlayerStatistics(b.SessionTicket, {{"Total", 8}}).Ok());

    const auto seenByB = other->GetUserData(b.SessionTicket, a.PlayerId, {}).Value();
    // No keys are named, so everything visible is returned. The private entry is left out because
    // another player is asking.
    ASSERT_EQ(seenByB.Data.size(), 1u);
    EXPECT_EQ(seenByB.Data.at("Pub").Value, "from a");
    const auto board = store->GetLeaderboard(a.SessionTicket, {"Total", 0, 10, {false, false, true}, {}}).Value();
    ASSERT_EQ(board.Leaderboard.size(), 2u);
    EXPECT_EQ(board.Leaderboard[0].PlayerId, b.PlayerId);
    EXPECT_EQ(board.Leaderboard[0].Profile.Locations[0].CountryCode, "FR");

    // Matchmaking pairs tickets made through different connections.
    const auto ta = store->CreateMatchmakingTicket(
            a.EntityToken.EntityToken, {{a.EntityToken.Entity, R"({"code":"RRGGBB","side":0})"}, 60, "Pairs"});
    const auto tb = other->CreateMatchmakingTicket(
            b.EntityToken.EntityToken, {{b.EntityToken.Entity, R"({"code":"RRGGBB","side":1})"}, 60, "Pairs"});
    // The ticket of a was made first and had to wait; it became matched through the call made on
    // the other connection.
    EXPECT_EQ(store->GetMatchmakingTicket(a.EntityToken.EntityToken, ta.Value().TicketId, "Pairs").Value().Status,
              "Matched");
}

TEST_F(BackendStoreFile, AnotherProcessOnTheSameFileSeesOneLeaderboard) {
    const auto a = Login("a");
    ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 5}}).Ok());

    // A fresh process (this test program, started again) uses the file while this one keeps it open.
    const std::string file = (folder / "backend.sqlite").string();
    const pid_t child = SpawnSelf(ChildVariable, file + "|" + a.PlayerId);
    ASSERT_GT(child, 0);
    // This waits for the child to end, so its post is already in the file when the board is read
    // below.
    ASSERT_EQ(ExitCode(child), 0) << "the other process did not see this one's entry";

    const auto board = store->GetLeaderboard(a.SessionTicket, {"Total", 0, 10, {false, false, true}, {}}).Value();
    ASSERT_EQ(board.Leaderboard.size(), 2u);
    EXPECT_EQ(board.Leaderboard[0].StatValue, 9);
    EXPECT_EQ(board.Leaderboard[0].Profile.Locations[0].CountryCode, "SE");
    EXPECT_EQ(board.Leaderboard[1].PlayerId, a.PlayerId);
}

TEST(BackendStoreFileOpen, TwoGamesStartingTogetherOnANewFileBothGetIt) {
    TempFolder folder;
    for (int round = 0; round < 25; ++round) {
        // Both start at one moment, a little after both processes are up.
        const auto start = std::chrono::duration_cast<std::chrono::nanoseconds>(
                (std::chrono::system_clock::now() + std::chrono::milliseconds(150)).time_since_epoch());
        // Each round uses a new file name, so the two processes race to create the database every
        // time and not just in the first round.
        const std::string argument =
                (folder / ("new-" + std::to_string(round) + ".sqlite")).string() + "|" + std::to_string(start.count());
        const pid_t first = SpawnSelf(OpenerVariable, argument);
        const pid_t second = SpawnSelf(OpenerVariable, argument);
        ASSERT_GT(first, 0);
        ASSERT_GT(second, 0);
        // Both children are waited for before either result is judged, so a failure of the first
        // does not leave the second running.
        const int a = ExitCode(first), b = ExitCode(second);
        ASSERT_EQ(a, 0) << "round " << round << ": the first game was left without a backend";
        ASSERT_EQ(b, 0) << "round " << round << ": the second game was left without a backend";
    }
    // No half-made files stay behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(BackendStoreFileOpen, AFileCutToABlankIsDamageKeptAsideUnderItsOwnName) {
    TempFolder folder;
    const auto file = folder / "backend.sqlite";
    std::vector<std::filesystem::path> kept;
    // All are shorter than the 16-byte text that begins every SQLite database. Length 0 matters
    // most, since SQLite itself takes an empty file for a new database.
    for (std::size_t length : {0u, 1u, 15u}) {
        SCOPED_TRACE(std::to_string(length) + " bytes");
        {
            // The inner scope closes the store before the file is cut. From the second round on,
            // it opens the fresh database that replaced the file set aside in the round before.
            SqliteBackendStore store(file, testing::TestConfig());
            ASSERT_TRUE(store.LoginWithDeviceId({"T1", "a", "", "", true, {}}, "SE").Ok());
        }
        std::filesystem::resize_file(file, length);
        SqliteBackendStore store(file, testing::TestConfig());
        ASSERT_FALSE(store.SetAsideFile().empty()) << "the cut file was taken for a new database";
        // The description must name the remaining length, for example "cut to 15" in the last
        // round.
        EXPECT_NE(store.Damage().find("cut to " + std::to_string(length)), std::string::npos) << store.Damage();
        EXPECT_EQ(std::filesystem::file_size(store.SetAsideFile()), length);
        kept.push_back(store.SetAsideFile());
    }
    EXPECT_EQ(kept,
              (std::vector<std::filesystem::path>{folder / "backend.sqlite.damaged", folder / "backend.sqlite.damaged1",
                                                  folder / "backend.sqlite.damaged2"}));
}

TEST(BackendStoreFileOpen, AFolderInPlaceOfTheFileIsAnErrorThatSaysSo) {
    TempFolder folder;
    std::filesystem::create_directories(folder / "backend.sqlite");
    try {
        SqliteBackendStore store(folder / "backend.sqlite", testing::TestConfig());
        FAIL() << "a folder was opened as the backend file";
    } catch (const SqliteError& e) {
        EXPECT_NE(std::string(e.what()).find("is a folder"), std::string::npos) << e.what();
    }
    // Unlike a damaged file, the folder is not moved aside or replaced.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "backend.sqlite"));
}

TEST(BackendStoreFileOpen, AFolderThatCannotHoldTheFileIsAnError) {
    TempFolder folder;
    // The parent folder is not created on demand, so opening fails with an error.
    EXPECT_THROW(SqliteBackendStore(folder / "missing" / "backend.sqlite", testing::TestConfig()), SqliteError);
}

}  // namespace
}  // namespace platform
