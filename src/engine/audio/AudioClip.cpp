/*
 * Reads and checks clip descriptions, and turns a clip into samples when they are first needed:
 * decoded from its file if a decoder is installed and can read it, synthesised otherwise. data()
 * keeps the result together with the resource generation it was made in. The length and load state
 * queries compare that same generation, so samples from before a cache clear count as not loaded.
 * Lookup by name goes through a NamedAssets store, which is given a function that makes a
 * generated tone.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/assets/NamedAssets.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"
#include "engine/serial/Archive.h"

namespace engine {

EMBER_REGISTER_ASSET(AudioClip, "AudioClip")

namespace {
// Built on first use, so it is ready whenever SetDecoder runs; until then it holds an empty
// function, which tests false.
AudioClip::Decoder& InstalledDecoder() {
  static AudioClip::Decoder decoder;
  return decoder;
}
}  // namespace

// A friend of AudioClip, which lets it set generated_.
struct ClipStandIns {
  static std::unique_ptr<AudioClip> Make(std::string_view name) {
    auto c = std::make_unique<AudioClip>();
    c->generated_ = true;
    c->length = 0.15f;
    // The pitch depends on the name alone and falls between 300 and 899 Hz: a hash of 1234 leaves
    // 34, giving 334 Hz.
    c->tone = ToneDescription{Waveform::Triangle, 300.0f + static_cast<float>(StableNameHash(name) % 600u), std::nullopt};
    return c;
  }
  static NamedAssets<AudioClip>& All() {
    static NamedAssets<AudioClip> all("Audio", "audio clip", &Make);
    return all;
  }
};

double AudioClipData::length() const { return static_cast<double>(samples.size()) / Audio::kSampleRate; }

void ToneDescription::Visit(Archive& a) {
  a.Member("wave", wave).Member("frequency", frequency).Member("endFrequency", endFrequency);
  a.Range("frequency", frequency, 20.0f, 20000.0f);
  if (endFrequency) a.Range("endFrequency", *endFrequency, 20.0f, 20000.0f);
}

void EnvelopeDescription::Visit(Archive& a) {
  a.Member("attack", attack).Member("decay", decay).Member("sustain", sustain).Member("release", release);
  a.Min("attack", attack, 0.0f);
  a.Min("decay", decay, 0.0f);
  a.Range("sustain", sustain, 0.0f, 1.0f);
  a.Min("release", release, 0.0f);
}

// Takes a letter, an optional accidental and one octave digit, and counts semitones from A4, which
// is note 69. "F#3" is 5 + 1 = 6 in octave 3, so 12 * 4 + 6 = 54, fifteen semitones below A4 or
// about 185 Hz. "Cb4" gives -1 and lands on 59, the same as B3.
std::optional<float> VoiceDescription::NoteFrequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitones[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  // The size test comes first, so "C#", which ends before its octave, is refused without reading
  // past the end.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

double VoiceDescription::length() const {
  int beats = 0;
  for (const Note& n : notes) beats += n.beats;
  return static_cast<double>(beats) * beat;
}

void VoiceDescription::Visit(Archive& a) {
  std::string text;
  a.Member("wave", wave)
      .Member("volume", volume)
      .Member("beat", beat)
      .Required("notes", text)
      .Member("envelope", envelope);
  a.Range("volume", volume, 0.0f, 1.0f);
  a.Range("beat", beat, 0.01f, 10.0f);
  std::istringstream tokens(text);
  for (std::string token; tokens >> token;) {
    Note note;
    if (size_t colon = token.find(':'); colon != std::string::npos) {
      std::string count = token.substr(colon + 1);
      // The tests run in this order so that stoi sees one to three digits and can't overflow;
      // "C4:", "C4:0" and "C4:1000" all fail.
      a.Check(!count.empty() && count.size() <= 3 && std::all_of(count.begin(), count.end(), ::isdigit) &&
                  std::stoi(count) > 0,
              "notes", "'" + token + "': a hold must be a whole number of beats");
      note.beats = std::stoi(count);
      // Cuts the hold off, so "G4:2" goes on as "G4" with two beats.
      token.resize(colon);
    }
    // A rest keeps frequency 0 but still takes its beats: "-:3" is three beats of silence.
    if (token != "-") {
      std::optional<float> f = NoteFrequency(token);
      a.Check(f.has_value(), "notes", "'" + token + "' is not a note (C4, F#3, Bb2) or a rest (-)");
      // Relies on Check not returning when the name is no note, as f is empty then.
      note.frequency = *f;
    }
    notes.push_back(note);
  }
  a.Check(!notes.empty(), "notes", "must hold at least one note");
}

void AudioClip::Visit(Archive& a) {
  a.Member("file", file).Member("length", length).Member("volume", volume).Member("noise", noise);
  a.Member("tone", tone).Member("envelope", envelope).Member("voices", voices);
  a.Check(file.empty() || IsInsideFolderPath(file), "file", "must be a path inside the asset folder");
  a.Range("length", length, 0.001f, 600.0f);
  a.Range("volume", volume, 0.0f, 1.0f);
  a.Range("noise", noise, 0.0f, 1.0f);
}

std::shared_ptr<const AudioClipData> AudioClip::data() const {
  // A new generation means the cache was cleared and the asset folder may have changed, so older
  // samples are not reused.
  if (data_ && dataGeneration_ == Resources::generation()) return data_;
  auto d = std::make_shared<AudioClipData>();
  bool decoded = false;
  if (!file.empty() && InstalledDecoder()) {
    std::string full = (std::filesystem::path(Resources::Root()) / file).string();
    if (auto samples = InstalledDecoder()(full)) {
      d->samples = std::move(*samples);
      // An empty result counts as decoded too: nothing is synthesised in its place, and
      // loadState() then reports Failed.
      decoded = true;
    } else {
      Debug::LogWarning("audio clip '" + path() + "': cannot read '" + file + "'; playing its synthesised sound");
    }
  }
  // Seeding by path gives a clip the same noise each time its samples are made.
  if (!decoded) d->samples = SynthesiseClip(*this, StableNameHash(path()));
  // Replaces only this clip's reference; a caller still holding the older samples keeps them
  // alive.
  data_ = std::move(d);
  dataGeneration_ = Resources::generation();
  return data_;
}

size_t AudioClip::sampleCount() const {
  if (data_ && dataGeneration_ == Resources::generation()) return data_->samples.size();
  // A file must be read to know its length (and may turn out unreadable, and synthesised).
  if (!file.empty() && InstalledDecoder()) return data()->samples.size();
  // Must agree with what SynthesiseClip makes, or the clip's length would change once its samples
  // are loaded.
  return SynthesisedLength(*this);
}

double AudioClip::duration() const { return static_cast<double>(sampleCount()) / Audio::kSampleRate; }

bool AudioClip::LoadAudioData() const { return !data()->samples.empty(); }

AudioDataLoadState AudioClip::loadState() const {
  if (!data_ || dataGeneration_ != Resources::generation()) return AudioDataLoadState::Unloaded;
  return data_->samples.empty() ? AudioDataLoadState::Failed : AudioDataLoadState::Loaded;
}

const AudioClip& AudioClip::Find(std::string_view name) { return ClipStandIns::All().Find(name); }

// Clips that already hold samples keep them until the resource generation changes; only later
// loads use the new decoder.
void AudioClip::SetDecoder(Decoder decoder) { InstalledDecoder() = std::move(decoder); }

}  // namespace engine
