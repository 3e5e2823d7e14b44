/*
 * Helpers that summon casters and their units share, without state of their own: callers pass in
 * the refs and transforms to be read or changed. Placement looks for ground free of obstacles and
 * makes the holder for units, the bar helpers size and turn the bar, and the motion helpers pick a
 * target and set a body's velocity. KeepTarget builds on Alive and TakeClosest, so a target is
 * replaced only once it is gone or inactive.
 */
#include "game/spells/summon/SummonUnits.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"

namespace SummonPlacement {

bool IsFree(engine::Vector3 point) {
  return engine::Physics2D::OverlapPoint(engine::Vector2(point), PlayerStaticData::ChunkLayerMask()) == nullptr;
}

bool FindFreePoint(engine::Vector3 around, float reach, engine::Vector3& point) {
  for (int i = 0; i < kTries; ++i) {
    // The offsets fill a square, not a circle: with a reach of 2 a corner lies about 2.83 away.
    const float x = engine::Random::Range(-reach, reach);
    const float y = engine::Random::Range(-reach, reach);
    const engine::Vector3 p{around.x + x, around.y + y, around.z};
    if (!IsFree(p)) continue;
    point = p;
    return true;
  }
  return false;
}

engine::Transform& Holder(engine::Ref<engine::Transform>& holder, const char* name) {
  if (!holder) holder = &engine::GameObject::Create(name, PlayerStaticData::Pools()).transform();
  return *holder;
}

}  // namespace SummonPlacement

namespace UnitBar {

void Show(engine::SpriteRenderer* bar, float fraction) {
  // A fraction of 0.5 gives a width of 1.54; values outside 0 to 1 are clamped, so the bar never
  // overruns its back.
  if (bar) bar->SetSize({std::clamp(fraction, 0.0f, 1.0f) * kWidth, kHeight});
}

void KeepReadable(engine::Transform* holder) {
  // The world scale is tested but the local one is flipped, so a second call changes nothing until
  // the unit turns again.
  if (!holder || holder->lossyScale().x >= 0.0f) return;
  engine::Vector3 s = holder->localScale();
  s.x = -s.x;
  holder->SetLocalScale(s);
}

}  // namespace UnitBar

namespace UnitMotion {

bool Alive(const engine::Ref<engine::Transform>& target) { return target && target->gameObject().activeInHierarchy(); }

void TakeClosest(engine::Ref<engine::Transform>& target, engine::Vector3 from) {
  engine::Ref<engine::GameObject> closest;
  if (GlobalEntitiesManager::GetClosestEnemy(closest, from) && closest) {
    target = &closest->transform();
  } else {
    target.reset();
  }
}

void KeepTarget(engine::Ref<engine::Transform>& target, engine::Vector3 from) {
  if (!Alive(target)) TakeClosest(target, from);
}

bool Walk(engine::Transform& unit, engine::Rigidbody2D* rb, bool walking, engine::Vector2 direction, float speed) {
  if (!rb) return false;
  if (!walking) {
    rb->SetVelocity({0.0f, 0.0f});
    return false;
  }
  const float length = direction.magnitude();
  // A direction of (3, 4) at speed 2 and time scale 1 gives (1.2, 1.6). One too short to normalise
  // gives zero velocity instead of a division by zero.
  const engine::Vector2 dir = length > kMinMove ? direction * (1.0f / length) : engine::Vector2{};
  const engine::Vector2 v = dir * (speed * TimeManager::IN_GAME_TIME_SCALE());
  rb->SetVelocity(v);
  // Straight up or down keeps the last facing.
  if (unit.childCount() > 0 && v.x != 0.0f) {
    engine::Transform& look = *unit.GetChild(0);
    engine::Vector3 s = look.localScale();
    s.x = v.x < 0.0f ? -1.0f : 1.0f;
    look.SetLocalScale(s);
  }
  return true;
}

}  // namespace UnitMotion
