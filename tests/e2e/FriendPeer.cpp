// One game of a friend match for the end-to-end tests: the whole game, headless on its own virtual clock (kept in
// step with the other game's by a shared clock file), as the executable sets it up with its backend file and relay
// server. It goes from the menu to the friend screen with the pointer, creates a match and shares its code or joins
// one by code, throws on its own turns, and tells what happened as JSON lines on stdout:
//
//   {"event":"code","code":"RGBBGR"}                      the created match's code, read from the shared text
//   {"event":"match","index":1,"version":12}              a match began (the profile's version then)
//   {"event":"turn","index":1,"round":..,"mover":0|1,"score":..,"friendScore":..}   a turn began
//   {"event":"result","index":1,"score":..,"friendScore":..,"won":..,"surrendered":..,"round":..}
//   {"event":"done"} or {"event":"error","why":".."}      (exit status 0 or 1)
//
//   friend-peer --data-dir DIR --backend FILE --server HOST:PORT --clock FILE --side 0|1
//               (--create | --join CODE) [--seed N] [--surrender-in-round N] [--rematches N]
//               [--rematch-delay SECONDS] [--limit SECONDS]

#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "FriendCode.h"
#include "LockstepClock.h"
#include "app/shell/ApplicationController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "match/controller/GameController.h"
#include "menu/characters/ChooseCharacterItem.h"
#include "menu/view/MenuView.h"
#include "platform/share/ShareSheet.h"
#include "scenes/boot/BootScene.h"
#include "src/GameSetup.h"

namespace {

using nlohmann::json;
constexpr float kFrame = 1.0f / 60.0f;

struct PeerOptions {
    vq::Options game;
    std::filesystem::path clockFile;
    int side = 0;
    bool create = false;
    std::string code;
    int surrenderInRound = 0;
    int rematches = 0;
    /// Seconds the rematch's character choice takes.
    double rematchDelay = 1.5;
    double limitSeconds = 240;
};

void Say(const json& line) { std::cout << line.dump() << std::endl; }

class Peer {
public:
    Peer(engine::Engine& eng, PeerOptions options)
        : eng_(eng), o_(std::move(options)), clock_(o_.clockFile, o_.side), aim_(o_.side == 0 ? 11 : 23) {}

    /// Runs frames until the plan is done; false (with the reason said) when it could not be.
    bool Run() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(o_.limitSeconds);
        while (!done_) {
            if (std::chrono::steady_clock::now() > until) return Fail("out of time while " + step_);
            clock_.Wait();
            eng_.Step(kFrame);
            if (!failure_.empty()) return false;
            Update();
        }
        return failure_.empty();
    }

private:
    bool Fail(const std::string& why) {
        failure_ = why;
        Say({{"event", "error"}, {"why", why}});
        return false;
    }

    engine::GameObject* Shown(const std::string& name) const { return eng_.FindActiveByName(name); }
    /// Presses the object where it is on the screen; the next step comes a few frames later.
    void Tap(engine::GameObject* go) {
        const engine::Vector3 at = go->transform()->position();
        engine::Input::script().Tap(engine::Time::unscaledTime() + 0.001, {at.x, at.y}, 0.03f);
        pause_ = 0.15;
    }
    /// Taps the object when it shows, then goes on with `next`.
    void TapWhenShown(const std::string& name, const std::string& next) {
        if (engine::GameObject* go = Shown(name)) {
            Tap(go);
            step_ = next;
        }
    }
    engine::GameObject* PlayControl() const {
        for (auto* card : eng_.FindAllActive<vq::ChooseCharacterItem>()) {
            if (!card->IsOpen()) continue;
            for (engine::GameObject* c : {card->PlayAvailableBtn.get(), card->PlayBuyBtn.get()})
                if (c && c->activeInHierarchy()) return c;
        }
        return nullptr;
    }

    void Update() {
        if (pause_ > 0) {
            pause_ -= kFrame;
            return;
        }
        vq::GameController* c = eng_.FindFirstActive<vq::GameController>();
        // The clocks keep in step while a match is played; before and after, each game runs on its own.
        const bool playing = step_ == "play" && c && c->gameModel && !c->gameModel->IsGameFinished;
        if (!playing) clock_.Publish(0);
        if (step_ == "menu") {
            if (eng_.activeSceneName() == "Menu") TapWhenShown("FriendBtn", "choose");
        } else if (step_ == "choose") {
            if (!Shown("FriendChoice")) {
                // Something of the menu's start may lie over the button: the entry is opened as the button does.
                if ((waited_ += kFrame) > 2.0 && vq::MenuView::Instance()) vq::MenuView::Instance()->OpenFriendMatch();
                return;
            }
            waited_ = 0;
            if (engine::GameObject* play = PlayControl()) {
                Tap(play);
                step_ = o_.create ? "create" : "join";
            }
        } else if (step_ == "create") {
            TapWhenShown("CreateBtn", "share");
        } else if (step_ == "share") {
            if (!Shown("FriendCode")) return;
            TapWhenShown("ShareBtn", "code");
        } else if (step_ == "code") {
            const auto texts = platform::ShareSheet::Current()->Texts();
            const std::string code = texts.empty() ? std::string() : vq::e2e::CodeOf(texts.back());
            if (code.size() != 6) {
                Fail("the shared text holds no code");
                return;
            }
            Say({{"event", "code"}, {"code", code}});
            step_ = "wait for the match";
        } else if (step_ == "join") {
            TapWhenShown("JoinBtn", "type");
        } else if (step_ == "type") {
            if (!Shown("FriendJoin")) return;
            if (typed_ < o_.code.size()) {
                const char letter = o_.code[typed_];
                const char* key = letter == 'R' ? "KeyRed" : letter == 'G' ? "KeyGreen" : "KeyBlue";
                if (engine::GameObject* go = Shown(key)) {
                    Tap(go);
                    ++typed_;
                }
                return;
            }
            TapWhenShown("JoinBtn", "wait for the match");
        } else if (step_ == "wait for the match") {
            if (c && c->gameModel && c->turnPhase != vq::TurnPhase::Idle) {
                ++matches_;
                matchFrames_ = 0;
                lastTurn_ = {-1, -1};
                reported_ = false;
                const vq::ApplicationController* hub = vq::ApplicationController::Instance();
                Say({{"event", "match"}, {"index", matches_}, {"version", hub && hub->Player1 ? hub->Player1->Version : -1}});
                step_ = "play";
            }
        } else if (step_ == "play") {
            Play(c);
        } else if (step_ == "after the result") {
            afterResult_ += kFrame;
            if (rematchesLeft() > 0 && afterResult_ >= 6.5 && c) {
                // The rematch popup is open by now on both devices.
                c->OnRematchBtnClick(true);
                --o_.rematches;
                step_ = "rematch";
            } else if (rematchesLeft() == 0 && afterResult_ >= 6.0) {
                done_ = true;
            }
        } else if (step_ == "rematch") {
            if (eng_.activeSceneName() != "Menu" || !Shown("FriendChoice")) return;
            if (PlayControl()) {
                pause_ = o_.rematchDelay;  // a player looks at the cards first
                step_ = "choose again";
            }
        } else if (step_ == "choose again") {
            if (engine::GameObject* play = PlayControl()) {
                Tap(play);
                step_ = "wait for the match";
            }
        }
    }
    int rematchesLeft() const { return o_.rematches; }

    void Play(vq::GameController* c) {
        if (!c || !c->gameModel) return;
        vq::GameModel& m = *c->gameModel;
        if (m.IsGameFinished) {
            clock_.Publish(0);
            Report(m, false);
            return;
        }
        clock_.Publish(++matchFrames_);
        ReportTurn(m);
        const bool mine = m.PlayerTurnId() == 0 && !c->isWaitState && c->isTimerEnabled && c->balls.empty() && c->ball &&
                          !c->ball->IsMoving && m.Player(0).BallsLeft() > 0;
        if (!mine) {
            waited_ = 0;
            return;
        }
        if (o_.surrenderInRound > 0 && m.Round() >= o_.surrenderInRound) {
            Report(m, true);
            c->OnSurrenderBtnClick();
            return;
        }
        waited_ += kFrame;
        if (waited_ < 0.4) return;
        waited_ = 0;
        c->MoveBall(Direction(*c), false);
    }

    /// A throw at one of the holes, from the controller's aim table, by this side's own sequence.
    engine::Vector3 Direction(const vq::GameController& c) {
        const auto& table = c.winForces;
        const auto& list = table[static_cast<std::size_t>(aim_.Next(static_cast<int>(table.size())))];
        return list[static_cast<std::size_t>(aim_.Next(static_cast<int>(list.size())))];
    }

    /// Each turn as it begins, with both sides' totals as this game has them then.
    void ReportTurn(const vq::GameModel& m) {
        const std::pair<int, int> turn{m.Round(), m.PlayerTurnId()};
        if (turn == lastTurn_) return;
        lastTurn_ = turn;
        Say({{"event", "turn"},
             {"index", matches_},
             {"round", turn.first},
             {"mover", turn.second},
             {"score", m.Player(0).Score()},
             {"friendScore", m.Player(1).Score()}});
    }

    void Report(const vq::GameModel& m, bool surrendered) {
        if (reported_) return;
        reported_ = true;
        Say({{"event", "result"},
             {"index", matches_},
             {"score", m.Player(0).Score()},
             {"friendScore", m.Player(1).Score()},
             {"won", m.Player(0).IsWin},
             {"surrendered", surrendered},
             {"round", m.Round()}});
        afterResult_ = 0;
        step_ = "after the result";
        if (surrendered) o_.rematches = 0;
    }

    engine::Engine& eng_;
    PeerOptions o_;
    vq::e2e::LockstepClock clock_;
    engine::SystemRandom aim_;
    std::string step_ = "menu";
    std::string failure_;
    bool done_ = false;
    bool reported_ = false;
    double pause_ = 0;
    double waited_ = 0;
    double afterResult_ = 0;
    std::size_t typed_ = 0;
    int matches_ = 0;
    std::int64_t matchFrames_ = 0;
    std::pair<int, int> lastTurn_{-1, -1};
};

bool Parse(int argc, char** argv, PeerOptions& o, std::string& error) {
    std::vector<std::string> gameArgs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
        if (a == "--clock") {
            o.clockFile = value();
        } else if (a == "--side") {
            o.side = std::atoi(value().c_str());
        } else if (a == "--create") {
            o.create = true;
        } else if (a == "--join") {
            o.code = value();
        } else if (a == "--surrender-in-round") {
            o.surrenderInRound = std::atoi(value().c_str());
        } else if (a == "--rematches") {
            o.rematches = std::atoi(value().c_str());
        } else if (a == "--rematch-delay") {
            o.rematchDelay = std::atof(value().c_str());
        } else if (a == "--limit") {
            o.limitSeconds = std::atof(value().c_str());
        } else {
            gameArgs.push_back(a);
        }
    }
    gameArgs.push_back("--headless");
    vq::ParseResult parsed = vq::ParseOptions(gameArgs, nullptr, nullptr);
    if (!parsed.options) {
        error = parsed.error;
        return false;
    }
    o.game = *parsed.options;
    if (o.clockFile.empty() || (o.side != 0 && o.side != 1) || (o.create == !o.code.empty())) {
        error = "needs --clock FILE, --side 0|1 and one of --create and --join CODE";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    PeerOptions options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        Say({{"event", "error"}, {"why", error}});
        return 2;
    }
    engine::Debug::SetStderrEnabled(std::getenv("VQ_PEER_LOG") != nullptr);
    bool ok = false;
    {
        engine::EngineOptions eo;
        eo.dataDir = options.game.dataDir;
        eo.headless = true;
        eo.seed = options.game.seed.value_or(static_cast<std::uint32_t>(options.side + 1));
        engine::Engine eng(eo);
        vq::SetUpGame(eng, options.game);
        engine::PlayerPrefs::SetInt("firstStart", 1);
        eng.LoadSceneNow(vq::scenes::BootSceneName);
        Peer peer(eng, options);
        ok = peer.Run();
        eng.Shutdown();
    }
    if (ok) Say({{"event", "done"}});
    return ok ? 0 : 1;
}
