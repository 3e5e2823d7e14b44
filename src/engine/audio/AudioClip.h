#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/util/EnumNames.h"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw };

// Where a clip's samples stand: not asked for yet, ready to play, or asked for and nothing
// came of it (a file that decodes to no sound).
enum class AudioDataLoadState { Unloaded, Loaded, Failed };

// The sound of a clip that has no file: a tone (its pitch gliding from `frequency` to
// `endFrequency`), mixed with white noise, shaped by an attack-decay-sustain-release
// envelope over the clip's length.
struct ToneDescription {
  Waveform wave = Waveform::Sine;
  float frequency = 440.0f;                // Hz
  std::optional<float> endFrequency;       // Hz at the end; none: no glide
  void Visit(Archive& a);
};
struct EnvelopeDescription {
  float attack = 0.005f;   // seconds from silence to full
  float decay = 0.05f;     // seconds from full to the sustain level
  float sustain = 0.7f;    // level held until the release
  float release = 0.05f;   // seconds to silence at the end
  void Visit(Archive& a);
};

// A line of notes, for music: one note per beat, written "C4 E4 G4:2 - A3" (a note name with
// its octave, "#" or "b" for sharps and flats, ":n" to hold it n beats, "-" a beat of rest).
// Each note is shaped by the envelope over its own length, so a line loops without a click
// when it ends on a released note.
struct VoiceDescription {
  struct Note {
    float frequency = 0.0f;  // Hz; 0 is a rest
    int beats = 1;
  };
  Waveform wave = Waveform::Triangle;
  float volume = 1.0f;  // share of the clip's volume
  float beat = 0.25f;   // seconds
  std::vector<Note> notes;
  std::optional<EnvelopeDescription> envelope;  // none: the clip's
  void Visit(Archive& a);
  double length() const;  // seconds
  // "A4" -> 440 Hz; nullopt for anything that is not a note name.
  static std::optional<float> NoteFrequency(std::string_view name);
};

// Mono samples at Audio::kSampleRate.
struct AudioClipData {
  std::vector<float> samples;
  double length() const;
};

// A sound by name: the data asset "Audio/<name>". With a `file` (below the asset folder)
// that the backend can decode, the file plays; otherwise the clip is synthesised from its
// description, so every named sound is audible.
class AudioClip : public Asset {
 public:
  std::string file;
  float length = 0.25f;  // seconds, of the synthesised sound
  float volume = 0.5f;   // peak level of the synthesised sound
  float noise = 0.0f;    // share of white noise, [0, 1]
  std::optional<ToneDescription> tone;  // none with noise 0: a 440 Hz sine
  EnvelopeDescription envelope;
  // Lines of notes played together; with any, the clip is as long as its longest line and
  // `tone` and `noise` are not used.
  std::vector<VoiceDescription> voices;

  void Visit(Archive& a) override;

  // The samples: decoded on first use, or synthesised. Kept until the asset cache clears.
  std::shared_ptr<const AudioClipData> data() const;
  // Seconds of the sound as it plays.
  double duration() const;
  // Its length in samples. A synthesised sound's comes from its description, without making
  // the samples: sources that only run on (headless) never need them.
  size_t sampleCount() const;
  // Makes the samples now (data() does it on first use); false when there is no sound.
  bool LoadAudioData() const;
  AudioDataLoadState loadState() const;
  bool generated() const { return generated_; }

  // "Audio/<name>". A name without an asset gets a generated short tone pitched from the
  // name (logged once as a warning); a broken asset is an error and gets the same.
  static const AudioClip& Find(std::string_view name);

  // Backends decode files: absolute path -> mono samples at Audio::kSampleRate, or nothing
  // when the file cannot be read. Without a decoder every clip is synthesised.
  using Decoder = std::function<std::optional<std::vector<float>>(const std::string& path)>;
  static void SetDecoder(Decoder decoder);

 private:
  friend struct ClipStandIns;
  bool generated_ = false;
  mutable std::shared_ptr<const AudioClipData> data_;
  mutable uint64_t dataGeneration_ = 0;
};

// The samples a description makes (deterministic: the noise is seeded by `seed`).
std::vector<float> SynthesiseClip(const AudioClip& description, uint32_t seed);
// How many samples SynthesiseClip makes of a description.
size_t SynthesisedLength(const AudioClip& description);

}  // namespace engine

EMBER_ENUM_NAMES(engine::AudioDataLoadState, {engine::AudioDataLoadState::Unloaded, "Unloaded"},
                 {engine::AudioDataLoadState::Loaded, "Loaded"}, {engine::AudioDataLoadState::Failed, "Failed"})
EMBER_ENUM_NAMES(engine::Waveform, {engine::Waveform::Sine, "Sine"}, {engine::Waveform::Square, "Square"},
                 {engine::Waveform::Triangle, "Triangle"}, {engine::Waveform::Saw, "Saw"})
