#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BackendTestSupport.h"
#include "platform/backend/SqliteDatabase.h"

namespace platform {
namespace {

using testing::StoreFixture;
using testing::TempFolder;

constexpr const char* ChildVariable = "VQ_BACKEND_TEST_CHILD";

/// The other process of the two-process test: logs in on the file, checks that it sees the first process's
/// entry, posts its own, and exits with 0 when all went well.
int RunChild(const std::string& argument) {
  const auto bar = argument.find('|');
  try {
    BackendStore own(argument.substr(0, bar), testing::TestConfig(), [] { return testing::Wednesday; });
    DeviceLoginRequest request{"T1", "child", "", "", true, {}};
    const auto login = own.LoginWithDeviceId(request, "SE").Value();
    const auto board = own.GetLeaderboard(login.SessionTicket, {"Total", 0, 10, {}, {}}).Value();
    const bool seesOther = board.Leaderboard.size() == 1 && board.Leaderboard[0].PlayerId == argument.substr(bar + 1);
    return seesOther && own.UpdatePlayerStatistics(login.SessionTicket, {{"Total", 9}}).Ok() ? 0 : 1;
  } catch (...) {
    return 2;
  }
}

// Started as the other process, the program does the child's work before any test runs.
[[maybe_unused]] const bool childDone = [] {
  if (const char* argument = std::getenv(ChildVariable)) _exit(RunChild(argument));
  return false;
}();

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class BackendStoreFile : public ::testing::Test, public StoreFixture {};

TEST_F(BackendStoreFile, TheFileIsInWalModeAndKeepsItsDataAcrossOpenings) {
  const auto a = Login("a");
  ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 12}}).Ok());
  store.reset();
  {
    SqliteDatabase raw(folder / "backend.sqlite");
    EXPECT_EQ(raw.QueryText("PRAGMA journal_mode"), "wal");
  }
  store = Open();
  EXPECT_TRUE(store->SetAsideFile().empty());
  const auto again = Login("a");
  EXPECT_EQ(again.PlayerId, a.PlayerId);
  EXPECT_EQ(store->GetLeaderboard(again.SessionTicket, {"Total", 0, 10, {}, {}}).Value().Leaderboard[0].StatValue, 12);
}

TEST_F(BackendStoreFile, ADamagedFileIsKeptAsideNotWiped) {
  store.reset();
  const auto file = folder / "backend.sqlite";
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
  const std::string garbage(4096, '\x5A');
  std::ofstream(file, std::ios::binary) << garbage;

  store = Open();
  ASSERT_FALSE(store->SetAsideFile().empty());
  EXPECT_EQ(store->SetAsideFile(), folder / "backend.sqlite.damaged");
  EXPECT_EQ(ReadAll(store->SetAsideFile()), garbage);
  EXPECT_TRUE(Login("a").NewlyCreated);

  // A second damaged file does not overwrite the first one kept aside.
  store.reset();
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, '\x01');
  store = Open();
  EXPECT_EQ(store->SetAsideFile(), folder / "backend.sqlite.damaged1");
  EXPECT_EQ(ReadAll(folder / "backend.sqlite.damaged"), garbage);
}

TEST_F(BackendStoreFile, AFileOfAnotherVersionIsRefusedAndLeftAlone) {
  store.reset();
  {
    SqliteDatabase raw(folder / "backend.sqlite");
    raw.Execute("UPDATE meta SET value = 99 WHERE key = 'schema'");
  }
  EXPECT_THROW(Open(), SqliteError);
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
  ASSERT_EQ(seenByB.Data.size(), 1u);
  EXPECT_EQ(seenByB.Data.at("Pub").Value, "from a");
  const auto board = store->GetLeaderboard(a.SessionTicket, {"Total", 0, 10, {false, false, true}, {}}).Value();
  ASSERT_EQ(board.Leaderboard.size(), 2u);
  EXPECT_EQ(board.Leaderboard[0].PlayerId, b.PlayerId);
  EXPECT_EQ(board.Leaderboard[0].Profile.Locations[0].CountryCode, "FR");

  // Matchmaking pairs tickets made through different connections.
  const auto ta = store->CreateMatchmakingTicket(a.EntityToken.EntityToken,
                                                 {{a.EntityToken.Entity, R"({"code":"RRGGBB","side":0})"}, 60, "Pairs"});
  const auto tb = other->CreateMatchmakingTicket(b.EntityToken.EntityToken,
                                                 {{b.EntityToken.Entity, R"({"code":"RRGGBB","side":1})"}, 60, "Pairs"});
  EXPECT_EQ(store->GetMatchmakingTicket(a.EntityToken.EntityToken, ta.Value().TicketId, "Pairs").Value().Status, "Matched");
}

TEST_F(BackendStoreFile, AnotherProcessOnTheSameFileSeesOneLeaderboard) {
  const auto a = Login("a");
  ASSERT_TRUE(store->UpdatePlayerStatistics(a.SessionTicket, {{"Total", 5}}).Ok());

  // A fresh process (this test program, started again) uses the file while this one keeps it open.
  const std::string file = (folder / "backend.sqlite").string();
  const std::string env = std::string(ChildVariable) + "=" + file + "|" + a.PlayerId;
  char* argv[] = {const_cast<char*>("backend-child"), nullptr};
  char* envp[] = {const_cast<char*>(env.c_str()), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv, envp), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the other process did not see this one's entry";

  const auto board = store->GetLeaderboard(a.SessionTicket, {"Total", 0, 10, {false, false, true}, {}}).Value();
  ASSERT_EQ(board.Leaderboard.size(), 2u);
  EXPECT_EQ(board.Leaderboard[0].StatValue, 9);
  EXPECT_EQ(board.Leaderboard[0].Profile.Locations[0].CountryCode, "SE");
  EXPECT_EQ(board.Leaderboard[1].PlayerId, a.PlayerId);
}

TEST(BackendStoreFileOpen, AFolderThatCannotHoldTheFileIsAnError) {
  TempFolder folder;
  EXPECT_THROW(BackendStore(folder / "missing" / "backend.sqlite", testing::TestConfig()), SqliteError);
}

}  // namespace
}  // namespace platform
