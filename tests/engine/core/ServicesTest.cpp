/*
 * Tests the services around the object model: random sources, saved preferences, cached resources,
 * work posted from other threads and application facts. The random tests seed a stream, draw, seed
 * again and compare, which also shows that separate streams do not disturb each other. The
 * preference tests use a directory of their own on disk and read it back through a new engine or
 * store, so what they see has to come from the file.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>
#include <vector>

#include "EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

TEST_F(EngineTest, SeededGeneratorReplaysAndKeepsItsRanges) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(Random::Range(0, 100));
    // The same seed must bring back the same 50 numbers.
    Random::InitState(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Random::Range(0, 100), first[i]);

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 7);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 7);  // upper bound excluded
        seen.insert(v);
        float f = Random::Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        // The small margin allows for rounding when a point lies on the rim of the circle.
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
    }
    // 3, 4, 5 and 6 must all turn up, so the range is covered up to its last value.
    EXPECT_EQ(seen.size(), 4u);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, SeededCryptoSourcesAreDeterministicAndDistinct) {
    CryptoRandom::SeedAll(7);
    std::vector<std::uint8_t> a(16), b(16);
    CryptoRandom::Create()->GetBytes(a);
    CryptoRandom::Create()->GetBytes(b);
    EXPECT_NE(a, b);  // each source is its own stream
    CryptoRandom::SeedAll(7);
    std::vector<std::uint8_t> a2(16);
    // The first source created after seeding again repeats the first one from before, so streams
    // are handed out in order of creation.
    CryptoRandom::Create()->GetBytes(a2);
    EXPECT_EQ(a, a2);
    CryptoRandom::SetFactory({});
    std::vector<std::uint8_t> os(32, 0);
    CryptoRandom::Create()->GetBytes(os);
    // Single zero bytes are normal in random data; 32 of them would mean the buffer was left
    // unfilled.
    EXPECT_NE(std::count(os.begin(), os.end(), 0), 32);
}

TEST(Random, SystemRandomRanges) {
    SystemRandom r(5);
    for (int i = 0; i < 1000; ++i) {
        int v = r.Next(10);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 10);
        int w = r.Next(-3, 3);
        ASSERT_GE(w, -3);
        ASSERT_LT(w, 3);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    EXPECT_THROW(r.Next(-1), std::out_of_range);
}

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() {
        Debug::SetStderrEnabled(false);
        dir = fs::temp_directory_path() / ("vq-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left under the same name, since old preferences
        // would change the results.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~PrefsTest() override {
        fs::remove_all(dir);
        Debug::SetStderrEnabled(true);
    }
    fs::path dir;
};

TEST_F(PrefsTest, ValuesSurviveARestart) {
    {
        // This engine ends with the block, so the one created after it can know the values only
        // from disk.
        Engine e(EngineOptions{.dataDir = dir, .assetsDir = VQ_ASSETS_DIR, .headless = true, .seed = {}, .version = "1.0.0"});
        EXPECT_EQ(PlayerPrefs::GetInt("mutedMusic", 0), 0);
        EXPECT_FALSE(PlayerPrefs::HasKey("mutedMusic"));
        PlayerPrefs::SetInt("mutedMusic", 1);
        PlayerPrefs::SetFloat("volume", 0.25f);
        PlayerPrefs::SetString("device_customID", "abc");
        PlayerPrefs::Save();
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << "left behind";
    }
    Engine e(EngineOptions{.dataDir = dir, .assetsDir = VQ_ASSETS_DIR, .headless = true, .seed = {}, .version = "1.0.0"});
    EXPECT_EQ(PlayerPrefs::GetInt("mutedMusic"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("device_customID"), "abc");
    EXPECT_EQ(PlayerPrefs::GetInt("device_customID", 9), 9);  // a string is not an integer
    PlayerPrefs::DeleteKey("mutedMusic");
    EXPECT_FALSE(PlayerPrefs::HasKey("mutedMusic"));
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndReadsEmpty) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // engine is created.
    std::ofstream(dir / "prefs.json") << "{not json";
    LogCapture log;
    Engine e(EngineOptions{.dataDir = dir, .assetsDir = VQ_ASSETS_DIR, .headless = true, .seed = {}, .version = "1.0.0"});
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_TRUE(fs::exists(dir / "prefs.json.damaged"));
    EXPECT_TRUE(log.Contains("damaged"));
    // After the damage the store must still accept and save new values.
    PlayerPrefs::SetInt("firstStart", 1);
    PlayerPrefs::Save();
    EXPECT_TRUE(PlayerPrefs::HasKey("firstStart"));
}

TEST_F(PrefsTest, NumbersOutsideTheirTypeAreDamageAndEachDamagedFileIsKeptApart) {
    // Each text breaks one rule. 2147483648 and -2147483649 lie one step outside a 32-bit int, 1.5
    // is not whole, 1e300 and -1e39 exceed the largest float of about 3.4e38, and "many" is not a
    // number.
    const char* damaged[] = {
        R"({"ints":{"coins":1e20}})",        R"({"ints":{"coins":-1e20}})",    R"({"ints":{"coins":2147483648}})",
        R"({"ints":{"coins":-2147483649}})", R"({"ints":{"coins":1.5}})",      R"({"floats":{"volume":1e300}})",
        R"({"floats":{"volume":-1e39}})",    R"({"ints":{"coins":"many"}})",
    };
    std::vector<std::string> kept;
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        std::ofstream(dir / "prefs.json", std::ios::trunc) << text;
        LogCapture log;
        PreferenceStore prefs(dir / "prefs.json");
        EXPECT_FALSE(prefs.HasKey("coins"));
        EXPECT_FALSE(prefs.HasKey("volume"));
        EXPECT_TRUE(log.Contains("is damaged"));
        // The damaged file has been moved away, which leaves the name free for the next round.
        EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    }
    // Every damaged file is still there, each under its own name.
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        // The first file is kept as "prefs.json.damaged", the second as "prefs.json.damaged1", and
        // so on up to "prefs.json.damaged7" for the eighth.
        const auto aside = dir / ("prefs.json.damaged" + (i == 0 ? std::string() : std::to_string(i)));
        std::ifstream in(aside);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), damaged[i]) << aside;
    }
    // Numbers within range are read, whole floats as whole numbers included.
    std::ofstream(dir / "prefs.json", std::ios::trunc)
        << R"({"ints":{"a":2147483647,"b":-2147483648,"c":3.0},"floats":{"v":0.25,"w":7}})";
    PreferenceStore prefs(dir / "prefs.json");
    EXPECT_EQ(prefs.GetInt("a", 0), 2147483647);
    // Written as a subtraction because 2147483648 on its own does not fit an int.
    EXPECT_EQ(prefs.GetInt("b", 0), -2147483647 - 1);
    EXPECT_EQ(prefs.GetInt("c", 0), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("v", 0), 0.25f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("w", 0), 7.0f);
}

TEST_F(PrefsTest, TwoProcessesSavingIntoOneFileDoNotSpoilEachOthersSaves) {
    // Two separate stores on one path stand in for the two processes; each thread uses just its
    // own store.
    PreferenceStore first(dir / "prefs.json"), second(dir / "prefs.json");
    std::atomic<int> failures{0};
    auto save = [&](PreferenceStore& prefs) {
        for (int i = 0; i < 200; ++i) {
            prefs.SetInt("n", i);
            if (!prefs.Save()) ++failures;
        }
    };
    std::thread a(save, std::ref(first));
    std::thread b(save, std::ref(second));
    a.join();
    b.join();
    EXPECT_EQ(failures, 0);
    // Both threads end by saving 199, so the file must hold it whichever save came last.
    EXPECT_EQ(PreferenceStore(dir / "prefs.json").GetInt("n", -1), 199);
    // No temporary file and no copy set aside as damaged may remain.
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path().filename(), "prefs.json");
}

TEST_F(EngineTest, ResourcesLoadOnceAndMissingIsNone) {
    auto root = fs::path(Application::persistentDataPath()) / "assets";
    fs::create_directories(root / "Resources" / "Texts");
    std::ofstream(root / "Resources" / "Texts" / "Names.txt") << "Ann\nBob\n";
    ResourceCache cache(root / "Resources");
    auto a = cache.Load<TextAsset>("Texts/Names");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "Ann\nBob\n");
    EXPECT_EQ(a->name(), "Names");
    // The same pointer comes back, so the second load was served from the cache.
    EXPECT_EQ(cache.Load<TextAsset>("Texts/Names"), a);
    EXPECT_EQ(cache.Load<TextAsset>("Texts/Missing"), nullptr);
    // This path leads to the very file loaded above, so the null shows that stepping out of the
    // folder is refused, not that the file is missing.
    EXPECT_EQ(cache.Load<TextAsset>("../Resources/Texts/Names"), nullptr);
    EXPECT_EQ(cache.Load<TextAsset>("/etc/passwd"), nullptr);
}

TEST_F(EngineTest, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
    // Taken on the main thread and then called from the other one.
    auto post = MainThread::Poster();
    std::thread::id ranOn;
    std::thread t([&] { post([&] { ranOn = std::this_thread::get_id(); }); });
    t.join();
    // A default-made id stands for no thread. The join has ensured that the work was posted, so
    // this shows that it waits for the frame.
    EXPECT_EQ(ranOn, std::thread::id());
    eng.Step(0.016f);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(EngineTest, ApplicationFactsAreInjectable) {
    eng.facts().reachability = NetworkReachability::NotReachable;
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    Handheld::Vibrate();
    EXPECT_EQ(eng.facts().vibrations, 1);
    Application::Quit();
    eng.RunFor(10);
    EXPECT_EQ(Time::frameCount(), 0);  // a quit stops the driver
}

TEST_F(EngineTest, EffectsDrawNothingFromTheRulesStream) {
    // Both runs start from the same seed. If an effects draw used this stream, every later number
    // in mixed would shift and the lists would differ.
    Random::InitState(5);
    std::vector<int> plain;
    for (int i = 0; i < 20; ++i) plain.push_back(Random::Range(0, 1000));
    Random::InitState(5);
    std::vector<int> mixed;
    for (int i = 0; i < 20; ++i) {
        EffectsRandom::Range(0.0f, 1.0f);  // a sound's pitch draw between two rule draws
        mixed.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(plain, mixed);
    // The effects stream has a seed of its own and replays from it too.
    EffectsRandom::InitState(3);
    int a = EffectsRandom::Range(0, 1000);
    EffectsRandom::InitState(3);
    EXPECT_EQ(EffectsRandom::Range(0, 1000), a);
}
