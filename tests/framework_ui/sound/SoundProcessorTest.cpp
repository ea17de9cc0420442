/*
 * Checks how the sound processor shares a pool of ten effect sources, keeps music on a source of
 * its own, and hands out tokens through which a caller holds or releases an effect. Most tests
 * call the processor by string name with a small map built by the fixture. The last one goes
 * through a typed manager, which turns enum keys into those names and reaches the same processor.
 */
#include "framework_ui/sound/SoundProcessor.h"

#include "engine/audio/AudioClip.h"
#include "framework/utils/AnnotationRegistry.h"
#include "framework_ui/FrameworkFixture.h"
#include "framework_ui/sound/SoundMap.h"

using namespace OrvaneGames::Sound;
using engine::GameObject;

namespace {

enum class Effect { Tap, Coin, Missing };
enum class Theme { Menu, Arcade };

class TestSounds : public AbstractSoundManager<TestSounds, Effect, Theme> {
protected:
    void BuildSoundMap(SoundMap<Effect, Theme>& map) override {
        ++builds;
        map.AddEffect(Effect::Tap, "Audio/SFX/1+1");
        map.AddEffect(Effect::Coin, "Audio/SFX/2Extra");
        map.AddSoundTheme(Theme::Arcade, "Audio/Music/ArcadeTheme");
    }

public:
    // Static, so it counts map builds over the whole test process, not per test.
    static inline int builds = 0;
};

class SoundTest : public FrameworkTest {
protected:
    SoundTest() {
        // Typed keys are played by name, so both enums need their names registered before the
        // manager translates a key.
        vq::AnnotationRegistry::RegisterEnum<Effect>({{"Tap", Effect::Tap}, {"Coin", Effect::Coin}, {"Missing", Effect::Missing}});
        vq::AnnotationRegistry::RegisterEnum<Theme>({{"Menu", Theme::Menu}, {"Arcade", Theme::Arcade}});
        processor = GameObject::Create("sound")->AddComponent<SoundProcessor>();
        map = std::make_shared<SoundMap<Effect, Theme>>();
        map->AddEffect(Effect::Tap, "Audio/SFX/1+1");
        map->AddSoundTheme(Theme::Arcade, "Audio/Music/ArcadeTheme");
        processor->Initialize(map);
    }
    SoundProcessor* processor;
    std::shared_ptr<SoundMap<Effect, Theme>> map;
};

}  // namespace

TEST_F(SoundTest, TenEffectsPlayAtOnceAndAnEleventhIsSkipped) {
    ASSERT_EQ(SoundProcessor::Instance(), processor);
    ASSERT_EQ(processor->EffectPool().size(), 10u);
    EXPECT_TRUE(processor->MusicSource()->loop());
    std::vector<std::shared_ptr<SFXToken>> tokens;
    // No frame runs between these calls, so all ten effects are still playing when the eleventh
    // asks for a source.
    for (int i = 0; i < 10; ++i) tokens.push_back(processor->PlayEffect("Tap"));
    for (auto& token : tokens) {
        ASSERT_NE(token, nullptr);
        EXPECT_TRUE(token->Source()->isPlaying());
        EXPECT_FALSE(token->Source()->loop());
    }
    EXPECT_EQ(processor->PlayEffect("Tap"), nullptr);
    EXPECT_EQ(LogCount("Effect Tap was skipped because not free slots found"), 1);

    tokens[3]->Release();
    auto reused = processor->PlayEffect("Tap");
    ASSERT_NE(reused, nullptr);
    // Source 3 is the only free one here. The released token still gives access to its source,
    // which makes the comparison possible.
    EXPECT_EQ(reused->Source(), tokens[3]->Source()) << "the first free source, in pool order";
}

TEST_F(SoundTest, AHeldTokenKeepsItsSourceUntilReleasedAtVolumeOne) {
    processor->ChangeEffectsVolume(0.5f);
    // The arguments are the delay and the volume: 0.8 asked times 0.5 for all effects gives 0.4.
    auto held = processor->PlayEffect("Tap", 0, 0.8f);
    ASSERT_NE(held, nullptr);
    EXPECT_FLOAT_EQ(held->Source()->volume(), 0.4f) << "the asked volume times the effects volume";
    held->Hold();
    EXPECT_TRUE(held->Source()->loop());
    Frame(600);  // ten seconds: a looping source stays busy
    auto other = processor->PlayEffect("Tap");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->Source(), held->Source());
    held->Release();
    EXPECT_FALSE(held->Source()->isPlaying());
    // Release resets the volume, so the next effect on this source does not start from 0.4.
    EXPECT_FLOAT_EQ(held->Source()->volume(), 1.0f);
}

TEST_F(SoundTest, DelayedEffectsKeepTheirSourceBusyAndStartLater) {
    auto later = processor->PlayEffect("Tap", 0.5f);
    ASSERT_NE(later, nullptr);
    // A delayed source is not playing yet, so the pool cannot take isPlaying alone as the sign of
    // a free source.
    EXPECT_FALSE(later->Source()->isPlaying());
    auto now = processor->PlayEffect("Tap");
    EXPECT_NE(now->Source(), later->Source()) << "a source waiting for its delay is not free";
    // The delay of 0.5 s is 30 frames at 60 per second; 40 leave a margin.
    Frame(40);
    EXPECT_TRUE(later->Source()->isPlaying());
}

TEST_F(SoundTest, EffectsOffPlaysNothingAndUnknownNamesPlayNothing) {
    processor->SetSoundEffectEnabled(false);
    EXPECT_EQ(processor->PlayEffect("Tap"), nullptr);
    processor->SetSoundEffectEnabled(true);
    auto unknown = processor->PlayEffect("Nothing");
    // Two different outcomes for callers: effects switched off give a null token, while an unknown
    // name gives a token whose source has no clip.
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->Source()->clip(), nullptr);
    EXPECT_FALSE(unknown->Source()->isPlaying());
    EXPECT_EQ(map->GetEffectPath("Nothing"), "");
}

TEST_F(SoundTest, MusicOffKeepsTheClipAndStopWithUnloadDropsIt) {
    processor->ChangeMusicVolume(0.3f);
    processor->PlayMusic("Arcade");
    engine::AudioSource* music = processor->MusicSource();
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.3f);
    processor->SetBackgroundMusicEnabled(false);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_NE(music->clip(), nullptr);
    // Asking for music while it is off does not start it, so the test calls PlayMusic again after
    // switching it on.
    processor->PlayMusic("Arcade");
    EXPECT_FALSE(music->isPlaying()) << "music is off";
    processor->SetBackgroundMusicEnabled(true);
    processor->PlayMusic("Arcade");
    // The argument asks for unloading: switching music off above kept the clip, this stop drops
    // it.
    processor->StopMusic(true);
    EXPECT_EQ(music->clip(), nullptr);
}

TEST_F(SoundTest, TheManagerBuildsItsMapOnceAndPlaysTypedKeysByName) {
    EXPECT_EQ(KeyName(Effect::Coin), "Coin");
    TestSounds& sounds = TestSounds::Instance();
    EXPECT_EQ(&TestSounds::Instance(), &sounds);
    // Holds only while no other test in this process uses TestSounds with a map of its own.
    EXPECT_EQ(TestSounds::builds, 1);
    auto token = sounds.PlayEffect(Effect::Coin);
    ASSERT_NE(token, nullptr);
    // The fixture's map has no Coin, so a loaded clip shows that the manager's own map is now in
    // use.
    ASSERT_NE(token->Source()->clip(), nullptr);
    EXPECT_TRUE(token->Source()->isPlaying());
    sounds.PlayMusic(Theme::Arcade);
    EXPECT_TRUE(processor->MusicSource()->isPlaying());
}
