#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/run/standins/SpellHitData.h"

// Stand-in for the hero's spells until the spell system exists, so that a run's enemies
// take hits and die: three casts on the player, each on its own in-game timer, asking the
// registry as spells do (the closest enemy, a random one in range, the three closest) and
// hitting what lies within reach through the enemies' damage intake. Their damage grows a
// little with every level. Granted by the first spell choice.
class StartSpellStandIn final : public engine::Component {
 public:
  struct Cast {
    float interval;  // in-game seconds
    float damage;
    float reach;     // world units from the player
    float timer;
  };
  static constexpr float kPerLevel = 0.2f;  // damage growth per level after the first

  SkillData skill;
  Cast closest{0.45f, 6.0f, 7.0f, 0.0f};
  Cast random{1.1f, 9.0f, 8.0f, 0.3f};
  Cast chain{1.4f, 5.0f, 6.0f, 0.6f};
  int hits = 0;

  void Update() override;

 private:
  bool Due(Cast& cast);
  void Hit(engine::GameObject& enemy, const Cast& cast);
  float DamageOf(const Cast& cast) const;

  std::vector<engine::Ref<engine::GameObject>> targets_;
};
