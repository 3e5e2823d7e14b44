/*
 * Ties the levels and filters of mixer groups to what is heard, by rendering the mix into a buffer
 * and measuring its loudness. The fixture writes a mixer and two steady tones as JSON assets, then
 * looks the mixer up, so the files must exist before that lookup. Other tests read group state
 * directly, to check clamping, parameter names and the reset to the asset's levels. Loudness is
 * mostly compared with an earlier measurement of the same source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Spell and Enemy sit under SFX, so its level reaches both. Music starts at -2 dB, which a test
// that needs full level must override. A parameter without a "target" drives the group's volume,
// and Enemy is left without a parameter for the unknown-name checks.
constexpr const char* kMixer = R"({
  "groups": [{"name": "Master"}, {"name": "Music", "volume": -2}, {"name": "SFX"},
             {"name": "Spell", "parent": "SFX"}, {"name": "Enemy", "parent": "SFX", "lowpass": true, "cutoff": 800}],
  "parameters": [{"name": "MusicVolume", "group": "Music"}, {"name": "SFXVolume", "group": "SFX"},
                 {"name": "SpellVolume", "group": "Spell"}, {"name": "MusicCutoff", "group": "Music", "target": "LowpassCutoff"}]})";

class Engine_Audio : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
    assets_->Write("Audio/Mixers/Game.json", kMixer);
    // Steady tones long enough for a measurement, no envelope to speak of.
    for (int hz : {100, 5000}) {
      assets_->Write("Audio/Tone" + std::to_string(hz) + ".json",
                     R"({"length": 1, "volume": 0.5, "tone": {"frequency": )" + std::to_string(hz) +
                         R"(}, "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 0}})");
    }
    mixer_ = AudioMixer::Find("Game");
    ASSERT_NE(mixer_, nullptr);
  }
  void TearDown() override {
    // Engine objects go first, while the asset directory still exists.
    EngineTest::TearDown();
    assets_.reset();
  }
  // Loops the clip so that it does not run out between measurements. A null group leaves the
  // source out of the mixer's groups.
  AudioSource& Source(const char* clip, AudioMixerGroup* group) {
    auto& go = GameObject::Create(clip);
    auto& src = go.AddComponent<AudioSource>();
    src.SetClip(clip);
    src.SetLoop(true);
    src.SetOutputAudioMixerGroup(group);
    src.Play();
    return src;
  }
  // Root mean square of the mix over 0.1 s, after 0.05 s to let filters settle.
  static float Rms() {
    std::vector<float> buf(Audio::kSampleRate / 20);
    Audio::Render(buf.data(), static_cast<int>(buf.size()));
    buf.assign(Audio::kSampleRate / 10, 0.0f);
    Audio::Render(buf.data(), static_cast<int>(buf.size()));
    // Summed in double, so that thousands of small squares do not lose precision.
    double sum = 0;
    for (float s : buf) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / buf.size()));
  }

  std::unique_ptr<testing::TempAssetDir> assets_;
  AudioMixer* mixer_ = nullptr;
};

TEST_F(Engine_Audio, DecibelsConvertAndClamp) {
  struct Case {
    float db, gain;
  };
  // Gain is 10^(dB/20), so -20 dB gives 0.1 and -6.0206 dB gives one half. The range is -80 to 20
  // dB: 60 is held at a gain of 10, and the lower end counts as full silence.
  for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{20, 10}, Case{-80, 0}, Case{-200, 0}, Case{60, 10}}) {
    EXPECT_NEAR(Decibels::ToGain(c.db), c.gain, 1e-4f) << c.db;
  }
  EXPECT_NEAR(Decibels::FromGain(0.5f), -6.0206f, 1e-3f);
  // Zero has no logarithm, so the floor of the range is returned.
  EXPECT_EQ(Decibels::FromGain(0.0f), -80.0f);
}

TEST_F(Engine_Audio, ExposedParametersSetGroupsInDecibels) {
  float v = 1;
  ASSERT_TRUE(mixer_->GetFloat("MusicVolume", v));
  EXPECT_EQ(v, -2.0f);
  EXPECT_TRUE(mixer_->SetFloat("SFXVolume", -6.0206f));
  // Gains multiply along the path: SFX at one half times Spell at its own full level.
  EXPECT_NEAR(mixer_->FindGroup("Spell")->pathGain(), 0.5f, 1e-4f) << "a child hears its parent's level";
  EXPECT_TRUE(mixer_->SetFloat("SpellVolume", -200));
  mixer_->GetFloat("SpellVolume", v);
  EXPECT_EQ(v, -80.0f) << "clamped to silence";
  EXPECT_EQ(mixer_->FindGroup("Spell")->pathGain(), 0.0f);
  EXPECT_TRUE(mixer_->SetFloat("MusicCutoff", 1000));
  EXPECT_EQ(mixer_->FindGroup("Music")->lowpassCutoff(), 1000.0f);

  // The group Enemy exists, but parameters are looked up by exposed name. An unknown one returns
  // false and logs a warning.
  EXPECT_FALSE(mixer_->SetFloat("EnemyVolume", 0));
  EXPECT_FALSE(mixer_->GetFloat("EnemyVolume", v));
  EXPECT_TRUE(log().Contains("exposes no parameter 'EnemyVolume'", LogType::Warning));

  // A bare name is found at any depth, while a path has to name every level; "Master/Enemy" leaves
  // out SFX and finds nothing.
  EXPECT_EQ(mixer_->FindGroup("Master/SFX/Enemy"), mixer_->FindGroup("Enemy"));
  EXPECT_EQ(mixer_->FindGroup("Master/Enemy"), nullptr);

  EXPECT_TRUE(mixer_->ClearFloat("MusicVolume"));
  Engine::Reset();
  EXPECT_EQ(AudioMixer::Find("Game"), mixer_) << "mixers live on, so group pointers stay valid";
  mixer_->GetFloat("SFXVolume", v);
  EXPECT_EQ(v, 0.0f) << "reset to the asset's levels";
  EXPECT_EQ(mixer_->FindGroup("Music")->lowpassCutoff(), 22000.0f);
}

TEST_F(Engine_Audio, GroupVolumeScalesWhatIsHeard) {
  AudioMixerGroup* music = mixer_->FindGroup("Music");
  Source("Tone100", music);
  // Overrides the asset's -2 dB, so that the reference is the tone at full level.
  music->SetVolume(0.0f);
  float full = Rms();
  // A sine of amplitude 0.5 has a root mean square of 0.5 / sqrt(2), about 0.354.
  EXPECT_NEAR(full, 0.5f / std::sqrt(2.0f), 0.01f);
  mixer_->SetFloat("MusicVolume", -6.0206f);
  EXPECT_NEAR(Rms(), full * 0.5f, 0.01f);
  mixer_->SetFloat("MusicVolume", -80.0f);
  // Compared exactly: at the floor the group adds nothing at all, not merely something very quiet.
  EXPECT_EQ(Rms(), 0.0f);
}

TEST_F(Engine_Audio, LowPassStateAndEffect) {
  AudioMixerGroup* enemy = mixer_->FindGroup("Enemy");
  EXPECT_TRUE(enemy->lowpassEnabled());
  EXPECT_EQ(enemy->lowpassCutoff(), 800.0f);
  // Cutoffs are held between 10 and 22000 Hz.
  enemy->SetLowpassCutoff(5.0f);
  EXPECT_EQ(enemy->lowpassCutoff(), 10.0f);
  enemy->SetLowpassCutoff(1e6f);
  EXPECT_EQ(enemy->lowpassCutoff(), 22000.0f);

  struct Case {
    const char* clip;
    bool on;
    float cutoff;
    float minRatio, maxRatio;
  };
  // The ratio is filtered loudness over open loudness. A single-pole filter at 1000 Hz would still
  // pass about 0.2 of a 5000 Hz tone, so the limit of 0.08 needs a steeper one. A tone below the
  // cutoff must come through nearly unchanged.
  const Case cases[] = {{"Tone5000", true, 1000, 0.0f, 0.08f}, {"Tone100", true, 1000, 0.9f, 1.1f},
                        {"Tone5000", false, 1000, 0.99f, 1.01f}, {"Tone5000", true, 12000, 0.9f, 1.1f}};
  for (const Case& c : cases) {
    auto& src = Source(c.clip, enemy);
    // The enemy group keeps its settings from the previous case, so the filter is switched off
    // before the reference is taken.
    enemy->SetLowpassEnabled(false);
    float open = Rms();
    enemy->SetLowpassEnabled(c.on);
    enemy->SetLowpassCutoff(c.cutoff);
    float ratio = Rms() / open;
    EXPECT_GE(ratio, c.minRatio) << c.clip << " at " << c.cutoff;
    EXPECT_LE(ratio, c.maxRatio) << c.clip << " at " << c.cutoff;
    // The source loops, so if it were left alive it would be mixed into both measurements of the
    // next case.
    DestroyImmediate(&src.gameObject());
  }
}

TEST_F(Engine_Audio, LowPassFilterOnTheSourcesObject) {
  // With no group, the filter component on the object is the only filter set up here.
  auto& src = Source("Tone5000", nullptr);
  float open = Rms();
  auto& filter = src.gameObject().AddComponent<AudioLowPassFilter>();
  filter.SetCutoffFrequency(1000);
  EXPECT_LT(Rms(), open * 0.08f);
  // Disabling the component lets the sound through again without removing it from the object.
  filter.SetEnabled(false);
  EXPECT_NEAR(Rms(), open, open * 0.01f);
}

}  // namespace
}  // namespace engine
