#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"

// The burning crater a meteor leaves: once a second it sets every enemy inside burning, while
// its glow pulses; after its duration it fades in one second. A normal crater then goes; a
// final one keeps its image on the ground for the rest of the run, burns no more, and clears
// the scenery (trees, rocks) within 10 x its horizontal scale, at once and again after every
// move of the ground chunks, which keep it in their list. Times are in-game seconds.
class MeteorCrater final : public engine::Component {
 public:
  static constexpr float kClearRadius = 10.0f;
  static constexpr float kFinalScale = 0.25f;  // of a final meteor's size
  static constexpr float kTick = 1.0f;
  static constexpr float kPulseRate = 0.5f;   // glow alpha per in-game second
  static constexpr float kFade = 1.0f;

  bool final = false;  // set on the final template
  float patchTimer = 0.0f;
  engine::Ref<engine::SpriteRenderer> sr;
  engine::Ref<engine::SpriteRenderer> glowSr;
  engine::Ref<engine::SpriteRenderer> auraGlowSr;
  engine::Ref<engine::Collider2D> col;
  int levelDetailLayerMask = 0;  // set on the template
  std::vector<engine::Ref<engine::Collider2D>> inRange;
  int burnAmount = 0;
  bool inActive = false;

  void Init(float size, float duration, int burnAmount, int number);
  void RemoveWorldDetails();

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  engine::Routine Remove(float duration);
  void SetGlow(float alpha);

  bool pulsing_ = false;
  float glow_ = 1.0f;
  float glowStep_ = -kPulseRate;
};
