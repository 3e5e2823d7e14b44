#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/skills/Orbital.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
}  // namespace engine
class ThunderStormBase;

// One storm cloud of the Thunderstorm: each enemy it touches takes a hit and a storm strike
// at its feet; after its strikes are spent it hides and ignores every contact for its
// caster's interval, then comes back charged.
class Thunderstorm final : public Orbital {
 public:
  engine::Ref<ThunderStormBase> tBase;
  engine::Ref<engine::GameObject> sprite;  // the cloud's picture; hidden while recharging
  engine::Ref<engine::Animator> ar;
  std::string finalAniamtion;              // controller of the final look
  engine::Ref<engine::GameObject> trail, finalTrail;
  bool recharging = false;
  int numberOfStrikes = 0;  // left in this charge
  bool final = false;

  // Turns its picture by a random whole number of degrees, so no two clouds look alike.
  void Create() override;
  void Init(ThunderStormBase& caster, bool finalLook);
  void SetFinal();
  // The strike at the enemy, then the hit events.
  void OnHit(SpellHitData& hit) override;
  void UpdateParticles(float) override {}

  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  engine::Routine Renew();
};
