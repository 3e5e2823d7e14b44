#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "EnemyAiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyBehaviours.h"
#include "game/enemies/attacks/DangerIndicator.h"
#include "game/enemies/special/FallSpecialSamurai.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/spawner/Pools.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/run/waves/WaveManager.h"

namespace {

using enemy_testing::EnemyAiTest;

// The authored samurai on the player's field. The player takes every hit (no grace after
// one) and is barely hurt by it, so that long fights do not end the run.
class Enemies_FallSamurai : public EnemyAiTest {
 protected:
  void SetUp() override {
    EnemyAiTest::SetUp();
    EnemyBehaviours::Register();
    health->AddOnChangeHealthListener([this](float, bool healed) {
      if (!healed) ++hits;
    });
    hits = 0;
  }

  FallSpecialSamurai& Samurai(engine::Vector3 at, float damage = 0.01f) {
    EnemyStatsData& kind = Kind("Fall Samurai");
    kind.damage = damage;
    return *Spawn(kind, at).GetComponent<FallSpecialSamurai>();
  }
  // In-game seconds in short frames, so that the charge's short waits end on time.
  void Play(double seconds) {
    constexpr double kShort = 1.0 / 240.0;
    const int frames = static_cast<int>(seconds / TimeManager::IN_GAME_SPEED_MOD() / kShort + 0.5);
    for (int i = 0; i < frames; ++i) {
      health->invis = false;
      Step(1, kShort);
    }
  }
  // The range trigger starts a charge at the first physics step that finds the player in range.
  void UntilCharging(const FallSpecialSamurai& s) {
    for (int i = 0; i < 40 && !s.inCharge; ++i) Play(0.005);
    ASSERT_TRUE(s.inCharge);
  }
  static bool Holds(FallSpecialSamurai& s, const std::string& id) {
    const auto& ids = State(*s.stats).identifierList;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  static float Speed(const FallSpecialSamurai& s) { return s.rb->velocity().magnitude(); }
  // The walking speed, whatever the charge is doing.
  static float WalkSpeed(const FallSpecialSamurai& s) { return s.moveSpeed * s.stats->GetSpeed(); }
  static bool Warned(const FallSpecialSamurai& s) { return s.dangerExclamation->activeSelf(); }
  static bool RingShown(const FallSpecialSamurai& s) { return s.rangeIndicator->activeSelf(); }
  engine::Collider2D* PlayerCollider() const { return player->GetComponent<engine::Collider2D>(); }

  int hits = 0;
};

// Its template: the range trigger on the range layer with the ring drawn to its size on the
// ground, the hidden warning sign, and the dash trigger that meets nothing outside a dash.
TEST_F(Enemies_FallSamurai, TheTemplateCarriesItsTriggersMarkersAndLayers) {
  FallSpecialSamurai& s = Samurai({20, 0, 0});
  ASSERT_TRUE(s.rangeIndicator && s.dangerExclamation && s.triggerCol && s.playerCol);
  EXPECT_EQ(s.rangeIndicator->layer(), RunLayers::EnemyRange);
  const float radius = s.rangeIndicator->GetComponent<engine::CircleCollider2D>()->radius();
  EXPECT_FLOAT_EQ(radius, s.stats->data->enemyTemplate.behaviour.rangeRadius);
  const auto* ring = s.rangeIndicator->GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(ring, nullptr);
  EXPECT_NEAR(ring->transform().localScale().x, 2.0f * radius, 1e-4f);
  EXPECT_EQ(ring->sortingLayerName(), DangerIndicator::underName);
  EXPECT_FALSE(Warned(s));
  EXPECT_EQ(s.triggerCol->gameObject().layer(), RunLayers::EnemyRange);
  EXPECT_EQ(s.triggerCol->excludeLayers(), s.chargeLayer);
  EXPECT_EQ(s.playerCol->excludeLayers(), s.normalLayer);
  EXPECT_FLOAT_EQ(s.moveSpeed, s.stats->data->moveSpeed);
}

// The player standing in range: wind-up 1 s under the sign, aim 0.4 s with the ring hidden,
// dash 0.5 s at twelve times the walk through bodies, recovery 0.2 s, then walking again.
TEST_F(Enemies_FallSamurai, AChargeWindsUpAimsDashesAndRecoversOnTime) {
  FallSpecialSamurai& s = Samurai({3, 0, 0});
  UntilCharging(s);
  struct Phase {
    const char* name;
    double until;  // in-game seconds since the charge began
    const char* held;
    float speedMod;
    float speed;  // times the walking speed
    bool warned, ring, passThrough;
  } phases[] = {
      {"wind-up", 0.95, "Charge", 1.0f, 0.0f, true, true, false},
      {"aim", 1.35, "Charge", 12.0f, 0.0f, true, false, true},
      {"dash", 1.85, "Dash", 12.0f, 12.0f, false, false, true},
      {"recovery", 2.05, "Attack", 12.0f, 0.0f, false, false, true},
  };
  double at = 0.0;
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.name);
    Play(p.until - at);
    at = p.until;
    EXPECT_TRUE(s.inCharge);
    EXPECT_TRUE(Holds(s, p.held));
    EXPECT_FLOAT_EQ(s.moveSpeedMod, p.speedMod);
    EXPECT_NEAR(Speed(s), p.speed * WalkSpeed(s), 1e-2f);
    EXPECT_EQ(Warned(s), p.warned);
    EXPECT_EQ(RingShown(s), p.ring);
    EXPECT_EQ(s.playerCol->excludeLayers(), p.passThrough ? s.chargeLayer : s.normalLayer);
  }
  EXPECT_EQ(State(*s.stats).currentState, EnemyState::State::Attacking);
  Play(0.1);
  EXPECT_FALSE(s.inCharge);
  EXPECT_FLOAT_EQ(s.moveSpeedMod, 1.0f);
  EXPECT_FALSE(Holds(s, "Charge") || Holds(s, "Dash") || Holds(s, "Attack"));
  EXPECT_TRUE(RingShown(s));
  EXPECT_EQ(s.playerCol->excludeLayers(), s.normalLayer);
  EXPECT_EQ(s.triggerCol->excludeLayers(), s.chargeLayer);
}

// The cooldown stands still during a charge: with the player kept in range, the next charge
// starts 10 in-game seconds after the last one ended.
TEST_F(Enemies_FallSamurai, TheNextChargeComesTenSecondsAfterTheLastEnded) {
  FallSpecialSamurai& s = Samurai({3, 0, 0});
  UntilCharging(s);
  EXPECT_FLOAT_EQ(s.chargeTimer, FallSpecialSamurai::kCooldown);
  Play(2.2);
  ASSERT_FALSE(s.inCharge);
  EXPECT_NEAR(s.chargeTimer, FallSpecialSamurai::kCooldown - 0.1f, 0.05f);
  Play(9.8);
  EXPECT_FALSE(s.inCharge) << "still cooling down";
  Play(0.2);
  EXPECT_TRUE(s.inCharge);
}

// One hit while aiming or dashing, however often the trigger meets the player, and one more
// while recovering; none while winding up or walking, none for anything but the player.
TEST_F(Enemies_FallSamurai, ADashHitsOnceAndOnceMoreWhileRecovering) {
  FallSpecialSamurai& s = Samurai({20, 0, 0});
  engine::Collider2D* other = s.stats->GetComponent<engine::Collider2D>();
  s.SetInRange(true);
  struct Touch {
    double after;  // in-game seconds of the charge played before the touches
    int touches;
    int hitsThen;
  } touches[] = {{0.5, 2, 0}, {0.7, 2, 1}, {0.5, 2, 1}, {0.3, 3, 2}, {0.3, 1, 2}};
  for (const Touch& t : touches) {
    Play(t.after);
    s.OnDashTouch(other);
    for (int i = 0; i < t.touches; ++i) s.OnDashTouch(PlayerCollider());
    EXPECT_EQ(hits, t.hitsThen) << "after " << t.after;
  }
  EXPECT_FALSE(s.inCharge);
}

// Through the physics: the dash from 3 units goes through the player, hurting it once.
TEST_F(Enemies_FallSamurai, TheDashRunsThroughThePlayerAndHurtsItOnce) {
  FallSpecialSamurai& s = Samurai({3, 0, 0}, 2.0f);
  Play(2.1);
  EXPECT_EQ(hits, 1);
  EXPECT_NEAR(100.0f - health->health, s.stats->GetDamage(), 1e-4f);
  EXPECT_LT(s.transform().position().x, -3.0f) << "it went through";
}

// Frozen, it neither walks nor strikes nor starts a charge; a charge already running goes on.
TEST_F(Enemies_FallSamurai, AFrozenSamuraiStandsButARunningChargeGoesOn) {
  FallSpecialSamurai& walker = Samurai({1.0f, 0, 0});
  walker.stats->components->status->BecomeFrozen(false);
  Play(0.5);
  EXPECT_FALSE(walker.inCharge);
  EXPECT_FALSE(walker.CanTrigger());
  EXPECT_NEAR(Speed(walker), 0.0f, 1e-4f);
  EXPECT_FALSE(walker.strike.Running());
  EXPECT_EQ(hits, 0);
  walker.stats->components->status->RemoveFreeze();
  Play(0.05);
  EXPECT_TRUE(walker.inCharge) << "thawed, with the player in range";

  FallSpecialSamurai& charger = Samurai({20, 0, 0});
  charger.SetInRange(true);
  charger.stats->components->status->BecomeFrozen(false);
  Play(1.6);
  EXPECT_TRUE(Holds(charger, "Dash"));
  EXPECT_NEAR(Speed(charger), 12.0f * WalkSpeed(charger), 1e-2f);
}

// A pull adds its own strength to the walk, and does nothing during a charge.
TEST_F(Enemies_FallSamurai, APullDrawsItOnlyOutsideACharge) {
  auto& target = engine::GameObject::Create("Pull");
  target.transform().SetPosition({20, 10, 0});
  FallSpecialSamurai& s = Samurai({20, 0, 0});
  s.SetExternalForce(target.transform(), 2.0f);
  Play(0.1);
  // Its walk aims at the player from a little higher up each step.
  EXPECT_NEAR(s.rb->velocity().y, 2.0f, 2e-2f);
  EXPECT_NEAR(s.rb->velocity().x, -WalkSpeed(s), 2e-2f);
  s.SetInRange(true);
  Play(0.5);
  EXPECT_NEAR(Speed(s), 0.0f, 1e-4f) << "winding up";
  Play(1.0);
  ASSERT_TRUE(Holds(s, "Dash"));
  EXPECT_NEAR(Speed(s), 12.0f * WalkSpeed(s), 1e-2f) << "the dash alone";
  EXPECT_LE(s.rb->velocity().y, 0.0f) << "at the player, not at the pull";
}

// Killed in any step of a charge and taken again from its pool, it walks at the player with
// its colliders, ring and sign as a fresh one has them, and may charge at once.
TEST_F(Enemies_FallSamurai, ReusedAfterDyingMidChargeItStartsWalking) {
  for (double into : {0.5, 1.2, 1.6, 2.0}) {
    SCOPED_TRACE(into);
    FallSpecialSamurai& s = Samurai({20, 0, 0});
    s.SetInRange(true);
    Play(into);
    ASSERT_TRUE(s.inCharge);
    s.gameObject().SetActive(false);
    s.gameObject().SetActive(true);
    EXPECT_FALSE(s.inCharge);
    EXPECT_FLOAT_EQ(s.moveSpeedMod, 1.0f);
    EXPECT_EQ(s.playerCol->excludeLayers(), s.normalLayer);
    EXPECT_EQ(s.triggerCol->excludeLayers(), s.chargeLayer);
    EXPECT_TRUE(RingShown(s));
    EXPECT_FALSE(Warned(s));
    EXPECT_TRUE(s.CanTrigger());
    Play(0.1);
    EXPECT_EQ(State(*s.stats).currentState, EnemyState::State::Moving);
    EXPECT_NEAR(s.rb->velocity().x, -WalkSpeed(s), 1e-3f) << "at the player";
    engine::DestroyImmediate(&s.gameObject());
  }
}

class Enemies_FallSamuraiInARun : public run_testing::RunTest {};

// A run in a zone of the fall world: its first special wave, from the authored timetable,
// brings samurai with their charge, and nothing else.
TEST_F(Enemies_FallSamuraiInARun, TheFallWorldsSpecialWavesBringSamurai) {
  DefaultRun::Options options;
  options.zone = "WorldData/Zones/Zone 15";
  std::string error;
  auto record = DefaultRun::CreateRecord(options, error);
  ASSERT_TRUE(record) << error;
  record->heroData->hero->startChoices.clear();
  DefaultRun::Start(record);
  for (int i = 0; i < 60 && !(OnGameLoadIn::Instance && SpawnManager::inst && SpawnManager::inst->spawner); ++i) Step(1);
  ASSERT_TRUE(SpawnManager::inst && SpawnManager::inst->waveManager && PlayerStaticData::Player());
  SpawnManagerClasses::WaveManager& waves = *SpawnManager::inst->waveManager;
  ASSERT_FALSE(waves.specialWaveDatas.empty());
  const float first = waves.specialWaveDatas.front()->Time;
  // The special timetable alone, so that the count is the special wave's.
  waves.baseWaveDatas.clear();
  waves.archerWaveDatas.clear();
  waves.birdWaveDatas.clear();
  const auto samurai = [] {
    int n = 0;
    engine::Transform& all = *SpawnManager::inst->pools->poolParent;
    for (int i = 0; i < all.childCount(); ++i) {
      const engine::Transform& pool = *all.GetChild(i);
      for (int j = 0; j < pool.childCount(); ++j) {
        const engine::GameObject& enemy = pool.GetChild(j)->gameObject();
        const auto* s = enemy.GetComponent<FallSpecialSamurai>();
        if (!enemy.activeSelf() || !s) continue;
        ++n;
        EXPECT_TRUE(s->rangeIndicator && s->dangerExclamation);
      }
    }
    return n;
  };
  EXPECT_EQ(samurai(), 0);
  waves.CheckAllWaves(first);
  StepSeconds(3.5);
  const int amount = static_cast<const SpecialWaveData*>(waves.specialWaveDatas.front())->amount;
  const auto* kind = engine::Resources::Load<EnemyStatsData>("Enemies/Fall Samurai");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(samurai(), kind->specialSpawnAmount * amount) << "one group a second";
}

}  // namespace
