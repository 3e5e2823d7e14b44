/*
 * Covers a strike and the sparks it can release. LightningBolt does its damage at the start of
 * Explosion, calls SpawnFinal if it is a final one, and spends the rest of the coroutine fading.
 * LightningboltFinal moves in Update, hits on trigger contact and picks its next course in
 * OnHitAfter, while Life limits its time.
 */
#include "game/spells/radial/LightningBolt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/setbonus/SetBonusElements.h"

namespace {

float RandomDegrees() { return static_cast<float>(engine::Random::Range(0, 360)); }

}  // namespace

void LightningBolt::Init(float dmg, float s, bool isFinal) {
  if (isFinal) {
    if (finalPs) finalPs->gameObject().SetActive(true);
    if (ps) ps->gameObject().SetActive(false);
  }
  const std::vector<std::string>& pictures = isFinal ? finalSprites : sprites;
  if (sr && !pictures.empty()) sr->SetSprite(ExtentionMethods::GetRandom(pictures));
  damage = dmg;
  // The particle objects are children: they grow with the strike.
  transform().SetLocalScale(transform().localScale() * s);
  size = s;
  final = isFinal;
  // Started last, because Explosion reads damage, size, `final` and the scaled transform.
  StartCoroutine(Explosion());
}

float LightningBolt::GetDamage(EnemyStats* enemy) const {
  return enemy ? damage * SetBonusStorm::FireStormStormDamageMod(enemy) : damage;
}

engine::Routine LightningBolt::Explosion() {
  engine::Ref<LightningBolt> self(this);
  const engine::Vector3 at = transform().position();
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapCircleAll({at.x, at.y}, kRadius * size, PlayerStaticData::BlessedSoulMask())) {
    // An earlier hit in this loop may have deactivated the body.
    if (!c || !c->gameObject().activeInHierarchy()) continue;
    engine::GameObject& body = c->gameObject();
    // A body that Bless accepts is not hit. For the others the damage is worked out against their
    // own stats.
    if (!Bless(body, size)) Hit(body, GetDamage(StatsOf(body)), true);
  }
  if (final) SpawnFinal();
  // Alpha follows the time left: at 0.375 of 0.75 seconds, half of 255 is 127.5, which floors to
  // 127 and gives about 0.498. Time passes in in-game seconds, so a stopped clock holds the
  // picture.
  for (float t = kFade; t > 0.0f;) {
    // Whole steps of 1/255, as a colour byte would hold it.
    const float alpha = std::floor(std::clamp(t / kFade, 0.0f, 1.0f) * 255.0f) / 255.0f;
    if (sr) sr->SetColor(engine::Color(1.0f, 1.0f, 1.0f, alpha));
    t -= TimeManager::IN_GAME_DELTA_TIME();
    co_await NextPlayingFrame();
    // The strike may be destroyed between frames, so this must come before the loop touches a
    // member again.
    if (!self) co_return;
  }
  Destroy();
}

void LightningBolt::SpawnFinal() {
  if (!finalPrefab.valid()) return;
  const engine::Vector3 at = transform().position();
  for (int i = 0; i < kSparks; ++i) {
    engine::GameObject& go = engine::Instantiate(finalPrefab, at, RandomDegrees());
    // Called without an enemy, so the sparks carry the plain damage and no set bonus factor.
    if (auto* spark = go.GetComponent<LightningboltFinal>()) spark->Init(GetDamage(), skillData);
  }
}

void LightningBolt::Destroy() { engine::Destroy(gameObject()); }

// --- the spark ------------------------------------------------------------------------------

void LightningboltFinal::Init(float dmg, const SkillData* data) {
  skillData = data;
  damage = dmg;
  StartCoroutine(Life());
}

engine::Routine LightningboltFinal::Life() {
  engine::Ref<LightningboltFinal> self(this);
  co_await TimeManager::WaitForInGameSeconds(kLife);
  // The spark may have used up its bounces long before this wait ends.
  if (self) Destroy();
}

void LightningboltFinal::Destroy() { engine::Destroy(gameObject()); }

void LightningboltFinal::Update() {
  // The course is simply the way the object's up axis points, so OnHitAfter steers by setting the
  // rotation alone.
  transform().Translate(transform().up() * (kSpeed * TimeManager::IN_GAME_DELTA_TIME()));
}

void LightningboltFinal::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->gameObject().CompareTag(kEnemyTag)) return;
  Hit(other->gameObject(), damage, true);
  // Tested after Hit because OnHitAfter lowers the count: it starts at 5 and reaches 0 with the
  // fifth counted hit.
  if (bounces <= 0) Destroy();
}

void LightningboltFinal::OnHitAfter(SpellHitData& hit) {
  // Recorded before the search below; otherwise the enemy just hit would be the closest and the
  // spark would turn back to it.
  if (engine::GameObject* enemy = hit.enemy.get()) enemiesHit.emplace_back(enemy);
  --bounces;
  const engine::Vector3 at = transform().position();
  engine::Ref<engine::GameObject> next;
  if (GlobalEntitiesManager::GetClosestEnemy(next, at, &enemiesHit) && next) {
    const engine::Vector3 to = next->transform().position();
    // The angle points from the target back to the spark, and the 90 degrees turn the up axis onto
    // the target. For a target straight to the right, atan2 gives 180 and the sum 270, which
    // points up to the right side.
    transform().SetRotation(std::atan2(at.y - to.y, at.x - to.x) * engine::Mathf::Rad2Deg + 90.0f);
  } else {
    // With no unhit enemy left to aim at, the spark flies off in a random direction.
    transform().SetRotation(RandomDegrees());
  }
  Radial::OnHitAfter(hit);
}
