#pragma once
#include <functional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "game/skills/Spell.h"

class EnemyStats;

// The falling arrow of the suppresive-fire talent: called in from 30 units above a target,
// it homes on it for 1.5 in-game seconds (paused with the run) and hits it on landing. When
// the target is gone by then (dead, or taken again by its pool as a new enemy) it misses,
// lies on the ground for a second and goes back. Pooled by the physical talent.
class SuppresiveFire final : public Spell {
 public:
  using OnDestroy = std::function<void(SuppresiveFire&)>;

  static constexpr std::string_view kPrefab = "Spells/Suppresive Fire";
  static constexpr std::string_view kSkillData = "Skills/Data/Suppresive Fire Hit";
  static constexpr float kHeight = 30.0f;
  static constexpr int kOffsetMin = -20;  // x offset of the start, -20 to 19
  static constexpr int kOffsetMax = 20;   // exclusive
  static constexpr float kFlightTime = 1.5f;
  static constexpr float kLieTime = 1.0f;  // in-game seconds a miss stays on the ground
  static constexpr float kPaused = 0.1f;   // time scale below which the flight waits

  engine::Ref<engine::SpriteRenderer> sr;
  OnDestroy onDestroy;

  void Init(engine::GameObject& enemy, float damage, OnDestroy onDestroy);
  static void Register();

 private:
  engine::Routine Flight(float flightTime, engine::Ref<engine::GameObject> enemy, float damage);
  // The same life of the target that the arrow was called on.
  bool StillThere(const engine::Ref<engine::GameObject>& enemy) const;
  void Return();

  engine::Ref<EnemyStats> target_;
  int life_ = 0;  // the target's activation count at the call
};
