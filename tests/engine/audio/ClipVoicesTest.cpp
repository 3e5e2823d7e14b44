/*
 * Checks clips written as lines of notes: the pitch of note names, the timing and mixing of lines,
 * the errors for bad notes and the length a clip reports. Each test writes its description to a
 * temporary asset directory and then looks the clip up by name. Pitch and loudness are measured on
 * the samples themselves, over windows given in seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/TempAssetDir.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Engine_ClipVoices : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets_ = std::make_unique<testing::TempAssetDir>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets_.reset();
  }
  // Upward zero crossings per second over samples [from, to) seconds.
  static double Pitch(const std::vector<float>& s, double from, double to) {
    size_t a = static_cast<size_t>(from * Audio::kSampleRate), b = static_cast<size_t>(to * Audio::kSampleRate);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return crossings / (to - from);
  }
  static float Peak(const std::vector<float>& s, double from, double to) {
    float peak = 0;
    for (size_t i = static_cast<size_t>(from * Audio::kSampleRate); i < static_cast<size_t>(to * Audio::kSampleRate); ++i) {
      peak = std::max(peak, std::fabs(s[i]));
    }
    return peak;
  }
  std::unique_ptr<testing::TempAssetDir> assets_;
};

TEST_F(Engine_ClipVoices, NoteNamesGiveEqualTemperedPitches) {
  struct Case {
    const char* name;
    float hz;  // 0: not a note
  };
  // Each semitone is a factor of 2^(1/12): C4 lies nine below A4, and 440 / 2^(9/12) is 261.63.
  // The second row is refused for an unknown letter, a missing octave, an octave of 9, a small
  // letter and a surplus digit.
  const Case cases[] = {{"A4", 440.0f}, {"C4", 261.63f}, {"F#3", 185.0f}, {"Bb2", 116.54f}, {"C0", 16.35f},
                        {"H4", 0},      {"C", 0},        {"C9", 0},       {"c4", 0},        {"C#", 0}, {"C44", 0}};
  for (const Case& c : cases) {
    auto f = VoiceDescription::NoteFrequency(c.name);
    if (c.hz == 0) {
      EXPECT_FALSE(f.has_value()) << c.name;
    } else {
      ASSERT_TRUE(f.has_value()) << c.name;
      EXPECT_NEAR(*f, c.hz, 0.02f) << c.name;
    }
  }
}

TEST_F(Engine_ClipVoices, LinesOfNotesPlayTogetherAtTheirPitchesAndRest) {
  // With a beat of 0.5 s, A4 fills 0 to 0.5 s, the dash rests until 1.0 s and C5 holds two beats
  // until 2.0 s. The bass line ends after its single note.
  assets_->Write("Audio/Tune.json", R"({"volume": 0.5, "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.02},
    "voices": [{"wave": "Sine", "beat": 0.5, "notes": "A4 - C5:2"},
               {"wave": "Sine", "beat": 0.5, "volume": 0.5, "notes": "A2"}]})");
  const AudioClip& tune = AudioClip::Find("Tune");
  ASSERT_FALSE(tune.generated()) << "read without errors";
  EXPECT_NEAR(tune.duration(), 2.0, 1e-4) << "as long as the longest line";
  const auto& s = tune.data()->samples;
  // The windows stay 0.05 s or more away from the note edges, which keeps attack and release out
  // of the count. The bass, at half the volume, shifts the melody's wave but does not stop it
  // crossing zero in each cycle.
  EXPECT_NEAR(Pitch(s, 0.05, 0.45), 440.0, 8.0) << "the melody over a quieter bass";
  EXPECT_NEAR(Pitch(s, 0.55, 0.95), 0.0, 1.0) << "a rest";
  EXPECT_NEAR(Peak(s, 0.55, 0.95), 0.0f, 1e-6f);
  EXPECT_NEAR(Pitch(s, 1.1, 1.9), 523.25, 8.0) << "held over two beats";
  EXPECT_NEAR(Peak(s, 1.2, 1.8), 0.5f, 0.02f) << "the clip's volume, the note sustained";
  // The last sample before 0.5 s, where the first notes of both lines end.
  EXPECT_LT(std::fabs(s[static_cast<size_t>(0.5 * Audio::kSampleRate) - 1]), 0.01f) << "each note released to silence";
  EXPECT_LT(std::fabs(s.back()), 0.01f) << "so the loop point does not click";
}

TEST_F(Engine_ClipVoices, BadNotesAreLoadErrorsNamingTheMember) {
  Debug::SetEcho(false);
  // The strings bring their own JSON quotes. They cover an unknown note after a good one, a length
  // of zero, an empty line and a length that is not a number.
  for (const char* notes : {R"("C4 X9")", R"("C4:0")", R"("")", R"("C4:x")"}) {
    assets_->Write("Audio/Bad.json", std::string(R"({"voices": [{"notes": )") + notes + "}]}");
    // Every case rewrites the same file, so the clip from the previous case must leave the cache.
    Resources::Clear();
    EXPECT_TRUE(AudioClip::Find("Bad").generated()) << notes;
    EXPECT_TRUE(log().Contains("voices[0].notes", LogType::Error)) << notes;
    // Emptied so that each case has to log its own error and cannot pass on an earlier one.
    log().Clear();
  }
  // The checks above are EXPECTs, which do not leave the test early, so this line is reached even
  // when one fails.
  Debug::SetEcho(true);
}

// Sources that only run on (headless) learn a clip's length from its description: it must be
// the length of the samples it makes.
TEST_F(Engine_ClipVoices, TheLengthKnownBeforehandIsTheLengthMade) {
  // The first line lasts 0.3 * (1 + 1 + 3) = 1.5 s and the second 0.7 s. Values such as 0.3 and
  // 0.333 have no exact binary form, so the forecast and the synthesis must round to samples in
  // the same way.
  assets_->Write("Audio/Lines.json", R"({"voices": [{"beat": 0.3, "notes": "A4 - C5:3"}, {"beat": 0.7, "notes": "A2"}]})");
  assets_->Write("Audio/Tone.json", R"({"length": 0.333, "tone": {"wave": "Square", "frequency": 300}})");
  assets_->Write("Audio/Noise.json", R"({"length": 0.01, "noise": 1})");
  for (const char* name : {"Lines", "Tone", "Noise", "NoSuchClip"}) {
    const AudioClip& clip = AudioClip::Find(name);
    // Must be read before data() is called, so that the count comes from the description and not
    // from samples already made.
    const size_t before = clip.sampleCount();
    EXPECT_EQ(before, clip.data()->samples.size()) << name;
    EXPECT_DOUBLE_EQ(clip.duration(), clip.data()->length()) << name;
  }
}

}  // namespace
}  // namespace engine
