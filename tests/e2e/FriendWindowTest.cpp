// The friend match in the window, against a second game headless on a process of its own: the friend entry opens
// the heart-code screen, creating shows six hearts, the share control hands over the code, and once the other
// game joins by that code the versus screen shows both players and the match starts. Skipped where Xvfb is
// missing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "FriendCode.h"
#include "GameWindow.h"
#include "PeerProcess.h"
#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/friend/FriendMatch.h"
#include "platform/realtime/support/RealtimeServerProcess.h"
#include "platform/share/ShareSheet.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One token goes to the relay's settings, to this process's environment and to the peer process,
// so both games present the same one to the relay.
constexpr const char* kToken = "friend-window-token";

class FriendWindowTest : public ::testing::Test {
protected:
    // The relay starts first because its port is handed to the window before Open(). When the
    // window is unavailable the skip returns from here, yet TearDown() still runs, with `server`
    // and `peer` null and `dir` empty.
    void SetUp() override {
        if (!game.available()) GTEST_SKIP() << "friend window test skipped: " << game.why();
        server = std::make_unique<testsupport::RealtimeServerProcess>(vq::e2e::ServerSettings(kToken));
        // The process id keeps runs side by side out of each other's folder; the removal below
        // clears what an earlier process with the same id left.
        dir = fs::temp_directory_path() / ("vq-friend-window-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        setenv("VQ_REALTIME_TOKEN", kToken, 1);
        Debug::SetStderrEnabled(false);
        game.backendFile = dir / "Backend.sqlite";
        game.serverPort = server->Port();
        game.Open();
        game.Boot();
    }
    // Both games end before the relay they are connected to, and the folder goes last because they
    // keep their files in it. The error code keeps a failed removal from throwing.
    void TearDown() override {
        peer.reset();
        game.Close();
        server.reset();
        Debug::SetStderrEnabled(true);
        unsetenv("VQ_REALTIME_TOKEN");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The text must match exactly and be enabled; the first match wins, and null means that
    // nothing on the screen reads so.
    Text* Label(const std::string& text) {
        for (Text* t : game.engine().FindAllActive<Text>())
            if (t->enabled() && t->text() == text) return t;
        return nullptr;
    }
    void TapCentre(const RectTransform* r) { game.Tap(RectTransformUtility::ScreenRect(r).center()); }
    void TapLabel(const std::string& text) {
        Text* label = Label(text);
        ASSERT_NE(label, nullptr) << "no \"" << text << "\" on the screen";
        TapCentre(label->rectTransform());
    }
    void Until(const std::function<bool()>& condition, double seconds, const std::string& what) {
        ASSERT_TRUE(game.RunUntil(condition, seconds)) << what;
    }
    // Null until the friend screen is active, so the polled conditions test it before they use it.
    vq::FriendMatch* Screen() { return game.engine().FindFirstActive<vq::FriendMatch>(); }

    vq::e2e::GameWindow game;
    std::unique_ptr<testsupport::RealtimeServerProcess> server;
    std::unique_ptr<vq::e2e::PeerProcess> peer;
    fs::path dir;
};

}  // namespace

TEST_F(FriendWindowTest, TheFriendEntryCreatesAHeartCodeAndTheVersusScreenShowsOnceAFriendJoins) {
    Until([&] { return game.engine().activeSceneName() == "Menu"; }, 30, "the menu was not reached");
    game.RunFor(1.5);
    TapLabel("PLAY A FRIEND");
    // The menu's own character choice can carry the same heading, so the screen is asked for as
    // well.
    Until([&] { return Screen() && Label("CHOOSE YOUR CHARACTER"); }, 5, "no character choice of the friend screen");
    GameObject* play = nullptr;
    for (auto* card : game.engine().FindAllActive<vq::ChooseCharacterItem>()) {
        if (!card->IsOpen()) continue;
        // Whichever of the two controls is showing gets the tap; the outer loop stops at the first
        // open card that has one.
        for (GameObject* c : {card->PlayAvailableBtn.get(), card->PlayBuyBtn.get()})
            if (c && c->activeInHierarchy()) play = c;
        if (play) break;
    }
    ASSERT_NE(play, nullptr) << "no open character to play";
    TapCentre(play->GetComponent<RectTransform>());
    Until([&] { return Label("CREATE MATCH") != nullptr; }, 5, "no create control after the choice");
    TapLabel("CREATE MATCH");
    Until(
        [&] {
            vq::FriendMatch* s = Screen();
            // A missing screen, popup or heart only means "not yet": the condition is polled again
            // until every heart has its string and is showing.
            if (!s || !s->FriendMatchPopups[2]->activeInHierarchy()) return false;
            for (auto& h : s->HostHearts)
                if (!h || h->HeartString.empty() || !h->Heart->gameObject()->activeInHierarchy()) return false;
            return true;
        },
        20, "creating showed no six hearts");
    game.Keep(game.front().TakeScreenshot(), "friend-code");

    TapLabel("SHARE");
    // Gives the game frames to handle the tap before the shared texts are read.
    game.RunFor(0.3);
    const auto texts = platform::ShareSheet::Current()->Texts();
    ASSERT_FALSE(texts.empty()) << "the share control handed nothing over";
    // The last text is the one just shared. Green, red and blue hearts after "Code: " would read
    // "GRB"; any other character after it gives an empty string, which the length check catches
    // too.
    const std::string code = vq::e2e::CodeOf(texts.back());
    ASSERT_EQ(code.size(), 6u) << texts.back();

    // The other game joins by that code, from its own process, on the same backend file and relay.
    peer = std::make_unique<vq::e2e::PeerProcess>(
        std::vector<std::string>{"--data-dir", (dir / "friend").string(), "--backend", game.backendFile.string(), "--server",
                                 "127.0.0.1:" + std::to_string(server->Port()), "--clock", (dir / "clock").string(),
                                 "--side", "1", "--join", code, "--limit", "120"},
        kToken);
    // The wait spans the other game's whole way: its start, the menu, the character choice and six
    // heart keys tapped one by one.
    Until([&] { return Label("FRIEND MATCH") != nullptr; }, 90, "no versus screen once the friend joined");
    vq::FriendMatch* s = Screen();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->Player2 && s->Player2->player());
    EXPECT_NE(s->Player2->player()->Name, s->Player1->player()->Name) << "the friend's card shows the friend";
    game.RunFor(0.5);
    game.Keep(game.front().TakeScreenshot(), "friend-versus");
    // Nothing is tapped from the versus screen on; the match has to start by itself in both games.
    Until([&] { return game.engine().activeSceneName() == "GameScene"; }, 10, "the friend match did not start");
}
