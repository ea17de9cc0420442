/*
 * Checks ParseOptions, which takes the arguments and two directory strings and gives back either a
 * set of options or an error text. `options` is empty on a refusal, so it has to be tested before
 * it is read.
 */
#include <gtest/gtest.h>

#include "src/Options.h"

using vq::ParseOptions;

TEST(Options, DefaultsFollowTheDataHomeRules) {
    auto r = ParseOptions({}, "/xdg", "/home/p");
    ASSERT_TRUE(r.options);
    // The first directory wins when it is given. An empty one counts as not set and falls back to
    // the home directory, and with neither there is no data directory and the parse is refused.
    EXPECT_EQ(r.options->dataDir, "/xdg/volquarin");
    EXPECT_FALSE(r.options->headless);
    r = ParseOptions({}, "", "/home/p");
    EXPECT_EQ(r.options->dataDir, "/home/p/.local/share/volquarin");
    EXPECT_FALSE(ParseOptions({}, nullptr, nullptr).options);
}

TEST(Options, ValuesAreParsed) {
    auto r = ParseOptions({"--headless", "--seconds", "2.5", "--seed", "42", "--data-dir", "/tmp/x"}, nullptr, "/h");
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->headless);
    // `seconds` and `seed` are optional values in their own right, hence the second dereference.
    EXPECT_DOUBLE_EQ(*r.options->seconds, 2.5);
    EXPECT_EQ(*r.options->seed, 42u);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_FALSE(r.options->offline);
    r = ParseOptions({"--offline", "--backend", "/tmp/shared.sqlite"}, nullptr, "/h");
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->offline);
    EXPECT_EQ(r.options->backendFile, "/tmp/shared.sqlite");
    EXPECT_FALSE(r.options->endSeason);
    r = ParseOptions({"--end-season"}, nullptr, "/h");
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_TRUE(r.options->endSeason);
    r = ParseOptions({"--backend-url", "https://backend.example:8443"}, nullptr, "/h");
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->backendUrl, "https://backend.example:8443");
    // A backend is either a file or a URL, so choosing one leaves the other empty. Giving both is
    // refused.
    EXPECT_TRUE(r.options->backendFile.empty());
    r = ParseOptions({"--server", "192.168.1.20:4000"}, nullptr, "/h");
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.options->serverHost, "192.168.1.20");
    EXPECT_EQ(r.options->serverPort, 4000);
}

TEST(Options, BadInputIsRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        // Text that the error must contain: mostly the offending value or option, so that the user
        // can see what to correct.
        std::string fragment;
    } cases[] = {
        {{"--bogus"}, "unknown option"},
        {{"--seconds"}, "--seconds"},
        {{"--seconds", "abc"}, "abc"},
        {{"--seconds", "-1"}, "-1"},
        {{"--seconds", "nan"}, "nan"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "99999999999"}, "99999999999"},
        {{"--data-dir"}, "--data-dir"},
        {{"--backend"}, "--backend"},
        {{"--backend-url"}, "--backend-url"},
        {{"--backend-url", "ftp://h:1"}, "http://"},
        {{"--backend-url", "http://h"}, "HOST:PORT"},
        {{"--backend-url", "http://h:99999"}, "port"},
        {{"--backend-url", "http://h/x:1"}, "host"},
        {{"--backend", "f.sqlite", "--backend-url", "http://h:1"}, "two backends"},
        {{"--end-season", "--backend-url", "http://h:1"}, "volquarin-backend with --end-season"},
        {{"--server", "nohost"}, "nohost"},
        {{"--server", "h:0"}, "h:0"},
        {{"--server", "h:70000"}, "h:70000"},
    };
    for (auto& c : cases) {
        // A home directory is passed so that the data directory can be worked out and the refusal
        // comes from the arguments alone. The ports tried, 0, 70000 and 99999, lie outside 1 to
        // 65535.
        auto r = ParseOptions(c.args, nullptr, "/h");
        EXPECT_FALSE(r.options) << c.args[0];
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << r.error;
    }
}
