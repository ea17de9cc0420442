/*
 * Runs an AudioController on effects and music that each test writes for itself, then checks its
 * public state together with a record of the plays, stops and mixer levels it caused. Tests call
 * Start, make requests and advance time in fixed steps of an eighth of a second, so fades reach
 * values that can be worked out by hand. Free pool sources are counted before and after to see
 * whether a source was borrowed, returned or recycled. Mute settings are also read back from the
 * preference file, separately from the controller's own flags.
 */
#include <gtest/gtest.h>

#include "AudioFrameworkFixture.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"

using namespace engine;
using testaudio::AudioFrameworkTest;
using vq::AudioController;
using vq::AudioSourceController;
using vq::AudioSourcesPool;

class ControllerTest : public AudioFrameworkTest {
protected:
    AudioController* ac = nullptr;
    AudioController* Start(std::function<void(AudioController&)> configure = {}) {
        ac = Boot(std::move(configure));
        Frames(1, kFrame);  // the first late frame reads the settings
        return ac;
    }
    // Hides the base method to give the step a default length.
    void Frames(int n, float dt = kFrame) { AudioFrameworkTest::Frames(n, dt); }
    // Counts only the pool's first template list. A source in use is missing from it, so a drop of
    // one means one was borrowed.
    std::size_t FreeSources() { return AudioSourcesPool::Instance()->pool.poolTemplateDataList[0].availableObjects.size(); }
    /// The value stored on disk, as a new run would read it.
    int StoredPref(const std::string& key) { return PreferenceStore(eng.prefs().file()).GetInt(key, -1); }
    // A power of two, so sums of frames are exact in floating point: eight frames are exactly 1 s.
    static constexpr float kFrame = 0.125f;
};

TEST_F(ControllerTest, EffectsPlayByNameOnPooledSourcesThatComeBack) {
    WriteSfx("Click", 0.25f);
    Start();
    ASSERT_TRUE(ac);
    std::size_t free = FreeSources();
    AudioSourceController* sc = ac->PlaySFX("Click");
    ASSERT_TRUE(sc);
    EXPECT_EQ(ac->nowPlaying.size(), 1u);
    EXPECT_EQ(FreeSources(), free - 1);
    // Four frames are 0.5 s, enough for the 0.25 s effect to end and its source to be given back.
    Frames(4);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Click"}));
    EXPECT_TRUE(ac->nowPlaying.empty());
    EXPECT_EQ(FreeSources(), free);
    EXPECT_FALSE(sc->gameObject()->activeSelf());

    // An empty or unknown name yields null, borrows no source and logs no error.
    EXPECT_EQ(ac->PlaySFX(""), nullptr);
    EXPECT_EQ(ac->PlaySFX("NoSuchSound"), nullptr);
    EXPECT_EQ(FreeSources(), free);
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

TEST_F(ControllerTest, TheChanceOfPlayingIsRolledOnTheEngineGenerator) {
    WriteSfx("Maybe", 0.25f, R"(, "chanceOfPlaying": 0.25)");
    Start();
    int played = 0;
    for (int seed = 0; seed < 400; ++seed) {
        // The generator is seeded twice: once to predict the roll, then again so that PlaySFX
        // draws the same number. An extra draw inside PlaySFX before its roll would break the
        // match.
        engine::EffectsRandom::InitState(seed);
        bool expect = engine::EffectsRandom::value() <= 0.25f;
        engine::EffectsRandom::InitState(seed);
        std::size_t before = ac->nowPlaying.size();
        AudioSourceController* sc = ac->PlaySFX("Maybe");
        ASSERT_EQ(sc != nullptr, expect) << seed;
        if (!sc) {
            ASSERT_EQ(ac->nowPlaying.size(), before);  // a failed roll takes no source
            continue;
        }
        ++played;
        // No frames run in this loop, so no effect would end by itself.
        sc->Stop(0);
    }
    // 400 seeds at a chance of 0.25 give about 100 plays.
    EXPECT_NEAR(played, 100, 30);
}

TEST_F(ControllerTest, AFullListRecyclesBySameEventThenNewestUnprotectedThenOldest) {
    WriteSfx("A", 5.0f);
    WriteSfx("B", 5.0f);
    WriteSfx("C", 5.0f);
    // Effects last 5 s, so none ends during a row. A starts first and is the older one; with max 1
    // B is never started, so `reused` must then be 0.
    struct Case {
        const char* label;
        int max;
        bool protectA, protectB;
        const char* request;
        int reused;  ///< 0: A's source, 1: B's source
    };
    const Case cases[] = {
        {"same event, though older", 2, false, false, "A", 0},
        {"newest unprotected", 2, false, false, "C", 1},
        {"only unprotected one", 2, false, true, "C", 0},
        {"all protected: the oldest", 2, true, true, "C", 0},
        {"one source, protected", 1, true, false, "B", 0},
    };
    Start();
    for (auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the previous row's effects, and the frame lets that take effect before the limit
        // changes.
        ac->StopAllSFX();
        Frames(1);
        ac->sfxMaxSources = c.max;
        std::vector<AudioSourceController*> held;
        held.push_back(ac->PlaySFX("A", 0, c.protectA));
        if (c.max > 1) held.push_back(ac->PlaySFX("B", 0, c.protectB));
        Frames(1);
        std::size_t free = FreeSources();
        AudioSourceController* got = ac->PlaySFX(c.request);
        EXPECT_EQ(got, held[c.reused]);
        EXPECT_EQ(FreeSources(), free);  // the recycled source did not go back to the pool
        EXPECT_EQ(ac->nowPlaying.size(), static_cast<std::size_t>(c.max));
        // A recycled source moves to the end of the list, which keeps the list ordered from oldest
        // to newest.
        EXPECT_EQ(ac->nowPlaying.back(), got);
        EXPECT_EQ(got->audio->name(), c.request);
        // Protection belongs to the request and not to the source: the new request asked for none,
        // so a source that was protected loses it.
        EXPECT_FALSE(got->CantBeRecycled);
    }
}

TEST_F(ControllerTest, ALimitBelowOneCountsAsOne) {
    WriteSfx("A", 5.0f);
    Start([](AudioController& c) { c.sfxMaxSources = 0; });
    AudioSourceController* first = ac->PlaySFX("A");
    // The second request has to recycle, since the limit of 0 still allowed one effect.
    EXPECT_EQ(ac->PlaySFX("A"), first);
    EXPECT_EQ(ac->nowPlaying.size(), 1u);
}

TEST_F(ControllerTest, TheSameMusicIsLeftAloneAndAChangeFadesOutThenIn) {
    WriteMusic("Menu", 10.0f);
    WriteMusic("Jungle", 10.0f);
    Start();
    ac->PlayMusic("Menu", 1);
    AudioSourceController* track = ac->soundtrackSource.get();
    ASSERT_TRUE(track);
    Frames(8);
    EXPECT_FLOAT_EQ(track->source->volume(), 1.0f);
    ac->PlayMusic("Menu", 1);
    // Asking again for the track already playing neither restarts nor stops it, so the record
    // stays at one play and no stop.
    Frames(2);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Menu"}));
    EXPECT_TRUE(rec().Of(AudioRecordKind::Stop).empty());

    ac->PlayMusic("Jungle", 1);
    EXPECT_TRUE(ac->isChangingMusic);
    Frames(4);
    // 0.375 is five steps of 0.125 below full volume after four frames, so the fade runs one step
    // ahead of the frame count.
    EXPECT_NEAR(track->source->volume(), 0.375f, 1e-5f);  // fading out over 1 s of unscaled time
    // The old track stays current until its fade-out is over.
    EXPECT_EQ(ac->CurrentMusic()->name(), "Menu");
    Frames(5);
    EXPECT_EQ(ac->CurrentMusic()->name(), "Jungle");
    EXPECT_FALSE(ac->isChangingMusic);
    Frames(4);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Menu", "Jungle"}));
    // The tolerance is just over one frame's step of 0.125, so the fade-in may be one frame early
    // or late.
    EXPECT_NEAR(track->source->volume(), 0.5f, 0.13f);  // fading in over 1 s
    Frames(5);
    EXPECT_FLOAT_EQ(track->source->volume(), 1.0f);
    EXPECT_EQ(ac->soundtrackSource.get(), track);  // one soundtrack source, never given back
}

TEST_F(ControllerTest, OnlyTheLastRequestDuringAFadeOutPlaysWithItsOwnFade) {
    for (const char* m : {"M0", "M1", "M2", "M3"}) WriteMusic(m, 10.0f);
    Start([](AudioController& c) { c.musicChangeFadeTime = 0.5f; });
    ac->PlayMusic("M0", 0);
    Frames(2);
    // This request starts the fade-out. The next two only replace the waiting track and leave the
    // running fade as it is.
    ac->PlayMusic("M1", 1);
    ac->PlayMusic("M2", 1);
    ac->PlayMusic("M3", -1);  // the default fade
    EXPECT_EQ(ac->nextMusicToPlay->name(), "M3");
    Frames(12);
    EXPECT_EQ(Played(), (std::vector<std::string>{"M0", "M3"}));
    AudioSourceController* track = ac->soundtrackSource.get();
    // The fade-out ran over 1 s (the first request's); M3 fades in over 0.5 s.
    auto m3 = rec().Of(AudioRecordKind::Play, "M3").at(0);
    // Three frames (0.375 s) had passed before the change, so a 0.5 s fade-out would have ended
    // near 0.875 s.
    EXPECT_GT(m3.time, 1.0);
    Frames(4);
    EXPECT_FLOAT_EQ(track->source->volume(), 1.0f);
}

TEST_F(ControllerTest, AStopDuringAChangeCancelsTheWaitingTrack) {
    WriteMusic("Old", 10.0f);
    WriteMusic("New", 10.0f);
    Start();
    ac->PlayMusic("Old", 0);
    Frames(2);
    ac->PlayMusic("New", 1);
    Frames(2);
    ac->StopAllMusic();
    EXPECT_FALSE(ac->isChangingMusic);
    EXPECT_FALSE(ac->nextMusicToPlay);
    // Three seconds, well past the 1 s fade-out, so a track still waiting would have started by
    // now.
    Frames(24);
    EXPECT_EQ(Played(), (std::vector<std::string>{"Old"}));
    EXPECT_FALSE(ac->soundtrackSource->IsPlaying());
}

TEST_F(ControllerTest, LevelsAtStartAndTheNarratorAboveUnity) {
    Start();
    // Levels lists each recorded write in order, so a single entry also shows that the level was
    // written just once.
    EXPECT_EQ(rec().Levels("SFXVolume"), (std::vector<float>{0}));
    EXPECT_EQ(rec().Levels("NarratorVolume"), (std::vector<float>{10}));
    EXPECT_EQ(rec().Levels("MusicVolume"), (std::vector<float>{0}));
    // Levels are in decibels: 10 dB is a gain of 10^(10/20) = 3.1623.
    EXPECT_NEAR(ac->masterMixer->FindGroup("Narrator")->gain(), 3.1623f, 1e-4f);
}

TEST_F(ControllerTest, MutingIsStoredAtOnceAndUnmutingRestoresTheLevels) {
    Start();
    ac->SetSFXVolume(-5, -20);
    ac->MuteSFX();
    EXPECT_EQ(rec().LastLevel("SFXVolume"), -80);
    EXPECT_EQ(rec().LastLevel("NarratorVolume"), -80);
    EXPECT_EQ(StoredPref("mutedSfx"), 1);
    ac->SetSFXVolume(-3, -3);  // muted: remembered, not written
    EXPECT_EQ(rec().LastLevel("SFXVolume"), -80);
    ac->UnmuteSFX();
    EXPECT_EQ(StoredPref("mutedSfx"), 0);
    EXPECT_EQ(rec().LastLevel("SFXVolume"), -3);
    EXPECT_EQ(rec().LastLevel("NarratorVolume"), 10);  // the narrator's standard level, not the last asked

    ac->EnableMusic(false);
    EXPECT_EQ(rec().LastLevel("MusicVolume"), -80);
    EXPECT_EQ(StoredPref("mutedMusic"), 1);
    ac->Unmute();
    EXPECT_EQ(rec().LastLevel("MusicVolume"), 0);
    EXPECT_EQ(StoredPref("mutedMusic"), 0);
    ac->Mute();
    EXPECT_TRUE(ac->mutedMusic && ac->mutedSfx);
    ac->RestoreStandardVolumes();  // muted: nothing written
    EXPECT_EQ(rec().LastLevel("MusicVolume"), -80);
    EXPECT_EQ(rec().LastLevel("SFXVolume"), -80);
}

TEST_F(ControllerTest, AVolumeChangeRunsOnUnscaledTimeAndMutingEndsIt) {
    Start();
    // Scaled time stands still, so any movement below comes from the unscaled clock.
    Time::SetTimeScale(0);
    // Drops the levels written at start, so the lists below hold this change alone.
    rec().Clear();
    ac->SetMusicVolume(-20, 1);
    Frames(2);
    // The starting level is written at once, then 20 dB over 1 s gives -2.5 per frame.
    EXPECT_EQ(rec().Levels("MusicVolume"), (std::vector<float>{0, -2.5f, -5}));
    ac->MuteMusic();
    Frames(8);
    // Eight more frames would have finished the fade; nothing after -80 means that muting ended
    // it.
    EXPECT_EQ(rec().Levels("MusicVolume"), (std::vector<float>{0, -2.5f, -5, -80}));
    ac->UnmuteMusic();
    // Restores the fade's target of -20, not the -5 at which it was cut short.
    EXPECT_EQ(rec().LastLevel("MusicVolume"), -20);  // the last level asked for, at once

    rec().Clear();
    ac->RestoreStandardMusicVolume(0.25f);
    Frames(3);
    // 20 dB over 0.25 s takes two frames of 10 each, after the starting level.
    EXPECT_EQ(rec().Levels("MusicVolume"), (std::vector<float>{-20, -10, 0}));
}

TEST_F(ControllerTest, StoredMuteSettingsApplyFromTheFirstLateFrame) {
    WriteMusic("Menu", 10.0f);
    PlayerPrefs::SetInt("mutedMusic", 1);
    PlayerPrefs::SetInt("mutedSfx", 1);
    // Boot is used without Start's extra frame, so the music is requested before the stored
    // settings are read.
    ac = Boot();
    ac->PlayMusic("Menu", 0);
    Frames(2);
    EXPECT_TRUE(ac->mutedMusic);
    // The lone -80 shows that the standard level was never written first, so nothing is heard
    // before the mute applies.
    EXPECT_EQ(rec().Levels("MusicVolume"), (std::vector<float>{-80}));
    EXPECT_EQ(rec().Levels("SFXVolume"), (std::vector<float>{-80}));
    EXPECT_EQ(rec().Levels("NarratorVolume"), (std::vector<float>{-80}));
    EXPECT_TRUE(ac->soundtrackSource->source->isPlaying());  // the music plays, silently
    EXPECT_EQ(ac->soundtrackSource->source->effectiveGain(), 0.0f);
}

TEST_F(ControllerTest, StopAllEndsEveryEffectAndTheMusic) {
    WriteSfx("A", 5.0f);
    WriteSfx("B", 5.0f);
    WriteMusic("Menu", 10.0f);
    Start();
    ac->PlaySFX("A");
    ac->PlaySFX("B");
    ac->PlayMusic("Menu", 0);
    Frames(1);
    // Counted while both effects hold a source, hence the two more expected at the end.
    std::size_t free = FreeSources();
    ac->StopAll(0.25f);
    EXPECT_EQ(ac->nowPlaying.size(), 2u);  // fading out
    Frames(3);
    EXPECT_TRUE(ac->nowPlaying.empty());
    EXPECT_EQ(FreeSources(), free + 2);
    EXPECT_FALSE(ac->soundtrackSource->IsPlaying());
    // One stop each for A, B and the music.
    EXPECT_EQ(rec().Of(AudioRecordKind::Stop).size(), 3u);
}

TEST_F(ControllerTest, PausingHoldsEffectsAndResumingTheMusicStartsItOver) {
    WriteSfx("A", 5.0f);
    WriteMusic("Song", 10.0f);
    Start();
    ac->PauseMusic();
    ac->UnpauseMusic();
    EXPECT_FALSE(ac->soundtrackSource);  // nothing to pause yet; none is made
    AudioSourceController* a = ac->PlaySFX("A");
    ac->PlayMusic("Song", 0);
    Frames(4);
    ac->PauseAllSFXs();
    ac->PauseMusic();
    EXPECT_TRUE(a->source->isPaused());
    EXPECT_TRUE(ac->soundtrackSource->source->isPaused());
    float at = a->source->time();
    Frames(4);
    EXPECT_EQ(a->source->time(), at);
    ac->UnpauseAllSFXs();
    EXPECT_TRUE(a->source->isPlaying());
    ac->UnpauseMusic();
    Frames(1);
    // The effect continues its first play, while the song is recorded as a second one.
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "Song", "Song"}));
    // One frame after resuming, a restarted song is near 0.125 s; a continued one would be at
    // about 0.5 s or later.
    EXPECT_LT(ac->soundtrackSource->source->time(), 0.2f);
}
