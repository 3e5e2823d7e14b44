#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/util/EnumNames.h"

namespace engine {

enum class MixerParameterTarget { Volume, LowpassCutoff };

// A mixer as data: "Audio/Mixers/<name>". Groups form a tree under "Master" (the first
// group); a parent is listed before its children. Exposed parameters name one setting of
// one group: its volume in dB or its low-pass cut-off in Hz.
class AudioMixerData : public Asset {
 public:
  struct Group {
    std::string name;
    std::string parent;  // empty for "Master", else defaults to "Master"
    float volume = 0.0f;  // dB
    bool lowpass = false;
    float cutoff = LowPassFilter::kOpenCutoff;  // Hz
    float resonance = 1.0f;
    void Visit(Archive& a);
  };
  struct Parameter {
    std::string name;
    std::string group;
    MixerParameterTarget target = MixerParameterTarget::Volume;
    void Visit(Archive& a);
  };
  std::vector<Group> groups;
  std::vector<Parameter> parameters;
  void Visit(Archive& a) override;
};

class AudioMixer;

// One bus of a mixer. Sources routed here are summed, low-passed when the filter is on,
// scaled by the group's volume and passed to the parent group (the master to the output).
class AudioMixerGroup {
 public:
  const std::string& name() const { return name_; }
  AudioMixer& mixer() const { return *mixer_; }
  AudioMixerGroup* parent() const { return parent_; }

  float volume() const { return volumeDb_; }
  // dB, clamped to [-80, 20]; -80 is silence.
  void SetVolume(float db);
  bool lowpassEnabled() const { return lowpassOn_; }
  void SetLowpassEnabled(bool on);
  float lowpassCutoff() const { return filter_.cutoff(); }
  // Hz, clamped to [10, 22000].
  void SetLowpassCutoff(float hz);
  // Linear gain of the whole path to the output: this group's volume times its parents'.
  float pathGain() const;

 private:
  friend class AudioMixer;
  friend class Audio;
  std::string name_;
  AudioMixer* mixer_ = nullptr;
  AudioMixerGroup* parent_ = nullptr;
  float volumeDb_ = 0.0f;
  bool lowpassOn_ = false;
  LowPassFilter filter_;
  std::vector<float> bus_;
};

// The running state of a mixer asset. Mixers live for the whole program, so a group pointer
// a source or a static keeps stays valid; Engine::Reset puts every setting back to the
// asset's values.
class AudioMixer {
 public:
  // "Audio/Mixers/<name>"; nullptr (and a warning once) when there is none or it is broken.
  static AudioMixer* Find(std::string_view name);

  const std::string& name() const { return name_; }
  AudioMixerGroup& master() { return *groups_.front(); }
  // A group by name ("Music") or by path from the master ("Master/SFX/Spell"); nullptr when none.
  AudioMixerGroup* FindGroup(std::string_view nameOrPath) const;
  const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

  // Exposed parameters: volumes in dB, cut-offs in Hz. False (and a warning once) for a name
  // the mixer does not expose.
  bool SetFloat(std::string_view parameter, float value);
  bool GetFloat(std::string_view parameter, float& value) const;
  // Back to the asset's value.
  bool ClearFloat(std::string_view parameter);
  void ResetToDefaults();

 private:
  friend class Audio;
  struct Exposed {
    std::string name;
    AudioMixerGroup* group;
    MixerParameterTarget target;
    float defaultValue;
  };
  const Exposed* FindExposed(std::string_view parameter) const;
  void Build(const AudioMixerData& data);

  std::string name_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // parents before children
  std::vector<AudioMixerData::Group> defaults_;
  std::vector<Exposed> exposed_;
  mutable std::vector<std::string> warned_;
};

}  // namespace engine

EMBER_ENUM_NAMES(engine::MixerParameterTarget, {engine::MixerParameterTarget::Volume, "Volume"},
                 {engine::MixerParameterTarget::LowpassCutoff, "LowpassCutoff"})
