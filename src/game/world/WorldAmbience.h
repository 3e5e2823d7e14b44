#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
struct Prefab;
}  // namespace engine

// The world map's ambience player. It survives the scene loads after the map, so the map's
// ambience (or the tutorial's, for a brand-new player) plays on while a run loads; the base
// camp and the end of a run remove it. One at a time: a second copy destroys itself.
class WorldAmbience : public engine::Component {
 public:
  static constexpr const char* kWorldClip = "World/Ambience";
  static constexpr const char* kTutorialClip = "World/TutorialAmbience";

  static inline engine::Ref<WorldAmbience> inst;

  const engine::AudioClip* worldAmbience = nullptr;
  const engine::AudioClip* tutorial = nullptr;
  engine::Ref<engine::AudioSource> source;

  // The ambience object as the map and the base tutorial make it: its looping source on the
  // sound-effects group and both clips.
  static const engine::Prefab& Template();

  // Each plays on the one source, replacing what plays; nothing without a player.
  static void StartAmbience();
  static void StartAmbience(const engine::AudioClip* clip);
  static void StartTutorialAmbience();
  // Destroys the ambience object (at the end of the frame) when one exists.
  static void DestroyAmbience();

  void Awake() override;
  void OnDestroy() override;
};
