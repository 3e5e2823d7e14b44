/*
 * Checks how a source moves through its clip as engine time is stepped, and where a clip's samples
 * come from. The fixture writes three clip descriptions and puts one source, set to "Blip", on an
 * object. Clips are either synthesised from their description or filled by a decoder that is
 * shared by all clips. Found clips are cached, so a test that changes the decoder clears the
 * resources before it looks a clip up again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Engine_AudioSource : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
    assets_->Write("Audio/Blip.json", R"({"length": 0.5, "tone": {"wave": "Square", "frequency": 880, "endFrequency": 440}})");
    assets_->Write("Audio/Hiss.json", R"({"length": 0.2, "noise": 1})");
    // Names a file and also gives a length of 3 s, so a clip's duration tells whether the decoder
    // or the description supplied the sound.
    assets_->Write("Audio/Song.json", R"({"file": "Audio/Files/song.ogg", "length": 3})");
    auto& go = GameObject::Create("Speaker");
    src_ = &go.AddComponent<AudioSource>();
    src_->SetClip("Blip");
  }
  void TearDown() override {
    // The decoder is global and a test's lambda may refer to that test's locals, so it is dropped
    // before anything else is torn down.
    AudioClip::SetDecoder(nullptr);
    EngineTest::TearDown();
    assets_.reset();
  }
  std::unique_ptr<testing::TempAssetDir> assets_;
  AudioSource* src_ = nullptr;
};

TEST_F(Engine_AudioSource, PlaysInRealTimeAndEndsWithoutADevice) {
  Time::SetTimeScale(0.0f);  // a paused game still plays its sounds
  src_->Play();
  StepSeconds(0.25);
  EXPECT_TRUE(src_->isPlaying());
  EXPECT_NEAR(src_->time(), 0.25f, 0.02f);
  // 0.55 s in all, past the clip's 0.5 s. Reaching the end stops the source and puts its position
  // back to 0.
  StepSeconds(0.3);
  EXPECT_FALSE(src_->isPlaying());
  EXPECT_EQ(src_->time(), 0.0f);
}

TEST_F(Engine_AudioSource, LoopPitchPauseAndSeek) {
  src_->SetLoop(true);
  src_->SetPitch(2.0f);
  src_->Play();
  StepSeconds(0.6);  // 1.2 s of clip: twice round and a bit
  EXPECT_TRUE(src_->isPlaying());
  // 1.2 s less two rounds of 0.5 s leaves 0.2 s. At pitch 2 an error in the stepped time counts
  // double, hence the wider tolerance.
  EXPECT_NEAR(src_->time(), 0.2f, 0.04f);
  src_->Pause();
  float held = src_->time();
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(src_->time(), held);
  // A paused source counts as not playing, like a finished one, but it keeps its position.
  EXPECT_FALSE(src_->isPlaying());
  src_->UnPause();
  src_->SetPitch(1.0f);
  // Seeking works while playing: 0.4 s plus 0.05 s at normal pitch gives 0.45 s.
  src_->SetTime(0.4f);
  StepSeconds(0.05);
  EXPECT_NEAR(src_->time(), 0.45f, 0.02f);
  src_->Play();
  EXPECT_EQ(src_->time(), 0.0f) << "Play restarts a playing clip";
  // A position past the end is brought back to somewhere inside the 0.5 s clip.
  src_->SetTime(99.0f);
  EXPECT_LT(src_->time(), 0.5f);
}

TEST_F(Engine_AudioSource, OneShotsMuteAndDisable) {
  src_->PlayOneShot("Hiss");
  src_->PlayOneShot("Blip", 0.5f);
  EXPECT_EQ(src_->oneShotCount(), 2);
  EXPECT_FALSE(src_->isPlaying()) << "one-shots are not the main clip";
  std::vector<float> buf(441);
  Audio::Render(buf.data(), 441);
  float peak = 0;
  for (float s : buf) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.05f);
  src_->SetMute(true);
  Audio::Render(buf.data(), 441);
  // Muted output is exactly 0. ASSERT stops at the first wrong sample instead of reporting
  // hundreds.
  for (float s : buf) ASSERT_EQ(s, 0.0f);
  // Hiss lasts 0.2 s and has ended by now, while Blip with its 0.5 s goes on.
  StepSeconds(0.25);
  EXPECT_EQ(src_->oneShotCount(), 1) << "muted sounds still run out";
  src_->Play();
  // Deactivating the object drops the one-shots for good as well as stopping the main clip;
  // reactivating brings back the main clip alone.
  src_->gameObject().SetActive(false);
  EXPECT_EQ(src_->oneShotCount(), 0);
  EXPECT_FALSE(src_->isPlaying());
  src_->gameObject().SetActive(true);
  EXPECT_TRUE(src_->isPlaying()) << "playOnAwake plays again on enable";
}

TEST_F(Engine_AudioSource, ClipsAreSynthesisedDeterministicallyOrDecoded) {
  const AudioClip& blip = AudioClip::Find("Blip");
  EXPECT_NEAR(blip.duration(), 0.5, 1e-4);
  float peak = 0;
  for (float v : blip.data()->samples) peak = std::max(peak, std::fabs(v));
  EXPECT_NEAR(peak, 0.5f * 0.8f, 0.01f) << "the clip's volume times the square's level";
  const AudioClip& hiss = AudioClip::Find("Hiss");
  // A copy, not a reference, so the samples can still be compared after the cache is cleared.
  auto a = hiss.data()->samples;
  Resources::Clear();
  EXPECT_EQ(AudioClip::Find("Hiss").data()->samples, a) << "the same noise every time";

  EXPECT_NEAR(AudioClip::Find("Song").duration(), 3.0, 1e-3) << "no decoder: the description plays";
  std::string asked;
  AudioClip::SetDecoder([&](const std::string& path) -> std::optional<std::vector<float>> {
    asked = path;
    if (path.find("song.ogg") == std::string::npos) return std::nullopt;
    // Half a second of sound, against the 3 s in the description, makes decoded samples easy to
    // tell apart.
    return std::vector<float>(Audio::kSampleRate / 2, 0.25f);
  });
  // Song was already found without a decoder, so it has to be looked up afresh for the decoder to
  // be asked.
  Resources::Clear();
  EXPECT_NEAR(AudioClip::Find("Song").duration(), 0.5, 1e-3);
  EXPECT_NE(asked.find("Audio/Files/song.ogg"), std::string::npos);

  const AudioClip& missing = AudioClip::Find("Nope");
  EXPECT_TRUE(missing.generated());
  EXPECT_GT(missing.duration(), 0.0);
  EXPECT_TRUE(log().Contains("no audio clip 'Audio/Nope'", LogType::Warning));
  assets_->Write("Audio/Bad.json", R"({"noise": 2})");
  EXPECT_TRUE(AudioClip::Find("Bad").generated());
  EXPECT_TRUE(log().Contains("noise", LogType::Error));
}

TEST_F(Engine_AudioSource, AClipReportsWhetherItsSamplesLoaded) {
  AudioClip::SetDecoder([](const std::string& path) -> std::optional<std::vector<float>> {
    // An empty vector differs from nullopt: the decoder did answer, but with nothing to play, so
    // Song fails instead of falling back on its description. Blip names no file and is synthesised
    // as usual.
    return std::vector<float>{};  // the file holds no sound
  });
  const struct {
    const char* clip;
    AudioDataLoadState after;
  } cases[] = {{"Blip", AudioDataLoadState::Loaded}, {"Song", AudioDataLoadState::Failed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    const AudioClip& clip = AudioClip::Find(c.clip);
    // Finding a clip does not load its samples; the state changes when they are asked for.
    EXPECT_EQ(clip.loadState(), AudioDataLoadState::Unloaded);
    EXPECT_EQ(clip.LoadAudioData(), c.after == AudioDataLoadState::Loaded);
    EXPECT_EQ(clip.loadState(), c.after);
  }
  Resources::Clear();
  EXPECT_EQ(AudioClip::Find("Blip").loadState(), AudioDataLoadState::Unloaded) << "a reloaded asset starts again";
}

}  // namespace
}  // namespace engine
