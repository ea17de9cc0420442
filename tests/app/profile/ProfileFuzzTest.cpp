#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs the libFuzzer target of the profile reader (built with clang) for a short while; any crash,
// leak or undefined behaviour it finds fails the test. Skipped where clang's libFuzzer is missing.
TEST(ProfileFuzzTest, TheReaderSurvivesFuzzedFiles) {
    if (std::system("command -v clang++ >/dev/null 2>&1") != 0) GTEST_SKIP() << "clang++ is not installed";
    auto work = std::filesystem::temp_directory_path() / ("vq-fuzz-" + std::to_string(::getpid()));
    std::string cmd = std::string(VQ_SOURCE_DIR) + "/tools/nrbf-fixtures/fuzz.sh " + work.string() + " 15 > " +
                      (work.string() + ".log") + " 2>&1";
    int rc = std::system(cmd.c_str());
    std::string logFile = work.string() + ".log";
    if (rc != 0) std::system(("tail -n 40 " + logFile).c_str());
    EXPECT_EQ(rc, 0) << "see " << logFile;
    if (rc == 0) {
        std::filesystem::remove_all(work);
        std::filesystem::remove(logFile);
    }
}

}  // namespace
