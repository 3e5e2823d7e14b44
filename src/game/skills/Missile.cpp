/*
 * Gives missiles two optional behaviours, damage that grows in flight and a spiral around the
 * player. Setup caches both flags and the player, so it must run before the step functions.
 */
#include "game/skills/Missile.h"

#include <cmath>

#include "engine/math/Vector2.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/missile/MissileTalent.h"

void Missile::Setup() {
  acceleration = MissileTalent::Acceleration;
  astronomer = SetBonusMissile::AstronomerSetBonus();
  player = PlayerStaticData::Player();
  if (astronomer && player) {
    const engine::Vector2 d = NewMath::RandomDirectionNormalized(1.0f);
    transform().SetPosition(player->position() + engine::Vector3(d.x, d.y, 0.0f));
  }
}

bool Missile::Astronomer(float speed) {
  if (!astronomer) return false;
  const engine::Vector3 center = player ? player->position() : engine::Vector3{};
  const engine::Vector3 p = transform().position();
  engine::Vector2 d{p.x - center.x, p.y - center.y};
  if (d.x == 0.0f && d.y == 0.0f) d = {0.0f, 1.0f};
  const float c = std::cos(kAstronomerTurn), s = std::sin(kAstronomerTurn);
  // The outward direction turned by 75 degrees: mostly sideways, but cos 75 = 0.26 of each step
  // still leads away, which widens the circle into a spiral.
  engine::Vector2 dir{d.x * c - d.y * s, d.x * s + d.y * c};
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  dir = len < 0.00001f ? engine::Vector2{} : engine::Vector2{dir.x / len, dir.y / len};
  const float step = speed * TimeManager::IN_GAME_DELTA_TIME();
  transform().SetPosition(p + engine::Vector3(dir.x * step, dir.y * step, 0.0f));
  // Straight up is 90 degrees from atan2 and becomes rotation 0.
  transform().SetRotation(std::atan2(dir.y, dir.x) * 180.0f / 3.14159265f - 90.0f);
  return true;
}

void Missile::Acceleration(float speed) {
  // At speed 10, two seconds add 2 x 10 x 0.05 = 1, doubling the damage factor.
  if (acceleration) accelerationMod += TimeManager::IN_GAME_DELTA_TIME() * speed * kAccelerationRate;
}

void Missile::OnEnable() {
  Spell::OnEnable();
  accelerationMod = 1.0f;
}
