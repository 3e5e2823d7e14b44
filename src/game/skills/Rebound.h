#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Prefab.h"
#include "game/skills/Spell.h"
#include "game/skills/SpellBase.h"

struct SpellUpgradeData;

// The hit-object base of the rebound family: flies out and comes back. The snowball talent
// grows it per hit and the whiplash talent strengthens its way back; both factors start at 1
// with every flight.
class Rebound : public Spell {
 public:
  engine::Ref<engine::Transform> trail;       // may be missing
  engine::Ref<engine::Transform> finalTrail;  // may be missing
  engine::Vector2 baseSize{1.0f, 1.0f};
  engine::Vector2 trailSize{1.0f, 1.0f};
  engine::Vector2 finalTrailSize{1.0f, 1.0f};
  float size = 1.0f;  // set by the spell
  float sizeMod = 1.0f;
  bool returning = false;
  float damageMod = 1.0f;

  // Records the object's and the trails' sizes; runs once, before the first resize.
  void Create();
  void OnHit(SpellHitData& data) override;
  float GetDamageMod() override { return damageMod; }
  // The object and each trail: size x sizeMod x its recorded size.
  virtual void UpdateSize();
  void SetReturning();

  void Start() override;
  void OnEnable() override;

 private:
  bool created_ = false;
};

// The caster base of the rebound family. Its members alternate a `dualWield` flag at each
// cast and pass it here: with the dual-wield talent every other cast reaches 1.5 times as far.
class ReboundBase : public SpellBase {
 public:
  // Tells the rebound set bonus that this spell gained a level.
  void AddLevel();
  // With dual wield a boomerang reaches 1.5 times as far and throws 1.5 times as often.
  float GetRange(bool boomerang);
  float GetAttackSpeed(bool boomerang);
  using SpellBase::GetAttackSpeed;
  using SpellBase::GetRange;

 protected:
  // Counts a cast timer down by the in-game frame; when it runs out it starts again at the
  // interval for `dualWield` (read before the cast toggles it) and the answer is true.
  bool CastDue(float& timer, bool dualWield);
  // Copies what every timed member reads alike: damage, travel speed, range and the cast
  // interval. False without stats.
  bool CopyFlightStats();
  // Upgrade step `index` of the stats, or null when they have none.
  const SpellUpgradeData* Step(int index) const;
  // A new hit object of type T from `prefab` at `at`, turned by `rotation` degrees, under
  // the player's pool root (or the scene's root without one), carrying `skill`. Rebound
  // templates are built asleep: it wakes here with its skill set, so its first enabling
  // already announces the skill. Throws std::logic_error when the template makes no T.
  template <typename T>
  T& Throw(const engine::Prefab& prefab, engine::Vector3 at, float rotation, const SkillData* skill) {
    engine::GameObject& go = MakeAsleep(prefab, at, rotation);
    T* object = go.GetComponent<T>();
    if (!object) NoHitObject(go);
    object->skillData = skill;
    go.SetActive(true);
    return *object;
  }
  template <typename T>
  T& Throw(engine::Vector3 at, float rotation) {
    return Throw<T>(spellTemplate, at, rotation, skillData);
  }

 private:
  static engine::GameObject& MakeAsleep(const engine::Prefab& prefab, engine::Vector3 at, float rotation);
  [[noreturn]] void NoHitObject(engine::GameObject& go) const;
};
