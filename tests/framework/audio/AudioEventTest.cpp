/*
 * Checks how an audio event is read from its JSON resource. Both tests write clip and event files
 * into the fixture's scratch assets folder and then load the event through Resources::Load, which
 * also has to find the clips and the mixer group it names. The first compares a fully filled file
 * with an empty object, the second feeds in broken files and looks for the reason in the log.
 * Files must be written before the load that reads them, and in the second test the log is cleared
 * before a load so that only its own messages count.
 */
#include <gtest/gtest.h>

#include "AudioFrameworkFixture.h"
#include "engine/core/Resources.h"
#include "framework/audio/AudioEvent.h"

using namespace engine;
using testaudio::AudioFrameworkTest;
using vq::AudioEvent;

TEST_F(AudioFrameworkTest, EventReadsEveryFieldAndKeepsTheDefaults) {
    WriteClip("Audio/SFX/Hit1", 0.2f);
    WriteClip("Audio/SFX/Hit2", 0.4f);
    // The values all differ from the defaults checked further down, so a field skipped while
    // reading shows up as a failed comparison.
    WriteResource("Audio/SFX/Hit.json", R"({"clips": ["Audio/SFX/Hit1", "Audio/SFX/Hit2"], "mixerGroup": "Narrator",
        "volume": 0.5, "randomVolume": 0.1, "delay": 0.25, "randomDelay": 0.5, "pitch": 1.2, "randomPitch": 0.3,
        "minTimeBetweenPlay": 2, "loop": true, "isSequence": true, "chanceOfPlaying": 0.75})");
    WriteResource("Audio/SFX/Bare.json", "{}");

    auto hit = Resources::Load<AudioEvent>("Audio/SFX/Hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name(), "Hit");
    ASSERT_EQ(hit->Clips().size(), 2u);
    EXPECT_FLOAT_EQ(hit->Clips()[1]->length(), 0.4f);
    ASSERT_TRUE(hit->MixerGroup());
    EXPECT_EQ(hit->MixerGroup()->name(), "Narrator");
    // The file names no mixer, so the group has to come from Audio/MasterMixer, and as the same
    // object rather than another with an equal name.
    EXPECT_EQ(hit->MixerGroup(), Resources::Load<AudioMixer>("Audio/MasterMixer")->FindGroup("Narrator"));
    EXPECT_FLOAT_EQ(hit->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(hit->RandomVolume(), 0.1f);
    EXPECT_FLOAT_EQ(hit->Delay(), 0.25f);
    EXPECT_FLOAT_EQ(hit->RandomDelay(), 0.5f);
    EXPECT_FLOAT_EQ(hit->Pitch(), 1.2f);
    EXPECT_FLOAT_EQ(hit->RandomPitch(), 0.3f);
    EXPECT_FLOAT_EQ(hit->MinTimeBetweenPlay(), 2);
    EXPECT_TRUE(hit->Loop());
    EXPECT_TRUE(hit->IsSequence());
    EXPECT_FLOAT_EQ(hit->ChanceOfPlaying(), 0.75f);
    EXPECT_EQ(Resources::Load<AudioEvent>("Audio/SFX/Hit"), hit);  // one instance per path

    auto bare = Resources::Load<AudioEvent>("Audio/SFX/Bare");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->Clips().empty());
    EXPECT_FALSE(bare->MixerGroup());
    EXPECT_EQ(bare->Volume(), 1);
    EXPECT_EQ(bare->RandomVolume(), 0);
    EXPECT_EQ(bare->Delay(), 0);
    EXPECT_EQ(bare->RandomDelay(), 0);
    EXPECT_EQ(bare->Pitch(), 1);
    EXPECT_EQ(bare->RandomPitch(), 0);
    EXPECT_EQ(bare->MinTimeBetweenPlay(), 0);
    EXPECT_FALSE(bare->Loop());
    EXPECT_FALSE(bare->IsSequence());
    EXPECT_EQ(bare->ChanceOfPlaying(), 1);
    // Covers both loads above: leaving out all the fields does not even log a warning.
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AudioFrameworkTest, BrokenEventsAreNoneWithTheReasonLogged) {
    // This clip exists, so the case that gives its path as a plain string fails on the type of
    // "clips" alone.
    WriteClip("Audio/SFX/Ok", 0.1f);
    struct Bad {
        const char* json;
        const char* reason;
    };
    const Bad cases[] = {
        {R"({"clips": ["Audio/SFX/Missing"]})", "clip \"Audio/SFX/Missing\" not found"},
        {R"({"clips": "Audio/SFX/Ok"})", "\"clips\" must be a list of clip paths"},
        {R"({"mixerGroup": "Voices"})", "mixer \"Audio/MasterMixer\" has no group \"Voices\""},
        {R"({"mixer": "Audio/Other", "mixerGroup": "SFX"})", "mixer \"Audio/Other\" not found"},
        {R"({"volume": 1.5})", "\"volume\" is out of range"},
        {R"({"chanceOfPlaying": -0.1})", "\"chanceOfPlaying\" is out of range"},
        {R"({"pitch": "high"})", "\"pitch\" must be a number"},
        {R"({"loop": 1})", "\"loop\" must be true or false"},
        {R"({"chanceOfPlayng": 1})", "unknown field \"chanceOfPlayng\""},
        {R"([1, 2])", "not a JSON object"},
        {R"({"clips": [)", "not valid JSON"},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Each case has a path of its own, Bad0 to Bad10, so no result can come from an earlier
        // case.
        std::string name = "Bad" + std::to_string(n++);
        WriteResource("Audio/SFX/" + name + ".json", c.json);
        log.Clear();
        EXPECT_FALSE(Resources::Load<AudioEvent>("Audio/SFX/" + name));
        auto errors = log.Messages(LogType::Error);
        // Asserted, not just expected, because errors[0] is read next.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("Audio event '" + name + "' could not be read"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.reason), std::string::npos) << errors[0];
    }
    log.Clear();
    EXPECT_FALSE(Resources::Load<AudioEvent>("Audio/SFX/NoSuchEvent"));
    EXPECT_TRUE(log.entries().empty());  // missing is no error
}
