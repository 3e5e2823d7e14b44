#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixer;
}

// Owns the engine's time scale during a run: screens and effects place requests under text
// keys, and the time scale is the product of all of them. A request is released by setting
// it to 1; keys stay. At a product of 0 the spell and enemy sound groups are muted.
class TimeScaleManager final : public engine::Component {
 public:
  static constexpr float kMuted = -80.0f;  // dB

  static inline engine::Ref<TimeScaleManager> inst;

  // Open requests by key, in key order (so the product is the same on every run).
  std::map<std::string, float> timeScales;
  engine::AudioMixer* mixer = nullptr;
  float spellVolume = 0.0f;  // dB: the normal levels, read from the mixer at creation
  float enemyVolume = 0.0f;

  // Sets the key's request and applies the product. Does nothing without a manager.
  static void SetTimeScale(float timeScale, const std::string& identifer);
  // The product of the open requests (1 with none, or without a manager).
  static float Product();

  // Starts with no requests and the engine's time scale at 1, so a run never inherits a
  // pause of the scene before it.
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateTimeScale();
};
