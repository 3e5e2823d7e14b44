#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/log/Debug.h"

namespace engine {

EMBER_REGISTER_ASSET(AudioClip, "AudioClip")

namespace {

struct ClipState {
  AudioClip::Decoder decoder;
  uint64_t generation = ~0ull;
  std::map<std::string, const AudioClip*, std::less<>> found;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> generated;
  std::set<std::string, std::less<>> reported;
};
ClipState& S() {
  static ClipState s;
  return s;
}

uint32_t Fnv1a(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
  return h;
}

bool SafeRelative(std::string_view p) {
  if (p.empty() || p.front() == '/' || p.front() == '\\' || p.find(':') != std::string_view::npos) return false;
  for (const auto& part : std::filesystem::path(std::string(p))) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

struct ClipStandIns {
  static const AudioClip& Make(std::string_view name) {
    auto& gen = S().generated;
    if (auto it = gen.find(name); it != gen.end()) return *it->second;
    auto c = std::make_unique<AudioClip>();
    c->generated_ = true;
    c->length = 0.15f;
    c->tone = ToneDescription{Waveform::Triangle, 300.0f + static_cast<float>(Fnv1a(name) % 600u), std::nullopt};
    const AudioClip& ref = *c;
    gen.emplace(std::string(name), std::move(c));
    return ref;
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
  r.Check(file.empty() || SafeRelative(file), "file", "must be a path inside the asset folder");
  r.Range("length", length, 0.001f, 600.0f);
  r.Range("volume", volume, 0.0f, 1.0f);
  r.Range("noise", noise, 0.0f, 1.0f);
}

std::shared_ptr<const AudioClipData> AudioClip::data() const {
  if (data_ && dataGeneration_ == Resources::generation()) return data_;
  auto d = std::make_shared<AudioClipData>();
  bool decoded = false;
  if (!file.empty() && S().decoder) {
    std::string full = (std::filesystem::path(Resources::Root()) / file).string();
    if (auto samples = S().decoder(full)) {
      d->samples = std::move(*samples);
      decoded = true;
    } else {
      Debug::LogWarning("audio clip '" + path() + "': cannot read '" + file + "'; playing its synthesised sound");
    }
  }
  if (!decoded) d->samples = SynthesiseClip(*this, Fnv1a(path()));
  data_ = std::move(d);
  dataGeneration_ = Resources::generation();
  return data_;
}

const AudioClip& AudioClip::Find(std::string_view name) {
  ClipState& s = S();
  if (s.generation != Resources::generation()) {
    s.found.clear();
    s.generation = Resources::generation();
  }
  if (auto it = s.found.find(name); it != s.found.end()) return *it->second;
  const AudioClip* clip = nullptr;
  auto report = [&](LogType type, const std::string& message) {
    if (!s.reported.insert(std::string(name)).second) return;
    if (type == LogType::Error) Debug::LogError(message);
    else Debug::LogWarning(message);
  };
  if (!SafeRelative(name)) {
    report(LogType::Warning, "audio clip name '" + std::string(name) + "' is not a plain asset name; playing a stand-in tone");
  } else {
    try {
      clip = Resources::Load<AudioClip>("Audio/" + std::string(name));
      if (!clip) report(LogType::Warning, "no audio clip 'Audio/" + std::string(name) + "'; playing a stand-in tone");
    } catch (const AssetError& e) {
      report(LogType::Error, std::string("audio clip '") + std::string(name) + "': " + e.what());
    }
  }
  if (!clip) clip = &ClipStandIns::Make(name);
  s.found.emplace(std::string(name), clip);
  return *clip;
}

void AudioClip::SetDecoder(Decoder decoder) { S().decoder = std::move(decoder); }

}  // namespace engine
