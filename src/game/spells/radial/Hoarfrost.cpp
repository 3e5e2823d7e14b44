/*
 * Keeps a list of the colliders inside the patch and strikes them in a timed loop. The trigger
 * callbacks fill and empty `inRange`, Pulses reads it at each pulse, and OnHitAfter adds the
 * chill.
 */
#include "game/spells/radial/Hoarfrost.h"

#include "engine/physics/Collider2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/radial/HoarfrostBase.h"

void Hoarfrost::Init(float dmg, float rate, float s, int chill, bool isFinal, int pulses, HoarfrostBase* caster) {
  damage = dmg;
  // Kept unscaled, because each growth step computes the scale anew from it.
  baseScale = transform().localScale();
  transform().SetLocalScale(baseScale * s);
  size = s;
  chillAmount = chill;
  final = isFinal;
  amount = pulses;
  tickRateMod = rate;
  hBase = caster;
  if (ar) {
    ar->SetSpeed(tickRateMod);
    if (final) ar->SetController(finalAnimation);
  }
  StartCoroutine(Pulses());
}

engine::Routine Hoarfrost::Pulses() {
  engine::Ref<Hoarfrost> self(this);
  for (int i = 0; i < amount; ++i) {
    // Half the gap lies before the hit and half after it: at a rate of 1.5 each wait is 0.2
    // seconds.
    co_await TimeManager::WaitForInGameSeconds(kHalfPulse / tickRateMod);
    if (!self) co_return;
    // The patch can outlive its caster; it then pulses on without sound.
    if (HoarfrostBase* caster = hBase.get()) caster->Sound();
    ExtentionMethods::LoopThrough(inRange, [this](engine::Collider2D& c) {
      engine::GameObject& body = c.gameObject();
      if (!Bless(body, size)) Hit(body, damage, true);
    });
    if (final) {
      // Grows after the hit and by a fixed step: a patch of size 2 pulses at 2, 2.25 and 2.5.
      size += kFinalGrowth;
      transform().SetLocalScale(baseScale * size);
    }
    co_await TimeManager::WaitForInGameSeconds(kHalfPulse / tickRateMod);
    if (!self) co_return;
  }
  Destroy();
}

void Hoarfrost::Destroy() { engine::Destroy(gameObject()); }

void Hoarfrost::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplyChill(hit.stats.get(), chillAmount);
  Radial::OnHitAfter(hit);
}

void Hoarfrost::OnTriggerEnter2D(engine::Collider2D* other) { Enter(inRange, other, true); }
void Hoarfrost::OnTriggerExit2D(engine::Collider2D* other) { Exit(inRange, other); }
