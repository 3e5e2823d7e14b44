#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/skills/Orbital.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine
class HammerBase;

// One hammer of the Hammer spell: it spins as it circles, hits every enemy that comes into
// its reach (each entry is one hit, knocking back) and grows in and shrinks away with its
// caster's on-off cycle; a shrunk hammer has no reach.
class Hammer final : public Orbital {
 public:
  static constexpr float kSpin = 400.0f;     // degrees per in-game second
  static constexpr float kGrowRate = 2.0f;   // a grow or shrink takes 0.5 in-game seconds

  engine::Ref<engine::SpriteRenderer> sr;      // set on the template
  engine::Ref<engine::Collider2D> col;         // set on the template
  engine::Ref<engine::SpriteRenderer> shadow;  // set on the template; shown with the hammer
  std::string finalSprite;                     // the final form's look
  engine::Ref<HammerBase> hBase;

  // Sizes it to the caster; a final hammer grows in mirrored, one made in the off phase
  // starts hidden.
  void Init(HammerBase& caster, bool active, bool final);
  // The final look on hammer and shadow (orientation kept), then it grows in again.
  void SetFinal();
  // Grows in (true) or shrinks away (false), ending a grow or shrink under way.
  void SetActive(bool isActive);
  void UpdateParticles(float) override {}

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine Grow();
  engine::Routine Shrink();
  void Show(bool on);
  engine::Coroutine resize_;
};
