/*
 * Checks that the shipped sounds are complete and playable. Two name tables drive the engine
 * tests: the first loads each name as an AudioEvent straight from Resources and inspects its
 * clips, mixer group and loop flag, the second plays the same names through the AudioController
 * that a small Boot scene builds. What the second test played is read back from the recording
 * backend. A last test runs without the engine and limits the size of the audio folder on disk. A
 * name added to a table is therefore covered by both engine tests at once.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "framework/audio/AudioController.h"
#include "framework/audio/AudioServices.h"

using namespace engine;
using vq::AudioController;
using vq::AudioEvent;

namespace {

// Every effect the game asks for by name, the scoring holes' own sounds, and every music track.
const char* const kEffects[] = {
    "ReadyGo", "Round1", "Round2", "Round3", "Round4", "TBreaker", "BattleRoyale", "YourTurn", "OponnentsTurn",
    "Timer", "TimeIsUp", "BallRolling1", "BallRolling2", "BallRolling3", "BallRolling4", "BallHitObject1",
    "BallHitObject2", "BallHitObject3", "BallHitObject4", "BallHitObject5", "BallHitObject6", "SharkWater1",
    "SharkWater2", "Present", "Bomb", "ExtraBall", "Lightning", "GreenTube", "PurpleTube", "YellowTube",
    "OrangeTube", "DoublePoints", "Cheer1", "Cheer2", "Cheer3", "Cheer4", "MagicReady", "EmotePopup", "RainOwl",
    "Storm", "EarthquakeHipo", "CobraAttackPlate", "LizardAttackDome", "PrimalSlamEffect", "TruckHipo",
    "MagicWand", "RabbitSpecialBlast", "SlowAndSteady", "FallingBalls", "2Extra", "5-Way", "1+1", "TimesX4",
    "Wolfgang", "VerticalFury", "CarrotBoost", "ArcticBlast", "QuadTurtle", "TripleGrumble", "TrailingBall",
    "SharkAttack", "TimesX5", "Earthquake", "HungryPiggy", "MakeItRain", "Block", "Cobra", "Wolf", "Tiger",
    "Rabbit", "Polarbear", "Tortoise", "Gorilla", "Crocodile", "Shark", "Liazrd", "Win", "YouWin", "Loose",
    "YouLoose", "StampEliminated", "Eliminated", "Chicken", "Coins", "Welcome", "Swipe", "Claps", "Amazing",
    "BlueHole", "HitRedHole", "ActivateSpecialTutorial", "ActivateAttackTutorial", "TryAgainTutorial", "TryAgain",
    "Click", "CloseWindow", "PlayButton", "Search", "OpponentFound", "MatchStart", "LetsPlay", "LevelUp",
    "DailyChallenge", "BonusCharacter", "BuyTicket", "TournamentOpponentsFound", "TournamentQuarterFinal",
    "TournamentSemiFinal", "TournamentFinal", "WinTournament", "OpenWheel", "SpinWheel", "StopWheel",
    "CoinDropButton", "PlinkoHitBall", "ClawMachineButton", "ClawMachineRightLeftButton",
    "ClawMachinePullingReward", "MiniGameRewardsPopup", "Hole0", "Hole1", "Hole2", "Hole3", "Hole4", "Hole5",
    "Hole6", "HoleExtra"};
// The order matters at one point: the controller test plays these in sequence and expects the
// final entry to be the last clip recorded.
const char* const kMusic[] = {"Menu", "TournamentMusic", "LooseTournament", "JungleTheme", "ArcadeTheme",
                              "IslandTheme", "SnowTheme", "AsianTheme", "WesternTheme", "WorldTheme",
                              "BattleRoyaleRound1", "BattleRoyaleRound2", "BattleRoyaleRound3",
                              "BattleRoyaleRound4", "BattleRoyaleWinner", "BattleRoyaleTop3",
                              "BattleRoyaleEliminated"};
// Tracks that play once (result jingles); every other track loops.
const char* const kOneShotMusic[] = {"LooseTournament", "BattleRoyaleWinner", "BattleRoyaleTop3",
                                     "BattleRoyaleEliminated"};

// The log capture is declared before the engine, so it is constructed first and destroyed last,
// and it already exists while the engine starts.
class SoundAssetsTest : public ::testing::Test {
protected:
    SoundAssetsTest() { Debug::SetStderrEnabled(false); }
    ~SoundAssetsTest() override { Debug::SetStderrEnabled(true); }
    LogCapture log;
    Engine eng{EngineOptions{}};  // the game's own assets
};

}  // namespace

TEST_F(SoundAssetsTest, EveryNamedSoundHasAPlayableEvent) {
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        auto e = Resources::Load<AudioEvent>(std::string(AudioController::kSfxPath) + name);
        // ASSERT ends the whole test at the first missing asset, because the following lines
        // dereference the event. The trace above adds the asset's name to the failure text.
        ASSERT_TRUE(e);
        ASSERT_FALSE(e->Clips().empty());
        for (auto& c : e->Clips()) EXPECT_GT(c->length(), 0.0f);
        ASSERT_TRUE(e->MixerGroup());
        EXPECT_TRUE(e->MixerGroup()->name() == "SFX" || e->MixerGroup()->name() == "Narrator");
        EXPECT_EQ(e->ChanceOfPlaying(), 1.0f);
    }
    for (const char* name : kMusic) {
        SCOPED_TRACE(name);
        auto e = Resources::Load<AudioEvent>(std::string(AudioController::kMusicPath) + name);
        ASSERT_TRUE(e);
        // The count must be asserted before Clips()[0] is read. Unlike an effect, which may hold
        // several clips, a track holds exactly one.
        ASSERT_EQ(e->Clips().size(), 1u);
        EXPECT_GT(e->Clips()[0]->length(), 2.0f);
        EXPECT_EQ(e->MixerGroup()->name(), "Music");
        // The name is wrapped in std::string so the search compares characters; two const char
        // pointers would be compared by address. "Menu" is not in the list, so it must loop, while
        // "BattleRoyaleWinner" is found and must not.
        bool oneShot = std::find(std::begin(kOneShotMusic), std::end(kOneShotMusic), std::string(name)) !=
                       std::end(kOneShotMusic);
        EXPECT_EQ(e->Loop(), !oneShot);
    }
    // Catches problems that were logged during loading even though a usable event came back.
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(SoundAssetsTest, TheControllerPlaysThemThroughTheGameMixer) {
    // The scene's build function creates the services, so it has to be registered and loaded
    // before the controller is looked up.
    SceneManager::RegisterScene("Boot", [] { vq::AudioServices::Build(); });
    eng.LoadSceneNow("Boot");
    AudioController* ac = AudioController::Instance();
    ASSERT_TRUE(ac);
    ASSERT_TRUE(ac->masterMixer);
    // One frame runs before the mixer group's gain is read.
    eng.Step(0.02f);
    EXPECT_NEAR(ac->masterMixer->FindGroup("Narrator")->gain(), 3.1623f, 1e-4f);
    for (const char* name : kEffects) {
        EXPECT_TRUE(ac->PlaySFX(name)) << name;
        // Stopping after each name keeps effects from piling up, so a request does not depend on
        // how many earlier ones are still sounding.
        ac->StopAllSFX();
    }
    for (const char* name : kMusic) {
        ac->StopAllMusic();
        // No frame is stepped between this call and the check below, so the current track must
        // change within PlayMusic itself.
        ac->PlayMusic(name, 0);
        EXPECT_EQ(ac->CurrentMusic()->name(), name);
    }
    eng.Step(0.02f);
    auto* rec = AudioSystem::Current()->backendAs<RecordingAudioBackend>();
    // With 17 tracks this reads index 16, "BattleRoyaleEliminated", the track started last. The
    // record must carry the clip under the same name as the event.
    EXPECT_EQ(rec->Of(AudioRecordKind::Play).back().clip, kMusic[std::size(kMusic) - 1]);
}

TEST(SoundAssets, StaySmall) {
    std::uintmax_t total = 0;
    // Directories are skipped and only file sizes are summed. If the folder does not exist, the
    // iterator's constructor throws and the test fails instead of passing with a total of zero.
    for (auto& f : std::filesystem::recursive_directory_iterator(std::filesystem::path(VQ_ASSETS_DIR) / "Resources/Audio"))
        if (f.is_regular_file()) total += f.file_size();
    // The limit is 8,388,608 bytes, and a total of exactly that size already fails.
    EXPECT_LT(total, 8u * 1024 * 1024);
}
