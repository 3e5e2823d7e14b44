/*
 * Tests the path of a hit from the SpellHitData record through a spell's DealDamage to the
 * handlers registered with SpellEventHandler. Hit handlers run first, then the damage is applied,
 * then either the kill handlers or the hit-after handlers, followed by those meant for every
 * skill. Handlers live in shared tables, which the tests fill before the hit and which a run reset
 * empties. Failing input and the announcements on enabling and disabling are covered too.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SpellEventHandler.h"
#include "SpellFixture.h"

namespace {

using spell_testing::SpellTest;
using spell_testing::TestSpell;

// Registers logging handlers for three types, so that a test can compare the whole sequence of
// calls. Neutral is among them although the usual skill lacks it: if it fired wrongly, the log
// would show it.
class Skills_HitPipeline : public SpellTest {
 protected:
  void SetUp() override {
    SpellTest::SetUp();
    fireMissile = SkillData::Make({SpellType::Fire, SpellType::Missile});
    for (SpellType t : {SpellType::Fire, SpellType::Missile, SpellType::Neutral}) {
      const std::string n(engine::EnumName(t));
      // The name is captured by value because n is gone after this pass of the loop, long before
      // the handler runs. The health is read at call time, which lets the log prove whether damage
      // had been dealt yet.
      SpellEventHandler::AddOnHitData(t, [this, n](SpellHitData& h) {
        calls.push_back("hit " + n + " " + std::to_string(static_cast<int>(h.stats->health)));
      });
      SpellEventHandler::AddOnKillData(t, [this, n](SpellHitData&) { calls.push_back("kill " + n); });
      SpellEventHandler::AddOnHitAfterData(t, [this, n](SpellHitData&) { calls.push_back("after " + n); });
    }
    SpellEventHandler::AddOnHitAfterForEverySkill([this](SpellHitData&) { calls.push_back("after any"); });
  }
  SkillData fireMissile;
  std::vector<std::string> calls;
};

TEST_F(Skills_HitPipeline, HitHandlersRunBeforeTheDamageThenKillOrHitAfterInTypeOrderThenForEverySkill) {
  struct Case {
    float health;
    bool dead;
    bool killed;
    std::vector<std::string> calls;
  };
  // Ten damage kills at 5 health and not at 500. A kill replaces the hit-after handlers entirely,
  // including the ones for every skill.
  const Case cases[] = {
      {5, false, true, {"hit Fire 5", "hit Missile 5", "kill Fire", "kill Missile"}},
      {500, false, false, {"hit Fire 500", "hit Missile 500", "after Fire", "after Missile", "after any"}},
      // A hit on a dead enemy is no kill.
      {5, true, false, {"hit Fire 5", "hit Missile 5", "after Fire", "after Missile", "after any"}},
  };
  TestSpell& spell = MakeSpell(&fireMissile);
  for (const Case& c : cases) {
    calls.clear();
    EnemyStats& e = Enemy({3, 0, 0}, c.health);
    e.dead = c.dead;
    SpellHitData hit(10, e.gameObject(), &fireMissile, false, false);
    // DealDamage returns whether this very hit killed, so the enemy that was already dead gives
    // false.
    EXPECT_EQ(spell.DealDamage(&hit), c.killed) << c.health;
    EXPECT_EQ(calls, c.calls) << c.health;
    // The record was built without a spell; DealDamage fills in the one that dealt the hit.
    EXPECT_EQ(hit.spell.get(), &spell);
  }
}

TEST_F(Skills_HitPipeline, ATypeListedTwiceFiresTwiceAndNeutralOnlyForNeutralSkillsButEverySkillOnce) {
  // The skill's type list is walked as it stands, without removing duplicates, so both entries
  // call the handler.
  const SkillData twice = SkillData::Make({SpellType::Missile, SpellType::Missile});
  const SkillData neutral = SkillData::Make({SpellType::Neutral});
  EnemyStats& e = Enemy({3, 0, 0});
  SpellHitData a(1, e.gameObject(), &twice, false, false);
  MakeSpell(&twice).DealDamage(&a);
  EXPECT_EQ(calls, (std::vector<std::string>{"hit Missile 1000", "hit Missile 1000", "after Missile", "after Missile",
                                             "after any"}));
  calls.clear();
  SpellHitData b(1, e.gameObject(), &neutral, false, false);
  MakeSpell(&neutral).DealDamage(&b);
  // The same enemy is hit again, so the handler sees what the first hit left. The log cuts the
  // health to a whole number.
  EXPECT_EQ(calls, (std::vector<std::string>{"hit Neutral 999", "after Neutral", "after any"}));
}

TEST_F(Skills_HitPipeline, WithoutHandlersAHitStillHurts) {
  // Empties the tables that SetUp filled, so the log must stay empty while the health still drops.
  SpellEventHandler::Initialize();
  EnemyStats& e = Enemy({3, 0, 0}, 100);
  SpellHitData hit(10, e.gameObject(), &fireMissile, false, false);
  EXPECT_FALSE(MakeSpell(&fireMissile).DealDamage(&hit));
  EXPECT_LT(e.health, 100.0f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(Skills_HitPipeline, TheCriticalFactorAndTheObjectsFactorBothApply) {
  // Has to be set before the record is built, since the critical roll happens in its constructor:
  // damage is already 20 before DealDamage runs.
  NeutralManager::inst->baseCritChance = 2.0f;  // every hit critical, x2
  float seen = 0;
  SpellEventHandler::AddOnHitData(SpellType::Fire, [&](SpellHitData& h) { seen = h.damage; });
  TestSpell& spell = MakeSpell(&fireMissile);
  spell.mod = 3.0f;
  EnemyStats& e = Enemy({3, 0, 0});
  SpellHitData hit(10, e.gameObject(), &fireMissile, false, false);
  EXPECT_EQ(hit.critType, CritType::NormalCrit);
  EXPECT_FLOAT_EQ(hit.damage, 20.0f);
  spell.DealDamage(&hit);
  // DealDamage applies the spell's own factor of 3 before calling the hit handlers, so they see 10
  // * 2 * 3 = 60.
  EXPECT_FLOAT_EQ(seen, 60.0f);
}

TEST_F(Skills_HitPipeline, AMissingRecordOrHealthIsAnErrorNamingTheObject) {
  TestSpell& spell = MakeSpell(&fireMissile);
  try {
    spell.DealDamage(nullptr);
    FAIL();
  } catch (const std::invalid_argument& e) {
    // The name in the message is that of the spell's object, not of the target; with no record
    // there is no target to name.
    EXPECT_STREQ(e.what(), "nullTest Spell");
  }
  // An object without EnemyStats: the record can be built for it, and the error comes when the
  // damage is dealt.
  engine::GameObject& rock = engine::GameObject::Create("Rock");
  SpellHitData hit(10, rock, &fireMissile, false, false);
  try {
    spell.DealDamage(&hit);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "stats nullTest Spell");
  }
}

using Skills_Events = SpellTest;

TEST_F(Skills_Events, HandlersRunInRegistrationOrderAndAreGoneAfterTheNextRunStarts) {
  const SkillData fire = SkillData::Make({SpellType::Fire});
  std::vector<int> order;
  SpellEventHandler::AddOnHitData(SpellType::Fire, [&](SpellHitData&) { order.push_back(1); });
  SpellEventHandler::AddOnHitData(SpellType::Fire, [&](SpellHitData&) {
    order.push_back(2);
    // Registered while the list runs: it waits for the next hit.
    SpellEventHandler::AddOnHitData(SpellType::Fire, [&](SpellHitData&) { order.push_back(3); });
  });
  SpellEventHandler::AddOnHitAfterForEverySkill([&](SpellHitData&) { order.push_back(4); });
  EnemyStats& e = Enemy({3, 0, 0});
  SpellHitData first(1, e.gameObject(), &fire, false, false);
  MakeSpell(&fire).DealDamage(&first);
  // No 3 yet: the handler added during this hit has to leave the running pass alone.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));

  // The next run's start empties the tables.
  RunReset::Run();
  order.clear();
  SpellHitData second(1, e.gameObject(), &fire, false, false);
  // Had the tables survived, this hit would have run the late handler as well; an empty order
  // shows that all of them went.
  MakeSpell(&fire).DealDamage(&second);
  EXPECT_TRUE(order.empty());
}

TEST_F(Skills_Events, EnablingAndDisablingAnnounceTheSkillsName) {
  const SkillData* arrow = engine::Resources::Load<SkillData>("Skills/Data/Arrow");
  ASSERT_TRUE(arrow);
  std::vector<std::string> seen;
  SpellEventHandler::AddOnEnableData(SpellType::Missile, [&](const std::string& id) { seen.push_back("on " + id); });
  SpellEventHandler::AddOnDisableData(SpellType::Missile, [&](const std::string& id) { seen.push_back("off " + id); });
  engine::GameObject& go = engine::GameObject::Create("Bolt");
  // Switched off first so that the skill data is in place before the component is enabled. On an
  // active object AddComponent would enable it while it had no data, and the first announcement
  // would be missing.
  go.SetActive(false);
  go.AddComponent<TestSpell>().skillData = arrow;
  go.SetActive(true);
  go.SetActive(false);
  go.SetActive(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"on Arrow", "off Arrow", "on Arrow"}));
  engine::GameObject& plain = engine::GameObject::Create("Plain");
  plain.AddComponent<TestSpell>();  // no skill data: nothing to announce
  plain.SetActive(false);
  // Still the three entries from before: the plain object added none, neither when it was enabled
  // nor when it was disabled.
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
