#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The world map's ambience player. It survives the scene loads after the map, so the map's
// ambience plays on while a run loads; the base camp and the end of a run remove it. Its
// clips come with the world map.
class WorldAmbience : public engine::Component {
 public:
  static inline engine::Ref<WorldAmbience> inst;

  // Destroys the ambience object (at the end of the frame) when one exists.
  static void DestroyAmbience();

  void Awake() override;
  void OnDestroy() override;
};
