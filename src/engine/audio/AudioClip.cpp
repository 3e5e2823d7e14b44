#include "engine/audio/AudioClip.h"

#include <filesystem>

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

void AudioClip::Read(AssetReader& r) {
  r.Read("file", file).Read("length", length).Read("volume", volume).Read("noise", noise);
  r.Read("tone", tone).Read("envelope", envelope);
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
