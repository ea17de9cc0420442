#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Runs a libFuzzer target of tools/nrbf-fixtures (built with clang) for a short while; any crash,
// leak, undefined behaviour or disagreement between the readers it finds fails the test. Skipped
// where clang's libFuzzer is missing.
void Fuzz(const std::string& target) {
    if (std::system("command -v clang++ >/dev/null 2>&1") != 0) GTEST_SKIP() << "clang++ is not installed";
    auto work = std::filesystem::temp_directory_path() / ("vq-fuzz-" + target + "-" + std::to_string(::getpid()));
    std::string logFile = work.string() + ".log";
    std::string cmd = std::string(VQ_SOURCE_DIR) + "/tools/nrbf-fixtures/fuzz.sh " + work.string() + " 15 " + target + " > " +
                      logFile + " 2>&1";
    int rc = std::system(cmd.c_str());
    if (rc != 0) std::system(("tail -n 40 " + logFile).c_str());
    EXPECT_EQ(rc, 0) << "see " << logFile;
    if (rc == 0) {
        std::filesystem::remove_all(work);
        std::filesystem::remove(logFile);
    }
}

// The profile reader, held to the general object-graph reader on every input.
TEST(ProfileFuzzTest, TheReaderSurvivesFuzzedFiles) { Fuzz("profile"); }

// The general object-graph reader, held to the stream index the profile reader is built on.
TEST(ProfileFuzzTest, TheGeneralReaderSurvivesFuzzedFiles) { Fuzz("nrbf"); }

}  // namespace
