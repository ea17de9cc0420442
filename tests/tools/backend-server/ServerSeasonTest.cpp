// The operator's season end on a served backend: volquarin-backend started with --end-season moves the world
// tour's statistic on to its next version before it serves, so the games see a season end without waiting for
// the month; a start without it leaves the season as it is.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BackendServerProcess.h"
#include "platform/backend/BackendConfig.h"
#include "platform/backend/BackendStoreFactory.h"
#include "platform/backend/BackendTestSupport.h"
#include "tools/backend-server/ServerCommandLine.h"

namespace backend_server {
namespace {

int SeasonVersion(const std::filesystem::path& file) {
    const auto config =
        platform::BackendConfig::Load(std::filesystem::path(VQ_ASSETS_DIR) / "Backend" / "BackendConfig.json");
    auto store = platform::OpenBackendStore(file.string(), config);
    const auto version = store->CurrentStatisticVersion(kSeasonStatistic);
    if (!version.Ok()) ADD_FAILURE() << version.Error().ErrorMessage;
    return version.Ok() ? version.Value() : -1;
}

TEST(ServerSeason, EndSeasonStartsTheNextSeasonBeforeServingAndAPlainStartKeepsIt) {
    platform::testing::TempFolder folder;
    const auto file = folder / "Backend.sqlite";
    const int before = SeasonVersion(file);
    ASSERT_GE(before, 0);
    {
        testing::BackendServerProcess program(VOLQUARIN_BACKEND, file.string(), folder / "ended.log", {"--end-season"});
        EXPECT_NE(program.Log().find("version " + std::to_string(before + 1) + " has begun"), std::string::npos)
            << program.Log();
    }
    {
        testing::BackendServerProcess program(VOLQUARIN_BACKEND, file.string(), folder / "plain.log");
        EXPECT_EQ(program.Log().find("has begun"), std::string::npos) << program.Log();
    }
    EXPECT_EQ(SeasonVersion(file), before + 1);
}

TEST(ServerSeason, TheCommandLineTakesEndSeasonAndNamesItInItsUsage) {
    auto parsed = ParseCommandLine({"--db", "/tmp/b.sqlite", "--end-season"}, nullptr, "/h");
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    EXPECT_TRUE(parsed.Options->EndSeason);
    parsed = ParseCommandLine({"--db", "/tmp/b.sqlite"}, nullptr, "/h");
    ASSERT_TRUE(parsed.Options) << parsed.Error;
    EXPECT_FALSE(parsed.Options->EndSeason);
    EXPECT_NE(ServerUsage().find("--end-season"), std::string::npos);
}

}  // namespace
}  // namespace backend_server
