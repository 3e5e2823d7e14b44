/*
 * The boss's immunity is tied to its list of minions: Awake raises the shield, Start spawns the
 * minions, and each death callback shortens the list until the last one lifts immunity and pose
 * together. The boss's own fire runs on a separate timer in Update and does not look at the
 * shield. Each minion runs its own component, which turns to the player, aims and fires on a
 * random timer. Both kinds of shooter go through the same Shoot helper.
 */
#include "game/enemies/bosses/small/SwirlBoss.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyState.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/enemies/attacks/EnemyArrow.h"
#include "game/enemies/attacks/EnemyProjectiles.h"
#include "game/enemies/bosses/BossStats.h"
#include "game/enemies/bosses/patterns/BossParts.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/player/PlayerStaticData.h"

namespace {

constexpr std::string_view kShieldedId = "Shielded";

// The turn is in degrees. An invalid prefab fires nothing, so callers need not test for it.
void Shoot(const engine::Prefab& arrow, engine::Vector3 at, float turn, float damage, float speed) {
  if (!arrow.valid()) return;
  engine::GameObject& shot = engine::Instantiate(arrow, at, turn);
  if (auto* e = shot.GetComponent<EnemyArrow>()) e->Init(damage, speed);
}

}  // namespace

void SwirlBoss::Awake() {
  stats = GetComponent<BossStats>();
  // Raised already in Awake, before any minion exists, so that no hit gets through between arrival
  // and the spawning in Start.
  if (BossStats* s = stats.get()) s->immune = true;
  const BossStatsData* kind = stats ? dynamic_cast<const BossStatsData*>(stats->data) : nullptr;
  if (kind) {
    arrow = EnemyProjectiles::Arrow(kind->enemyTemplate.behaviour.projectile);
    minion = kind->pattern.minion.get();
  }
  shieldTakeDamage = BossParts::Sound(gameObject(), "ShieldHit");
  shieldShatter = BossParts::Sound(gameObject(), "ShieldShatter");
}

void SwirlBoss::Start() {
  if (stats && stats->components) state = stats->components->state.get();
  // OnMinonDead leaves this state by the same id, so the two calls must keep using one constant.
  if (state) state->EnterState(EnemyState::State::Special1, kShieldedId);
  SpawnMinions();
}

void SwirlBoss::SpawnMinions() {
  if (!minion || !stats) {
    // Nothing could ever lift the shield.
    if (stats) stats->immune = false;
    return;
  }
  const float v = BossSpawner::LevelIndex < 2 ? kSide : 10.0f;
  // The boss's own health factor, so the minions grow with its place in the run.
  const float f = stats->MaxHealthMods();
  const engine::Vector3 offsets[4] = {{kSide, v, 0}, {-kSide, v, 0}, {kSide, -v, 0}, {-kSide, -v, 0}};
  // The callback is kept on the minion's side and may be called after the boss is gone; through
  // the Ref it then finds null and does nothing, where a captured raw pointer would dangle.
  engine::Ref<SwirlBoss> self(this);
  for (const engine::Vector3& off : offsets) {
    engine::GameObject& go = engine::Instantiate(minion->Template(), transform().position() + off);
    auto* m = go.GetComponent<EnemyStats>();
    // An object without EnemyStats has no death callback to report through, so it stays out of the
    // list and cannot hold the shield up for ever.
    if (!m) continue;
    m->OnSetActive([self](const EnemyStatsData& data, EnemyStats& e, bool removed) {
      if (SwirlBoss* boss = self.get()) boss->OnMinonDead(data, e, removed);
    });
    // The factor is set before health is filled, so that the maximum read on the next line can
    // take it into account.
    m->maxHealthMod = f;
    m->health = m->GetMaxHealth();
    if (off.x > 0.0f) {
      const engine::Vector3 s = go.transform().localScale();
      go.transform().SetLocalScale({-s.x, s.y, s.z});
    }
    minions.emplace_back(m);
  }
  if (minions.empty()) stats->immune = false;
}

void SwirlBoss::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // The timer starts at 0, so the first cross comes with the first update. It is set anew rather
  // than added to, so a long frame yields one cross, not several.
  timer = kShotEvery;
  // At a time scale of 1, second 3 gives 3 * 40 = 120 degrees and arrows at 120, 210, 300 and 390;
  // the next cross, half a second later, is 20 degrees further on.
  const float b = std::fmod(engine::Time::time() * kTurnSpeed * TimeManager::IN_GAME_TIME_SCALE(), 360.0f);
  const float d = stats ? stats->GetDamage() : 0.0f;
  for (int i = 0; i < 4; ++i) Shoot(arrow, transform().position(), b + 90.0f * static_cast<float>(i), d, kArrowSpeed);
}

void SwirlBoss::OnMinonDead(const EnemyStatsData&, EnemyStats& minion, bool removed) {
  if (removed) {
    // The display counts it out like a kill.
    minion.health = 0.0f;
    minion.UpdateHealth();
  }
  // Entries whose minion has already vanished go too, or they would keep the shield up. With four
  // minions the first three deaths play the hit sound and the fourth, which empties the list, the
  // shatter.
  std::erase_if(minions, [&minion](const engine::Ref<EnemyStats>& m) { return !m || m.get() == &minion; });
  engine::Destroy(minion.gameObject());
  if (!minions.empty()) {
    BossParts::Play(shieldTakeDamage);
    return;
  }
  BossParts::Play(shieldShatter);
  if (stats) {
    stats->immune = false;
    if (state) state->ExitState(kShieldedId);
  }
}

// --- minion ---------------------------------------------------------------------------------

void SwirlMinion::Awake() {
  stats = GetComponent<EnemyStats>();
  if (stats && stats->data) arrow = EnemyProjectiles::Arrow(stats->data->enemyTemplate.behaviour.projectile);
}

void SwirlMinion::Start() {
  player = PlayerStaticData::Player();
  timer = engine::Random::Range(kMinPause, kMaxPause);
  startScale = transform().localScale().x;
  Face();
}

void SwirlMinion::Face() {
  const engine::Transform* p = player.get();
  if (!p) return;
  const engine::Vector3 s = transform().localScale();
  const bool rightOfPlayer = transform().position().x > p->position().x;
  transform().SetLocalScale({rightOfPlayer ? -startScale : startScale, s.y, 0.0f});
}

void SwirlMinion::Update() {
  timer -= TimeManager::IN_GAME_DELTA_TIME();
  if (timer > 0.0f) return;
  // Restarted before the player is looked up, so without a player the minion waits out another
  // whole pause instead of trying every frame.
  timer = engine::Random::Range(kMinPause, kMaxPause);
  const engine::Transform* p = player.get();
  if (!p) return;
  Face();
  const engine::Vector3 from = transform().position() - p->position();
  // The vector runs from the player to the minion, and the added 90 degrees turn that angle into
  // the arrow's rotation: with the player straight to the left, a is 0 and the arrow is turned by
  // 90.
  const float a = std::atan2(from.y, from.x) * engine::Mathf::Rad2Deg;
  Shoot(arrow, transform().position(), a + 90.0f, stats ? stats->GetDamage() : 0.0f, kArrowSpeed);
}
