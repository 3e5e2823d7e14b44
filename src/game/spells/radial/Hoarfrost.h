#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Animator.h"
#include "engine/routine/Routine.h"
#include "game/skills/Radial.h"

class HoarfrostBase;

// One frost patch: it pulses `amount` times, 0.6 / tickRateMod in-game seconds apart (the
// first after half that), hitting and chilling what stands in it, then goes. A final patch
// grows by a quarter of its size with each pulse.
class Hoarfrost final : public Radial {
 public:
  static constexpr float kHalfPulse = 0.3f;  // in-game seconds, before the rate factor
  static constexpr float kFinalGrowth = 0.25f;

  engine::Ref<engine::Animator> ar;
  std::string finalAnimation;  // animator controller of the final form
  float damage = 0.0f;
  float size = 1.0f;
  int chillAmount = 0;
  engine::Vector3 baseScale{1.0f, 1.0f, 1.0f};
  int amount = 0;
  float tickRateMod = 1.0f;
  bool final = false;
  std::vector<engine::Ref<engine::Collider2D>> inRange;
  engine::Ref<HoarfrostBase> hBase;

  void Init(float damage, float tickRateMod, float size, int chillAmount, bool final, int amount, HoarfrostBase* hBase);
  void Destroy();

  void OnHitAfter(SpellHitData& hit) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;
  void OnTriggerExit2D(engine::Collider2D* other) override;

 private:
  engine::Routine Pulses();
};
