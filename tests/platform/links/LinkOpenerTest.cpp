/*
 * Runs the link opener against a scratch folder and checks its results together: the value Open
 * returns, the list of opened links, and the captured log. The list lives in a file, so a second
 * opener on the same path sees what the first one wrote.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Debug.h"
#include "platform/links/LinkOpener.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class LinkOpenerTest : public ::testing::Test {
protected:
    LinkOpenerTest() {
        engine::Debug::SetStderrEnabled(false);
        // The process id keeps concurrent test runs apart; ids get reused, so leftovers are
        // cleared first.
        dir = fs::temp_directory_path() / ("vq-links-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    ~LinkOpenerTest() override {
        fs::remove_all(dir);
        engine::Debug::SetStderrEnabled(true);
    }
    fs::path dir;
    engine::LogCapture log;
};

TEST_F(LinkOpenerTest, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    };
    // Refused are an address without a host, another scheme, a space or line break inside, and
    // empty text.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"https://", false},
        {"https:///path", false},
        {"ftp://example.org", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    LinkOpener opener(dir / "links.jsonl");
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(opener.Open(c.url), c.opened) << c.url;
        if (c.opened) expected.push_back(c.url);
    }
    EXPECT_EQ(opener.Opened(), expected);
    EXPECT_TRUE(log.Contains("not a web address"));
}

TEST_F(LinkOpenerTest, AnotherOpenerOnTheSameFileSeesTheLinksAndSkipsDamagedLines) {
    LinkOpener first(dir / "sub" / "links.jsonl");
    ASSERT_TRUE(first.Open("https://example.org/one"));
    {
        // The temporary stream closes at the end of the statement, so both lines are written out
        // before the second opener reads. The second line is valid JSON whose url is a number.
        std::ofstream(first.file(), std::ios::app) << "not json\n{\"url\": 5}\n";
    }
    LinkOpener second(first.file());
    ASSERT_TRUE(second.Open("https://example.org/two"));
    EXPECT_EQ(second.Opened(), (std::vector<std::string>{"https://example.org/one", "https://example.org/two"}));
}

TEST_F(LinkOpenerTest, AFileThatCannotBeWrittenIsReportedAsNotOpened) {
    fs::create_directories(dir / "taken");
    LinkOpener opener(dir / "taken");  // a folder where the file should be
    EXPECT_FALSE(opener.Open("https://example.org"));
    EXPECT_TRUE(log.Contains("cannot write"));
}

}  // namespace
