/*
 * Runs a meteor from its fall to its impact. Init stores the cast's values and starts Fall, which
 * moves the body and patch frame by frame, then calls Explode and leaves the crater. Meanwhile the
 * trigger callbacks keep inRange current, and Explode works on whatever that list holds at the
 * moment of impact.
 */
#include "game/spells/radial/Meteor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/spells/radial/MeteorBase.h"
#include "game/spells/radial/MeteorCrater.h"

void Meteor::Init(float dmg, float s, float dur, int burn, float spd, engine::Vector2 startPos, float angle,
                  MeteorBase* caster, bool isFinal, int n) {
  engine::Transform& t = transform();
  // Children are found by position, so the template must keep the body first and the patch second;
  // a missing one is skipped later.
  if (t.childCount() > 0) meteor = t.GetChild(0);
  if (t.childCount() > 1) patch = t.GetChild(1);
  sr = patch ? patch->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
  if (meteor) {
    meteor->SetPosition({startPos.x, startPos.y, 0.0f});
    meteor->SetRotation(angle);
  }
  t.SetLocalScale({s, s, s});
  damage = dmg;
  size = s;
  duration = dur;
  burnAmount = burn;
  speed = spd;
  mBase = caster;
  final = isFinal;
  number = n;
  // Comes last, since Fall reads the speed and the body's position set above.
  StartCoroutine(Fall());
}

engine::Routine Meteor::Fall() {
  engine::Ref<Meteor> self(this);
  const engine::Vector3 offset = meteor ? meteor->localPosition() : engine::Vector3{};
  const engine::Vector3 patchScale = patch ? patch->localScale() : engine::Vector3{1, 1, 1};
  for (float t = 0.0f; t < kFall;) {
    const float k = t / kFall;
    if (meteor) meteor->SetLocalPosition(engine::Vector3::Lerp(offset, {}, k));
    if (sr) {
      // Whole steps of 1/255, as a colour byte would hold it.
      const float alpha = std::floor(std::clamp(k, 0.0f, 1.0f) * kPatchAlpha * 255.0f) / 255.0f;
      // At k 0.33 the product is 52.8, floored to 52, so alpha is 52/255.
      sr->SetColor(engine::Color(14.0f / 255.0f, 17.0f / 255.0f, 41.0f / 255.0f, alpha));
    }
    if (patch) patch->SetLocalScale(engine::Vector3::Lerp(patchScale * kPatchStartScale, patchScale, k));
    // At speed 2 one in-game second adds 2 units and ends the fall; speed must be above zero for
    // the loop to finish.
    t += TimeManager::IN_GAME_DELTA_TIME() * speed;
    co_await NextPlayingFrame();
    // The meteor may have been destroyed during the wait, and its members must not be touched
    // then.
    if (!self) co_return;
  }
  Explode();
  const engine::Vector3 at = transform().position();
  SetBonusRadial::BiologistSpawn(this, at);
  const engine::Prefab& left = final ? craterFinal : crater;
  if (left.valid()) {
    engine::GameObject& go = engine::Instantiate(left, at);
    if (MeteorCrater* c = go.GetComponent<MeteorCrater>()) c->Init(size, duration, burnAmount, number);
  }
  if (meteor) engine::Destroy(meteor->gameObject());
  if (shadow) engine::Destroy(*shadow);
  // The root outlives the body because the explosion is its child and would vanish with it.
  co_await TimeManager::WaitForInGameSeconds(kLinger);
  if (self) Destroy();
}

void Meteor::Explode() {
  if (explosion) {
    explosion->gameObject().SetActive(true);
    if (final) explosion->SetSpeed(kFinalAnimationSpeed);
  }
  if (final) FlashBang();
  // The caster may be gone by the time the meteor lands.
  if (MeteorBase* caster = mBase.get()) caster->ExplosionSound();
  ExtentionMethods::LoopThrough(inRange, [this](engine::Collider2D& c) {
    engine::GameObject& body = c.gameObject();
    // A body for which Bless returns true takes no hit here.
    if (!Bless(body, size)) Hit(body, GetDamage(StatsOf(body)), true);
  });
}

void Meteor::FlashBang() {
  engine::Image* flash = BossHealthbar::FlashBang();
  if (!flash) return;
  // Every final impact flashes afresh, however recently the last one began.
  engine::Tweens::Kill(*flash);
  flash->color = flashBangColor;
  // The division turns in-game seconds into tween time: at a speed mod of 2 the fade takes 1
  // second.
  engine::Tweens::Fade(*flash, 0.0f, kFlashFade / TimeManager::IN_GAME_SPEED_MOD()).SetEase(engine::Ease::InQuad);
}

float Meteor::GetDamage(EnemyStats* enemy) const { return damage * SetBonusStorm::FireStormFireDamageMod(enemy); }

void Meteor::Destroy() { engine::Destroy(gameObject()); }

void Meteor::OnHit(SpellHitData& hit) {
  // A burnAmount of 2 becomes 6 stacks at impact.
  ExtentionMethods::ApplyBurn(hit.stats.get(), burnAmount * kImpactBurns);
  Radial::OnHit(hit);
}

void Meteor::OnTriggerEnter2D(engine::Collider2D* other) { Enter(inRange, other, true); }
void Meteor::OnTriggerExit2D(engine::Collider2D* other) { Exit(inRange, other); }
