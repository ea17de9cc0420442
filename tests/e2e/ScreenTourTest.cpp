// The tour of every screen in the window: each screen is reached with the pointer and drawn, with pictures
// where pictures belong and labels a player can read. Skipped where Xvfb is missing.

#include <gtest/gtest.h>

#include <filesystem>

#include "ScreenTour.h"
#include "engine/core/Debug.h"
#include "engine/window/LeakSuppressions.h"

namespace {

TEST(ScreenTourTest, EveryScreenIsReachedAndDrawnWithPicturesAndReadableLabels) {
    vq::e2e::GameWindow game;
    if (!game.available()) GTEST_SKIP() << "screen tour skipped: " << game.why();
    engine::Debug::SetStderrEnabled(false);
    // The pictures stay where VQ_E2E_SHOTS points, else in a folder of the build of their own: the tour's
    // library is built in screen-tour/ beside it, and the other window tests load it while this one runs.
    const char* kept = std::getenv("VQ_E2E_SHOTS");
    const std::filesystem::path out = kept && *kept ? std::filesystem::path(kept) / "tour"
                                                    : std::filesystem::current_path() / "screen-tour-shots";
    std::filesystem::remove_all(out);
    auto visits = vq::tour::RunTour(game, out);
    game.Close();
    engine::Debug::SetStderrEnabled(true);

    ASSERT_EQ(visits.size(), vq::tour::Screens().size());
    for (const auto& v : visits) {
        EXPECT_TRUE(v.clean()) << v.screen << " is flagged; the index in " << out << " says:\n"
                               << vq::tour::IndexText({v});
        if (!v.file.empty()) {
            EXPECT_TRUE(std::filesystem::exists(out / v.file)) << v.file;
        }
    }
    EXPECT_TRUE(std::filesystem::exists(out / "index.txt"));
}

}  // namespace
