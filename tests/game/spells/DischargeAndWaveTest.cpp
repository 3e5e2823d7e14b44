/*
 * Tests two missile spells, the bouncing bolts of Discharge and the piercing waves of Wave of
 * Light. Most tests start SpawnWave by hand after setting the projectile count, then read the live
 * missiles from the caster's container. Hits are direct trigger calls, and the chances of a split
 * are measured over thousands of tries with a fixed random seed. Enemies are made before the cast,
 * since a cast needs a target to aim at.
 */
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/random/Random.h"
#include "game/enemies/statuses/BlessedStatus.h"
#include "game/enemies/statuses/EnemyStatusManager.h"
#include "game/skills/talents/StormTalent.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/spells/missile/Discharge.h"
#include "game/spells/missile/DischargeBase.h"
#include "game/spells/missile/WaveOfLight.h"
#include "game/spells/missile/WaveOfLightBase.h"
#include "MissileFixture.h"

namespace {

class Spells_Discharge : public missile_testing::MissileTest {
 protected:
  void SetUp() override {
    MissileTest::SetUp();
    caster = Start<DischargeBase>("Discharge");
    ASSERT_TRUE(caster);
  }
  std::vector<Discharge*> Bolts() const { return Live<Discharge>(*caster->container); }
  // One bolt at a random enemy in range.
  Discharge* Launch() {
    caster->projectiles = 1;
    caster->StartCoroutine(caster->SpawnWave());
    // The list is read with no frame stepped in between, so this relies on the coroutine throwing
    // its first bolt as soon as it is started. With no target the result is null, which callers
    // must check.
    return Bolts().empty() ? nullptr : Bolts().back();
  }
  DischargeBase* caster = nullptr;
};

TEST_F(Spells_Discharge, WithoutAnEnemyInRangeNothingIsThrownAndItTriesAgainInASecond) {
  // A timer of 0 makes the caster due on the next frame. The pool count of 0 then shows that no
  // bolt was even made and put back.
  caster->timer = 0.0f;
  Step(1);
  EXPECT_FLOAT_EQ(caster->timer, DischargeBase::kRetry);
  EXPECT_EQ(caster->dischargePool->CountAll(), 0);
}

TEST_F(Spells_Discharge, ABoltBouncesToTheClosestEnemyNotYetHitAndEndsAtItsLastBounce) {
  EnemyStats& first = Enemy({0, 6, 0});
  Step(1);
  Discharge* bolt = Launch();
  ASSERT_TRUE(bolt);
  // The other two enemies appear only after the launch, so the bolt can have been aimed at nothing
  // but the first.
  EnemyStats& second = Enemy({3, 6, 0});
  EnemyStats& third = Enemy({3, 9, 0});
  Step(1);
  bolt->transform().SetPosition({0, 6, 0});
  // Three bounces allow three hits, and the third one ends the bolt.
  bolt->bounces = 3;
  bolt->OnTriggerEnter2D(Body(first));
  EXPECT_NEAR(Turn(-90.0f, bolt->transform().rotation()), 0.0f, 1e-3f) << "towards the second, to the right";
  // From here the first and the third enemy are both 3 away, so only the list of enemies already
  // hit decides that the bolt turns up to the third.
  bolt->transform().SetPosition({3, 6, 0});
  bolt->OnTriggerEnter2D(Body(second));
  EXPECT_NEAR(Turn(0.0f, bolt->transform().rotation()), 0.0f, 1e-3f) << "then up to the third, not back to the first";
  EXPECT_FALSE(bolt->isDestroyed);
  bolt->OnTriggerEnter2D(Body(third));
  EXPECT_TRUE(bolt->isDestroyed) << "removed at its third hit";
  EXPECT_EQ(bolt->enemiesHit.size(), 3u);

  Discharge* again = Launch();
  EXPECT_EQ(again, bolt) << "the pool hands the bolt out again";
  EXPECT_TRUE(again->enemiesHit.empty()) << "with an empty list of enemies hit";
}

TEST_F(Spells_Discharge, OverloadDoublesTheVolleyWithTheExtraStrikesAtHalfDamage) {
  // Read before the talent is picked, because the extra strikes halve what GetDamage returns
  // afterwards.
  const float whole = caster->GetDamage();
  StormTalent::inst->OnPick("Moonsoon");  // 4 extra strikes
  engine::Grid2D<bool> matilda(7, 3);
  matilda.Set(5, 0, true);  // overload
  HeroTalentCalls::StormTalent.MildMatildaSetup(matilda);
  caster->projectiles = 3;
  // 3 own bolts and 4 extra strikes make 7, and overload doubles the sum to 14.
  EXPECT_EQ(caster->GetProjectiles(), 14);
  EXPECT_FLOAT_EQ(caster->GetDamage(), 0.5f * whole);
  Enemy({0, 6, 0});
  Step(1);
  int launched = 0;  // each bolt's enable is one
  // Counting enable events also catches bolts that are gone, or reused by the pool, before the
  // second is over.
  SpellEventHandler::AddOnEnableData(SpellType::Storm, [&launched](const std::string&) { ++launched; });
  caster->StartCoroutine(caster->SpawnWave());
  StepInGame(1.0);
  EXPECT_EQ(launched, 14);
}

TEST_F(Spells_Discharge, AFinalBounceSplitsHalfOfTheTimeAndSplitBoltsNeverSplit) {
  caster->OnFinal();
  EXPECT_EQ(caster->extraBounces, 3);
  constexpr int kTries = 2000;
  // The fixed seed gives the same draws on each run. Of 2000 tries about 1000 should split, and
  // the tolerance of 0.04 accepts 920 to 1080.
  engine::Random::InitState(7);
  for (int i = 0; i < kTries; ++i) caster->FinalFunction({0.0f, 0.0f});
  // No frame passes between the tries and this count, so no split bolt has had time to expire.
  const std::vector<Discharge*> splits = Bolts();
  EXPECT_NEAR(static_cast<double>(splits.size()) / kTries, 0.5, 0.04);
  const float size = DischargeBase::kSplitSize * caster->GetSize();
  for (Discharge* s : splits) {
    EXPECT_FALSE(s->finalFunction) << "a split bolt has no split step";
    EXPECT_FLOAT_EQ(s->transform().localScale().x, size);
  }
}

class Spells_WaveOfLight : public missile_testing::MissileTest {
 protected:
  std::vector<WaveOfLight*> Waves(const WaveOfLightBase& c) const { return Live<WaveOfLight>(*c.container); }
};

TEST_F(Spells_WaveOfLight, TheFirstWaveFliesStraightAtTheEnemyTheOthersWithin30Degrees) {
  auto* caster = Start<WaveOfLightBase>("Wave of Light");
  ASSERT_TRUE(caster);
  Enemy({-6, 0, 0});  // to the left: an aim of 90 degrees
  Step(1);
  caster->projectiles = 6;
  caster->StartCoroutine(caster->SpawnWave());
  StepInGame(1.0);
  const std::vector<WaveOfLight*> waves = Waves(*caster);
  ASSERT_EQ(waves.size(), 6u);
  EXPECT_NEAR(Turn(90.0f, waves[0]->transform().rotation()), 0.0f, 1e-3f);
  // Only the first wave is exact; the others may be off by -30 to 29 degrees. The cast to int
  // drops any fraction, so the equality holds for whole degrees alone.
  for (size_t i = 1; i < waves.size(); ++i) {
    const float off = Turn(90.0f, waves[i]->transform().rotation());
    EXPECT_GE(off, -30.0f);
    EXPECT_LE(off, 29.0f);
    EXPECT_EQ(off, static_cast<float>(static_cast<int>(off))) << "whole degrees";
  }
}

TEST_F(Spells_WaveOfLight, AFinalWaveSplitsAnEighthOfItsHitsIntoAHalfWaveThatNeverSplits) {
  auto* caster = Start<WaveOfLightBase>("Wave of Light");
  ASSERT_TRUE(caster);
  caster->OnFinal();
  EnemyStats& enemy = Enemy({-6, 0, 0});
  Step(1);
  caster->projectiles = 1;
  caster->StartCoroutine(caster->SpawnWave());
  WaveOfLight* wave = Waves(*caster).front();
  ASSERT_TRUE(wave->final);

  // The chance, counted on the wave's own split callback.
  int splits = 0;
  // The real callback is kept for later and a counter takes its place. Otherwise the hits below
  // would fill the container with half waves, and the later count of two would fail.
  WaveOfLight::SpawnFinal real = wave->spawnFinal;
  wave->spawnFinal = [&](WaveOfLight&) { ++splits; };
  constexpr int kHits = 4000;
  // With this much health the enemy outlives all 4000 hits.
  enemy.health = 1e9f;
  engine::Random::InitState(5);
  for (int i = 0; i < kHits; ++i) wave->OnTriggerEnter2D(Body(enemy));
  // An eighth of 4000 is 500 splits; the tolerance accepts 440 to 560.
  EXPECT_NEAR(static_cast<double>(splits) / kHits, 0.125, 0.015);
  EXPECT_FALSE(wave->isDestroyed) << "a wave passes through everything";
  EXPECT_GT(Status(enemy).BlessedStacks(), 0) << "and blesses what lives on";

  // The split itself.
  wave->transform().SetRotation(90.0f);
  real(*wave);
  const std::vector<WaveOfLight*> waves = Waves(*caster);
  // The parent is still flying, so one split makes two waves, with the new one last.
  ASSERT_EQ(waves.size(), 2u);
  WaveOfLight* half = waves.back();
  EXPECT_FALSE(half->final) << "it never splits again";
  EXPECT_FLOAT_EQ(half->damage, 0.5f * caster->GetDamage());
  EXPECT_FLOAT_EQ(half->transform().localScale().x, 0.5f * caster->GetSize());
  EXPECT_LE(std::abs(Turn(90.0f, half->transform().rotation())), 30.0f) << "off its parent's course, not a stale one";
}

TEST_F(Spells_WaveOfLight, ACasterAHeroKitAddsCastsNothingUntilThePickAndThenCasts) {
  const auto* skill = engine::Resources::Load<SpellSkill>("Skills/Spells/Wave of Light");
  ASSERT_TRUE(skill);
  auto& caster = player->AddComponent<WaveOfLightBase>();
  caster.Initialize(*skill);
  // noUpdate stops only the caster's own casting: Spawn still works when called directly, as the
  // kit does.
  caster.noUpdate = true;
  Enemy({0, 6, 0});
  StepInGame(3.0);
  EXPECT_TRUE(Waves(caster).empty());
  caster.Spawn(0.0f, 0);  // the kit's own waves still go out
  EXPECT_EQ(Waves(caster).size(), 1u);

  // The pick must find the caster already on the player and switch it on. A second component would
  // cast alongside it, so the count has to stay at one.
  skill->PickSkill(true);
  EXPECT_EQ(player->GetComponents<WaveOfLightBase>().size(), 1u) << "the pick takes the kit's caster";
  EXPECT_FALSE(caster.noUpdate);
  StepInGame(1.0);
  EXPECT_GT(Waves(caster).size(), 1u);
}

}  // namespace
