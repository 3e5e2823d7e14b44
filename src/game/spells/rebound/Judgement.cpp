/*
 * Flies a blade out, turns it towards the player and fades it away, hitting enemies it touches.
 * Update moves it every frame and picks the next phase once rangeTimer reaches range; the
 * coroutines TurningSpeed and StartDestroy then play that phase over several frames. They share
 * turningSpeedMod, goingBack and rangeTimer with Update, while inTurn and fading_ keep Update from
 * starting a phase twice.
 */
#include "game/spells/rebound/Judgement.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/KeepParticleAfterDestroy.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/rebound/JudgementBase.h"
#include "game/spells/rebound/ReboundMotion.h"

void Judgement::Init(float dmg, float spd, float seconds, float sz, int turns, bool isFinal, JudgementBase& caster) {
  damage = dmg;
  speed = spd;
  range = seconds;
  size = sz;
  maxAmount = turns;
  final = isFinal;
  jBase = &caster;
  player = PlayerStaticData::Player();
  if (final) {
    if (ar && !finalAnimation.empty()) ar->SetController(std::string_view(finalAnimation));
    if (ps) ps->gameObject().SetActive(false);
    if (finalPs) finalPs->gameObject().SetActive(true);
    if (sr) sr->SetSprite(finalSprite);
  }
  UpdateSize();
}

engine::ParticleSystem* Judgement::ActiveTrail() const { return final ? finalPs.get() : ps.get(); }

void Judgement::RotateToPlayer() {
  // AngleTo counts from +x but the blade flies along its up axis, hence the 90 degrees: for a
  // player straight above, 90 - 90 = 0 leaves it pointing up.
  if (player) transform().SetRotation(ReboundMotion::AngleTo(transform().position(), player->position()) - 90.0f);
}

void Judgement::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  ReboundMotion::Spin(child.get(), kSpin * dt, ActiveTrail());
  ReboundMotion::MoveUp(transform(), speed * turningSpeedMod * dt);
  if (goingBack) {
    RotateToPlayer();
    // From here it flies on straight, through the player and past.
    if (player && (player->position() - transform().position()).magnitude() < kPassDistance) goingBack = false;
  } else {
    // The clock stands still while homing, so the way back to the player costs no flight time.
    rangeTimer += dt;
  }
  if (inTurn || fading_ || rangeTimer < range) return;
  // With maxAmount 1 the first expiry gives 1 == 0 + 1 and turns; the second finds both at 1 and
  // fades. With maxAmount 0 the first expiry fades at once.
  if (maxAmount == currentAmount + 1) {
    StartCoroutine(TurningSpeed());
  } else if (maxAmount == currentAmount) {
    fading_ = true;
    if (engine::ParticleSystem* trail = ActiveTrail()) trail->gameObject().AddComponent<KeepParticleAfterDestroy>().Init(*trail);
    StartCoroutine(StartDestroy());
  }
}

engine::Routine Judgement::TurningSpeed() {
  engine::Ref<Judgement> self(this);
  inTurn = true;
  float t = 0.0f;
  while (t < 1.0f) {
    turningSpeedMod = 1.0f - t;
    t += kTurnRate * TimeManager::IN_GAME_DELTA_TIME();
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  // Starting below zero doubles the last leg: with range 2 the clock runs from -2 to 2, which is 4
  // seconds.
  rangeTimer = -range;
  goingBack = true;
  SetReturning();
  ++currentAmount;
  t = 0.0f;
  while (t < 1.0f) {
    turningSpeedMod = t;
    t += kTurnRate * TimeManager::IN_GAME_DELTA_TIME();
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  // Held until the speed-up is over, so no fade can begin during the turn.
  inTurn = false;
}

engine::Routine Judgement::StartDestroy() {
  engine::Ref<Judgement> self(this);
  engine::SpriteRenderer* image = sr.get();
  engine::SpriteRenderer* glow = nullptr;
  // The search starts at the parent, so it does not pick the image itself.
  if (image && image->transform().parent()) glow = image->transform().parent()->gameObject().GetComponentInParent<engine::SpriteRenderer>();
  const float startAlpha = image ? image->color().a : 1.0f;
  float t = 1.0f;
  while (t > 0.0f) {
    if (glow) {
      engine::Color c = glow->color();
      c.a = t;
      glow->SetColor(c);
    }
    if (image) {
      engine::Color c = image->color();
      // Scaled by the starting alpha so a translucent image does not flash brighter: 0.8 at t =
      // 0.5 becomes 0.4.
      c.a = startAlpha * t;
      image->SetColor(c);
    }
    t -= kFadeRate * TimeManager::IN_GAME_DELTA_TIME();
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  engine::Destroy(gameObject());
}

void Judgement::OnHit(SpellHitData& hit) {
  // The blessing goes on before the base class handles the hit.
  ExtentionMethods::ApplyBlessing(hit.stats.get());
  Rebound::OnHit(hit);
}

void Judgement::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, true, true);
  DealDamage(&hit);
}
