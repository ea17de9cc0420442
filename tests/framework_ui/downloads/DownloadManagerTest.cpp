/*
 * Drives the download manager through a real engine and an HTTP server on the local machine. A
 * test asks for a record, usually through Fetch, then Pump steps frames until the Events recorder
 * has seen a completion or a fault. The cache folder outlives Restart while records held in memory
 * do not, so a test can tell a disk read from a network fetch by comparing the server's hit count.
 * IdentityMap is tested on the same fixture but uses neither the manager nor the server.
 */
#include "framework_ui/downloads/DownloadManager.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "framework_ui/downloads/LocalHttpServer.h"
#include "framework_ui/FrameworkFixture.h"
#include "framework_ui/downloads/IdentityMap.h"
#include "framework_ui/files/SafeFiles.h"

using namespace OrvaneGames::Core;
namespace fs = std::filesystem;

namespace {

/// A text file fetched from its web address.
class TextFile : public DynamicFile {
public:
    // FileName is inherited, so it has to be set in the body; an initializer list can only name
    // this class's own members and its bases.
    TextFile(std::string name, std::string url) : Url(std::move(url)) { FileName = std::move(name); }
    std::string Url;
    std::string Text;
    void Load(const WebDownload& download) override { Text = download.bytes(); }
};
class TextFileCommand : public DownloadManagerCommand {
protected:
    // The cast is unchecked. It holds because Restart registers this command for TextFile, and
    // lookup goes by the record's exact type.
    void Download() override { LoadURL(static_cast<TextFile&>(*File()).Url); }
};

class WebImage : public DynamicImage {
public:
    WebImage(std::string name, std::string url) : Url(std::move(url)) { FileName = std::move(name); }
    std::string Url;
};
class WebImageCommand : public DownloadManagerCommand {
protected:
    void Download() override { LoadURL(static_cast<WebImage&>(*File()).Url); }
};

/// Records the manager's two events and a record's updates.
struct Events {
    // The handlers capture this, so an Events object has to stay where it was built. The two
    // events are static, so one recorder keeps listening across a Restart and hears the new
    // manager as well.
    Events() {
        complete = DownloadManager::Complete.Add([this](DynamicFile* f) { completed.push_back(f); });
        fault = DownloadManager::Fault.Add([this](DynamicFile* f) { faulted.push_back(f); });
    }
    // Without the removal the static events would go on calling into a destroyed recorder in the
    // next test or loop pass.
    ~Events() {
        DownloadManager::Complete.Remove(complete);
        DownloadManager::Fault.Remove(fault);
    }
    engine::Connection complete, fault;
    // Not owned. The pointers are only counted or compared with a live record, so they are never
    // followed after the record is gone.
    std::vector<DynamicFile*> completed, faulted;
};

class DownloadTest : public ::testing::Test {
protected:
    DownloadTest() {
        engine::Debug::SetStderrEnabled(false);
        vq::MonoLog::SetChannels({vq::MonoLogChannel::Error, vq::MonoLogChannel::Core});
        // The process id separates parallel test runs and the counter separates tests within one
        // run, so no test finds another's cache.
        dataDir = fs::temp_directory_path() / ("vq-downloads-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(counter++));
        fs::create_directories(dataDir);
        Restart();
    }
    // The engine goes before the folder is removed, so nothing of it still uses the files. Log
    // channels and the stderr switch are global and are set again here for the tests that follow.
    ~DownloadTest() override {
        manager = nullptr;
        eng.reset();
        fs::remove_all(dataDir);
        vq::MonoLog::SetChannels({vq::MonoLogChannel::Error, vq::MonoLogChannel::Info});
        engine::Debug::SetStderrEnabled(true);
    }
    /// A new run on the same data folder: a fresh engine and manager, the cache folder kept.
    void Restart() {
        manager = nullptr;
        // The old engine has to be gone before the new one is built. Assigning alone would
        // construct the second engine while the first still exists.
        eng.reset();
        engine::EngineOptions options;
        options.dataDir = dataDir;
        eng = std::make_unique<engine::Engine>(options);
        engine::GameObject* host = engine::GameObject::Create("downloads");
        manager = host->AddComponent<DownloadManager>();
        // Registration belongs to one manager instance: a fresh manager needs it again, while
        // repeating it on the same manager throws.
        manager->RegisterType<TextFile, TextFileCommand>();
        manager->RegisterType<WebImage, WebImageCommand>();
    }
    /// Runs frames (with the wall clock moving) until the condition holds; false after 20 s.
    bool Pump(const std::function<bool()>& done) {
        // The limit is wall time, because the server answers in real time however fast the frames
        // run. With 2 ms of sleep per pass, 20 s allows at most about 10,000 frames, each
        // advancing game time by 1/60 s.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            eng->Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One more frame runs even when the condition already held on entry, so assertions see the
        // state after the frame that follows the event.
        eng->Step(1.0f / 60.0f);
        return true;
    }
    std::shared_ptr<TextFile> Fetch(const std::string& name, const std::string& path) {
        auto file = std::make_shared<TextFile>(name, server.Url(path));
        // The manager may answer with an earlier record for the same name instead of the one just
        // made, so callers must use the returned pointer.
        return std::static_pointer_cast<TextFile>(manager->Download(file));
    }
    /// How often the server answered a path.
    int Hits(const std::string& path) {
        // Goes straight to WebDownload, past the manager and its cache, and waits without stepping
        // the engine. Asking for "/file/a" requests "/hits/file/a", whose body must be a number or
        // stoi throws.
        auto probe = WebDownload::Start(server.Url("/hits" + path));
        while (!probe->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return std::stoi(probe->bytes());
    }
    fs::path CacheFile(const std::string& name) const { return dataDir / "DownloadCache" / name; }

    static inline int counter = 0;
    // Each test gets its own server process, which keeps running through Restart. Declared before
    // the engine, it is also destroyed after it.
    LocalHttpServer server;
    fs::path dataDir;
    std::unique_ptr<engine::Engine> eng;
    DownloadManager* manager = nullptr;
};

}  // namespace

TEST_F(DownloadTest, FirstFetchStoresTheFileAndARestartReadsItFromTheCache) {
    Events events;
    auto file = Fetch("a.txt", "/file/a");
    int updates = 0;
    file->Updated.Add([&](DynamicFile*) { ++updates; });
    EXPECT_EQ(file->Path, CacheFile("a.txt").string());
    EXPECT_EQ(manager->DownloadQueue().size(), 1u);

    // Same name but another address: the name alone decides the path, so this record gets the
    // first one back and "/file/other" is not requested.
    auto same = std::make_shared<TextFile>("a.txt", server.Url("/file/other"));
    EXPECT_EQ(manager->Download(same), file) << "a second record for the path is answered from memory";
    EXPECT_EQ(same->Path, file->Path);

    ASSERT_TRUE(Pump([&] { return !events.completed.empty(); }));
    EXPECT_TRUE(file->IsLoaded());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(file->Text, "payload of a");
    EXPECT_EQ(events.completed, std::vector<DynamicFile*>{file.get()});
    EXPECT_TRUE(manager->DownloadQueue().empty());
    EXPECT_EQ(OrvaneGames::Data::SafeFiles::ReadAll(CacheFile("a.txt")), "payload of a");
    EXPECT_EQ(Hits("/file/a"), 1);

    Restart();
    // A new recorder is needed because the first one already holds a completion, which would end
    // Pump at once.
    Events again;
    auto cached = Fetch("a.txt", "/file/a");
    ASSERT_TRUE(Pump([&] { return !again.completed.empty(); }));
    EXPECT_EQ(cached->Text, "payload of a");
    EXPECT_EQ(Hits("/file/a"), 1) << "the stored file was read from disk, not fetched again";
}

TEST_F(DownloadTest, NotFoundResetAndCutBodyFailAndLeaveNothingInTheCache) {
    for (const char* path : {"/missing", "/reset", "/cut"}) {
        SCOPED_TRACE(path);
        Events events;
        engine::LogCapture log;
        // Skipping the first character drops the slash, so "/missing" becomes "missing.bin", a
        // name the manager accepts.
        std::string name = std::string(path + 1) + ".bin";
        auto file = Fetch(name, path);
        bool sawUpdate = false;
        // Listeners are told about a failure too, and the record must already read as not loaded
        // when they are called.
        file->Updated.Add([&](DynamicFile* f) { sawUpdate = !f->IsLoaded(); });
        ASSERT_TRUE(Pump([&] { return !events.faulted.empty(); }));
        EXPECT_TRUE(events.completed.empty());
        EXPECT_FALSE(file->IsLoaded());
        EXPECT_TRUE(sawUpdate);
        EXPECT_FALSE(fs::exists(CacheFile(name)));
        EXPECT_FALSE(manager->IsCached(file->Path));
        EXPECT_TRUE(manager->DownloadQueue().empty());
        EXPECT_TRUE(log.Contains("Unable to load url " + server.Url(path) + ". Error:"));
    }
}

TEST_F(DownloadTest, AFailedDownloadIsRetriedWhenAskedForAgain) {
    Events events;
    auto first = Fetch("flaky.txt", "/flaky");
    ASSERT_TRUE(Pump([&] { return !events.faulted.empty(); }));
    auto second = Fetch("flaky.txt", "/flaky");
    // The variable first keeps the failed record alive, so a new record cannot land at the same
    // address and compare equal by chance.
    EXPECT_NE(second, first) << "the failed record is not kept";
    ASSERT_TRUE(Pump([&] { return !events.completed.empty(); }));
    EXPECT_EQ(second->Text, "second time lucky");
    EXPECT_TRUE(fs::exists(CacheFile("flaky.txt")));
}

TEST_F(DownloadTest, ASlowAnswerDoesNotHoldTheFrames) {
    Events events;
    auto file = Fetch("slow.txt", "/slow");
    long framesBefore = eng->time().frameCount;
    ASSERT_TRUE(Pump([&] { return !events.completed.empty(); }));
    // More than 20 frames means at least 20 passes through Pump's 2 ms sleep, so the answer really
    // took time and Download did not block for it.
    EXPECT_GT(eng->time().frameCount - framesBefore, 20) << "frames ran while the server took its time";
    EXPECT_EQ(file->Text, "slow payload");
}

TEST_F(DownloadTest, NamesThatAreNotAPlainFileNameAreRefused) {
    // The list covers parent steps, absolute paths, both kinds of separator, a control character
    // and the empty name. ".verified" is refused although it contains no separator.
    for (const char* name : {"../escape.txt", "/etc/passwd", "sub/dir.txt", "..", ".", "", ".verified",
                             "a\\b", "line\nbreak"}) {
        SCOPED_TRACE(name);
        auto file = std::make_shared<TextFile>(name, server.Url("/file/x"));
        EXPECT_THROW(manager->Download(file), std::invalid_argument);
        EXPECT_TRUE(manager->DownloadQueue().empty());
    }
    // From inside DownloadCache, "../escape.txt" would land directly in the data folder, which is
    // why the check looks there.
    EXPECT_FALSE(fs::exists(dataDir / "escape.txt"));
}

TEST_F(DownloadTest, ACacheFileCutShortIsFetchedAgain) {
    {
        Events events;
        Fetch("b.txt", "/file/b");
        ASSERT_TRUE(Pump([&] { return !events.completed.empty(); }));
    }
    {
        // Leaves 4 of the 12 bytes of "payload of b". The inner scope closes the stream, so the
        // short file is on disk before the restart reads the cache.
        std::ofstream cut(CacheFile("b.txt"), std::ios::binary | std::ios::trunc);
        cut << "payl";
    }
    Restart();
    Events events;
    auto file = Fetch("b.txt", "/file/b");
    ASSERT_TRUE(Pump([&] { return !events.completed.empty(); }));
    EXPECT_EQ(file->Text, "payload of b");
    // One hit for the first fetch and one for the repeat, since the short file was not accepted.
    EXPECT_EQ(Hits("/file/b"), 2);
    EXPECT_EQ(OrvaneGames::Data::SafeFiles::ReadAll(CacheFile("b.txt")), "payload of b");
}

TEST_F(DownloadTest, OnlyHttpHttpsAndFileAddressesAreFetched) {
    // The first two addresses fail by their scheme. The third is a plain http address, so its
    // failure has to come from how the server's answer is handled.
    for (std::string url : {std::string("ftp://127.0.0.1/x"), std::string("gopher://127.0.0.1/"),
                            server.Url("/to-file")}) {
        SCOPED_TRACE(url);
        Events events;
        auto file = std::make_shared<TextFile>("scheme.txt", url);
        // All passes use the name "scheme.txt", which works because a failed record is not kept;
        // otherwise the second pass would get the first record back.
        manager->Download(file);
        ASSERT_TRUE(Pump([&] { return !events.faulted.empty(); }));
        EXPECT_TRUE(file->Text.empty());
    }
    // The scheme is compared without regard to case, and a bare "file" without a colon is no
    // address. FileUrl escapes the space as %20 and "#" as %23, since a raw "#" would begin a
    // fragment.
    EXPECT_TRUE(WebDownload::IsAllowedUrl("HTTPS://example.org/"));
    EXPECT_FALSE(WebDownload::IsAllowedUrl("file"));
    EXPECT_EQ(WebDownload::FileUrl("/tmp/a b#c"), "file:///tmp/a%20b%23c");
}

TEST_F(DownloadTest, UnknownRecordTypesAndDoubleRegistrationAreErrors) {
    // Deriving from a registered type is not enough: the lookup does not fall back to the command
    // of TextFile.
    class Unregistered : public TextFile {
    public:
        using TextFile::TextFile;
    };
    auto file = std::make_shared<Unregistered>("u.txt", server.Url("/file/u"));
    EXPECT_THROW(manager->Download(file), std::out_of_range);
    EXPECT_FALSE(manager->IsCached(file->Path)) << "nothing is cached for a type that cannot download";
    EXPECT_TRUE(manager->DownloadQueue().empty());
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THROW((manager->RegisterType<TextFile, TextFileCommand>()), std::logic_error);
}

TEST_F(DownloadTest, PicturesLoadTheirTextureAndGifIsNotSupported) {
    struct Case {
        const char* path;
        bool supported;
        int width;
    };
    for (Case c : {Case{"/png", true, 3}, Case{"/gif", false, 4}}) {
        SCOPED_TRACE(c.path);
        Events events;
        auto image = std::make_shared<WebImage>(std::string(c.path + 1) + ".img", server.Url(c.path));
        manager->Download(image);
        // The GIF case completes as well and still gets a texture, so IsSupported is the only sign
        // that the format was not usable.
        ASSERT_TRUE(Pump([&] { return !events.completed.empty(); }));
        ASSERT_NE(image->Texture, nullptr);
        EXPECT_EQ(image->Texture->width(), c.width);
        EXPECT_EQ(image->IsSupported, c.supported);
    }
}

namespace {
struct Player {
    std::string id;
    int score = 0;
};
class Players : public IdentityMap<Player> {
protected:
    std::string MakeKey(const Player& p) const override { return p.id; }
    // The id needs no copying, because two players only meet here when their keys, and so their
    // ids, are equal.
    void Merge(Player& current, const Player& updated) override { current.score = updated.score; }
};
}  // namespace

TEST_F(DownloadTest, IdentityMapMergesANewerCopyIntoTheKnownOne) {
    Players players;
    auto first = players.Add(std::make_shared<Player>(Player{"p1", 1}));
    auto merged = players.Add(std::make_shared<Player>(Player{"p1", 5}));
    // Add hands back the object it already knows, so pointers held by earlier callers see the
    // score go from 1 to 5.
    EXPECT_EQ(merged, first);
    EXPECT_EQ(first->score, 5);
    EXPECT_EQ(players.Get("p1"), first);
    EXPECT_TRUE(players.Contains("p1"));
    engine::LogCapture log;
    EXPECT_THROW(players.Get("p2"), std::out_of_range);
    EXPECT_TRUE(log.Contains("Object with key p2 does not exists"));
}
