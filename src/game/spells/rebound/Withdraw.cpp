/*
 * Takes one blade through three states: flying out, lying in the ground and flying back. Update
 * flies it out until its range is used up and calls Ground; the caster's Return starts the way
 * back, which ends in Destroy when the blade touches the player. `inGround` and `returning` hold
 * the state, and a blade that is returning never lands again.
 */
#include "game/spells/rebound/Withdraw.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/KeepParticleAfterDestroy.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/rebound/ReboundMotion.h"
#include "game/spells/rebound/WithdrawBase.h"

void Withdraw::Init(float dmg, float spd, float sz, float seconds, WithdrawBase& caster, bool secondHalf, bool isFinal) {
  damage = dmg;
  speed = spd;
  range = seconds;
  wBase = &caster;
  final = isFinal;
  player = PlayerStaticData::Player();
  size = sz;
  UpdateSize();
  if (final) {
    if (ps) ps->gameObject().SetActive(false);
    if (finalPs) finalPs->gameObject().SetActive(true);
    if (sr) sr->SetSprite(finalSprite);
    if (shadow) shadow->SetSprite(finalSprite);
  }
  // Both this and the flight image have to be set before Ground: it stops the chosen trail and
  // replaces the image that Return later restores.
  particle = final ? finalPs : ps;
  baseSprite = sr ? sr->spriteName() : std::string();
  if (secondHalf) Ground();
}

void Withdraw::Update() {
  if (inGround) return;
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  if (final && spriteTransform) spriteTransform->Rotate(kFinalSpin * dt);
  if (particle && spriteTransform) particle->main.startRotation = spriteTransform->rotation();
  if (returning) {
    if (!player) return;
    // Aimed anew each frame, because the player keeps moving.
    transform().SetRotation(ReboundMotion::AngleTo(transform().position(), player->position()) + 90.0f);
    ReboundMotion::MoveTowards(transform(), player->position(), speed * dt);
    return;
  }
  ReboundMotion::MoveUp(transform(), speed * dt);
  rangeTimer += dt;
  if (rangeTimer < range) return;
  // Reached once per thrown blade. A companion starts in the ground and a recalled blade leaves
  // Update earlier, so a companion never creates another one.
  if (WithdrawBase* caster = wBase.get()) caster->Final(transform().position());
  Ground();
}

void Withdraw::Ground() {
  if (particle) particle->emission.rateOverTime = 0.0f;
  const std::vector<std::string>& look = final ? finalGroundSprites : groundSprites;
  // With no ground images the blade keeps its flight image.
  if (sr && !look.empty()) sr->SetSprite(ExtentionMethods::GetRandom(look));
  transform().SetRotation(0.0f);
  inGround = true;
  if (shadow) shadow->gameObject().SetActive(false);
}

bool Withdraw::Return() {
  // Also keeps the factors below from applying twice: damage 10 becomes 30 and speed 8 becomes 20,
  // once.
  if (!inGround) return false;
  if (sr) sr->SetSprite(baseSprite);
  if (particle) particle->emission.rateOverTime = kRecallTrail;
  // Set directly: the way back of a withdraw is no whiplash return.
  returning = true;
  damage *= kRecallDamage;
  speed *= kRecallSpeed;
  inGround = false;
  if (shadow) shadow->gameObject().SetActive(true);
  return true;
}

void Withdraw::OnTriggerEnter2D(engine::Collider2D* other) {
  // Contacts that still arrive after Destroy deal no damage.
  if (gone_ || !other) return;
  engine::GameObject& body = other->gameObject();
  if (returning && body.CompareTag(RunLayers::PlayerTag)) {
    Destroy();
  } else if (body.CompareTag(RunLayers::EnemyTag)) {
    SpellHitData hit(damage, body, skillData, true, true);
    DealDamage(&hit);
  }
}

void Withdraw::OnHitAfter(SpellHitData& hit) {
  // The caster may be gone while its blade still hits; the hit then leaves no mark.
  if (WithdrawBase* caster = wBase.get()) caster->ApplyDamageAmp(hit.stats.get());
  Rebound::OnHitAfter(hit);
}

void Withdraw::Destroy() {
  if (gone_) return;
  gone_ = true;
  // The trail gets its keeper before the blade is destroyed, so that its particles can outlast the
  // blade. `gone_` makes a second call do nothing.
  if (engine::ParticleSystem* trail = particle.get()) trail->gameObject().AddComponent<KeepParticleAfterDestroy>().Init(*trail);
  engine::Destroy(gameObject());
}
