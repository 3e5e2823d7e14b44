/*
 * Builds the rider's prefab and runs one charge from Init to its end. Init turns speed and picture
 * to the chosen side, and FixedUpdate sets the velocity and adds up the distance. Reaching the
 * limit deactivates the rider, which leads through OnDisable to the summon talent's death step.
 */
#include "game/skills/setbonus/Cavalry.h"

#include <cmath>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/SpellTemplateParts.h"
#include "game/spells/summon/SummonTalent.h"

namespace {

constexpr float kRadius = 0.45f;

// A missing or failing asset is logged and gives null, so the rider is still built, only without
// skill data.
const SkillData* RiderSkill() {
  try {
    if (const auto* data = engine::Resources::Load<SkillData>(Cavalry::kSkillData)) return data;
    engine::Debug::LogError("cavalry: no skill data '" + std::string(Cavalry::kSkillData) + "'");
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("cavalry: ") + e.what());
  }
  return nullptr;
}

void BuildCavalry(engine::GameObject& go) {
  SpellTemplateParts::Body(go, kRadius);
  auto& rider = go.AddComponent<Cavalry>();
  rider.sr = &SpellTemplateParts::Picture(go, "Spells/Cavalry_0");
  SpellTemplateParts::Animate(go, "Spells/Cavalry");
  rider.skillData = RiderSkill();
}

}  // namespace

void Cavalry::Register() { engine::Prefabs::Register({std::string(kPrefab), BuildCavalry}); }

void Cavalry::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void Cavalry::Init(float dmg, float size, int dir) {
  damage = dmg;
  transform().SetLocalScale({static_cast<float>(dir) * size, size, 0.0f});
  // Multiplies the speed it finds, so Init must run once per copy: a second call with dir -1 would
  // turn the rider back.
  speed *= static_cast<float>(dir);
}

void Cavalry::FixedUpdate() {
  // Worked out anew in each step to follow the game's time scale; at scale 0 the rider stands
  // still and covers no distance.
  const float v = speed * TimeManager::IN_GAME_TIME_SCALE();
  if (engine::Rigidbody2D* body = rb.get()) body->SetVelocity({v, 0.0f});
  // At scale 1 and a step of 0.02 seconds this adds 12 * 0.02 = 0.24 units, so the ride takes
  // about 125 steps.
  ridden += std::fabs(v) * engine::Time::fixedDeltaTime();
  if (ridden < kRide) return;
  // Off first: no more contacts in this step, and the death step runs now, not at the
  // destruction's end of frame.
  gameObject().SetActive(false);
  engine::Destroy(gameObject());
}

void Cavalry::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  SpellHitData hit(damage, other->gameObject(), skillData, transform(), true, true);
  DealDamage(&hit);
}

void Cavalry::OnDisable() {
  Summon::OnDisable();
  // A scene being torn down has no field left to blast.
  const engine::Scene* scene = gameObject().scene();
  if (!scene || !scene->isLoaded()) return;
  // Passed as variables for the call's sake; nothing here reads them afterwards.
  int left = 0;
  float health = 0.0f;
  SummonTalent::OnDeath(left, *this, health, 0.0f, damage);
}
