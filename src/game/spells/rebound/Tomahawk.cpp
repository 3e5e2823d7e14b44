/*
 * Flies one thrown axe, lands it and hands it back through the `pickUp` callback. Init has to come
 * before the first Update: with the default range of 0 the axe would land at once. Update moves
 * the axe until its flight time is used up and calls Ground; from then on it only lies there until
 * it is taken back. The aura keeps its own list of enemies and hits them through the axe's
 * DealDamage, so contact and aura damage take the same path.
 */
#include "game/spells/rebound/Tomahawk.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/SpellShadow.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/rebound/ReboundMotion.h"

namespace {
engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }
}  // namespace

void Tomahawk::Init(float dmg, float spd, float sz, float seconds, Callback onPickUp, bool withAura,
                    std::function<void()> landed, int variant) {
  index = variant;
  damage = dmg;
  speed = spd;
  range = seconds;
  size = sz;
  // Before the aura is known: its trail first follows the size at a later resize.
  UpdateSize();
  player = PlayerStaticData::Player();
  pickUp = std::move(onPickUp);
  onGround = std::move(landed);
  aoe = withAura;
  if (aoeGO) aoeGO->SetActive(aoe);
  const std::string& look = Variant(baseSprites);
  if (ps) ps->looks.sprite = look;
  if (sr) sr->SetSprite(look);
  if (shadow) shadow->SetSprite(look);
  // Read while the trail still has its unscaled size, because UpdateSize multiplies this base and
  // not the current scale. Repeated resizes therefore don't compound: a base of 2 at a factor of
  // 1.5 gives 3 each time.
  if (aoe && aoeTrail) aoeBaseSize = Flat(aoeTrail->localScale());
}

const std::string& Tomahawk::Variant(const std::vector<std::string>& sprites) const {
  static const std::string none;
  // An index outside the list gives the empty string, which is static so that the returned
  // reference stays valid.
  return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(index)] : none;
}

void Tomahawk::UpdateSize() {
  Rebound::UpdateSize();
  if (aoe && aoeTrail) {
    const float factor = sizeMod * size;
    aoeTrail->SetLocalScale({aoeBaseSize.x * factor, aoeBaseSize.y * factor, 1.0f});
  }
}

void Tomahawk::Update() {
  if (inGround) return;
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  ReboundMotion::MoveUp(transform(), speed * dt);
  rangeTimer += dt;
  if (rangeTimer >= range) {
    Ground();
    return;
  }
  const float own = transform().rotation();
  // The image turns with the side the axe flies to: a heading of 90 gives 1 and a mirrored image,
  // 270 gives -1, and exactly 0 or 180 also gives -1.
  rotationDir = own > 0.0f && own < 180.0f ? 1 : -1;
  const bool mirrored = rotationDir == 1;
  if (sr) sr->SetFlipX(mirrored);
  if (shadow) shadow->SetFlipX(mirrored);
  if (ps) ps->looks.flipX = mirrored;
  ReboundMotion::Spin(sprite.get(), kSpin * dt * static_cast<float>(rotationDir), ps.get());
}

void Tomahawk::Ground() {
  const std::string& look = Variant(groundSprites);
  if (sr) sr->SetSprite(look);
  if (shadow) shadow->SetSprite(look);
  if (sprite) sprite->SetRotation(0.0f);
  // The flag and the `onGround` call belong together: the caster counts the axe here and uncounts
  // it at pick-up only if the flag is set.
  inGround = true;
  if (onGround) onGround();
  if (ps) {
    ps->gameObject().SetActive(false);
    ps->emission.rateOverTime = 0.0f;
  }
  if (aoe && aoeGO) aoeGO->SetActive(true);
  if (shadowScript) shadowScript->SetOnGround();
}

void Tomahawk::DealDamage(float mod, engine::GameObject& target) {
  SpellHitData hit(damage * mod, target, skillData, true, true);
  Rebound::DealDamage(&hit);
}

void Tomahawk::Destroy() {
  // The object isn't destroyed here. The callback does that, which keeps the caster's lists and
  // hand count in step.
  if (pickUp) pickUp(*this);
}

void Tomahawk::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other) return;
  engine::GameObject& body = other->gameObject();
  if (body.CompareTag(RunLayers::PlayerTag)) {
    // An axe in flight ignores the player, so it can't be picked up before it has landed.
    if (!inGround) return;
    if (pickUp) pickUp(*this);
    const std::string& look = Variant(baseSprites);
    if (sr) sr->SetSprite(look);
    if (ps) ps->emission.rateOverTime = kTrailRate;
    if (shadowScript) shadowScript->RemoveFromGround();
  } else if (body.CompareTag(RunLayers::EnemyTag)) {
    DealDamage(1.0f, body);
  }
}

void TomahawkAoE::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // The timer starts at 0, so the first tick comes at once. An enemy that enters between ticks
  // waits for the next one.
  timer = kTick;
  Tomahawk* axe = tomahawk.get();
  if (!axe) return;
  ExtentionMethods::LoopThrough(enemiesInRange, [axe](engine::Collider2D& c) { axe->DealDamage(kMod, c.gameObject()); });
}

void TomahawkAoE::OnTriggerEnter2D(engine::Collider2D* other) {
  if (other && other->gameObject().CompareTag(RunLayers::EnemyTag)) enemiesInRange.emplace_back(other);
}

void TomahawkAoE::OnTriggerExit2D(engine::Collider2D* other) {
  // Entries whose collider no longer exists are dropped along with the one that leaves.
  std::erase_if(enemiesInRange, [other](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == other; });
}
