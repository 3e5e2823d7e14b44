/*
 * Checks mixer data, builds the running group tree from it on the first lookup by name, and reads
 * and sets its groups and exposed parameters. Find keeps the finished mixers in a map that owns
 * them and hands each one to Audio, which mixes through its groups. The order of the groups,
 * parents before children, is enforced when the data is read; both Build and the backward walk in
 * Audio::Render depend on it. Resetting restores the values copied from the data at build time.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Decibels.h"
#include "engine/log/Debug.h"
#include "engine/serial/Archive.h"

namespace engine {

EMBER_REGISTER_ASSET(AudioMixerData, "AudioMixer")

void AudioMixerData::Group::Visit(Archive& a) {
  a.Required("name", name).Member("parent", parent).Member("volume", volume);
  a.Member("lowpass", lowpass).Member("cutoff", cutoff).Member("resonance", resonance);
  a.Range("volume", volume, Decibels::kSilence, Decibels::kMax);
  a.Range("cutoff", cutoff, 10.0f, LowPassFilter::kOpenCutoff);
  a.Range("resonance", resonance, 0.1f, 10.0f);
}

void AudioMixerData::Parameter::Visit(Archive& a) {
  a.Required("name", name).Required("group", group).Member("target", target);
}

void AudioMixerData::Visit(Archive& a) {
  a.Required("groups", groups).Member("parameters", parameters);
  a.Check(!groups.empty() && groups.front().name == "Master", "groups", "must start with \"Master\"");
  std::set<std::string, std::less<>> seen;
  for (size_t i = 0; i < groups.size(); ++i) {
    auto& g = groups[i];
    // Filled in before the check below, so a group without a parent becomes a child of the master
    // and later code sees the real name.
    if (i > 0 && g.parent.empty()) g.parent = "Master";
    // The group's own name is inserted only after this test, so it can't be its own parent and the
    // parent links can't form a loop.
    a.Check(i == 0 || seen.count(g.parent) > 0, "groups",
            "group '" + g.name + "' needs its parent '" + g.parent + "' listed before it");
    a.Check(seen.insert(g.name).second, "groups", "names '" + g.name + "' twice");
  }
  std::set<std::string, std::less<>> names;
  for (const auto& p : parameters) {
    // Build looks this group up without testing the result, so an unknown name has to be stopped
    // here.
    a.Check(seen.count(p.group) > 0, "parameters", "'" + p.name + "' names unknown group '" + p.group + "'");
    a.Check(names.insert(p.name).second, "parameters", "names '" + p.name + "' twice");
  }
}

void AudioMixerGroup::SetVolume(float db) { volumeDb_ = Decibels::Clamp(db); }

void AudioMixerGroup::SetLowpassEnabled(bool on) {
  // The filter isn't run while it is off, so its state is from old sound and is dropped on the way
  // back on. Enabling it again while it runs leaves the state alone.
  if (on && !lowpassOn_) filter_.ResetState();
  lowpassOn_ = on;
}

void AudioMixerGroup::SetLowpassCutoff(float hz) { filter_.SetCutoff(std::clamp(hz, 10.0f, LowPassFilter::kOpenCutoff)); }

float AudioMixerGroup::pathGain() const {
  float g = 1.0f;
  // Gains multiply up the tree, as they do bus by bus in Audio::Render: 0.5 inside a parent at 0.5
  // gives 0.25. The listener's volume is not part of it.
  for (const AudioMixerGroup* at = this; at; at = at->parent_) g *= Decibels::ToGain(at->volumeDb_);
  return g;
}

namespace {
std::map<std::string, std::unique_ptr<AudioMixer>>& Mixers() {
  static std::map<std::string, std::unique_ptr<AudioMixer>> m;
  return m;
}
}  // namespace

AudioMixer* AudioMixer::Find(std::string_view name) {
  // Keyed by asset folder too: tests point the loader at folders of their own.
  std::string key = Resources::Root() + "|" + std::string(name);
  auto& mixers = Mixers();
  if (auto it = mixers.find(key); it != mixers.end()) return it->second.get();
  static std::set<std::string, std::less<>> warned;
  const AudioMixerData* data = nullptr;
  try {
    data = Resources::Load<AudioMixerData>("Audio/Mixers/" + std::string(name));
  } catch (const AssetError& e) {
    // Failures are remembered only to log them once; the mixer itself is looked for again on the
    // next call.
    if (warned.insert(key).second) Debug::LogError(e.what());
    return nullptr;
  }
  if (!data) {
    if (warned.insert(key).second) Debug::LogWarning("no audio mixer 'Audio/Mixers/" + std::string(name) + "'");
    return nullptr;
  }
  auto mixer = std::make_unique<AudioMixer>();
  mixer->name_ = std::string(name);
  mixer->Build(*data);
  AudioMixer* raw = mixer.get();
  // Moving the owner into the map leaves the mixer where it is, so raw and the groups' pointers
  // back to it stay valid.
  mixers.emplace(key, std::move(mixer));
  Audio::AddMixer(raw);
  return raw;
}

void AudioMixer::Build(const AudioMixerData& data) {
  // A copy, because the asset dies when the resource cache is cleared while the mixer lives on. It
  // keeps the order of groups_, and ResetToDefaults pairs the two by index.
  defaults_ = data.groups;
  for (const auto& g : data.groups) {
    auto group = std::make_unique<AudioMixerGroup>();
    group->name_ = g.name;
    group->mixer_ = this;
    // Finds only groups already added, which is enough because parents come first.
    group->parent_ = g.parent.empty() ? nullptr : FindGroup(g.parent);
    groups_.push_back(std::move(group));
  }
  for (const auto& p : data.parameters) {
    const auto& d = *std::find_if(data.groups.begin(), data.groups.end(), [&](const auto& g) { return g.name == p.group; });
    // The default is taken from the setting the parameter targets, for ClearFloat to restore.
    exposed_.push_back({p.name, FindGroup(p.group), p.target,
                        p.target == MixerParameterTarget::Volume ? d.volume : d.cutoff});
  }
  // The loop above sets only names and links; volumes and filter settings are first applied here.
  ResetToDefaults();
}

void AudioMixer::ResetToDefaults() {
  // An unknown parameter is logged once more after a reset.
  warned_.clear();
  for (size_t i = 0; i < groups_.size(); ++i) {
    AudioMixerGroup& g = *groups_[i];
    const auto& d = defaults_[i];
    g.SetVolume(d.volume);
    // Set directly rather than through SetLowpassEnabled, as the filter state is reset below in
    // either case.
    g.lowpassOn_ = d.lowpass;
    g.filter_.SetCutoff(d.cutoff);
    g.filter_.SetResonance(d.resonance);
    g.filter_.ResetState();
  }
}

// Matches the last part of the name first, then compares the full path if a slash was given. The
// path has to start at the master: "Spell" and "Master/SFX/Spell" find the group, "SFX/Spell"
// gives nullptr.
AudioMixerGroup* AudioMixer::FindGroup(std::string_view nameOrPath) const {
  std::string_view leaf = nameOrPath;
  if (auto slash = leaf.rfind('/'); slash != std::string_view::npos) leaf.remove_prefix(slash + 1);
  for (const auto& g : groups_) {
    if (g->name_ != leaf) continue;
    if (leaf.size() == nameOrPath.size()) return g.get();
    // Check the path upwards.
    std::string path = g->name_;
    for (AudioMixerGroup* p = g->parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    if (path == nameOrPath) return g.get();
  }
  return nullptr;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view parameter) const {
  for (const auto& e : exposed_) {
    if (e.name == parameter) return &e;
  }
  // The list is mutable so that the const GetFloat can record a name it has warned about.
  if (std::find(warned_.begin(), warned_.end(), parameter) == warned_.end()) {
    warned_.emplace_back(parameter);
    Debug::LogWarning("audio mixer '" + name_ + "' exposes no parameter '" + std::string(parameter) + "'");
  }
  return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
  const Exposed* e = FindExposed(parameter);
  if (!e) return false;
  // The group's setters clamp, so an out-of-range value is still accepted and returns true.
  if (e->target == MixerParameterTarget::Volume) e->group->SetVolume(value);
  else e->group->SetLowpassCutoff(value);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
  const Exposed* e = FindExposed(parameter);
  if (!e) return false;
  // Reads the group's current setting, not the last value passed in: a volume set to 50 reads back
  // as 20. For an unknown parameter the caller's value is left untouched.
  value = e->target == MixerParameterTarget::Volume ? e->group->volume() : e->group->lowpassCutoff();
  return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter) {
  const Exposed* e = FindExposed(parameter);
  // An unknown name stops at the null test, so it returns false without reading a default.
  return e && SetFloat(parameter, e->defaultValue);
}

}  // namespace engine
