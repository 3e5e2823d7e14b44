/*
 * Flies a boulder in a straight line and strikes enemies as they enter its trigger, while Life
 * times its protection and its end. TrebuchetSorter works apart from that, switching the sprite's
 * layer by what overlaps its own trigger.
 */
#include "game/spells/radial/Trebuchet.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/SpellHitData.h"

void Trebuchet::Init(engine::Vector2 d, float dmg, float spd, float s, float stun, bool final, bool small) {
  // The small animation needs both flags; a small boulder that is not final keeps the template's
  // controller.
  if (final && ar) ar->SetController(small ? smallAnimation : finalAnimation);
  if (small && col) {
    col->SetRadius(kSmallRadius);
    col->SetOffset({0.0f, kSmallOffsetY});
  }
  dir = {d.x, d.y, 0.0f};
  damage = dmg;
  speed = spd;
  // Set before Life starts, since Life is what clears it.
  spawnProtection = true;
  stunDuration = stun;
  transform().SetLocalScale(transform().localScale() * s);
  size = s;
  StartCoroutine(Life());
}

engine::Routine Trebuchet::Life() {
  engine::Ref<Trebuchet> self(this);
  co_await TimeManager::WaitForInGameSeconds(kProtection);
  if (!self) co_return;
  spawnProtection = false;
  // The first wait counts towards the lifetime: 1 second and then 9 make the 10.
  co_await TimeManager::WaitForInGameSeconds(kLife - kProtection);
  if (self) engine::Destroy(gameObject());
}

void Trebuchet::Update() { transform().Translate(dir * speed * TimeManager::IN_GAME_DELTA_TIME()); }

void Trebuchet::Destroy() {
  // A request during the protection is dropped, not postponed.
  if (!spawnProtection) engine::Destroy(gameObject());
}

void Trebuchet::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::GameObject& body = other->gameObject();
  if (!Bless(body, size)) Hit(body, damage, true);
}

void Trebuchet::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplyStun(hit.stats.get(), stunDuration, hit.Damage());
  Radial::OnHitAfter(hit);
}

void TrebuchetSorter::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  collisions.emplace(other);
  if (sr) sr->SetSortingLayerName(kGround);
}

void TrebuchetSorter::OnTriggerExit2D(engine::Collider2D* other) {
  // Dead references are swept out along with the leaving collider; one left in the set would keep
  // it from becoming empty and hold the boulder on the ground layer.
  std::erase_if(collisions, [other](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == other; });
  if (collisions.empty() && sr) sr->SetSortingLayerName(kUnits);
}
