#pragma once
#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/run/clock/TimeManager.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
}

// What the summon casters and units share: where a unit may stand, the holder their units
// live under, and the small bar over a unit.
namespace SummonPlacement {

inline constexpr int kTries = 5;

// No obstacle of the ground chunks covers the point.
bool IsFree(engine::Vector3 point);
// Up to five tries at `around` + (x, y), each uniform in [-reach, reach]; the first free one
// in `point`. False (and `point` untouched) when all five fall on obstacles.
bool FindFreePoint(engine::Vector3 around, float reach, engine::Vector3& point);
// A caster's holder of its units, made once under the player's pool root (at the scene's root
// when there is none).
engine::Transform& Holder(engine::Ref<engine::Transform>& holder, const char* name);

// One unit of a capped caster from its template at `at` under the caster's holder, carrying
// the caster's skill unless the template set its own, and counted in its summons. Throws
// std::logic_error naming the template when it makes no `Unit` (`what` names one).
template <typename Unit, typename Caster>
Unit& Make(Caster& caster, engine::Vector3 at, engine::Ref<engine::Transform>& holder, const char* holderName,
           const char* what) {
  engine::GameObject& go = engine::Instantiate(caster.spellTemplate, at, 0.0f, &Holder(holder, holderName));
  auto* unit = go.template GetComponent<Unit>();
  if (!unit) {
    engine::Destroy(go);
    throw std::logic_error("the template '" + caster.spellTemplate.name + "' makes no " + what);
  }
  if (!unit->skillData) unit->skillData = caster.skillData;
  caster.summons.emplace_back(unit);
  return *unit;
}

// One frame of a capped caster's cycle: while fewer units live than the count it read last,
// its cooldown runs; true when it ran out, the count read again and the cooldown restarted, and
// a unit is due.
template <typename Caster>
bool Due(Caster& caster) {
  // A unit taken away without dying (its scene going) must not hold its place for ever.
  std::erase_if(caster.summons, [](const auto& s) { return !s; });
  if (static_cast<int>(caster.summons.size()) >= caster.newAmount) return false;
  caster.timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (caster.timer > 0.0f) return false;
  caster.newAmount = caster.GetAmount();
  caster.timer = caster.GetCooldown();
  return true;
}

}  // namespace SummonPlacement

// The bar over a unit: its width follows a fraction of its full width.
namespace UnitBar {

inline constexpr float kWidth = 3.08f;
inline constexpr float kHeight = 0.42f;
inline constexpr float kScale = 0.25f;  // of the holder: the bar is 0.77 world units wide

void Show(engine::SpriteRenderer* bar, float fraction);
// A holder mirrored with its unit would read backwards: turn it round again.
void KeepReadable(engine::Transform* holder);

}  // namespace UnitBar

// How the walking units (knights, storms) find and reach their enemies.
namespace UnitMotion {

inline constexpr float kMinMove = 0.00001f;

// The target exists and is active.
bool Alive(const engine::Ref<engine::Transform>& target);
// The closest enemy to `from` becomes the target (none when there is none).
void TakeClosest(engine::Ref<engine::Transform>& target, engine::Vector3 from);
// A live target stays; else the closest enemy.
void KeepTarget(engine::Ref<engine::Transform>& target, engine::Vector3 from);
// One physics step: while walking, the body goes along `direction` at `speed` (in-game time
// scale applied) and the unit's look (its first child) faces the way it goes; else it stands.
// True while walking.
bool Walk(engine::Transform& unit, engine::Rigidbody2D* rb, bool walking, engine::Vector2 direction, float speed);

}  // namespace UnitMotion
