#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/assets/AssetReader.h"
#include "engine/assets/NamedAssets.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"

namespace engine {

EMBER_REGISTER_ASSET(AudioClip, "AudioClip")

namespace {
AudioClip::Decoder& InstalledDecoder() {
  static AudioClip::Decoder decoder;
  return decoder;
}
}  // namespace

struct ClipStandIns {
  static std::unique_ptr<AudioClip> Make(std::string_view name) {
    auto c = std::make_unique<AudioClip>();
    c->generated_ = true;
    c->length = 0.15f;
    c->tone = ToneDescription{Waveform::Triangle, 300.0f + static_cast<float>(StableNameHash(name) % 600u), std::nullopt};
    return c;
  }
  static NamedAssets<AudioClip>& All() {
    static NamedAssets<AudioClip> all("Audio", "audio clip", &Make);
    return all;
  }
};

double AudioClipData::length() const { return static_cast<double>(samples.size()) / Audio::kSampleRate; }

void ToneDescription::Read(AssetReader& r) {
  r.Read("wave", wave).Read("frequency", frequency).Read("endFrequency", endFrequency);
  r.Range("frequency", frequency, 20.0f, 20000.0f);
  if (endFrequency) r.Range("endFrequency", *endFrequency, 20.0f, 20000.0f);
}

void EnvelopeDescription::Read(AssetReader& r) {
  r.Read("attack", attack).Read("decay", decay).Read("sustain", sustain).Read("release", release);
  r.Min("attack", attack, 0.0f);
  r.Min("decay", decay, 0.0f);
  r.Range("sustain", sustain, 0.0f, 1.0f);
  r.Min("release", release, 0.0f);
}

std::optional<float> VoiceDescription::NoteFrequency(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return std::nullopt;
  int semitone = kSemitones[name[0] - 'A'];
  size_t i = 1;
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return std::nullopt;
  const int midi = 12 * (name[i] - '0' + 1) + semitone;
  return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

double VoiceDescription::length() const {
  int beats = 0;
  for (const Note& n : notes) beats += n.beats;
  return static_cast<double>(beats) * beat;
}

void VoiceDescription::Read(AssetReader& r) {
  std::string text;
  r.Read("wave", wave).Read("volume", volume).Read("beat", beat).Require("notes", text).Read("envelope", envelope);
  r.Range("volume", volume, 0.0f, 1.0f);
  r.Range("beat", beat, 0.01f, 10.0f);
  std::istringstream tokens(text);
  for (std::string token; tokens >> token;) {
    Note note;
    if (size_t colon = token.find(':'); colon != std::string::npos) {
      std::string count = token.substr(colon + 1);
      r.Check(!count.empty() && count.size() <= 3 && std::all_of(count.begin(), count.end(), ::isdigit) &&
                  std::stoi(count) > 0,
              "notes", "'" + token + "': a hold must be a whole number of beats");
      note.beats = std::stoi(count);
      token.resize(colon);
    }
    if (token != "-") {
      std::optional<float> f = NoteFrequency(token);
      r.Check(f.has_value(), "notes", "'" + token + "' is not a note (C4, F#3, Bb2) or a rest (-)");
      note.frequency = *f;
    }
    notes.push_back(note);
  }
  r.Check(!notes.empty(), "notes", "must hold at least one note");
}

void AudioClip::Read(AssetReader& r) {
  r.Read("file", file).Read("length", length).Read("volume", volume).Read("noise", noise);
  r.Read("tone", tone).Read("envelope", envelope).Read("voices", voices);
  r.Check(file.empty() || IsInsideFolderPath(file), "file", "must be a path inside the asset folder");
  r.Range("length", length, 0.001f, 600.0f);
  r.Range("volume", volume, 0.0f, 1.0f);
  r.Range("noise", noise, 0.0f, 1.0f);
}

std::shared_ptr<const AudioClipData> AudioClip::data() const {
  if (data_ && dataGeneration_ == Resources::generation()) return data_;
  auto d = std::make_shared<AudioClipData>();
  bool decoded = false;
  if (!file.empty() && InstalledDecoder()) {
    std::string full = (std::filesystem::path(Resources::Root()) / file).string();
    if (auto samples = InstalledDecoder()(full)) {
      d->samples = std::move(*samples);
      decoded = true;
    } else {
      Debug::LogWarning("audio clip '" + path() + "': cannot read '" + file + "'; playing its synthesised sound");
    }
  }
  if (!decoded) d->samples = SynthesiseClip(*this, StableNameHash(path()));
  data_ = std::move(d);
  dataGeneration_ = Resources::generation();
  return data_;
}

const AudioClip& AudioClip::Find(std::string_view name) { return ClipStandIns::All().Find(name); }

void AudioClip::SetDecoder(Decoder decoder) { InstalledDecoder() = std::move(decoder); }

}  // namespace engine
