#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"
#include "game/skills/Spell.h"
#include "game/skills/SpellBase.h"

namespace engine {
class Collider2D;
}
class EnemyStats;

// The hit-object base of the radial family: short-lived objects that strike an area. They
// share how a body in the area is treated: a blessed soul is never damaged, it is only told
// (the cultist set bonus may explode it); a body tagged "Enemy" that has health takes a hit
// record through DealDamage; anything else is left alone.
class Radial : public Spell {
 public:
  static constexpr const char* kEnemyTag = "Enemy";
  static constexpr const char* kSoulTag = "BlessedSoul";

  // A soul gets BlessedSoul::Cultist with `size`; true when the body was one.
  static bool Bless(engine::GameObject& body, float size);
  // A hit of `damage` on an enemy with health (the critical roll happens here); false for
  // anything else. True when the hit killed.
  bool Hit(engine::GameObject& enemy, float damage, bool knockback, bool makeSound = true);
  // The enemy's health component, or null for a body without one.
  static EnemyStats* StatsOf(engine::GameObject& body);

  // A contact list ("inRange"): an entering body joins when tagged "Enemy" (or, with
  // `souls`, "BlessedSoul"); a leaving one goes.
  static void Enter(std::vector<engine::Ref<engine::Collider2D>>& inRange, engine::Collider2D* other, bool souls);
  static void Exit(std::vector<engine::Ref<engine::Collider2D>>& inRange, engine::Collider2D* other);

  // One frame for a fade or fall that counts its own time; while the game is paused (time
  // scale below 0.1) it waits for the pause to end, then a frame more.
  static engine::Routine NextPlayingFrame();
};

// The caster base of the radial family. Each cast (the Spawner routine) is one Spawn; the
// ragnarök talent may follow it with a chain of small casts and the Doomsayer set bonus with
// one repeat. The cast timer (in-game seconds) runs in Update: at 0 or below it is set to the
// interval and a cast starts, so the first comes on the first frame.
class RadialBase : public SpellBase {
 public:
  static constexpr float ragnarokChance = 0.25f;
  static constexpr float ragnarokSize = 0.4f;  // size factor of everything a small cast places
  static constexpr float kRepeatDelay = 0.2f;
  static constexpr float kDoomsayerDelay = 0.5f;
  static constexpr float kRetry = 1.0f;  // in-game seconds to the next try after a cast without target

  float timer = 0.0f;  // in-game seconds until the next cast

  // One cast; `ragnarok` marks a small one of the chain.
  virtual void Spawn(bool ragnarok) = 0;

  // The size factor of a cast.
  static float SizeFactor(bool ragnarok) { return ragnarok ? ragnarokSize : 1.0f; }

  // One cast, then the chain, and the Doomsayer's repeat 0.5 s later (which starts no chain).
  engine::Routine Spawner();
  // After 0.2 s one more small cast with chance 0.25 while the talent is on, until a draw fails.
  engine::Routine Ragnarok();

  void Update() override;

 protected:
  // A hit object of type T from the template at `at`, turned `rotation` degrees, carrying this
  // caster's skill data from its first enabling on (so its enable event names the skill).
  // Throws std::logic_error when the template makes no T.
  template <typename T>
  T& Place(engine::Vector3 at, float rotation = 0.0f) {
    engine::GameObject& go = engine::Instantiate(spellTemplate, at, rotation);
    T* object = go.GetComponent<T>();
    if (!object) {
      engine::Destroy(go);
      throw std::logic_error("the template '" + spellTemplate.name + "' makes no hit object of its spell");
    }
    go.SetActive(false);
    object->skillData = skillData;
    go.SetActive(true);
    return *object;
  }
};
