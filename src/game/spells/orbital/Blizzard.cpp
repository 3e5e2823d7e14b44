/*
 * Ticks fixed damage and chill on the enemies that trigger events have put in its set. The damage
 * goes out through the common spell hit, and the chill is added in OnHitAfter. SetActive switches
 * the cloud and its set together, so a cloud shown again starts with nobody inside.
 */
#include "game/spells/orbital/Blizzard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/random/Random.h"
#include "engine/render/Animator.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/orbital/OrbitalTalent.h"

void Blizzard::Awake() {
  if (!ar) ar = GetComponent<engine::Animator>();
  if (engine::Animator* a = ar.get()) {
    a->Play("Base", -1, engine::Random::Range(0.0f, 1.0f));
    // Speeds differ by up to a tenth either way, so clouds that happen to start alike still drift
    // apart.
    a->SetSpeed(engine::Random::Range(0.9f, 1.1f));
  }
  skillData = OrbitalTalent::FrozenPlanetsData();
}

void Blizzard::SetActive(bool isActive) {
  disabled = !isActive;
  gameObject().SetActive(isActive);
  if (!isActive) enemiesInRange.Clear();
}

void Blizzard::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // Set afresh, not added to, so overshoot is dropped and a long frame gives one tick at most:
  // 0.02 left minus a 0.05 frame is -0.03, then 0.5 again.
  timer = kTick;
  ExtentionMethods::LoopThrough(enemiesInRange.items(), [this](engine::Collider2D& col) {
    SpellHitData hit(kDamage, col.gameObject(), skillData, false, true);
    DealDamage(&hit);
  });
}

void Blizzard::OnHitAfter(SpellHitData& hit) {
  ExtentionMethods::ApplyChill(hit.stats.get(), kChill);
  Spell::OnHitAfter(hit);
}

void Blizzard::OnTriggerEnter2D(engine::Collider2D* other) {
  if (disabled || !other || !other->CompareTag(RunLayers::EnemyTag)) return;
  enemiesInRange.Add(engine::Ref<engine::Collider2D>(other));
}

void Blizzard::OnTriggerExit2D(engine::Collider2D* other) {
  if (other && other->CompareTag(RunLayers::EnemyTag)) enemiesInRange.Remove(engine::Ref<engine::Collider2D>(other));
}
