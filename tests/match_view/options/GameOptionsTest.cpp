/*
 * Checks that the options panel's music and sound switches act on the audio, are written to the
 * preferences and are shown correctly. A panel is made by hand, its methods are called directly,
 * and each change is followed to the audio level, the stored value and the visible switch. One
 * test boots the audio first; the other leaves it out, so the panel has to work without a
 * controller.
 */
#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "framework/audio/AudioFrameworkFixture.h"
#include "match_view/options/GameOptions.h"

namespace {

using engine::PreferenceStore;

class GameOptionsTest : public testaudio::AudioFrameworkTest {
protected:
    /// The panel with its four switch states, closed, on the booted audio.
    vq::GameOptions* MakePanel() {
        auto* go = engine::GameObject::Create("GameOptions");
        // Scale zero is the closed state, from which OpenOptions grows the panel to 1.
        go->transform()->SetLocalScale(engine::Vector3::zero());
        auto* panel = go->AddComponent<vq::GameOptions>();
        auto state = [go](const char* name) { return engine::GameObject::Create(name, go->transform()); };
        panel->MusicOn = state("MusicOn");
        panel->MusicOff = state("MusicOff");
        panel->SFXOn = state("SFXOn");
        panel->SFXOff = state("SFXOff");
        // The frame runs only after all four switch objects are assigned, so the panel already has
        // them when it first updates and can show the stored settings.
        Frames(1, kFrame);
        return panel;
    }
    /// Music on / sound on as the switches show them.
    std::pair<bool, bool> Shown(const vq::GameOptions& p) const {
        // Exactly one object of each pair must be active, so a pair with both or neither showing
        // fails here before its state is reported.
        EXPECT_NE(p.MusicOn->activeSelf(), p.MusicOff->activeSelf());
        EXPECT_NE(p.SFXOn->activeSelf(), p.SFXOff->activeSelf());
        return {p.MusicOn->activeSelf(), p.SFXOn->activeSelf()};
    }
    // Reads through a new store opened on the preferences file, so a value held only in memory is
    // not found. A missing key gives -1, which matches neither 0 nor 1.
    int StoredPref(const std::string& key) { return PreferenceStore(eng.prefs().file()).GetInt(key, -1); }
    static constexpr float kFrame = 0.125f;
};

TEST_F(GameOptionsTest, SwitchesChangeTheSoundAtOnceAndAreStored) {
    // The click clip is written before Boot, so it is there when the audio starts.
    WriteSfx("Click", 0.1f);
    vq::AudioController* ac = Boot();
    ASSERT_NE(ac, nullptr);
    Frames(1, kFrame);
    vq::GameOptions* panel = MakePanel();
    EXPECT_EQ(Shown(*panel), std::make_pair(true, true));

    panel->OpenOptions();
    EXPECT_TRUE(panel->isOpen);
    // Four frames of 0.125 s make the half second the panel needs to reach full size.
    Frames(4, kFrame);
    EXPECT_NEAR(panel->transform()->localScale().x, 1.0f, 1e-3f);

    panel->ChangeMusicState(false);
    EXPECT_EQ(rec().LastLevel("MusicVolume"), -80) << "the music is silent at once";
    EXPECT_EQ(StoredPref("mutedMusic"), 1);
    EXPECT_EQ(Shown(*panel), std::make_pair(false, true));
    // Each switch is changed alone and both are read back, so a switch that also moved the other
    // one would show in the pair.
    panel->ChangeSFXState(false);
    EXPECT_EQ(rec().LastLevel("SFXVolume"), -80);
    EXPECT_EQ(StoredPref("mutedSfx"), 1);
    EXPECT_EQ(Shown(*panel), std::make_pair(false, false));

    // A panel made later (the next match) shows what was stored.
    vq::GameOptions* next = MakePanel();
    EXPECT_EQ(Shown(*next), std::make_pair(false, false));

    panel->ChangeMusicState(true);
    panel->ChangeSFXState(true);
    EXPECT_EQ(rec().LastLevel("MusicVolume"), 0);
    EXPECT_EQ(StoredPref("mutedMusic"), 0);
    EXPECT_EQ(StoredPref("mutedSfx"), 0);
    EXPECT_EQ(Shown(*panel), std::make_pair(true, true));

    panel->CLoseOptions();
    EXPECT_FALSE(panel->isOpen);
    Frames(4, kFrame);
    EXPECT_NEAR(panel->transform()->localScale().x, 0.0f, 1e-3f);
    // Every press clicked (the first click of the unmuted effects and the later ones alike).
    int clicks = 0;
    for (const std::string& clip : Played()) clicks += clip == "Click";
    // This is a lower bound and not an exact count, since some of the calls above were made while
    // the effects were muted.
    EXPECT_GE(clicks, 3);
}

// Boot is not called here, so there is no audio controller to pass the change to; the stored value
// and the switch display must follow all the same.
TEST_F(GameOptionsTest, WithoutTheAudioControllerTheSwitchesAreStillRemembered) {
    vq::GameOptions* panel = MakePanel();
    panel->ChangeMusicState(false);
    EXPECT_EQ(StoredPref("mutedMusic"), 1);
    EXPECT_EQ(Shown(*panel), std::make_pair(false, true));
    panel->ChangeMusicState(true);
    EXPECT_EQ(StoredPref("mutedMusic"), 0);
}

}  // namespace
