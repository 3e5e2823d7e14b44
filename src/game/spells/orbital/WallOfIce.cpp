/*
 * A beam stores its length in its own scale: UpdateSize writes it from the caster's range and
 * size, and GetDamage reads it back to find where the falloff ends. A contact computes damage by
 * distance, deals it, and OnHitAfter then adds the caster's chill.
 */
#include "game/spells/orbital/WallOfIce.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/orbital/Blizzard.h"
#include "game/spells/orbital/WallOfIceBase.h"

void WallOfIce::Init(WallOfIceBase& caster, bool finalLook) {
  // Must come before UpdateSize, which returns at once without a caster.
  wBase = &caster;
  UpdateSize(caster.Size());
  if (finalLook) SetFinal();
}

void WallOfIce::SetFinal() {
  if (ps) ps->gameObject().SetActive(false);
  if (finalPs) finalPs->gameObject().SetActive(true);
  if (ar) ar->SetController(finalAnimation);
}

void WallOfIce::UpdateSize(float size) {
  WallOfIceBase* caster = wBase.get();
  if (!caster) return;
  EnsureCreated();
  try {
    const float range = caster->Range();
    // Range stretches only the length. With a base of 1 by 1, size 1.2 and range 2 the beam is
    // scaled 1.2 by 2.4, while the frost cloud gets 3 by 1.5 whatever the size.
    transform().SetLocalScale({baseSize.x * size, baseSize.y * range * size, 0.0f});
    blizzard->transform().SetLocalScale({range * kCloudScale, kCloudScale, 0.0f});
    UpdateParticles(size);
  } catch (const std::exception&) {
    throw std::runtime_error("Base: " + caster->gameObject().name() +
                             ", blizzard: " + (blizzard ? blizzard->gameObject().name() : std::string("null")));
  }
}

void WallOfIce::UpdateParticles(float) {
  WallOfIceBase* caster = wBase.get();
  if (!caster) return;
  // Follows the range alone, not the size passed in. Both particle sets are scaled, so the final
  // one already fits when SetFinal turns it on.
  const float s = kParticleScale * caster->Range();
  for (engine::Transform* t : {ps.get(), finalPs.get()}) {
    if (t) t->SetLocalScale({s, s, s});
  }
}

float WallOfIce::GetDamage(EnemyStats& enemy) {
  WallOfIceBase* caster = wBase.get();
  if (!caster) return 0.0f;
  const float d = caster->Damage(&enemy);
  const engine::Vector3 from = transform().position();
  const engine::Vector3 at = enemy.transform().position();
  const float distance = engine::Vector2{at.x - from.x, at.y - from.y}.magnitude();
  // A beam no longer than the near reach has no falloff: everything on it is near.
  const float reach = transform().localScale().y * kLengthPerScale;
  float f = 1.0f;
  if (reach > kNear) {
    // At scale 1 the reach is 6.5. An enemy 4 units away gives x = 2.5 / 5 = 0.5, so f = 0.5 and
    // the hit does exactly the caster's damage.
    const float x = (distance - kNear) / (reach - kNear);
    f = x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f);
  }
  return d * 0.5f + d * f;
}

void WallOfIce::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(RunLayers::EnemyTag)) return;
  auto* stats = other->GetComponent<EnemyStats>();
  SpellHitData hit(stats ? GetDamage(*stats) : 0.0f, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
}

void WallOfIce::OnHitAfter(SpellHitData& hit) {
  if (WallOfIceBase* caster = wBase.get()) {
    ExtentionMethods::ApplyChill(hit.stats.get(), caster->chillAmount + caster->extraChill);
  }
  Spell::OnHitAfter(hit);
}
