#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/skills/Orbital.h"
#include "game/skills/Radial.h"
#include "game/skills/Rebound.h"
#include "game/skills/Summon.h"
#include "game/skills/standins/FamilyFlags.h"
#include "game/skills/SpellFixture.h"

namespace {

class CountingRadial final : public RadialBase {
 public:
  int bursts = 0, repeats = 0;
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
  void Spawn(bool ragnarok) override { ragnarok ? ++repeats : ++bursts; }
};

class TestRebound final : public Rebound {};

class TestBoomerang final : public ReboundBase {
 public:
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
};

class Skills_Families : public spell_testing::SpellTest {};

TEST_F(Skills_Families, RagnarokRepeatsAThirdOfABurstPerCastAndDoomsayerAddsOne) {
  auto& caster = player->AddComponent<CountingRadial>();
  constexpr int kCasts = 3000;
  for (int i = 0; i < kCasts; ++i) caster.StartCoroutine(caster.Spawner());
  StepSeconds(5.0f);
  EXPECT_EQ(caster.bursts, kCasts);
  EXPECT_EQ(caster.repeats, 0) << "without the talent";

  RadialTalent::Ragnarok = true;
  caster.bursts = 0;
  for (int i = 0; i < kCasts; ++i) caster.StartCoroutine(caster.Spawner());
  StepSeconds(10.0f);
  EXPECT_EQ(caster.bursts, kCasts);
  EXPECT_NEAR(caster.repeats / double(kCasts), 1.0 / 3, 0.05);

  RadialTalent::Ragnarok = false;
  SetBonusRadial::Doomsayer = true;
  caster.bursts = 0;
  caster.StartCoroutine(caster.Spawner());
  EXPECT_EQ(caster.bursts, 1);
  StepSeconds(0.3f);
  EXPECT_EQ(caster.bursts, 1) << "the extra burst waits 0.5 in-game seconds";
  StepSeconds(0.5f);
  EXPECT_EQ(caster.bursts, 2);
  StepSeconds(2.0f);
  EXPECT_EQ(caster.bursts, 2) << "exactly one";
}

TEST_F(Skills_Families, WhiplashDoublesTheWayBackAndSnowballStopsAtTwiceTheSize) {
  auto& r = engine::GameObject::Create("Rebound").AddComponent<TestRebound>();
  r.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
  r.size = 1.5f;
  ReboundTalent::whiplash = true;
  ReboundTalent::snowball = true;
  EXPECT_FLOAT_EQ(r.GetDamageMod(), 1.0f);
  r.SetReturning();
  EXPECT_TRUE(r.returning);
  EXPECT_FLOAT_EQ(r.GetDamageMod(), 2.0f);
  for (int i = 0; i < 40; ++i) ReboundTalent::OnHit(r.sizeMod);
  EXPECT_FLOAT_EQ(r.sizeMod, 2.0f);
  r.UpdateSize();
  EXPECT_FLOAT_EQ(r.transform().localScale().x, 2.0f * 1.5f * 2.0f);
  r.gameObject().SetActive(false);
  r.gameObject().SetActive(true);
  EXPECT_FLOAT_EQ(r.sizeMod, 1.0f) << "every flight starts afresh";
  EXPECT_FLOAT_EQ(r.GetDamageMod(), 1.0f);
}

TEST_F(Skills_Families, DualWieldOnlyChangesBoomerangs) {
  auto& caster = player->AddComponent<TestBoomerang>();
  caster.attackSpeed = 3.0f;
  caster.range = 4.0f;
  ReboundTalent::DualWield = true;
  const float interval = caster.GetAttackSpeed();
  EXPECT_FLOAT_EQ(caster.GetAttackSpeed(false), interval);
  EXPECT_FLOAT_EQ(caster.GetAttackSpeed(true), interval / 1.5f);
  EXPECT_FLOAT_EQ(caster.GetRange(true), caster.GetRange() * 1.5f);
  EXPECT_FLOAT_EQ(caster.GetRange(false), caster.GetRange());
}

}  // namespace
