/*
 * Awake builds a child trigger whose small component passes contacts on to the boss, where they
 * change nothing but spawnTime. Start chooses a side, moves the boss there and launches the
 * endless Columns loop, which calls Column and then waits spawnTime. The sign in dir ties it
 * together: it sets the boss's side, its facing, where columns appear and which way they march, so
 * it must be settled before the loop starts.
 */
#include "game/enemies/bosses/zone/GuardianBoss.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/bosses/BossStatsData.h"
#include "game/enemies/bosses/hazards/BossHazards.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"

namespace {

constexpr int kSingleArena = 4;

// Tells the guardian about its own trigger only: its body hears the contacts of its other
// colliders too.
class GuardianRange final : public engine::Component {
 public:
  engine::Ref<GuardianBoss> boss;
  void OnTriggerEnter2D(engine::Collider2D*) override {
    if (GuardianBoss* b = boss.get()) b->OnRangeEnter();
  }
  void OnTriggerExit2D(engine::Collider2D*) override {
    if (GuardianBoss* b = boss.get()) b->OnRangeExit();
  }
};

}  // namespace

void GuardianBoss::Awake() {
  minion = engine::Prefabs::Find(BossHazards::kGuardianMinion);
  chunkLayer = RunLayers::ChunkLayerMask;
  // Used as it stands when the boss has no BossStatsData.
  float radius = BossPatternData{}.triggerRadius;
  const auto* stats = GetComponent<EnemyStats>();
  if (const auto* d = stats ? dynamic_cast<const BossStatsData*>(stats->data) : nullptr) radius = d->pattern.triggerRadius;
  engine::GameObject& range = engine::GameObject::Create("GuardianRange", &transform());
  range.SetLayer(RunLayers::EnemyRange);
  auto& trigger = range.AddComponent<engine::CircleCollider2D>();
  // In world units whatever the boss's size.
  const float scale = std::fabs(transform().lossyScale().x);
  // The parent's scale multiplies the collider's radius, so it is divided out first: a radius of
  // 10 on a boss of scale 2 becomes 5 here and 10 in the world. A scale near zero counts as 1 to
  // avoid dividing by it.
  trigger.SetRadius(radius / (scale > 1e-5f ? scale : 1.0f));
  trigger.SetIsTrigger(true);
  range.AddComponent<GuardianRange>().boss = this;
}

// A wait already running keeps its length; the new time applies from the next column on.
void GuardianBoss::OnRangeEnter() { spawnTime = kPressedTime; }
void GuardianBoss::OnRangeExit() { spawnTime = kCalmTime; }

void GuardianBoss::Start() {
  startPos = engine::Vector2(transform().position());
  if (BossSpawner::LevelIndex >= 2) amount = 24;
  // This level also passes the test above, so the single arena has 24 slots as well as the longer
  // jump.
  if (BossSpawner::LevelIndex == kSingleArena) {
    tpRange = 30.0f;
    inside = true;
  }
  const engine::Transform* player = PlayerStaticData::Player();
  const engine::Vector2 p = player ? engine::Vector2(player->position()) : startPos;
  const float d1 = (p - engine::Vector2{startPos.x + tpRange, startPos.y}).magnitude();
  const float d2 = (p - engine::Vector2{startPos.x - tpRange / 2.0f, startPos.y}).magnitude();
  dir = d1 > d2 ? -1 : 1;
  const engine::Vector3 s = transform().localScale();
  transform().SetLocalScale({s.x * static_cast<float>(dir), s.y, 0.0f});
  // The boss stands on the side its minions come from: with dir 1 and tpRange 20 it is 20 left of
  // its arrival point, and the columns start 45 left of it and march right past the boss.
  transform().SetPosition({startPos.x - tpRange * static_cast<float>(dir), startPos.y, 0.0f});
  StartCoroutine(Columns());
}

engine::Routine GuardianBoss::Columns() {
  for (;;) {
    Column();
    co_await TimeManager::WaitForInGameSeconds(spawnTime);
  }
}

void GuardianBoss::Column() {
  // Minions end themselves once across; the list keeps only those still marching.
  std::erase_if(minions, [](const engine::Ref<GuardianBossMinion>& m) { return !m; });
  if (!minion) return;
  // Keeps the gap centres away from the ends, 3 slots for 38 and 2 for 24, so that a gap of three
  // fits inside the column.
  const int m = amount / 10;
  const int g1 = engine::Random::Range(m, amount - m);
  const int g2 = engine::Random::Range(m, amount - m);
  const float x = startPos.x - kColumnBehind * static_cast<float>(dir);
  for (int i = 0; i < amount; ++i) {
    // The two gaps are drawn independently and may overlap: of 38 slots, 32 are left when they lie
    // apart and 35 when they coincide.
    if (std::abs(i - g1) <= 1 || std::abs(i - g2) <= 1) continue;
    // 0.65 is half of kSlot, which centres the column on the arrival height: 38 slots reach from
    // -24.7 to 23.4. Changing kSlot alone would shift the column off centre.
    const engine::Vector2 at{x, startPos.y + kSlot * static_cast<float>(i) - 0.65f * static_cast<float>(amount)};
    if (!inside && engine::Physics2D::OverlapPoint(at, chunkLayer)) continue;
    engine::GameObject& go = engine::Instantiate(*minion, {at.x, at.y, 0.0f});
    if (auto* soldier = go.GetComponent<GuardianBossMinion>()) {
      minions.emplace_back(soldier);
      soldier->Init(dir, inside);
    }
  }
}
